#include "scansession.h"

#include "historyrecorder.h"
#include "historyrun.h"
#include "historywriter.h"
#include "logging.h"
#include "memoryreadoperation.h"
#include "scanjournal.h"
#include "scanlog.h"
#include "scanner.h"
#include "tagtablemodel.h"

ScanSession::ScanSession(Scanner &scanner, QObject *parent)
    : QObject(parent), live(new TagTableModel(this)), memory(new TagTableModel(this)),
      recorder(new HistoryRecorder(scanner, this))
{
    // Asked before the live table adds the row, which it numbers so.
    recorder->setLiveIndex([this] { return live->rowCount() + 1; });
    connect(recorder, &HistoryRecorder::logFailed, this, &ScanSession::journalingFailed);
    // After the recorder's: the run's log has each scan before the table shows it.
    connect(&scanner, &Scanner::liveScan, this, &ScanSession::showLiveScan);
    connect(&scanner, &Scanner::memoryRecord, this,
            [this](const TagRowData &row) { memory->addRow(row, false); });
}

ScanSession::~ScanSession()
{
    // Left in place unless the session ended cleanly: the next start offers
    // them. The writer writes what is queued as it goes.
    delete scanJournal;
    delete historyRun;
}

int ScanSession::unsavedCount() const
{
    return live->unsavedCount() + memory->unsavedCount();
}

void ScanSession::showLiveScan(const TagRowData &row, const QString &record)
{
    // The history records it (the recorder, before this); the journal only
    // stands in while the history is off. Either has it before the table.
    if (scanJournal && journalTakesLiveScans) {
        TagRowData shown = row;
        shown.Index = QString::number(live->rowCount() + 1);
        if (!scanJournal->append(shown))
            emit journalingFailed(scanJournal->errorString());
    }
    live->addRow(row, true);
    emit liveScanAdded(row, record);
}

void ScanSession::noteReadoutCut(const QVector<int> &missing, int total)
{
    readoutMissing = missing;
    readoutTotal = total;
    readoutClears = memory->clearCount();
}

QVector<int> ScanSession::readoutResume(int totalNow) const
{
    if (readoutMissing.isEmpty() || memory->clearCount() != readoutClears)
        return {};
    return MemoryReadOperation::resumePlan(readoutMissing, readoutTotal, totalNow);
}

ScanSession::Snapshot ScanSession::snapshot(TagTableModel *table) const
{
    Snapshot taken;
    taken.table = table;
    taken.rows = table->rows();
    taken.rowCount = taken.rows.size();
    taken.clearCount = table->clearCount();
    taken.recorded = table == live ? recorder->unsavedCount() : 0;
    return taken;
}

void ScanSession::markSaved(const Snapshot &written)
{
    TagTableModel *table = written.table;
    if (!table || table->clearCount() != written.clearCount)
        return;
    // Rows are only ever added after the ones there: the snapshot's are the oldest.
    table->markSaved(qMin(written.rowCount, table->rowCount()));
    if (table != live)
        return;
    recorder->settle(written.recorded);
    rewriteJournal();
}

void ScanSession::rewriteJournal()
{
    if (!scanJournal)
        return;
    scanJournal->clear();
    // Scans shown while the file was written are still the journal's to keep.
    if (journalTakesLiveScans) {
        const QVector<TagRowData> unsaved = live->rows().unsavedRows();
        for (const TagRowData &row : unsaved)
            scanJournal->append(row);
    }
}

void ScanSession::clearLiveScans()
{
    live->clear();
    liveScansSettled();
}

void ScanSession::liveScansSettled()
{
    if (scanJournal)
        scanJournal->clear();
    // Exactly the scans shown so far: those arriving meanwhile stay unsaved.
    recorder->settle();
}

void ScanSession::endCleanly()
{
    liveScansSettled();
    if (writer && historyRun)
        writer->settle({historyRun->id()});
    recorder->setLog(QString());
    if (historyRun)
        historyRun->finish();
    if (scanJournal)
        scanJournal->finish();
}

// --- scan journal ---

bool ScanSession::startScanJournal(const QString &folder)
{
    delete scanJournal;
    scanJournal = new ScanJournal;
    journalTakesLiveScans = true;
    if (!scanJournal->open(folder)) {
        const QString reason = scanJournal->errorString();
        qCWarning(lcTags).noquote() << "Scan journal not kept:" << reason;
        delete scanJournal;
        scanJournal = nullptr;
        emit journalingFailed(reason);
        return false;
    }
    qCDebug(lcTags).noquote() << "Scan journal:" << scanJournal->filePath();

    const QVector<TagRowData> &rows = scanJournal->recovered();
    if (!rows.isEmpty()) {
        pending = Pending::Journal;
        emit leftBehindFound(rows.size(), scanJournal->recoveredRuns());
    }
    return true;
}

