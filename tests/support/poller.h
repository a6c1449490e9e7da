#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Runs step from the event loop every few milliseconds until it returns
// true. A slot under test that waits in local event loops keeps it running,
// so a test can act in the middle of such a slot (cancel, unplug, ...).
class Poller : public QObject
{
public:
    explicit Poller(std::function<bool()> step, int intervalMs = 5);

private:
    std::function<bool()> step;
    QTimer timer;
};
