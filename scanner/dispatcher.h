#pragma once

#include "scannerstatus.h"
#include "tagrow.h"

#include <QObject>
#include <QString>

// Acts on every accepted package by its command code: decodes status
// answers into the scanner's status, turns live scans and stored records
// into table rows (with the current temperature unit and display base), and
// says when a package answers the request that is waiting. Knows nothing of
// the port: a link, a test or a fuzzer hands it packages.
class Dispatcher : public QObject
{
    Q_OBJECT

public:
    explicit Dispatcher(QObject *parent = nullptr);

    // One package that passed its checksum; expectedCode is the code the
    // running request waits for (-1 when none).
    void dispatch(const QString &package, int expectedCode);

    const ScannerStatus &status() const { return current; }

signals:
    // The package answers the waiting request; emitted before anything the
    // package adds (so a stored record ends its wait even if a box follows).
    void requestAnswered();
    // An awaited status answer was decoded; applied is false when it held a
    // choice the program does not know and the old value was kept.
    void statusReceived(int code, bool applied);
    // A live scan (0x73), decoded; its Index is empty. record: the 28 hex
    // digits as received, for whoever keeps the scan (the history).
    void liveScan(const TagRowData &row, const QString &record);
    // A stored record (0x40), awaited or not; row (Index = number) and
    // record only when hasData.
    void storedRecord(int number, bool hasData, const TagRowData &row, const QString &record);

private:
    ScannerStatus current;
};
