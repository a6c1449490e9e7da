#pragma once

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
// database.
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
    // The uids of this run's live scans recorded since the last call (and
    // those adopted), which are unsaved until the front end saves them.
    QStringList takeUnsaved();
    void adoptUnsaved(const QStringList &uids) { unsaved += uids; }
    // The Index a front end shows a live scan under, asked right after the
    // scan is handed out (the window's instant table has added it by then,
    // as its connection to the scanner is made before this recorder's).
    void setLiveIndex(std::function<int()> index) { liveIndex = std::move(index); }

signals:
    // A scan was handed to the writer (or held).
    void recorded(const ScanRecord &scan);

private:
    void take(const QString &record, ScanRecord::Source source);

    Scanner &scanner;
    QPointer<HistoryWriter> target;
    QVector<ScanRecord> held;
    bool holding = false;
    QString runId;
    QString stationName;
    QStringList unsaved;
    std::function<int()> liveIndex;
};
