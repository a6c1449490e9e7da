#include "livealerts.h"

#include "registerlookup.h"
#include "scanrecord.h"
#include "tagtablemodel.h"

#include <QDateTime>

LiveAlerts::LiveAlerts(TagTableModel *liveTable, QObject *parent)
    : QObject(parent), table(liveTable)
{
}

LiveAlerts::~LiveAlerts() = default;

void LiveAlerts::setLocation(const HistoryLocation &location)
{
    stop();
    lookup = std::make_unique<RegisterLookup>(location);
    connect(lookup.get(), &RegisterLookup::found, this, &LiveAlerts::answered);
}

void LiveAlerts::stop()
{
    // Answers of the old lookup never come: what waited has no alert.
    lookup.reset();
    waiting.clear();
}

void LiveAlerts::take(const QString &record, const QString &temperatureUnit,
                      const QString &displayBase)
{
    for (Waiting &w : waiting)
        w.newest = false;
    emit scanArrived();
    if (!lookup)
        return;
    Waiting w;
    if (table->rowCount() > 0)
        w.row = QPersistentModelIndex(table->index(0, 0));
    w.idText = table->rowCount() > 0 ? table->cell(0, IdColumn) : QString();
    waiting.enqueue(w);
    lookup->lookup(ScanRecord::fromTagRecord(record, temperatureUnit, displayBase,
                                             ScanRecord::Source::Live, QDateTime::currentDateTime(),
                                             QString(), QString()));
}

void LiveAlerts::answered(const ScanRecord &scan, bool ok)
{
    if (waiting.isEmpty())
        return;
    const Waiting w = waiting.dequeue();
    if (!ok) {
        if (!unreadableSaid)
            emit unreadable();
        unreadableSaid = true;
        return;
    }
    unreadableSaid = false;
    if (!scan.animal.hasAlert())
        return;
    // The row may be gone (the table was emptied meanwhile); the alert of a
    // scan that is no longer the newest colours its row but is not raised,
    // so the banner always speaks of the last animal through the race.
    if (w.row.isValid())
        table->setAlert(w.row.row(), scan.animal.alert);
    if (w.newest)
        emit alertRaised(scan.animal, w.idText.isEmpty() ? scan.idDec : w.idText);
}
