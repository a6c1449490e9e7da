#pragma once

#include "scanlog.h"
#include "scanrecord.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <deque>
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
// emptied whenever the writer has stored all it holds, and cut down to what
// the writer has not yet stored when a long burst keeps the writer behind.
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
    // Only the first of them, oldest first: an export of a snapshot saved
    // those, and the scans recorded since stay unsaved.
    void settle(int first);
    // This run's live scans recorded (and adopted) and not yet settled.
    int unsavedCount() const { return int(unsaved.size()); }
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
    // A scan in the log, with its number at the writer (0: held, not handed yet).
    struct Logged {
        qint64 number = 0;
        ScanRecord scan;
    };
    // The log grows no larger than this while the writer is behind.
    static constexpr qint64 LogLimit = 1 << 20;

    void take(const QString &record, ScanRecord::Source source);
    // Empties the log once the writer has stored all it holds (the saved
    // marks included), or cuts it down to the rest when it has grown large.
    void trimLog();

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
    std::deque<Logged> unstored; // logged, oldest first, not yet stored by the writer
    QList<QStringList> saving;   // saved marks the history has not yet heard of
    qint64 logFloor = 0;         // the log's size after it was last rewritten
};
