#pragma once

#include "busyguard.h"
#include "dispatcher.h"
#include "scannerlink.h"
#include "scannerstatus.h"
#include "tagrow.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

class MemoryReadout;

// The scanner as every front end sees it: the link, the dispatcher with the
// scanner's status, the connection state and the busy flag. Front ends (the
// windows, a command-line tool) hold one Scanner and run operations on it.
//
// Running an operation, the pattern of every front end (in a coroutine):
//
//     BusyGuard claim = scanner.claim();   // one operation at a time
//     if (!claim) co_return;               // another one holds the link
//     if (!co_await scanner.checkConnection()) { show Scanner::disconnectText(); co_return; }
//     ...the operation (MemoryReadOperation, EraseOperation, SettingsTransfer,
//        FirmwareUpdate), then show its outcome texts...
//
// Every call that talks to the scanner is a coroutine: it returns at once
// and its result is awaited; signals (live scans, status answers, connection
// loss) keep arriving meanwhile, and other Scanners progress on their own.
// cancel() ends the exchange in progress. The Scanner must outlive what it
// runs, or cancel it first: a suspended call resumes once after the
// Scanner is gone and ends without touching it.
class Scanner : public QObject
{
    Q_OBJECT

public:
    explicit Scanner(QObject *parent = nullptr);
    ~Scanner() override;

    ScannerLink &link() { return *scannerLink; }
    const ScannerStatus &status() const { return dispatcher.status(); }

    // --- connection ---
    // Opens the port (three attempts) and does the handshake; true when the
    // scanner echoed it. On failure openProblem() may say why (else empty).
    // The status is not read here: queryStatus() does that.
    // Cancelled: the port is closed and false returned.
    QCoro::Task<bool> connectTo(QString portName);
    QString openProblem() const { return problem; }
    // Closes the port; nothing is sent. The status values are kept.
    void disconnectFromScanner();
    bool isConnected() const { return connected; }
    // The port of the current (or last) connection.
    QString portName() const { return connectedPort; }
    // Request and answer of the connection check.
    QCoro::Task<bool> checkConnection();
    // The connection may have been lost while nobody listened to the port
    // (a firmware update reopens it): reports the loss if the port is closed.
    void confirmPortOpen();

    // --- status ---
    // The fourteen status queries in their fixed order; returns the failure
    // text of each query that was not answered, in that order (empty: all answered).
    // A cancel stops it; the queries not made are not named.
    QCoro::Task<QStringList> queryStatus();
    // The record count alone (0x05); false when not answered.
    QCoro::Task<bool> queryRecordCount();

    // --- stored records ---
    // Requests one stored record; true when a 0x40 answer ended the wait.
    QCoro::Task<bool> requestMemoryRecord(int number);
    // While a read-out runs, stored records go through its bookkeeping: a
    // repeated record is not handed out twice and "no data" is counted there.
    void setReadout(MemoryReadout *readout) { activeReadout = readout; }

    // --- cancelling ---
    // Ends the exchange in progress (connect, status query, an operation's
    // request or pause): nothing more is sent for it, the link stays usable
    // (a connect in progress closes the port).
    void cancel() { scannerLink->cancel(); }

    // --- one operation at a time ---
    // Held for the whole of an operation; false (converted) when another holds it.
    BusyGuard claim();
    bool isBusy() const { return busy; }

    // --- damaged live scans ---
    int damagedLiveScans() const { return damaged; }
    void clearDamagedLiveScans() { damaged = 0; }

    // Texts every front end shows for these outcomes.
    static QString connectionTitle();   // "Connection"
    static QString disconnectText();    // "Scanner disconnect!"
    static QString incorrectPortText(); // "Incorrect COM Port"
    // "Live scans dropped as damaged: N." and what to do about it, which
    // depends on whether the scanner also stores its scans (writeEnable).
    static QString damagedLiveScansText(int total, const QString &writeEnable);

signals:
    void connectedChanged(bool connected);
    // The port went away while connected (unplugged, or a reopen failed);
    // the connection is already marked closed. Emitted once per loss.
    void connectionLost();
    void busyChanged(bool busy);
    void statusReceived(int code, bool applied);
    // A live scan as shown, and its record as received (28 hex digits).
    void liveScan(const TagRowData &row, const QString &record);
    // A stored record to show (not a repeat within a read-out), and its record.
    void memoryRecord(const TagRowData &row, const QString &record);
    // A stored-record answer said "no data" outside a read-out.
    void noDataInMemory();
    // A live scan failed its checksum; total since the last clear.
    void damagedLiveScan(int total);

private:
    void onStoredRecord(int number, bool hasData, const TagRowData &row, const QString &record);
    void onDamagedPackage(const QString &package);
    void onPortLost();
    void markDisconnected();

    ScannerLink *scannerLink;
    Dispatcher dispatcher;
    QString problem;
    QString connectedPort;
    bool connected = false;
    bool busy = false;
    int damaged = 0;
    MemoryReadout *activeReadout = nullptr;
};
