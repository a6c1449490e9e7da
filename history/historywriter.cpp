#include "historywriter.h"

#include "logging.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <memory>

// Lives on the writer's thread and owns its connections there.
class HistoryWriterWorker : public QObject
{
    Q_OBJECT

public:
    explicit HistoryWriterWorker(HistoryWriter *owner) : owner(owner) {}

    void begin()
    {
        flushTimer = new QTimer(this);
        flushTimer->setSingleShot(true);
        connect(flushTimer, &QTimer::timeout, this, &HistoryWriterWorker::flush);
        retryTimer = new QTimer(this);
        retryTimer->setSingleShot(true);
        connect(retryTimer, &QTimer::timeout, this, &HistoryWriterWorker::retry);

        main = std::make_unique<HistoryStore>(owner->where);
        const HistoryStore::Status status = main->open();
        // A history found unusable at the start is reported by opened().
        damageReported = status != HistoryStore::Status::Open;
        if (owner->where.engine == HistoryLocation::Engine::PostgreSQL) {
            HistoryLocation local;
            local.sqlitePath = owner->where.outboxPath;
            outbox = std::make_unique<HistoryStore>(local);
            if (outbox->open() != HistoryStore::Status::Open) {
                emit owner->failed(QStringLiteral("The history outbox %1 cannot be used: %2")
                                       .arg(local.sqlitePath, outbox->errorString()));
                outbox.reset();
            }
            // A server that cannot be reached now is tried again later; the
            // scans wait in the outbox meanwhile.
            if (status == HistoryStore::Status::Unavailable && main->location().isValid() &&
                outbox) {
                emit owner->opened(status, main->errorString());
                retryTimer->start(owner->options.retryMs);
                return;
            }
            if (status == HistoryStore::Status::Open && outbox) {
                drain(outbox.get());
                if (outboxHasRows)
                    retryTimer->start(owner->options.retryMs);
            }
        }
        if (status == HistoryStore::Status::Open && !outbox)
            takeUnwritten();
        emit owner->opened(status, main->errorString());
    }

    // New scans are queued: write now if a batch is full, else soon.
    void wake()
    {
        if (owner->queued() >= owner->options.batchSize)
            flush();
        else if (!flushTimer->isActive())
            flushTimer->start(owner->options.flushMs);
    }

    void flush()
    {
        flushTimer->stop();
        for (;;) {
            QVector<ScanRecord> batch;
            {
                QMutexLocker lock(&owner->mutex);
                if (owner->queue.isEmpty())
                    return;
                if (!pending.isEmpty())
                    return; // an earlier batch is still waiting for its retry
                const int n = qMin(int(owner->queue.size()), MaxBatch);
                batch = owner->queue.mid(0, n);
                owner->queue.remove(0, n);
                taken += n;
            }
            write(batch);
            noteStored();
        }
    }

    // Everything queued, and the outbox once more; the thread stops after.
    void finish()
    {
        flushTimer->stop();
        retryTimer->stop();
        if (!pending.isEmpty()) {
            retryPending();
            noteStored();
        }
        flush();
        if (outbox && main->isOpen())
            drain(outbox.get());
        keepUnwritten();
        main.reset();
        outbox.reset();
    }

    void findUnsaved(const QStringList &runs, const ScanLog::Contents &logged)
    {
        flush();
        const bool kept = keepLogged(logged);
        // Only the history itself can say which scans are unsaved: a server
        // out of reach is asked again at the next start, not answered in part.
        bool asked = false;
        QVector<ScanRecord> found;
        QSet<QString> uids;
        for (HistoryStore *store : {main.get(), outbox.get()}) {
            if (!store || !store->isOpen())
                continue;
            const QVector<ScanRecord> scans = store->unsavedScans(runs);
            if (!store->isOpen())
                continue;
            asked = asked || store == main.get();
            for (const ScanRecord &r : scans) {
                // A batch the server took just before the connection broke
                // may still be in the outbox too.
                if (!uids.contains(r.uid)) {
                    uids.insert(r.uid);
                    found.append(r);
                }
            }
        }
        const bool ok = kept && asked;
        if (!ok)
            found.clear();
        std::stable_sort(found.begin(), found.end(), [](const ScanRecord &a, const ScanRecord &b) {
            return a.receivedAt < b.receivedAt;
        });
        emit owner->unsavedFound(runs, found, ok);
    }

