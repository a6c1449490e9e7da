#include "dtpackage.h"

#include "logging.h"

int dtHexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

int dtHexPair(const QString &text, int pos)
{
    if (pos < 0 || pos + 2 > text.size())
        return 0;
    const int hi = dtHexDigit(text.at(pos));
    const int lo = dtHexDigit(text.at(pos + 1));
    if (hi < 0 || lo < 0)
        return 0;
    return hi * 16 + lo;
}

quint64 dtHexValue(const QString &text)
{
    if (text.isEmpty() || text.size() > 16)
        return 0;
    quint64 value = 0;
    for (const QChar c : text) {
        const int digit = dtHexDigit(c);
        if (digit < 0)
            return 0;
        value = value * 16 + quint64(digit);
    }
    return value;
}

QString dtChecksumText(unsigned sum)
{
    return QString::number((0x10000u - sum) & 0xFFFFu, 16)
        .rightJustified(4, QLatin1Char('0'))
        .toUpper();
}

bool checkDTpackage(const QString &package)
{
    const int length = dtHexPair(package, 1);
    const QString received = package.mid(2 * length + 3, 4);
    if (package.size() < 8) {
        qCDebug(lcWire) << "false";
        return false;
    }
    // Only whole hex text of the size its length field gives is a package:
    // otherwise line noise gets through whenever the sums happen to agree
    // (":0100FFFFX#", ":01zzFFFF#").
    bool hexBody = package.size() == 2 * length + 8;
    for (int i = 1; hexBody && i < package.size() - 1; ++i)
        hexBody = dtHexDigit(package.at(i)) >= 0;
    if (!hexBody) {
        qCDebug(lcWire) << "false";
        return false;
    }
    // The sum runs over the text itself, not over the length field: for a
    // well-formed package that is exactly length, command and payload.
    unsigned sum = 0;
    const int pairs = package.size() / 2 - 3;
    for (int i = 0; i < pairs; ++i)
        sum += dtHexPair(package, 2 * i + 1);
    if (sum == 0 || sum > 0xFFFF) {
        qCDebug(lcWire) << "false";
        return false;
    }
    const QString expected = dtChecksumText(sum);
    // The log shows each leading zero as it was added, in the digits' own case.
    const QString digits = QString::number(0x10000u - sum, 16);
    for (int zeros = 1; zeros <= 4 - digits.size(); ++zeros)
        qCDebug(lcWire).noquote() << "PKCS_Checkqstr=" + QString(zeros, QLatin1Char('0')) + digits;
    const bool ok = (received == expected);
    qCDebug(lcWire) << (ok ? "true" : "false");
    return ok;
}

QString buildDTpackage(int command, const QString &payloadHex)
{
    if (command < 0 || command > 0xFF || payloadHex.size() % 2 != 0 || payloadHex.size() > 2 * 254)
        return QString();
    for (QChar c : payloadHex)
        if (dtHexDigit(c) < 0)
            return QString();
    const int length = 1 + payloadHex.size() / 2;
    const QString body = QString::asprintf("%02X%02X", length, command) + payloadHex;
    unsigned sum = 0;
    for (int i = 0; i < body.size(); i += 2)
        sum += dtHexPair(body, i);
    return (QLatin1Char(':') + body + dtChecksumText(sum) + QLatin1Char('#')).toUpper();
}

QString buildDTpackage(int command, const QByteArray &payloadBytes)
{
    return buildDTpackage(command, QString::fromLatin1(payloadBytes.toHex()));
}

DTPackageParts decomposeDTpackage(const QString &package)
{
    DTPackageParts parts;
    parts.length = dtHexPair(package, 1);
    parts.command = dtHexPair(package, 3);
    parts.payload = package.mid(5, qMax(0, 2 * parts.length - 2));
    return parts;
}
