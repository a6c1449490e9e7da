#include "tags/tagrecord.h"

#include "link/dtpackage.h"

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
QString temperatureText(const QString &record, const QString &unit)
{
    const int t = int(dtHexValue(record.mid(18, 2)));
    const int c10 = t * 112 / 100 + 233; // tenths of a degree Celsius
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

TagRowData decodeTagRecord(const QString &record, const QString &temperatureUnit,
                           const QString &displayBase)
{
    TagRowData row;
    const int type = int(dtHexValue(record.mid(0, 2)));
    switch (type) {
    case 1:
    case 2:
        row.Type = QStringLiteral("FDX-B");
        break;
    case 3:
        row.Type = QStringLiteral("FDX-A");
        break;
    case 4:
        row.Type = QStringLiteral("Trovan");
        break;
    default:
        break;
    }

    row.Date = QLatin1String("20") + record.mid(2, 2) + QLatin1Char('-') + record.mid(4, 2) +
               QLatin1Char('-') + record.mid(6, 2);
    row.Time = record.mid(8, 2) + QLatin1Char(':') + record.mid(10, 2) + QLatin1Char(':') +
               record.mid(12, 2);

    row.Temperature = type == 2 ? temperatureText(record, temperatureUnit) : QStringLiteral("NULL");

    if (type == 3) {
        // FDX-A codes are shown exactly as the scanner sent them.
        row.ID = record.mid(18, 10);
    } else {
        const QString country = numberText(dtHexValue(record.mid(14, 4)), displayBase, 3);
        const QString national = numberText(dtHexValue(record.mid(18, 10)), displayBase, 12);
        if (displayBase == QLatin1String("Dec"))
            row.ID = country + QLatin1Char(' ') + national;
        else if (displayBase == QLatin1String("Hex"))
            row.ID = country + QLatin1Char('.') + national;
    }
    return row;
}
