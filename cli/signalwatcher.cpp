#include "signalwatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace
{
sigset_t watchedSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}
} // namespace

void SignalWatcher::blockSignals()
{
    const sigset_t set = watchedSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // A reader that went away (a pipe into head) is an error to report on
    // the write, not a silent death in the middle of an exchange.
    std::signal(SIGPIPE, SIG_IGN);
}

SignalWatcher::SignalWatcher(QObject *parent) : QObject(parent)
{
    const sigset_t set = watchedSignals();
    fd = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd < 0) {
        // Nobody would read them: let Ctrl-C end the program the plain way.
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        return;
    }
    notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalWatcher::readSignal);
}

SignalWatcher::~SignalWatcher()
{
    delete notifier;
    if (fd >= 0)
        ::close(fd);
}

void SignalWatcher::readSignal()
{
    signalfd_siginfo info{};
    while (::read(fd, &info, sizeof info) == ssize_t(sizeof info)) {
        ++received;
        emit caught(int(info.ssi_signo));
    }
}
