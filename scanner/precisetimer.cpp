#include "precisetimer.h"

#include <QSocketNotifier>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>
#endif

PreciseTimer::PreciseTimer(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_LINUX
    fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd >= 0) {
        notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        notifier->setEnabled(false);
        connect(notifier, &QSocketNotifier::activated, this, &PreciseTimer::onReadable);
        return;
    }
#endif
    fallback = new QTimer(this);
    fallback->setSingleShot(true);
    fallback->setTimerType(Qt::PreciseTimer);
    connect(fallback, &QTimer::timeout, this, &PreciseTimer::timeout);
}

PreciseTimer::~PreciseTimer()
{
#ifdef Q_OS_LINUX
    if (fd >= 0) {
        delete notifier; // before the descriptor it watches goes
        ::close(fd);
    }
#endif
}

void PreciseTimer::start(qint64 nsecs)
{
    // A zero it_value would disarm the timerfd; the shortest wait is 1 ns.
    nsecs = qMax<qint64>(nsecs, 1);
#ifdef Q_OS_LINUX
    if (fd >= 0) {
        itimerspec expiry{};
        expiry.it_value.tv_sec = time_t(nsecs / 1000000000);
        expiry.it_value.tv_nsec = long(nsecs % 1000000000);
        ::timerfd_settime(fd, 0, &expiry, nullptr);
        notifier->setEnabled(true);
        return;
    }
#endif
    fallback->start(int((nsecs + 999999) / 1000000));
}

void PreciseTimer::stop()
{
#ifdef Q_OS_LINUX
    if (fd >= 0) {
        const itimerspec disarmed{};
        ::timerfd_settime(fd, 0, &disarmed, nullptr);
        notifier->setEnabled(false);
        return;
    }
#endif
    fallback->stop();
}

void PreciseTimer::onReadable()
{
#ifdef Q_OS_LINUX
    quint64 expirations = 0;
    if (::read(fd, &expirations, sizeof expirations) != sizeof expirations)
        return; // re-armed or stopped since the loop saw it readable
    notifier->setEnabled(false);
    emit timeout();
#endif
}
