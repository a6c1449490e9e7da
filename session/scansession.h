#pragma once

#include "historylocation.h"
#include "historystore.h"
#include "scanrecord.h"
#include "tagrow.h"
#include "tagrows.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class HistoryRecorder;
class HistoryRun;
class HistoryWriter;
class ScanJournal;
class Scanner;
class TagTableModel;

// What a front end holds of one session with the scanner, without widgets:
// the live scans and the records read from the scanner's memory, each a
// table model, which of their rows are saved in a file, the history the
// live scans are recorded into, the journal that stands in for it, and the
// scans a run that did not end cleanly left behind.
//
// Nothing here waits: opening the history and looking for what was left
// behind run on as the history's writer answers, and each point where the
// operator has a say is a signal the front end answers by a call
// (historyUnusable: retryHistory or keepHistoryOff; leftBehindFound:
// restoreLeftBehind). Destroying the session abandons whatever is pending.
class ScanSession : public QObject
{
    Q_OBJECT

public:
    // Live scans and memory records of scanner enter the tables from now on;
    // the history's recorder sees each live scan before the table does.
    explicit ScanSession(Scanner &scanner, QObject *parent = nullptr);
    // Leaves the run's marker and journal in place unless endCleanly() came first.
    ~ScanSession() override;

    // The live scans ("Instant Scan Data") and the memory records ("Scanner Memory").
    TagTableModel *liveScans() const { return live; }
    TagTableModel *memoryRecords() const { return memory; }

    // Rows of either table that were never saved.
    int unsavedCount() const;

    // What an export of a table writes: its rows as they are now (a copy
    // that shares their storage), and what tells later which rows those were.
    struct Snapshot {
        TagTableModel *table = nullptr;
        TagRows rows; // moved to what writes them
        int rowCount = 0;
        int clearCount = 0;
        int recorded = 0; // live scans the history had to settle then
    };
    Snapshot snapshot(TagTableModel *table) const;
    // The snapshot's rows are in a file now; for the live scans they are no
    // longer to be offered after a crash either. Rows added since stay
    // unsaved; after a clear, nothing of the snapshot is left to mark.
    void markSaved(const Snapshot &written);
    // Empties the live scans on purpose: nothing of them comes back after a crash.
    void clearLiveScans();
    // A clean end: nothing of this run is offered at the next start.
    void endCleanly();

    // --- a read-out cut short ---
    // The loss of the scanner cut a read-out of total records short; missing
    // are the numbers it did not get, and the memory table holds the rest.
    void noteReadoutCut(const QVector<int> &missing, int total);
    // What a read-out of the totalNow records the scanner holds now fetches
    // to go on where the cut one stopped: the missing records and any stored
    // since. Empty when there is nothing to go on with: none was cut short,
    // the memory table was cleared since, or the scanner's memory shrank.
    QVector<int> readoutResume(int totalNow) const;
    // A new read-out or an erase: the cut one is not to be gone on with.
    void forgetReadoutCut() { readoutMissing.clear(); }

    // --- scan journal ---
    // Starts the journal of live scans in folder; false (journalingFailed)
    // when it cannot be kept. What journals of earlier runs kept is reported
    // by leftBehindFound before this returns when the answer comes at once.
    bool startScanJournal(const QString &folder);

    // --- history ---
    // Starts recording every live scan into the history at location, with
    // the run's marker and log in folder (the user's data folder). Returns
    // at once; historyStarted() ends the start-up.
    void startHistory(const HistoryLocation &location, const QString &folder);
    bool isStartingHistory() const { return starting; }
    bool isHistoryOn() const { return historyOn; }
    HistoryWriter *historyWriter() const { return writer; }
    HistoryRecorder *historyRecorder() const { return recorder; }
    const HistoryLocation &historyLocation() const { return location; }
    // A file of this kind of failure can be set aside for a new history.
    bool canSetHistoryAside(HistoryStore::Status status) const;
    // Answers to historyUnusable: try again (after the file was set aside),
    // or go on without the history, the journal keeping the live scans.
    // setHistoryAside renames the unusable file; empty (and error) when it could not.
    QString setHistoryAside(HistoryStore::Status status, QString *error);
    void retryHistory();
    void keepHistoryOff(const QString &reason);
    // Answer to leftBehindFound.
    void restoreLeftBehind(bool restore);

    // This session's live scans recorded in the history, and their animals.
    qint64 sessionScans() const { return scansRecorded; }
    int sessionAnimals() const { return int(animals.size()); }

signals:
    // A live scan is on top of the live table now (after the journal or the
    // run's log has it); record is the tag record as received.
    void liveScanAdded(const TagRowData &row, const QString &record);
    // Live scans are not kept safe against a crash, for reason.
    void journalingFailed(const QString &reason);
    // The history can be used: scans are recorded from now on (parked: they
    // wait on this PC for a server that cannot be reached).
    void historyOpened(bool parked);
    // The history cannot be used; the front end answers with
    // retryHistory() or keepHistoryOff().
    void historyUnusable(HistoryStore::Status status, const QString &message);
    // Scans wait on this PC for a server that cannot be reached (once).
    void historyServerAway();
    // The history is off from now on (wasOn: it had been on).
    void historyTurnedOff(const QString &reason, bool wasOn);
    // The history's start-up is over; on: scans are recorded.
    void historyStarted(bool on);
    // Scans of runs that did not end cleanly, in the history or in scan
    // journals; the front end answers with restoreLeftBehind().
    void leftBehindFound(int scans, int runs);
    // The left-behind scans are in the live table now; journalPath names the
    // journal they came from when they came from one alone.
    void scansRestored(int count, const QString &journalPath);
    // A batch is stored in the history.
    void historyCommitted(const QVector<ScanRecord> &scans);
    // The newest of this session's live scans in a batch stored in the history.
    void liveScanRecorded(const ScanRecord &scan);

private:
    enum class Pending { None, Journal, History };

    void showLiveScan(const TagRowData &row, const QString &record);
    void openWriter();
    void historyAnswered(HistoryStore::Status status, const QString &message);
    void turnHistoryOn();
    void turnHistoryOff(const QString &reason);
    void countCommitted(const QVector<ScanRecord> &scans);
    void lookForLeftBehind();
    void leftBehindAnswered(const QVector<ScanRecord> &scans, bool ok);
    void finishHistoryRestore(bool restore);
    void finishJournalRestore(bool restore);
    void liveScansSettled();
    // The journal takes the live scans not saved yet, and only those.
    void rewriteJournal();

    TagTableModel *live;
    TagTableModel *memory;
    HistoryRecorder *recorder;

    ScanJournal *scanJournal = nullptr;
    // The journal takes every live scan (history off); else it holds only
    // scans restored from a journal of an earlier run.
    bool journalTakesLiveScans = true;

    HistoryLocation location;
    QString dataFolder;
    HistoryWriter *writer = nullptr;
    HistoryRun *historyRun = nullptr;
    bool starting = false;
    bool historyOn = false;
    bool outboxFailed = false;
    bool serverWaitSaid = false;
    qint64 scansRecorded = 0;
    QSet<QString> animals;

    // The cut read-out, valid while the memory table has not been cleared since.
    QVector<int> readoutMissing;
    int readoutTotal = 0;
    int readoutClears = 0;

    // What was left behind, while the front end decides.
    Pending pending = Pending::None;
    std::unique_ptr<ScanJournal> leftJournal;
    QStringList leftRuns;
    QVector<ScanRecord> leftScans;
    QVector<TagRowData> leftRows;
    bool leftFound = false;
};
