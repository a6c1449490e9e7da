#include "historyworker.h"

#include <memory>

// Lives on the worker's thread and owns the store there: a database
// connection is used only by the thread that opened it.
class HistoryWorkerRunner : public QObject
{
public:
    explicit HistoryWorkerRunner(const HistoryLocation &location) : location(location) {}

    HistoryStore::Status open()
    {
        if (!store)
            store = std::make_unique<HistoryStore>(location);
        return store->open();
    }

    void execute(const std::function<void(HistoryStore &)> &job)
    {
        if (!store) {
            open();
        } else if (!store->isOpen() && (store->connectionLost() ||
                                        store->status() == HistoryStore::Status::Unavailable)) {
            store->open();
        }
        job(*store);
    }

    QString error() const { return store ? store->errorString() : QString(); }

private:
    HistoryLocation location;
    std::unique_ptr<HistoryStore> store;
};

HistoryWorker::HistoryWorker(const HistoryLocation &location, const QString &threadName,
                             QObject *parent)
    : QObject(parent), runner(new HistoryWorkerRunner(location))
{
    qRegisterMetaType<HistoryStore::Status>();
    runner->moveToThread(&thread);
    connect(&thread, &QThread::finished, runner, &QObject::deleteLater);
    thread.setObjectName(threadName);
    thread.start();
    QMetaObject::invokeMethod(
        runner,
        [this, r = runner] {
            const HistoryStore::Status status = r->open();
            emit opened(status, status == HistoryStore::Status::Open ? QString() : r->error());
        },
        Qt::QueuedConnection);
}

HistoryWorker::~HistoryWorker()
{
    stopping = true;
    thread.quit();
    thread.wait();
}

void HistoryWorker::enqueue(std::function<void(HistoryStore &)> job)
{
    QMetaObject::invokeMethod(
        runner, [r = runner, job = std::move(job)] { r->execute(job); }, Qt::QueuedConnection);
}

void HistoryWorker::deliver(const QPointer<QObject> &context, std::function<void()> call)
{
    // Queued to this object, which outlives its thread's jobs; what is
    // still queued when it goes is dropped with it.
    QMetaObject::invokeMethod(
        this,
        [context, call = std::move(call)] {
            if (context)
                call();
        },
        Qt::QueuedConnection);
}
