#include "historyrecorder.h"

#include "historywriter.h"
#include "scanner.h"

#include <QDateTime>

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
    lastLogged = 0;
    storedUpTo = 0;
    settling = 0;
    if (!writer)
        return;
    storedConnection = connect(writer, &HistoryWriter::stored, this, [this](qint64 upTo) {
        storedUpTo = upTo;
        clearLogIfStored();
    });
    settledConnection =
        connect(writer, &HistoryWriter::runsUpdated, this, [this](const QStringList &runs, bool) {
            if (!runs.isEmpty() || settling == 0)
                return;
            --settling;
            clearLogIfStored();
        });
}

bool HistoryRecorder::setLog(const QString &path)
{
    log.close();
    logFailing = false;
    heldLogged = false;
    lastLogged = 0;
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
    if (holding) {
        held.append(scan);
        heldLogged = heldLogged || logged;
    } else {
        handOn(scan, logged);
    }
    emit recorded(scan);
}

void HistoryRecorder::handOn(const ScanRecord &scan, bool logged)
{
    if (!target)
        return;
    const qint64 number = target->record(scan);
    if (logged)
        lastLogged = number;
}

void HistoryRecorder::clearLogIfStored()
{
    if (log.isEmpty() || heldLogged || settling > 0 || storedUpTo < lastLogged)
        return;
    log.clear();
}

void HistoryRecorder::settle()
{
    QStringList uids;
    uids.swap(unsaved);
    if (uids.isEmpty())
        return;
    for (ScanRecord &scan : held)
        scan.unsaved = false;
    // Until the history has heard, the log says so (its scans may have left it).
    if (log.isOpen())
        log.appendSaved(uids);
    if (target && target->settleScans(uids))
        ++settling;
}

void HistoryRecorder::release()
{
    holding = false;
    for (const ScanRecord &scan : qAsConst(held))
        handOn(scan, heldLogged);
    held.clear();
    heldLogged = false;
}

void HistoryRecorder::drop()
{
    holding = false;
    held.clear();
    heldLogged = false;
    unsaved.clear();
}
