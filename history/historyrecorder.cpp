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
    target = writer;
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
    if (holding)
        held.append(scan);
    else if (target)
        target->record(scan);
    emit recorded(scan);
}

QStringList HistoryRecorder::takeUnsaved()
{
    QStringList taken;
    taken.swap(unsaved);
    return taken;
}

void HistoryRecorder::release()
{
    holding = false;
    if (target) {
        for (const ScanRecord &scan : qAsConst(held))
            target->record(scan);
    }
    held.clear();
}

void HistoryRecorder::drop()
{
    holding = false;
    held.clear();
    unsaved.clear();
}
