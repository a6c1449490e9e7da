#include "history/scanrecord.h"

#include "tags/tagrecord.h"

#include <QUuid>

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
        r.idDec = QStringLiteral("%1%2")
                      .arg(fields.country, 3, 10, QLatin1Char('0'))
                      .arg(national, 12, 10, QLatin1Char('0'));
        r.idHex = QStringLiteral("%1%2")
                      .arg(fields.country, 3, 16, QLatin1Char('0'))
                      .arg(national, 12, 16, QLatin1Char('0'));
    }
    r.receivedAt = received.toMSecsSinceEpoch();
    r.source = source;
    r.scannerName = scannerName;
    r.scannerAddress = scannerAddress;
    return r;
}

QString ScanRecord::sourceText(Source source)
{
    return source == Source::Memory ? QStringLiteral("Memory") : QStringLiteral("Live");
}

quint64 ScanRecord::animalNationalId(int typeCode, quint64 national)
{
    return typeCode == 2 ? national & 0xFFFFFFFFu : national;
}

bool ScanRecord::operator==(const ScanRecord &o) const
{
    return uid == o.uid && record == o.record && tagType == o.tagType && tagDate == o.tagDate &&
           tagTime == o.tagTime && idText == o.idText && idDec == o.idDec && idHex == o.idHex &&
           countryCode == o.countryCode && nationalId == o.nationalId && rawId == o.rawId &&
           temperatureC10 == o.temperatureC10 && temperatureText == o.temperatureText &&
           receivedAt == o.receivedAt && source == o.source && scannerName == o.scannerName &&
           scannerAddress == o.scannerAddress && runId == o.runId && shownIndex == o.shownIndex &&
           unsaved == o.unsaved;
}
