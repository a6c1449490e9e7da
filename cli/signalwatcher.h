#pragma once

#include <QObject>

class QSocketNotifier;

// Ctrl-C (SIGINT) and SIGTERM as an event: the signals are blocked for the
// whole process and read from a signalfd in the event loop, so a handler
// never runs inside an exchange with the scanner and the command can stop
// cleanly (keep the records read, cancel a transfer). Nothing is done in a
// signal handler.
class SignalWatcher : public QObject
{
    Q_OBJECT

public:
    // Call first in main, before any thread starts: threads inherit the mask.
    static void blockSignals();

    explicit SignalWatcher(QObject *parent = nullptr);
    ~SignalWatcher() override;

    bool isValid() const { return fd >= 0; }
    // Signals received so far.
    int count() const { return received; }

signals:
    void caught(int signalNumber);

private:
    void readSignal();

    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    int received = 0;
};
