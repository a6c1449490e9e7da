#include "repaintthrottle.h"

#include <QWidget>

RepaintThrottle *RepaintThrottle::of(QWidget *widget, int intervalMs)
{
    auto *throttle = widget->findChild<RepaintThrottle *>(QString(), Qt::FindDirectChildrenOnly);
    return throttle ? throttle : new RepaintThrottle(widget, intervalMs);
}

RepaintThrottle::RepaintThrottle(QWidget *widget, int intervalMs)
    : QObject(widget), target(widget), interval(intervalMs)
{
    pending.setSingleShot(true);
    connect(&pending, &QTimer::timeout, this, &RepaintThrottle::release);
}

void RepaintThrottle::beforeChange()
{
    if (pending.isActive())
        return; // updates are held; the timer paints everything at once
    if (!sincePaint.isValid() || sincePaint.elapsed() >= interval) {
        sincePaint.start(); // this change paints as usual
        return;
    }
    target->setUpdatesEnabled(false);
    pending.start(int(interval - sincePaint.elapsed()));
}

void RepaintThrottle::release()
{
    sincePaint.start();
    target->setUpdatesEnabled(true); // schedules one repaint of the whole widget
}
