#include "liveanimals.h"

#include "registerlookup.h"
#include "scannerstatus.h"

#include <QDateTime>

LiveAnimals::LiveAnimals(const std::optional<HistoryLocation> &location, QObject *parent)
    : QObject(parent)
{
    if (!location)
        return;
    lookup = std::make_unique<RegisterLookup>(*location);
    connect(lookup.get(), &RegisterLookup::found, this, &LiveAnimals::answered);
}

LiveAnimals::~LiveAnimals() = default;

void LiveAnimals::take(const TagRowData &row, const QString &record, const ScannerStatus &status)
{
    if (!lookup) {
        emit ready(row, AnimalEntry());
        return;
    }
    waiting.enqueue(row);
    lookup->lookup(ScanRecord::fromTagRecord(record, status.temperatureUnit, status.displayBase,
                                             ScanRecord::Source::Live, QDateTime::currentDateTime(),
                                             status.deviceName, status.btAddress));
}

void LiveAnimals::answered(const ScanRecord &scan, bool ok)
{
    if (dropAnswers > 0) {
        --dropAnswers;
        return;
    }
    if (waiting.isEmpty())
        return;
    if (!ok && !unreadableSaid) {
        unreadableSaid = true;
        emit unreadable();
    }
    emit ready(waiting.dequeue(), scan.animal);
}

void LiveAnimals::flush()
{
    while (!waiting.isEmpty()) {
        ++dropAnswers;
        emit ready(waiting.dequeue(), AnimalEntry());
    }
}
