#pragma once

#include "historylocation.h"
#include "historystore.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class HistoryWorkerRunner;

// A connection to the history on a thread of its own. Jobs run there one
// after another and their results come back to this object's thread, so a
// slow query or a server that does not answer never holds up a window.
class HistoryWorker : public QObject
{
    Q_OBJECT

public:
    // Opens the connection on the new thread at once; opened() tells how it went.
    HistoryWorker(const HistoryLocation &location, const QString &threadName,
                  QObject *parent = nullptr);
    // Asks a running job to stop (stopRequested()) and waits for it.
    ~HistoryWorker() override;

    // Runs job(HistoryStore &) on the worker's thread, then done(result) on
    // this object's thread, unless context is gone by then. Before a job the
    // store is opened again when the server connection was lost or could
    // not be made; a damaged or newer file stays closed, and the job sees that.
    template <typename Job, typename Done> void run(QObject *context, Job job, Done done)
    {
        using Result = std::invoke_result_t<Job &, HistoryStore &>;
        enqueue([this, ctx = QPointer<QObject>(context), job = std::move(job),
                 done = std::move(done)](HistoryStore &store) mutable {
            Result result = job(store);
            deliver(ctx, [done = std::move(done), result = std::move(result)]() mutable {
                done(std::move(result));
            });
        });
    }

    // From a job: runs call on this object's thread, unless context is gone
    // by then (progress while a job runs).
    void deliver(const QPointer<QObject> &context, std::function<void()> call);

    // True once this object is being destroyed; long jobs check it and stop.
    bool stopRequested() const { return stopping.load(); }

    // Numbers the queries of one kind: one asked before the latest is not
    // run when its turn comes (skipped()), and its answer is dropped (isLatest()).
    class Latest
    {
    public:
        int next()
        {
            *shared = ++current;
            return current;
        }
        int asked() const { return current; }
        bool isLatest(int asked) const { return asked == current; }
        // For a job on the worker's thread: is the query it runs outdated?
        std::function<bool(int)> skipped() const
        {
            return [s = shared](int asked) { return s->load() != asked; };
        }

    private:
        int current = 0;
        std::shared_ptr<std::atomic_int> shared = std::make_shared<std::atomic_int>(0);
    };

signals:
    void opened(HistoryStore::Status status, const QString &error);

private:
    void enqueue(std::function<void(HistoryStore &)> job);

    QThread thread;
    HistoryWorkerRunner *runner = nullptr;
    std::atomic_bool stopping{false};
};
