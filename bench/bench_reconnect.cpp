// Bringing a lost scanner back by itself, in the main window: from the
// scanner being back (its pseudo-terminal there again behind the same link)
// to the status panel filled, and the processor the waiting costs.
#include "benchtable.h"
#include "mainwindow.h"
#include "reconnector.h"
#include "reconnectsetting.h"
#include "scanner.h"
#include "virtualscanner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <qcoro/qcorotask.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace
{

// Runs the event loop for ms milliseconds, with one timer only.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done(), looking every 10 ms; false after timeoutMs.
bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        runFor(10);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 8;
    const int waitSeconds = argc > 2 ? std::max(1, atoi(argv[2])) : 10;

    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("usb-scanner-if00"));
    vscan::VirtualScanner scanner;
    scanner.setLink(link.toStdString());
    if (!scanner.start()) {
        std::fprintf(stderr, "virtual scanner did not start\n");
        return 1;
    }
    MainWindow window;
    window.setReconnectSetting(ReconnectSetting(dir.filePath(QStringLiteral("pellorin.conf"))));
    Reconnector &reconnector = window.scannerReconnector();
    // "Scanner disconnect!" is a modal box: answered as an operator would.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    answerer.start(50);

    // The floor: the same connect and status read, asked for by hand.
    QElapsedTimer clock;
    clock.start();
    if (!QCoro::waitFor(window.scanner().connectTo(link)) ||
        !QCoro::waitFor(window.GetScannerParameter())) {
        std::fprintf(stderr, "no connect\n");
        return 1;
    }
    const double byHand = clock.nsecsElapsed() / 1e9;

    std::vector<double> back;
    // Taken when the signal is emitted: the status is read and shown by then.
    qint64 filledAt = -1;
    QObject::connect(&reconnector, &Reconnector::reconnected,
                     [&] { filledAt = clock.nsecsElapsed(); });
    for (int i = 0; i < runs; ++i) {
        scanner.hangUp();
        if (!runUntil([&] { return reconnector.isWaiting(); }, 30000)) {
            std::fprintf(stderr, "the loss was not noticed\n");
            return 1;
        }
        // Back at a different point of the one-second tick each run.
        runFor(1000 * i / runs);
        filledAt = -1;
        clock.restart();
        scanner.start();
        if (!runUntil([&] { return filledAt >= 0; }, 30000)) {
            std::fprintf(stderr, "the scanner was not taken back\n");
            return 1;
        }
        back.push_back(filledAt / 1e9);
        std::printf("run %d: back to panel filled %.3f s\n", i + 1, back.back());
    }
    std::sort(back.begin(), back.end());
    const double worst = back.back();
    benchRow("reconnect: scanner back to panel filled (worst of runs)",
             QStringLiteral("%1 s (median %2 s)")
                 .arg(worst, 0, 'f', 3)
                 .arg(back[back.size() / 2], 0, 'f', 3),
             QStringLiteral("%1 s connect by hand").arg(byHand, 0, 'f', 3), worst / byHand,
             "≤ 1.5 s");

    // The waiting itself: the whole process's processor time over some seconds.
    scanner.hangUp();
    runUntil([&] { return reconnector.isWaiting() && !QApplication::activeModalWidget(); }, 30000);
    answerer.stop();
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    clock.restart();
    runFor(waitSeconds * 1000);
    const double wall = clock.nsecsElapsed() / 1e9;
    const double share = (cpuSeconds(RUSAGE_SELF) - cpuBefore) / wall;
    benchRow(
        "reconnect: waiting for the scanner (whole process)",
        QStringLiteral("%1 % of a core over %2 s").arg(share * 100, 0, 'f', 3).arg(wall, 0, 'f', 1),
        QStringLiteral("1 % of a core"), share / 0.01, "< 1 %");
    return 0;
}
