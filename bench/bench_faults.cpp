// The memory read-out and a burst of live scans under each line fault of
// tst_faultmatrix, at real 115200-baud pacing: the longest time between two
// record requests the scanner heard, and the longest the window's event loop
// stood still (read-out; burst). The test counts requests and ticks; the
// times are measured here, against the bounds the window is meant to keep.
//   bench_faults [records=200] [burst=200]
#include "benchtable.h"
#include "mainwindow.h"
#include "scanner.h"
#include "stallmeter.h"
#include "tagrecord.h"
#include "tagrecords.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"

#include "scansession.h"
#include "tagtablemodel.h"
#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

namespace
{

// Between two record requests: four writes 30 ms apart, given up 30 ms after
// the last, then a 10 ms pause; with room for a loaded machine.
constexpr double GapBoundMs = 300;
constexpr double StallBoundMs = 200;

enum Fault { Clean, Corrupt, Split, Merged, Noise, ByteAtATime, SilentMidRead, UnplugMidRead };

struct Case {
    Fault fault;
    const char *name;
};

const Case cases[] = {{Clean, "clean"},
                      {Corrupt, "1% corrupted packages"},
                      {Split, "split writes"},
                      {Merged, "merged writes"},
                      {Noise, "noise between packages"},
                      {ByteAtATime, "one byte at a time"},
                      {SilentMidRead, "silent for 2 s mid-read"},
                      {UnplugMidRead, "unplug mid-read"}};

vscan::Faults faultsFor(Fault fault)
{
    vscan::Faults f;
    f.pace115200 = true;
    f.seed = 8;
    f.corruptRate = fault == Corrupt ? 0.01 : 0;
    f.splitPieces = fault == Split ? 3 : 0;
    f.mergeWrites = fault == Merged;
    f.noise = fault == Noise;
    f.byteWrites = fault == ByteAtATime;
    return f;
}

// Times at which the scanner heard record requests (":0340...").
class RequestClock
{
public:
    void note(const std::string &line)
    {
        if (line.rfind("< :0340", 0) != 0)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        times.push_back(std::chrono::steady_clock::now());
    }
    double longestGapMs()
    {
        std::lock_guard<std::mutex> lock(mutex);
        double longest = 0;
        for (size_t i = 1; i < times.size(); ++i)
            longest = std::max(
                longest,
                std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count());
        return longest;
    }

private:
    std::mutex mutex;
    std::vector<std::chrono::steady_clock::time_point> times;
};

// Sleeps in the event loop until done() holds or timeoutMs passes.
void waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QEventLoop loop;
    QTimer check, deadline;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    check.start(5);
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    if (!done())
        loop.exec();
}

bool connectWindow(MainWindow &window, const vscan::VirtualScanner &scanner)
{
    QCoro::waitFor(window.connectToPort(QString::fromStdString(scanner.portPath())));
    return window.isConnected();
}

struct Figures {
    double gapMs = 0;
    qint64 readStallMs = 0;
    qint64 burstStallMs = 0;
    int read = 0;
    int shown = 0;
};

bool runCase(Fault fault, int records, int burst, Figures &out)
{
    vscan::VirtualScanner scanner;
    std::string error;
    if (!scanner.start(&error)) {
        std::fprintf(stderr, "virtual scanner: %s\n", error.c_str());
        return false;
    }
    scanner.setRecords(vscan::generateRecords(records, 21));
    const vscan::Faults faults = faultsFor(fault);
    scanner.setFaults(faults);
    RequestClock requests;
    scanner.setLogger([&requests](const std::string &line) { requests.note(line); });

    MainWindow window;
    if (qEnvironmentVariableIsEmpty("BENCH_HIDDEN"))
        window.show();
    if (!connectWindow(window, scanner))
        return false;
    TagTableModel *memory = window.session().memoryRecords();

    // The mid-read faults strike when half the records are in.
    QTimer trigger;
    QObject::connect(&trigger, &QTimer::timeout, [&] {
        if (memory->rowCount() < records / 2)
            return;
        trigger.stop();
        if (fault == UnplugMidRead) {
            scanner.hangUp();
        } else if (fault == SilentMidRead) {
            vscan::Faults silent = faults;
            silent.silent = true;
            scanner.setFaults(silent);
            QTimer::singleShot(2000, &window, [&scanner, faults] { scanner.setFaults(faults); });
        }
    });
    if (fault == UnplugMidRead || fault == SilentMidRead)
        trigger.start(5);

    {
        StallMeter stall;
        window.form()->pushButton_ReadScanMemory->click();
        if (window.isScannerBusy())
            QCoro::waitFor(qCoro(&window.scanner(), &Scanner::busyChanged));
        out.readStallMs = stall.longest;
    }
    out.gapMs = requests.longestGapMs();
    out.read = memory->rowCount();
    scanner.setLogger({});

    if (fault == UnplugMidRead) {
        // Plug back in (a new port) and connect again.
        waitUntil([&] { return !window.isConnected(); }, 5000);
        if (!scanner.start(&error) || !connectWindow(window, scanner))
            return false;
    }
    TagTableModel *instant = window.session().liveScans();
    instant->clear();
    scanner.setFaults(faults);
    StallMeter stall;
    if (fault == SilentMidRead) {
        scanner.pushLiveScanBurst(burst / 2);
        waitUntil([] { return false; }, 2000);
        scanner.pushLiveScanBurst(burst - burst / 2);
    } else {
        scanner.pushLiveScanBurst(burst);
    }
    // A last scan that travels intact marks the end of the burst.
    vscan::Faults intact = faults;
    intact.corruptRate = 0;
    scanner.setFaults(intact);
    const std::string marker = vscan::makeTagRecord(3, "991231235959", 0, 0x99999999);
    scanner.pushLiveScan(marker);
    const QString markerId =
        decodeTagRecord(QString::fromStdString(marker), window.scanner().status().temperatureUnit,
                        window.scanner().status().displayBase)
            .ID;
    waitUntil([&] { return instant->rowCount() > 0 && instant->cell(0, 4) == markerId; }, 30000);
    out.burstStallMs = stall.longest;
    out.shown = instant->rowCount() - 1;
    return true;
}

// The debug lines are still built, but not written to a terminal.
void quietHandler(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = argc > 1 ? atoi(argv[1]) : 200;
    const int burst = argc > 2 ? atoi(argv[2]) : 200;
    qInstallMessageHandler(quietHandler);

    // The unplug is reported in boxes; close each one as it appears.
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible())
                QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        }
    });
    boxCloser.start(5);

    bool ok = true;
    for (const Case &c : cases) {
        Figures f;
        if (!runCase(c.fault, records, burst, f)) {
            std::fprintf(stderr, "bench_faults: %s did not run\n", c.name);
            ok = false;
            continue;
        }
        std::printf("%s: %d of %d records, %d of %d live scans\n", c.name, f.read, records, f.shown,
                    burst);
        const QByteArray scenario = QByteArray("line fault: ") + c.name;
        const double ratio = std::max(
            {f.gapMs / GapBoundMs, f.readStallMs / StallBoundMs, f.burstStallMs / StallBoundMs});
        benchRow(scenario.constData(),
                 QStringLiteral("request gap %1 ms; stall %2 / %3 ms")
                     .arg(f.gapMs, 0, 'f', 0)
                     .arg(f.readStallMs)
                     .arg(f.burstStallMs),
                 QStringLiteral("%1 / %2 ms").arg(GapBoundMs).arg(StallBoundMs), ratio, "<= 1");
    }
    return ok ? 0 : 1;
}