    void settleScans(const QStringList &uids)
    {
        // A batch waiting for its retry is written as saved too.
        const QSet<QString> settled(uids.begin(), uids.end());
        for (ScanRecord &scan : pending) {
            if (settled.contains(scan.uid))
                scan.unsaved = false;
        }
        bool ok = false;
        for (HistoryStore *store : {main.get(), outbox.get()}) {
            if (store && store->isOpen())
                ok = store->settleScans(uids) || ok;
        }
        emit owner->runsUpdated(QStringList(), ok);
    }

    void updateRuns(const QStringList &runs, const QString &into)
    {
        flush();
        bool ok = false;
        for (HistoryStore *store : {main.get(), outbox.get()}) {
            if (store && store->isOpen())
                ok = (into.isEmpty() ? store->settleRuns(runs) : store->moveUnsaved(runs, into)) ||
                     ok;
        }
        emit owner->runsUpdated(runs, ok);
    }

private:
    static constexpr int MaxBatch = 500;

    // Every scan taken from the queue is in a file, unless a batch waits for
    // its retry or the history went off: stored() says how far.
    void noteStored()
    {
        if (dropped || !pending.isEmpty() || storedUpTo == taken)
            return;
        storedUpTo = taken;
        emit owner->stored(storedUpTo);
    }

    // The scans of runs' logs: stored where neither the history nor the
    // outbox has them (by uid), and marked saved where the run had saved
    // them. False when they cannot all be stored now.
    bool keepLogged(const ScanLog::Contents &logged)
    {
        const QVector<ScanRecord> &scans = logged.scans;
        for (int from = 0; from < scans.size(); from += MaxBatch) {
            QVector<ScanRecord> batch = scans.mid(from, MaxBatch);
            const bool viaOutbox = outbox && (!main->isOpen() || outboxHasRows);
            if (!viaOutbox && main->record(batch, true)) {
                if (!batch.isEmpty())
                    emit owner->committed(batch);
                continue;
            }
            batch = scans.mid(from, MaxBatch);
            if (!outbox || !outbox->record(batch, true))
                return false;
            outboxHasRows = true;
            if (!retryTimer->isActive())
                retryTimer->start(owner->options.retryMs);
        }
        if (logged.saved.isEmpty())
            return true;
        if (outbox && outbox->isOpen() && !outbox->settleScans(logged.saved))
            return false;
        return !main->isOpen() || main->settleScans(logged.saved);
    }

    void write(QVector<ScanRecord> batch)
    {
        const bool viaServer = outbox != nullptr;
        if (!viaServer && !main->isOpen() && damageReported) {
            dropped = true;
            return;
        }
        if (viaServer && (!main->isOpen() || outboxHasRows)) {
            park(batch, main->errorString());
            return;
        }
        if (main->record(batch, viaServer)) {
            emit owner->committed(batch);
            return;
        }
        if (viaServer) {
            park(batch, main->errorString());
            return;
        }
        if (!main->isOpen()) {
            // History is off (the file is damaged, newer or out of reach):
            // said once, when it was found; the scans stay in the window.
            if (main->status() == HistoryStore::Status::Damaged && !damageReported)
                emit owner->failed(main->errorString());
            damageReported = true;
            dropped = true;
            return;
        }
        // A busy or full disk: keep the batch and try again.
        pending = batch;
        retryTimer->start(owner->options.retryMs);
    }

    void park(QVector<ScanRecord> batch, const QString &reason)
    {
        if (!outbox->record(batch)) {
            pending = batch;
            emit owner->failed(QStringLiteral("The history outbox %1 cannot be written: %2")
                                   .arg(outbox->location().sqlitePath, outbox->errorString()));
        } else {
            outboxHasRows = true;
            emit owner->parked(batch.size(), reason);
        }
        if (!retryTimer->isActive())
            retryTimer->start(owner->options.retryMs);
    }

