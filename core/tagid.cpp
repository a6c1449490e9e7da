#include "tagid.h"

#include "tagrecord.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("TagId", text);
}

constexpr quint64 MaxNational = (quint64(1) << 40) - 1;
constexpr quint32 MaxCountry = 0xFFFF;

bool isHexDigit(QChar c)
{
    const ushort u = c.toLower().unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f');
}

bool allHex(const QString &s)
{
    for (const QChar c : s)
        if (!isHexDigit(c))
            return false;
    return !s.isEmpty();
}

bool allDecimal(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return !s.isEmpty();
}

TagId numbered(quint64 country, quint64 national)
{
    TagId id;
    if (country > MaxCountry || national > MaxNational)
        return id;
    id.kind = TagId::Kind::Numbered;
    id.country = quint32(country);
    id.national = national;
    return id;
}

} // namespace

quint64 animalNationalId(int typeCode, quint64 national)
{
    return typeCode == 2 ? national & 0xFFFFFFFFu : national;
}

QString TagId::key() const
{
    switch (kind) {
    case Kind::Numbered:
        return QStringLiteral("%1%2")
            .arg(country, 3, 10, QLatin1Char('0'))
            .arg(national, 12, 10, QLatin1Char('0'));
    case Kind::FdxA:
        return code;
    case Kind::None:
        break;
    }
    return QString();
}

QString TagId::hexKey() const
{
    if (kind != Kind::Numbered)
        return key();
    return QStringLiteral("%1%2")
        .arg(country, 3, 16, QLatin1Char('0'))
        .arg(national, 12, 16, QLatin1Char('0'));
}

QString TagId::text() const
{
    switch (kind) {
    case Kind::Numbered:
        return QStringLiteral("%1 %2")
            .arg(country, 3, 10, QLatin1Char('0'))
            .arg(national, 12, 10, QLatin1Char('0'));
    case Kind::FdxA:
        return code.toUpper();
    case Kind::None:
        break;
    }
    return QString();
}

TagId TagId::parse(const QString &typed, QString *problem)
{
    const QString t = typed.trimmed();
    auto refuse = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return TagId();
    };
    if (t.isEmpty())
        return refuse(tr("no ID"));
    // What a spreadsheet writes for a long number it shows in short: the
    // digits are gone and no guess can bring them back.
    static const QRegularExpression shortened(QStringLiteral("^[0-9]([.,][0-9]+)?[eE]\\+[0-9]+$"));
    if (shortened.match(t).hasMatch())
        return refuse(tr("%1 is not an ID: a spreadsheet turned it into a number and its digits "
                         "are lost (format the ID column as text)")
                          .arg(t));
    static const QRegularExpression separators(QStringLiteral("[\\s\\-]+"),
                                               QRegularExpression::UseUnicodePropertiesOption);

    const int dot = t.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        // The hex form the tables show: country "." national number.
        QString country = t.left(dot);
        QString national = t.mid(dot + 1);
        country.remove(separators);
        national.remove(separators);
        if (!allHex(country) || !allHex(national) || country.size() > 4 || national.size() > 12)
            return refuse(tr("%1 is not an ID: in hex an ID is written as the tables show it, "
                             "e.g. 3e7.00000001e240")
                              .arg(t));
        const TagId id =
            numbered(country.toULongLong(nullptr, 16), national.toULongLong(nullptr, 16));
        return id.isValid() ? id : refuse(tr("%1 is not an ID: the number is too large").arg(t));
    }

#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
    const QStringList groups = t.split(separators, Qt::SkipEmptyParts);
#else
    const QStringList groups = t.split(separators, QString::SkipEmptyParts);
#endif
    const QString compact = groups.join(QString());
    for (const QChar c : compact) {
        if (!isHexDigit(c))
            return refuse(tr("%1 is not an ID: it holds \"%2\", where only digits belong")
                              .arg(t, QString(c)));
    }
    if (compact.size() == 10) {
        TagId id;
        id.kind = Kind::FdxA;
        id.code = compact.toLower();
        return id;
    }
    if (allDecimal(compact)) {
        const QString rest = QStringList(groups.mid(1)).join(QString());
        if (groups.size() >= 2 && groups.at(0).size() >= 3 && groups.at(0).size() <= 5 &&
            rest.size() >= 12 && rest.size() <= 13) {
            const TagId id = numbered(groups.at(0).toULongLong(), rest.toULongLong());
            if (id.isValid())
                return id;
            return refuse(tr("%1 is not an ID: the number is too large").arg(t));
        }
        if (compact.size() == 15 || compact.size() == 16) {
            const TagId id = numbered(compact.left(3).toULongLong(), compact.mid(3).toULongLong());
            if (id.isValid())
                return id;
            return refuse(tr("%1 is not an ID: the number is too large").arg(t));
        }
        QString why = tr("%1 is not an ID: it has %2 digits, where an FDX-B or Trovan ID has 15 "
                         "(3 + 12) and an FDX-A ID 10")
                          .arg(t)
                          .arg(compact.size());
        if (compact.size() == 9 || compact.size() == 14)
            why += tr(" (a spreadsheet may have dropped a leading zero)");
        return refuse(why);
    }
    if (compact.size() == 15) {
        const TagId id = numbered(compact.left(3).toULongLong(nullptr, 16),
                                  compact.mid(3).toULongLong(nullptr, 16));
        return id.isValid() ? id : refuse(tr("%1 is not an ID: the number is too large").arg(t));
    }
    return refuse(tr("%1 is not an ID: an FDX-B or Trovan ID has 15 digits (3 + 12), an FDX-A ID "
                     "10 characters")
                      .arg(t));
}

TagId TagId::fromRecord(const QString &record)
{
    const TagRecordFields f = parseTagRecord(record);
    TagId id;
    if (f.isFdxA()) {
        id.kind = Kind::FdxA;
        id.code = f.rawId.toLower();
    } else {
        id.kind = Kind::Numbered;
        id.country = f.country;
        id.national = animalNationalId(f.typeCode, f.national);
    }
    return id;
}
