#include "registerlookup.h"

#include "animalregister.h"
#include "historystore.h"

#include <QDateTime>

#include <memory>

// Lives on the lookup thread and owns the connection there.
class RegisterLookupWorker : public QObject
{
public:
    RegisterLookupWorker(const HistoryLocation &location, int retryMs)
        : location(location), retryMs(retryMs)
    {
    }

    void lookup(ScanRecord scan, RegisterLookup *owner)
    {
        bool ok = reachable();
        if (ok) {
            AnimalRegister animals(*store);
            ok = animals.find(scan.idDec, &scan.animal);
            if (!ok)
                nextTry = QDateTime::currentMSecsSinceEpoch() + retryMs;
        }
        if (!ok)
            scan.animal = AnimalEntry();
        // Said on the owner's thread, so the count of answers and every
        // receiver, direct or queued, see the answer there and in order.
        QMetaObject::invokeMethod(
            owner,
            [owner, scan, ok] {
                ++owner->answered;
                emit owner->found(scan, ok);
            },
            Qt::QueuedConnection);
    }

private:
    // Open, or opened now; a failed attempt waits retryMs before the next.
    bool reachable()
    {
        if (store && store->isOpen())
            return true;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (now < nextTry)
            return false;
        if (!store)
            store = std::make_unique<HistoryStore>(location);
        if (store->open() == HistoryStore::Status::Open)
            return true;
        nextTry = QDateTime::currentMSecsSinceEpoch() + retryMs;
        return false;
    }

    HistoryLocation location;
    int retryMs;
    std::unique_ptr<HistoryStore> store;
    qint64 nextTry = 0;
};

RegisterLookup::RegisterLookup(const HistoryLocation &location, QObject *parent, int retryMs)
    : QObject(parent), worker(new RegisterLookupWorker(location, retryMs))
{
    qRegisterMetaType<ScanRecord>();
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.setObjectName(QStringLiteral("register lookup"));
    thread.start();
}

RegisterLookup::~RegisterLookup()
{
    thread.quit();
    thread.wait();
}

void RegisterLookup::lookup(const ScanRecord &scan)
{
    ++asked;
    QMetaObject::invokeMethod(
        worker, [w = worker, scan, this] { w->lookup(scan, this); }, Qt::QueuedConnection);
}
