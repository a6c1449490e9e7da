#include "scanrecord.h"

#include "tagid.h"
#include "tagrecord.h"

#include <QUuid>

namespace
{

// Country (3 digits) and national number (12 digits) in one base.
QString idDigits(quint64 country, quint64 national, int base)
{
    return QStringLiteral("%1%2")
        .arg(country, 3, base, QLatin1Char('0'))
        .arg(national, 12, base, QLatin1Char('0'));
}

} // namespace

ScanRecord ScanRecord::fromTagRecord(const QString &record, const QString &temperatureUnit,
                                     const QString &displayBase, Source source,
                                     const QDateTime &received, const QString &scannerName,
                                     const QString &scannerAddress)
{
    const bool baseKnown =
        displayBase == QLatin1String("Dec") || displayBase == QLatin1String("Hex");
    const bool unitKnown =
        temperatureUnit == QLatin1String("C") || temperatureUnit == QLatin1String("F");
    const TagRowData shown =
        decodeTagRecord(record, unitKnown ? temperatureUnit : QStringLiteral("C"),
                        baseKnown ? displayBase : QStringLiteral("Dec"));
    const TagRecordFields fields = parseTagRecord(record);

    ScanRecord r;
    r.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.record = record;
    r.tagType = shown.Type;
    r.tagDate = shown.Date;
    r.tagTime = shown.Time;
    r.idText = shown.ID;
    r.temperatureText = shown.Temperature;
    if (fields.hasTemperature())
        r.temperatureC10 = fields.temperatureC10();
    if (fields.isFdxA()) {
        r.rawId = fields.rawId;
        r.idDec = r.idHex = fields.rawId.toLower();
    } else {
        const quint64 national = animalNationalId(fields.typeCode, fields.national);
        r.countryCode = fields.country;
        r.nationalId = qint64(national);
        r.idDec = idDigits(fields.country, national, 10);
        r.idHex = idDigits(fields.country, national, 16);
    }
    r.receivedAt = received.toMSecsSinceEpoch();
    r.source = source;
    r.scannerName = scannerName;
    r.scannerAddress = scannerAddress;
    return r;
}

bool ScanRecord::shownId(const QString &record, ShownId *shown)
{
    const TagRecordFields fields = parseTagRecord(record);
    if (fields.isFdxA() || animalNationalId(fields.typeCode, fields.national) == fields.national)
        return false;
    shown->code = record.mid(14, 14).toUpper();
    shown->dec = idDigits(fields.country, fields.national, 10);
    shown->hex = idDigits(fields.country, fields.national, 16);
    return true;
}

QString ScanRecord::sourceText(Source source)
{
    return source == Source::Memory ? QStringLiteral("Memory") : QStringLiteral("Live");
}

quint64 ScanRecord::animalNationalId(int typeCode, quint64 national)
{
    return ::animalNationalId(typeCode, national);
}

bool ScanRecord::operator==(const ScanRecord &o) const
{
    return uid == o.uid && record == o.record && tagType == o.tagType && tagDate == o.tagDate &&
           tagTime == o.tagTime && idText == o.idText && idDec == o.idDec && idHex == o.idHex &&
           countryCode == o.countryCode && nationalId == o.nationalId && rawId == o.rawId &&
           temperatureC10 == o.temperatureC10 && temperatureText == o.temperatureText &&
           receivedAt == o.receivedAt && source == o.source && scannerName == o.scannerName &&
           scannerAddress == o.scannerAddress && station == o.station && runId == o.runId &&
           shownIndex == o.shownIndex && unsaved == o.unsaved;
}