    void retryPending()
    {
        QVector<ScanRecord> batch;
        batch.swap(pending);
        write(batch);
    }

    void retry()
    {
        if (!main->isOpen() && main->location().isValid())
            main->open();
        if (!pending.isEmpty()) {
            retryPending();
            noteStored();
        }
        if (outbox && main->isOpen())
            drain(outbox.get());
        if (pending.isEmpty())
            flush();
        if (!pending.isEmpty() || (outbox && outboxHasRows))
            retryTimer->start(owner->options.retryMs);
    }

    // Sends the scans waiting in from (the outbox, or what an earlier run
    // could not write) to the history, oldest first, one batch per
    // transaction; a scan leaves from only after the history has it.
    void drain(HistoryStore *from)
    {
        for (;;) {
            QVector<ScanRecord> batch = from->query(HistoryFilter(), MaxBatch, HistoryCursor(),
                                                    HistoryStore::Order::OldestFirst);
            if (!from->isOpen())
                return;
            if (batch.isEmpty()) {
                if (from == outbox.get())
                    outboxHasRows = false;
                return;
            }
            QVector<qint64> ids;
            for (ScanRecord &r : batch) {
                ids << r.rowId;
                r.rowId = 0;
            }
            if (!main->record(batch, true))
                return;
            if (!batch.isEmpty())
                emit owner->committed(batch);
            if (from->deleteScans(ids) < 0)
                return;
        }
    }

    // Beside a SQLite history: the scans a run could not write to it when it
    // closed (a full disk, a lock held too long), for the next run to write.
    QString unwrittenPath() const
    {
        const QFileInfo history(owner->where.sqlitePath);
        return history.path() + QLatin1Char('/') + history.completeBaseName() +
               QStringLiteral("-unwritten.sqlite");
    }

    std::unique_ptr<HistoryStore> openUnwritten() const
    {
        HistoryLocation local;
        local.sqlitePath = unwrittenPath();
        auto store = std::make_unique<HistoryStore>(local);
        store->open();
        return store;
    }

    void takeUnwritten()
    {
        if (owner->where.engine != HistoryLocation::Engine::SQLite ||
            !QFileInfo::exists(unwrittenPath()))
            return;
        std::unique_ptr<HistoryStore> unwritten = openUnwritten();
        if (!unwritten->isOpen()) {
            qCWarning(lcTags).noquote() << "Scans left unwritten by an earlier run cannot be read:"
                                        << unwritten->errorString();
            return;
        }
        drain(unwritten.get());
        HistoryCounts left;
        if (unwritten->count(HistoryFilter(), &left) && left.scans == 0) {
            unwritten.reset();
            for (const char *suffix : {"", "-wal", "-shm"})
                QFile::remove(unwrittenPath() + QLatin1String(suffix));
        }
    }

    // At the end of the run: what could not be written now must not be lost.
    // A SQLite history keeps it in a file beside for the next start; with a
    // server, the outbox is that file already and only its own failure is
    // left to say.
    void keepUnwritten()
    {
        QVector<ScanRecord> left;
        left.swap(pending);
        {
            QMutexLocker lock(&owner->mutex);
            left += owner->queue;
            owner->queue.clear();
        }
        if (left.isEmpty())
            return;
        // A history that is off (damaged, newer, out of reach) was said so
        // when found; its scans stay in the window as before.
        if (owner->where.engine == HistoryLocation::Engine::SQLite && main->isOpen()) {
            std::unique_ptr<HistoryStore> unwritten = openUnwritten();
            if (unwritten->isOpen() && unwritten->record(left)) {
                qCWarning(lcTags).noquote()
                    << left.size() << "scans could not be written to the history"
                    << owner->where.displayName() << "(" + main->errorString() + ");"
                    << "they wait in" << unwrittenPath() << "for the next start.";
                return;
            }
            qCWarning(lcTags).noquote() << left.size() << "scans are lost to the history: neither"
                                        << owner->where.displayName() << "nor" << unwrittenPath()
                                        << "could take them:" << unwritten->errorString();
            return;
        }
        if (outbox)
            qCWarning(lcTags).noquote()
                << left.size() << "scans are lost to the history: the outbox"
                << owner->where.outboxPath << "could not take them:" << outbox->errorString();
    }

