#pragma once

#include "historylocation.h"
#include "historystore.h"
#include "scanlog.h"
#include "scanrecord.h"

#include <QMutex>
#include <QObject>
#include <QThread>
#include <QVector>

class HistoryWriterWorker;

// Records scans in the background. record() only queues the scan and
// returns; a thread of its own writes the queue in batches, one transaction
// per batch, when batchSize scans are waiting or flushMs after the first.
//
// With PostgreSQL, a batch the server cannot take (it is gone, or the
// connection broke mid-batch) is kept in a local SQLite outbox and sent, in
// order, once the server answers again; the uid of each scan keeps a batch
// that was in fact committed before the break from being stored twice.
class HistoryWriter : public QObject
{
    Q_OBJECT

public:
    struct Options {
        int batchSize = 64;
        int flushMs = 100;
        int retryMs = 2000; // between attempts to reach a server that is gone
    };

    explicit HistoryWriter(const HistoryLocation &location, QObject *parent = nullptr);
    HistoryWriter(const HistoryLocation &location, const Options &options,
                  QObject *parent = nullptr);
    // Writes what is queued (close()).
    ~HistoryWriter() override;

    // Starts the thread and opens the database there; opened() tells how it went.
    void start();
    // Queues one scan and returns its number in this writer's order (1, 2,
    // ...; 0 once closed): stored() counts by it. Never blocks on the
    // database; safe from any thread.
    qint64 record(const ScanRecord &scan);
    // Writes everything queued, then stops the thread. Scans that could not
    // reach a PostgreSQL server stay in the outbox for the next run.
    void close();

    // Crash restore; each runs after the scans queued before it are written,
    // in the history and in the outbox alike.
    // Looks for the unsaved live scans of runs: unsavedFound() answers.
    // First stores the scans of logged (what the runs' logs kept) that
    // neither the history nor the outbox has, and marks those it says were
    // saved.
    void findUnsaved(const QStringList &runs, const ScanLog::Contents &logged = {});
    // The runs' unsaved scans are no longer to be offered (exported, cleared,
    // declined, or the run ended cleanly).
    void settle(const QStringList &runs);
    // These scans (by uid) are saved now: exported or cleared. Scans recorded
    // after them stay unsaved, however the batches fall. False when there
    // is nothing to do (no uids, no thread); else runsUpdated() follows.
    bool settleScans(const QStringList &uids);
    // The runs' unsaved scans were restored into run into.
    void adopt(const QStringList &runs, const QString &into);

    // Scans queued and not yet written anywhere.
    int queued() const;
    const HistoryLocation &location() const { return where; }

signals:
    // The database was opened, or could not be (then history is off and
    // message says why, once).
    void opened(HistoryStore::Status status, const QString &message);
    // A batch is stored in the history database; the scans carry their row
    // ids and their ID's seen counts.
    void committed(const QVector<ScanRecord> &scans);
    // Every scan up to number upTo (record()) is in a file now: the
    // history, or the outbox while the server cannot take it.
    void stored(qint64 upTo);
    // The server could not take these scans; they wait in the outbox.
    void parked(int count, const QString &reason);
    // Writing failed in a way a retry will not mend (a damaged file).
    void failed(const QString &message);
    // The answer to findUnsaved: the scans oldest first; ok is false (and
    // no scans) when the history could not be asked or the logged scans
    // could not be stored.
    void unsavedFound(const QStringList &runs, const QVector<ScanRecord> &scans, bool ok);
    // settle(), adopt() or settleScans() (runs empty) is done; ok is false
    // when it could not be stored.
    void runsUpdated(const QStringList &runs, bool ok);

private:
    HistoryLocation where;
    Options options;
    QThread thread;
    HistoryWriterWorker *worker = nullptr;
    mutable QMutex mutex;
    QVector<ScanRecord> queue;
    qint64 numbered = 0;
    bool closed = false;
    friend class HistoryWriterWorker;
};
