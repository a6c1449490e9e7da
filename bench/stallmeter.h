#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// Ticks on the event loop every 5 ms: the longest gap between two ticks is
// how long the window could not repaint or take input, and the number of
// ticks says how often the loop turned. Any wait of 10 ms or more in the
// event loop lets at least one tick through, however loaded the machine.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        clock.start();
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            ++ticks;
        });
        timer.start(5);
    }
    qint64 longest = 0; // ms
    int ticks = 0;

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
};