    HistoryWriter *owner;
    std::unique_ptr<HistoryStore> main;
    std::unique_ptr<HistoryStore> outbox;
    bool outboxHasRows = true; // until the outbox has been looked at
    bool damageReported = false;
    bool dropped = false; // scans went nowhere: stored() counts no further
    qint64 taken = 0;     // scans taken from the queue
    qint64 storedUpTo = 0;
    QVector<ScanRecord> pending;
    QTimer *flushTimer = nullptr;
    QTimer *retryTimer = nullptr;
};

HistoryWriter::HistoryWriter(const HistoryLocation &location, QObject *parent)
    : HistoryWriter(location, Options(), parent)
{
}

HistoryWriter::HistoryWriter(const HistoryLocation &location, const Options &options,
                             QObject *parent)
    : QObject(parent), where(location), options(options)
{
    qRegisterMetaType<HistoryStore::Status>();
    qRegisterMetaType<QVector<ScanRecord>>();
    thread.setObjectName(QStringLiteral("history writer"));
}

HistoryWriter::~HistoryWriter()
{
    close();
}

void HistoryWriter::start()
{
    if (worker)
        return;
    worker = new HistoryWriterWorker(this);
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    QMetaObject::invokeMethod(worker, &HistoryWriterWorker::begin, Qt::QueuedConnection);
}

qint64 HistoryWriter::record(const ScanRecord &scan)
{
    bool wake = false;
    qint64 number = 0;
    {
        QMutexLocker lock(&mutex);
        if (closed)
            return 0;
        queue.append(scan);
        number = ++numbered;
        wake = queue.size() == 1 || queue.size() == options.batchSize;
    }
    if (wake && worker)
        QMetaObject::invokeMethod(worker, &HistoryWriterWorker::wake, Qt::QueuedConnection);
    return number;
}

void HistoryWriter::close()
{
    {
        QMutexLocker lock(&mutex);
        if (closed)
            return;
        closed = true;
    }
    if (!worker)
        return;
    QMetaObject::invokeMethod(worker, &HistoryWriterWorker::finish, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    worker = nullptr;
}

void HistoryWriter::findUnsaved(const QStringList &runs, const ScanLog::Contents &logged)
{
    if (worker)
        QMetaObject::invokeMethod(
            worker, [w = worker, runs, logged] { w->findUnsaved(runs, logged); },
            Qt::QueuedConnection);
}

void HistoryWriter::settle(const QStringList &runs)
{
    if (worker)
        QMetaObject::invokeMethod(
            worker, [w = worker, runs] { w->updateRuns(runs, QString()); }, Qt::QueuedConnection);
}

bool HistoryWriter::settleScans(const QStringList &uids)
{
    if (uids.isEmpty())
        return false;
    {
        // Those not written yet go in settled.
        const QSet<QString> settled(uids.begin(), uids.end());
        QMutexLocker lock(&mutex);
        for (ScanRecord &scan : queue) {
            if (scan.unsaved && settled.contains(scan.uid))
                scan.unsaved = false;
        }
    }
    if (!worker)
        return false;
    QMetaObject::invokeMethod(
        worker, [w = worker, uids] { w->settleScans(uids); }, Qt::QueuedConnection);
    return true;
}

void HistoryWriter::adopt(const QStringList &runs, const QString &into)
{
    if (worker && !into.isEmpty())
        QMetaObject::invokeMethod(
            worker, [w = worker, runs, into] { w->updateRuns(runs, into); }, Qt::QueuedConnection);
}

int HistoryWriter::queued() const
{
    QMutexLocker lock(&mutex);
    return queue.size();
}

#include "historywriter.moc"