void ScanSession::finishJournalRestore(bool restore)
{
    if (!scanJournal)
        return;
    if (!restore) {
        scanJournal->discardRecovered();
        return;
    }
    const int count = scanJournal->recovered().size();
    live->addRows(scanJournal->recovered(), false);
    scanJournal->keepRecovered();
    emit scansRestored(count, scanJournal->filePath());
}

// --- history ---

bool ScanSession::canSetHistoryAside(HistoryStore::Status status) const
{
    // A file that is damaged or from a newer Pellorin is never changed: it
    // can be set aside (renamed) for a new history, or left for this run.
    return (status == HistoryStore::Status::Damaged || status == HistoryStore::Status::TooNew) &&
           location.engine == HistoryLocation::Engine::SQLite;
}

QString ScanSession::setHistoryAside(HistoryStore::Status status, QString *error)
{
    if (!canSetHistoryAside(status))
        return QString();
    return HistoryStore::setAside(location.sqlitePath,
                                  status == HistoryStore::Status::TooNew
                                      ? QStringLiteral("newer")
                                      : QStringLiteral("damaged"),
                                  error);
}

void ScanSession::startHistory(const HistoryLocation &where, const QString &folder)
{
    location = where;
    dataFolder = folder;
    starting = true;
    // The run's marker first: the scans held while the history opens carry it.
    delete historyRun;
    historyRun = new HistoryRun;
    if (historyRun->open(folder)) {
        recorder->setRunId(historyRun->id());
        if (!recorder->setLog(historyRun->logPath(historyRun->id())))
            emit journalingFailed(recorder->logError());
    } else {
        // The scans are recorded all the same; only crash restore needs the marker.
        emit journalingFailed(historyRun->errorString());
        delete historyRun;
        historyRun = nullptr;
    }
    openWriter();
}

void ScanSession::openWriter()
{
    delete writer;
    HistoryWriter::Options options;
    // Each live scan is written as soon as the writer is free, so what the
    // front end shows of it follows at once (the run's log keeps it safe
    // meanwhile); bursts still go in batches.
    options.flushMs = 0;
    writer = new HistoryWriter(location, options, this);
    recorder->setWriter(writer);
    recorder->hold();
    outboxFailed = false;
    connect(writer, &HistoryWriter::failed, this, [this](const QString &message) {
        if (historyOn)
            turnHistoryOff(message);
        else
            outboxFailed = true;
    });
    connect(writer, &HistoryWriter::opened, this, &ScanSession::historyAnswered);
    writer->start();
}

void ScanSession::historyAnswered(HistoryStore::Status status, const QString &message)
{
    // A server out of reach at the start is tried again; meanwhile the
    // scans wait in the outbox on this PC, unless that cannot be written.
    const bool parking = status == HistoryStore::Status::Unavailable &&
                         location.engine == HistoryLocation::Engine::PostgreSQL &&
                         location.isValid() && !outboxFailed;
    if (status == HistoryStore::Status::Open || parking) {
        historyOn = true;
        emit historyOpened(parking);
        turnHistoryOn();
        return;
    }
    qCWarning(lcTags).noquote() << "History off:" << message;
    recorder->setWriter(nullptr);
    // Not deleted here: this runs in a call from it.
    writer->disconnect(this);
    writer->deleteLater();
    writer = nullptr;
    emit historyUnusable(status, message);
}

void ScanSession::retryHistory()
{
    if (starting && !writer && !historyOn)
        openWriter();
}

void ScanSession::keepHistoryOff(const QString &reason)
{
    if (!starting)
        return;
    turnHistoryOff(reason);
    starting = false;
    emit historyStarted(false);
}

void ScanSession::turnHistoryOn()
{
    connect(writer, &HistoryWriter::committed, this, &ScanSession::countCommitted);
    connect(writer, &HistoryWriter::parked, this, [this] {
        if (serverWaitSaid)
            return;
        serverWaitSaid = true;
        emit historyServerAway();
    });
    recorder->release();
    lookForLeftBehind();
}

void ScanSession::turnHistoryOff(const QString &reason)
{
    const bool wasOn = historyOn;
    historyOn = false;
    recorder->drop();
    recorder->setWriter(nullptr);
    recorder->setRunId(QString());
    recorder->setLog(QString());
    // This run's scans are the journal's now; earlier runs wait for a
    // history that can be asked.
    if (historyRun)
        historyRun->finish();
    emit historyTurnedOff(reason, wasOn);
    // Crash safety goes on in the journal: it takes the unsaved live scans
    // shown so far and every one from now on.
    if (!scanJournal || !journalTakesLiveScans) {
        const QVector<TagRowData> unsaved = live->rows().unsavedRows();
        if (startScanJournal(dataFolder)) {
            for (const TagRowData &row : unsaved)
                scanJournal->append(row);
        }
    }
}

