#pragma once

#include <QAbstractEventDispatcher>
#include <QObject>

// Counts how often this thread's event loop has been asked for events since
// construction (each pass of the loop, blocking or not). A wait that sleeps
// in the loop passes a few times per timer tick or reply; one that spins on
// processEvents passes thousands of times, on a fast machine and on a loaded
// one alike. So "does not spin" is a count, not a stopwatch reading.
class WakeupCounter : public QObject
{
public:
    WakeupCounter()
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                [this] { ++passes; });
    }
    int count() const { return passes; }

private:
    int passes = 0;
};
