#pragma once

#include "animalentry.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One tag read as the history keeps it: the record as the scanner sent it,
// its decoded fields, when the PC received it, how (live or from the
// scanner's memory), from which scanner and at which station.
struct ScanRecord {
    enum class Source { Live = 0, Memory = 1 };

    qint64 rowId = 0; // the database's id; 0 until stored
    QString uid;      // unique for every scan; makes a resend harmless
    QString record;   // the 28 hex digits as received
    QString tagType;  // "FDX-B", "FDX-A", "Trovan" or empty
    QString tagDate;  // the scanner's date and time, as shown in the tables
    QString tagTime;
    QString idText; // the ID as shown
    // The animal's ID, digits only and lowercase: country and national
    // number in decimal (3 + 12 digits) and in hex; the raw code for FDX-A.
    // A temperature tag sends its temperature in the top byte of the
    // national-ID field (and the tables show it there); it is not part of
    // the animal's ID, so the same animal at two temperatures is one animal.
    QString idDec;
    QString idHex;
    // FDX-B and Trovan carry a country code and a national number (without
    // the temperature byte), FDX-A a raw code; the other is absent (-1, or
    // an empty rawId).
    qint64 countryCode = -1;
    qint64 nationalId = -1;
    QString rawId;
    int temperatureC10 = -1; // tenths of a degree Celsius; -1 when the tag has none
    QString temperatureText; // as shown ("33.3 °C", "NULL")
    qint64 receivedAt = 0;   // milliseconds since the epoch, UTC
    Source source = Source::Live;
    QString scannerName;
    QString scannerAddress; // Bluetooth address
    // The station (PC) that took it, as named there; empty for scans kept
    // before stations were recorded.
    QString station;

    // Crash safety of live scans: the run of the program that recorded the
    // scan, the Index the instant table showed it under, and whether it is
    // still unsaved there (not exported, not cleared). A run that did not end
    // cleanly offers its unsaved scans back at the next start.
    QString runId;
    int shownIndex = 0;
    bool unsaved = false;

    // Filled by queries: how often and when this ID has been seen in all.
    qint64 seenCount = 0;
    qint64 firstSeen = 0;
    qint64 lastSeen = 0;
    // Set when recorded: the latest read of this ID stored before this one
    // (0 if none), and seenCount then counts this one too.
    qint64 previousSeen = 0;
    // Filled by queries and when recorded: the animal's entry in the
    // register (null when it has none). Not part of the scan.
    AnimalEntry animal;

    // One animal's identity across scans: the type and the decimal ID.
    QString tagKey() const { return tagType + QLatin1Char(':') + idDec; }
    QDateTime receivedTime() const { return QDateTime::fromMSecsSinceEpoch(receivedAt); }

    // Decodes a 28-character tag record. temperatureUnit and displayBase are
    // those the window shows it with; when they are not yet known, the ID is
    // kept in decimal and the temperature in Celsius. A new uid is made.
    static ScanRecord fromTagRecord(const QString &record, const QString &temperatureUnit,
                                    const QString &displayBase, Source source,
                                    const QDateTime &received, const QString &scannerName,
                                    const QString &scannerAddress);

    // The ID as the tables show a scan of record when that is not the
    // animal's ID (a temperature tag: the temperature byte within), so a
    // search for what the operator saw finds the animal: the record's 14
    // hex digits of country and number in capitals, and that ID's digits in
    // decimal and hex as idDec and idHex hold the animal's. False for every
    // other tag.
    struct ShownId {
        QString code, dec, hex;
    };
    static bool shownId(const QString &record, ShownId *shown);

    // "Live" or "Memory".
    static QString sourceText(Source source);
    // The national number of a tag without its temperature byte (type code
    // 2 carries the temperature in the top byte of the 40-bit field).
    static quint64 animalNationalId(int typeCode, quint64 national);

    bool operator==(const ScanRecord &o) const;
};

Q_DECLARE_METATYPE(ScanRecord)