void ScanSession::countCommitted(const QVector<ScanRecord> &scans)
{
    emit historyCommitted(scans);
    const ScanRecord *last = nullptr;
    for (const ScanRecord &scan : scans) {
        if (scan.source != ScanRecord::Source::Live || scan.runId != recorder->run())
            continue;
        ++scansRecorded;
        animals.insert(scan.tagKey());
        last = &scan;
    }
    if (last)
        emit liveScanRecorded(*last);
}

void ScanSession::lookForLeftBehind()
{
    // What a run of an earlier version (or one with the history off) left
    // in a scan journal is offered once too.
    leftJournal = std::make_unique<ScanJournal>();
    if (!leftJournal->open(dataFolder))
        leftJournal.reset();
    leftRuns = historyRun ? historyRun->leftBehind() : QStringList();
    leftScans.clear();
    if (leftRuns.isEmpty()) {
        leftBehindAnswered({}, true);
        return;
    }
    // What their logs kept, which the history may lack: the writer stores it first.
    ScanLog::Contents logged;
    for (const QString &run : qAsConst(leftRuns))
        logged += ScanLog::read(historyRun->logPath(run));
    connect(writer, &HistoryWriter::unsavedFound, this,
            [this](const QStringList &runs, const QVector<ScanRecord> &scans, bool ok) {
                if (pending != Pending::None || runs != leftRuns)
                    return;
                leftBehindAnswered(scans, ok);
            });
    writer->findUnsaved(leftRuns, logged);
}

void ScanSession::leftBehindAnswered(const QVector<ScanRecord> &scans, bool ok)
{
    if (writer)
        disconnect(writer, &HistoryWriter::unsavedFound, this, nullptr);
    leftScans = scans;
    leftFound = ok;
    leftRows = leftJournal ? leftJournal->recovered() : QVector<TagRowData>();
    QSet<QString> runsWithScans;
    for (const ScanRecord &scan : qAsConst(leftScans)) {
        runsWithScans.insert(scan.runId);
        TagRowData row;
        row.Index = QString::number(scan.shownIndex);
        row.Type = scan.tagType;
        row.Date = scan.tagDate;
        row.Time = scan.tagTime;
        row.ID = scan.idText;
        row.Temperature = scan.temperatureText;
        leftRows << row;
    }
    if (leftRows.isEmpty()) {
        finishHistoryRestore(false);
        return;
    }
    pending = Pending::History;
    emit leftBehindFound(leftRows.size(),
                         (leftJournal ? leftJournal->recoveredRuns() : 0) + runsWithScans.size());
}

void ScanSession::restoreLeftBehind(bool restore)
{
    const Pending answered = pending;
    pending = Pending::None;
    if (answered == Pending::Journal)
        finishJournalRestore(restore);
    else if (answered == Pending::History)
        finishHistoryRestore(restore);
}

void ScanSession::finishHistoryRestore(bool restore)
{
    const QVector<TagRowData> journalRows =
        leftJournal ? leftJournal->recovered() : QVector<TagRowData>();
    if (restore)
        live->addRows(leftRows, false);

    // Each left-behind run is answered once; one the history could not be
    // asked about (the server is away) waits for the next start.
    if (leftFound && historyRun && writer) {
        if (restore) {
            writer->adopt(leftRuns, historyRun->id());
            QStringList uids;
            for (const ScanRecord &scan : qAsConst(leftScans))
                uids << scan.uid;
            recorder->adoptUnsaved(uids);
        } else {
            writer->settle(leftRuns);
        }
        historyRun->release(leftRuns);
    }
    if (leftJournal) {
        if (restore && !journalRows.isEmpty()) {
            // Those rows exist only in the journal: it keeps them until they
            // are saved, takes no new scans, and goes at a clean end.
            leftJournal->keepRecovered();
            delete scanJournal;
            scanJournal = leftJournal.release();
            journalTakesLiveScans = false;
        } else {
            leftJournal->discardRecovered();
            leftJournal->finish();
        }
        if (restore)
            emit scansRestored(leftRows.size(), QString());
    }
    leftJournal.reset();
    leftRuns.clear();
    leftScans.clear();
    leftRows.clear();
    starting = false;
    emit historyStarted(true);
}
