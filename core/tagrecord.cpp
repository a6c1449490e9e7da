#include "tagrecord.h"

#include "dtpackage.h"

#include <QChar>

namespace
{

// Decimal or lowercase hex text of value, left-padded with zeros to width;
// empty for an unknown base.
QString numberText(quint64 value, const QString &base, int width)
{
    QString text;
    if (base == QLatin1String("Dec"))
        text = QString::number(value, 10);
    else if (base == QLatin1String("Hex"))
        text = QString::number(value, 16);
    else
        return QString();
    return text.rightJustified(width, QLatin1Char('0'));
}

// Only type 2 tags carry a temperature, in the top byte of the national ID.
QString temperatureText(const TagRecordFields &fields, const QString &unit)
{
    const int c10 = fields.temperatureC10(); // tenths of a degree Celsius
    const QChar degree(0x00B0);
    if (unit == QLatin1String("C"))
        return QStringLiteral("%1.%2 ").arg(c10 / 10).arg(c10 % 10) + degree + QLatin1Char('C');
    if (unit == QLatin1String("F")) {
        const int f100 = c10 * 18 + 3200; // hundredths of a degree Fahrenheit
        return QStringLiteral("%1.%2 ").arg(f100 / 100).arg(f100 % 100, 2, 10, QLatin1Char('0')) +
               degree + QLatin1Char('F');
    }
    return QString();
}

} // namespace

TagRecordFields parseTagRecord(const QString &record)
{
    TagRecordFields f;
    f.typeCode = int(dtHexValue(record.mid(0, 2)));
    f.year = record.mid(2, 2);
    f.month = record.mid(4, 2);
    f.day = record.mid(6, 2);
    f.hour = record.mid(8, 2);
    f.minute = record.mid(10, 2);
    f.second = record.mid(12, 2);
    f.country = quint32(dtHexValue(record.mid(14, 4)));
    f.rawId = record.mid(18, 10);
    f.national = dtHexValue(f.rawId);
    f.temperatureByte = int(dtHexValue(record.mid(18, 2)));
    return f;
}

QString tagTypeText(int typeCode)
{
    switch (typeCode) {
    case 1:
    case 2:
        return QStringLiteral("FDX-B");
    case 3:
        return QStringLiteral("FDX-A");
    case 4:
        return QStringLiteral("Trovan");
    default:
        return QString();
    }
}

TagRowData decodeTagRecord(const QString &record, const QString &temperatureUnit,
                           const QString &displayBase)
{
    const TagRecordFields f = parseTagRecord(record);
    TagRowData row;
    row.Type = tagTypeText(f.typeCode);
    row.Date = QLatin1String("20") + f.year + QLatin1Char('-') + f.month + QLatin1Char('-') + f.day;
    row.Time = f.hour + QLatin1Char(':') + f.minute + QLatin1Char(':') + f.second;
    row.Temperature =
        f.hasTemperature() ? temperatureText(f, temperatureUnit) : QStringLiteral("NULL");

    if (f.isFdxA()) {
        // FDX-A codes are shown exactly as the scanner sent them.
        row.ID = f.rawId;
    } else {
        const QString country = numberText(f.country, displayBase, 3);
        const QString national = numberText(f.national, displayBase, 12);
        if (displayBase == QLatin1String("Dec"))
            row.ID = country + QLatin1Char(' ') + national;
        else if (displayBase == QLatin1String("Hex"))
            row.ID = country + QLatin1Char('.') + national;
    }
    return row;
}
