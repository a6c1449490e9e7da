#include "statusdecoder.h"

#include "dtpackage.h"

namespace statusdecode
{

qulonglong hexNumber(const QString &hex)
{
    return dtHexValue(hex);
}

QString bytesAsText(const QString &hex)
{
    QString text;
    for (int i = 0; i + 1 < hex.size(); i += 2)
        text.append(QChar(dtHexPair(hex, i)));
    return text;
}

QString choice(const QString &payload, std::initializer_list<const char *> texts)
{
    int index = 0;
    for (const char *text : texts) {
        if (payload == QString::asprintf("%02d", index))
            return QString::fromLatin1(text);
        ++index;
    }
    return QString();
}

QString clockText(const QString &payload)
{
    return QStringLiteral("20") + payload.mid(0, 2) + QLatin1Char('-') + payload.mid(2, 2) +
           QLatin1Char('-') + payload.mid(4, 2) + QLatin1Char(' ') + payload.mid(6, 2) +
           QLatin1Char(':') + payload.mid(8, 2) + QLatin1Char(':') + payload.mid(10, 2);
}

QString versionText(const QString &payload, int pos)
{
    return payload.mid(pos, 2) + QLatin1Char('.') + payload.mid(pos + 2, 2);
}

} // namespace statusdecode
