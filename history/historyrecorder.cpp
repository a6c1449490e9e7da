#include "historyrecorder.h"

#include "historywriter.h"
#include "scanner.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>

HistoryRecorder::HistoryRecorder(Scanner &scanner, QObject *parent)
    : QObject(parent), scanner(scanner)
{
    connect(&scanner, &Scanner::liveScan, this, [this](const TagRowData &, const QString &record) {
        take(record, ScanRecord::Source::Live);
    });
    connect(&scanner, &Scanner::memoryRecord, this,
            [this](const TagRowData &, const QString &record) {
                take(record, ScanRecord::Source::Memory);
            });
}

void HistoryRecorder::setWriter(HistoryWriter *writer)
{
    disconnect(storedConnection);
    disconnect(settledConnection);
    target = writer;
    // What an earlier writer was given it stores as it closes; held scans wait on.
    unstored.erase(std::remove_if(unstored.begin(), unstored.end(),
                                  [](const Logged &l) { return l.number != 0; }),
                   unstored.end());
    saving.clear();
    if (!writer)
        return;
    storedConnection = connect(writer, &HistoryWriter::stored, this, [this](qint64 upTo) {
        while (!unstored.empty() && unstored.front().number != 0 && unstored.front().number <= upTo)
            unstored.pop_front();
        trimLog();
    });
    settledConnection =
        connect(writer, &HistoryWriter::runsUpdated, this, [this](const QStringList &runs, bool) {
            if (!runs.isEmpty() || saving.isEmpty())
                return;
            saving.removeFirst();
            trimLog();
        });
}

bool HistoryRecorder::setLog(const QString &path)
{
    log.close();
    logFailing = false;
    logFloor = 0;
    unstored.clear();
    return path.isEmpty() || log.open(path);
}

void HistoryRecorder::take(const QString &record, ScanRecord::Source source)
{
    const ScannerStatus &status = scanner.status();
    ScanRecord scan = ScanRecord::fromTagRecord(record, status.temperatureUnit, status.displayBase,
                                                source, QDateTime::currentDateTime(),
                                                status.deviceName, status.btAddress);
    scan.station = stationName;
    if (source == ScanRecord::Source::Live && !runId.isEmpty()) {
        scan.runId = runId;
        scan.unsaved = true;
        scan.shownIndex = liveIndex ? liveIndex() : 0;
        unsaved << scan.uid;
    }
    bool logged = false;
    if (log.isOpen()) {
        logged = log.append(scan);
        if (!logged && !logFailing)
            emit logFailed(log.errorString());
        logFailing = !logged;
    }
    qint64 number = 0;
    if (holding)
        held.append(scan);
    else if (target)
        number = target->record(scan);
    if (logged)
        unstored.push_back({number, scan});
    emit recorded(scan);
}

void HistoryRecorder::trimLog()
{
    if (log.isEmpty())
        return;
    if (unstored.empty() && saving.isEmpty()) {
        if (log.clear())
            logFloor = 0;
        return;
    }
    // Rewritten once it has grown large, and then only when it has doubled
    // since: a writer far behind costs no rewrite per scan.
    if (log.size() < std::max(LogLimit, 2 * logFloor))
        return;
    QVector<ScanRecord> scans;
    for (const Logged &l : unstored)
        scans << l.scan;
    if (log.rewrite(scans, saving))
        logFloor = log.size();
}

void HistoryRecorder::settle()
{
    settle(int(unsaved.size()));
}

void HistoryRecorder::settle(int first)
{
    first = qBound(0, first, int(unsaved.size()));
    if (first == 0)
        return;
    const QStringList uids = unsaved.mid(0, first);
    unsaved.erase(unsaved.begin(), unsaved.begin() + first);
    const QSet<QString> saved(uids.begin(), uids.end());
    for (ScanRecord &scan : held) {
        if (saved.contains(scan.uid))
            scan.unsaved = false;
    }
    for (Logged &l : unstored) {
        if (saved.contains(l.scan.uid))
            l.scan.unsaved = false;
    }
    // Until the history has heard, the log says so (its scans may have left it).
    if (log.isOpen())
        log.appendSaved(uids);
    if (target && target->settleScans(uids))
        saving << uids;
}

void HistoryRecorder::release()
{
    holding = false;
    // The held scans that were logged wait in the log in the same order.
    auto next = std::find_if(unstored.begin(), unstored.end(),
                             [](const Logged &l) { return l.number == 0; });
    for (const ScanRecord &scan : qAsConst(held)) {
        const qint64 number = target ? target->record(scan) : 0;
        if (next != unstored.end() && next->scan.uid == scan.uid)
            (next++)->number = number;
    }
    held.clear();
}

void HistoryRecorder::drop()
{
    holding = false;
    held.clear();
    unsaved.clear();
    unstored.clear();
}
