// pellorin-cli firmware.
#include "cli.h"

#include "busyguard.h"
#include "firmwareupdate.h"
#include "linkwaiter.h"
#include "progressbar.h"

#include <QFileInfo>
#include <QTimer>

#include <qcoro/qcorosignal.h>

namespace
{

// The exit status for an update that did not start.
ExitCode startFailure(FirmwareUpdate::Start outcome)
{
    switch (outcome) {
    case FirmwareUpdate::Start::ReopenFailed:
        return ExitCode::NoPort;
    case FirmwareUpdate::Start::PortLost:
    case FirmwareUpdate::Start::NoBootAnswer:
        return ExitCode::NoScanner;
    case FirmwareUpdate::Start::NoFile:
    case FirmwareUpdate::Start::FileMissing:
    case FirmwareUpdate::Start::FileTooLarge:
    case FirmwareUpdate::Start::FileUnreadable:
        return ExitCode::Usage;
    default:
        return ExitCode::Failed;
    }
}

} // namespace

QCoro::Task<ExitCode> Cli::firmware()
{
    const QString path = commandLine.arguments().constFirst();
    // The image is checked before the scanner hears anything.
    const FirmwareUpdate::Start check = FirmwareUpdate::checkImage(path);
    if (check != FirmwareUpdate::Start::Started) {
        QString text = FirmwareUpdate::startText(check, path).trimmed();
        if (check == FirmwareUpdate::Start::FileTooLarge)
            text += tr(" (%1 has %2 bytes; at most %3 are allowed)")
                        .arg(path)
                        .arg(QFileInfo(path).size())
                        .arg(FirmwareUpdate::MaxImageSize);
        else if (check != FirmwareUpdate::Start::FileUnreadable)
            text += QStringLiteral(" (%1)").arg(path);
        co_return usage(text);
    }
    const qint64 size = QFileInfo(path).size();

    // Woken once: the transfer ended, or Ctrl-C.
    LinkWaiter wait;
    FirmwareUpdate *running = nullptr;
    onInterrupt = [&] {
        // Tells the scanner (CAN) and gives the port back to the link.
        if (running)
            running->end();
        else
            scanner.cancel();
        wait.wake(LinkWaiter::Cancelled);
    };
    ExitCode code = co_await connectScanner();
    if (code != ExitCode::Success || interrupted) {
        onInterrupt = nullptr;
        co_return interrupted ? ExitCode::Interrupted : code;
    }
    claimed.reset(new BusyGuard(scanner.claim()));

    FirmwareUpdate update(scanner.link(), scanner.portName());
    ProgressBar bar(console, ProgressBar::styleFor(console), ProgressBar::Unit::Bytes,
                    QStringLiteral("firmware"));
    bool ended = false;
    FirmwareUpdate::End outcome = FirmwareUpdate::End::Failed;
    QString message;
    connect(&update, &FirmwareUpdate::progress, &wait,
            [&](int percent) { bar.update(size * percent / 100, size); });
    connect(&update, &FirmwareUpdate::finished, &wait,
            [&](FirmwareUpdate::End end, const QString &text) {
                ended = true;
                outcome = end;
                message = text;
                wait.wake(LinkWaiter::Answered);
            });

    running = &update;
    update.begin();
    console.note(tr("asking the scanner on %1 to enter its boot loader").arg(scanner.portName()));
    const FirmwareUpdate::Start started = co_await update.start(path);
    if (started == FirmwareUpdate::Start::Started && !ended && !interrupted && !wait.isWoken())
        co_await qCoro(&wait, &LinkWaiter::done);
    bar.finish();
    running = nullptr;
    onInterrupt = nullptr;

    if (interrupted) {
        update.end();
        console.error(started == FirmwareUpdate::Start::Started
                          ? tr("firmware update cancelled; the scanner was told.")
                          : tr("firmware update cancelled before the transfer began."));
        co_return ExitCode::Interrupted;
    }
    if (started != FirmwareUpdate::Start::Started) {
        console.error(FirmwareUpdate::startText(started, path).trimmed());
        co_return startFailure(started);
    }
    update.end();
    switch (outcome) {
    case FirmwareUpdate::End::Completed:
        break;
    case FirmwareUpdate::End::CancelledByScanner:
        console.error(message);
        co_return ExitCode::CancelledByScanner;
    default:
        console.error(message.trimmed());
        co_return ExitCode::Failed;
    }

    // The scanner rewrites its storage now; a command right after this one
    // would find it busy. Ctrl-C only cuts the wait short.
    console.note(FirmwareUpdate::initializingText());
    LinkWaiter initializing;
    QTimer::singleShot(FirmwareUpdate::InitializingMs, &initializing,
                       [&initializing] { initializing.wake(LinkWaiter::Tick); });
    onInterrupt = [&] { initializing.wake(LinkWaiter::Cancelled); };
    co_await qCoro(&initializing, &LinkWaiter::done);
    onInterrupt = nullptr;
    console.note(tr("firmware updated from %1").arg(path));
    co_return ExitCode::Success;
}
