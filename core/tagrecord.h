#pragma once

#include "tagrow.h"

#include <QString>

// The numbers of one 28-hex-digit tag record, before any display setting is
// applied. Fields that are missing or not hexadecimal read as 0 (texts as the
// characters that are present).
struct TagRecordFields {
    int typeCode = 0;        // characters 0-1
    QString year;            // characters 2-3, as received
    QString month;           // 4-5
    QString day;             // 6-7
    QString hour;            // 8-9
    QString minute;          // 10-11
    QString second;          // 12-13
    quint32 country = 0;     // characters 14-17
    quint64 national = 0;    // characters 18-27 (40 bits)
    QString rawId;           // characters 18-27 as received (the FDX-A code)
    int temperatureByte = 0; // characters 18-19; meaningful for type code 2 only

    bool hasTemperature() const { return typeCode == 2; }
    bool isFdxA() const { return typeCode == 3; }
    // Tenths of a degree Celsius for a type 2 tag (233 to 518).
    int temperatureC10() const { return temperatureByte * 112 / 100 + 233; }
};

TagRecordFields parseTagRecord(const QString &record);

// The tag type text of a type code: "FDX-B", "FDX-A", "Trovan" or empty.
QString tagTypeText(int typeCode);

// Turns one 28-hex-digit tag record (type, YYMMDDhhmmss, country code,
// national ID) into the display texts of a table row. temperatureUnit is
// "C" or "F", displayBase "Dec" or "Hex"; anything else (e.g. not yet known)
// leaves the texts that depend on it empty. Index is left empty. Never fails:
// unreadable or missing number fields read as 0.
TagRowData decodeTagRecord(const QString &record, const QString &temperatureUnit,
                           const QString &displayBase);
