#include "link/busyguard.h"

#include <QDebug>

BusyGuard::BusyGuard(bool &busyFlag, std::function<void(bool)> onChange)
    : flag(busyFlag), changed(std::move(onChange)), owns(!busyFlag)
{
    if (!owns) {
        qDebug() << "Scanner is busy";
        return;
    }
    flag = true;
    if (changed)
        changed(true);
}

BusyGuard::~BusyGuard()
{
    if (!owns)
        return;
    flag = false;
    if (changed)
        changed(false);
}
