#pragma once

#include "scanlog.h"
#include "scanrecord.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class HistoryWriter;
class Scanner;
struct TagRowData;

// Records what a Scanner hands out into the history: every live scan and
// every stored record of a read-out (a repeat within a read-out is not
// handed out, a CSV import never passes here). Each becomes a ScanRecord
// with the record as received, the time it arrived, live or memory, the
// scanner's name and Bluetooth address as the scanner last reported them,
// and the station that took it.
// Recording only queues the scan on the writer; it never waits for the
// database. With a log, each scan is in that file first, before the front
// end (connected to the scanner after this recorder) shows it; the log is
// emptied whenever the writer has stored all it holds.
class HistoryRecorder : public QObject
{
    Q_OBJECT

public:
    explicit HistoryRecorder(Scanner &scanner, QObject *parent = nullptr);

    // Where scans go; null: nowhere (history off). Held scans stay held.
    void setWriter(HistoryWriter *writer);
    HistoryWriter *writer() const { return target; }
    // While the history's state is not yet known (opening, the operator
    // choosing), scans are kept back here; release() sends them on, drop()
    // forgets them (another record has them).
    void hold() { holding = true; }
    void release();
    void drop();
    bool isHolding() const { return holding; }

    // The station recorded with each scan from now on.
    void setStation(const QString &name) { stationName = name; }
    QString station() const { return stationName; }

    // Live scans of a run that can be restored after a crash carry the
    // run's id and are marked unsaved; empty (the default): neither.
    void setRunId(const QString &run) { runId = run; }
    QString run() const { return runId; }
    // The run's log (HistoryRun::logPath); empty closes it. False when it
    // cannot be written (logError() says why): scans are recorded without.
    bool setLog(const QString &path);
    QString logError() const { return log.errorString(); }
    bool isLogging() const { return log.isOpen(); }
    // The front end saved this run's live scans recorded so far (and those
    // adopted): they are no longer to be offered after a crash.
    void settle();
    void adoptUnsaved(const QStringList &uids) { unsaved += uids; }
    // The Index a front end shows a live scan under, asked as the scan is
    // handed out, before the front end shows it.
    void setLiveIndex(std::function<int()> index) { liveIndex = std::move(index); }

signals:
    // A scan was handed to the writer (or held).
    void recorded(const ScanRecord &scan);
    // A scan could not be written to the log (once until it can again).
    void logFailed(const QString &reason);

private:
    void take(const QString &record, ScanRecord::Source source);
    void handOn(const ScanRecord &scan, bool logged);
    // Empties the log once the writer has stored all it holds, saved marks included.
    void clearLogIfStored();

    Scanner &scanner;
    QPointer<HistoryWriter> target;
    QVector<ScanRecord> held;
    bool holding = false;
    QString runId;
    QString stationName;
    QStringList unsaved;
    std::function<int()> liveIndex;
    ScanLog log;
    bool logFailing = false;
    QMetaObject::Connection storedConnection, settledConnection;
    bool heldLogged = false; // logged scans wait in held
    qint64 lastLogged = 0;   // the writer's number of the last scan logged
    qint64 storedUpTo = 0;   // the writer has stored up to here
    int settling = 0;        // saved marks the writer has not yet stored
};
