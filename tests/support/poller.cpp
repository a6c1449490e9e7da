#include "poller.h"

Poller::Poller(std::function<bool()> fn, int intervalMs) : step(std::move(fn))
{
    connect(&timer, &QTimer::timeout, this, [this] {
        if (step())
            timer.stop();
    });
    timer.start(intervalMs);
}
