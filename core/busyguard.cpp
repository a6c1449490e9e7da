#include "busyguard.h"

#include "logging.h"

BusyGuard::BusyGuard(bool &busyFlag, std::function<void(bool)> onChange)
    : flag(busyFlag), changed(std::move(onChange)), owns(!busyFlag)
{
    if (!owns) {
        qCDebug(lcLink) << "Scanner is busy";
        return;
    }
    flag = true;
    if (changed)
        changed(true);
}

BusyGuard::BusyGuard(bool &busyFlag, std::function<void(bool)> onChange,
                     std::function<bool()> flagAlive)
    : BusyGuard(busyFlag, std::move(onChange))
{
    alive = std::move(flagAlive);
}

BusyGuard::~BusyGuard()
{
    if (!owns || (alive && !alive()))
        return;
    flag = false;
    if (changed)
        changed(false);
}
