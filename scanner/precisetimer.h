#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;

// A one-shot wake-up to the microsecond. Qt's timers on the GLib event loop
// wake up to a millisecond late (the loop waits in whole milliseconds), and
// on the read-out's 10 ms pause between records that was a tenth of its
// time. On Linux this is a timerfd the event loop watches like the port;
// elsewhere, or without one, a precise QTimer rounded up to whole ms.
class PreciseTimer : public QObject
{
    Q_OBJECT

public:
    explicit PreciseTimer(QObject *parent = nullptr);
    ~PreciseTimer() override;

    // timeout() once, no sooner than nsecs from now. Starting again re-arms.
    void start(qint64 nsecs);
    void stop();

signals:
    void timeout();

private:
    void onReadable();

    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    QTimer *fallback = nullptr;
};
