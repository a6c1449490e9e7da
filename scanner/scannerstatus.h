#pragma once

#include <QMetaType>
#include <QString>

// Everything the scanner has said about itself, as the texts the program
// shows: name, battery, memory use, Bluetooth, versions and every setting.
// All empty (and the count 0) until the scanner has answered; a value keeps
// its text until the same code is answered again.
struct ScannerStatus {
    // Records the scanner's memory holds at most; memory use is shown out of it.
    static constexpr int MemoryCapacity = 4000;

    QString batteryLevel;      // 0x01 "100%"
    QString btStatus;          // 0x02 "off", "ready" or "connected"
    QString btAddress;         // 0x03 the digits as received
    QString btPinCode;         // 0x04
    int memoryRecordCount = 0; // 0x05
    QString memoryUse;         // 0x05 the count as decimal text
    QString writeEnable;       // 0x06 "On" or "Off"
    QString dateTime;          // 0x07 "20YY-MM-DD hh:mm:ss"
    QString firmwareVersion;   // 0x08 "01.05"
    QString firmwareBuild;     // 0x08 "A1B2"
    QString boardVersion;      // 0x09
    QString rfVersion;         // 0x09
    QString soundOnOff;        // 0x0A "On" or "Off"
    QString autoOffTimer;      // 0x0B seconds as decimal text
    QString deviceName;        // 0x0C
    QString temperatureUnit;   // 0x0D "C" or "F"
    QString displayBase;       // 0x0E "Dec" or "Hex"

    // Decodes the answer to status query code (0x01..0x0E). False when the
    // payload held a choice the program does not know; the value is then
    // kept (the query still counts as answered).
    bool apply(int code, const QString &payload);
};

Q_DECLARE_METATYPE(ScannerStatus)
