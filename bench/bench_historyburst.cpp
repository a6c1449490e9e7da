// The window with the history on: a 500-scan burst at line rate from the
// virtual scanner (paced 115200) into the main window, recorded into SQLite
// and into PostgreSQL, with the history window closed and open. Reports
// whether every scan was recorded, the window's longest stall (a 5 ms tick
// on the GUI thread) and the GUI thread's CPU time per scan, against the
// same burst with the history off; the largest the run's scan log grew (how
// far the writer fell behind); and what one scan costs the log.
//   bench_historyburst [burst=500]
// PostgreSQL: PELLORIN_TEST_DATABASE_URL, or a throw-away server started
// with tools/pg-cluster.sh for the run.
#include "benchpostgres.h"
#include "benchtable.h"
#include "historywriter.h"
#include "mainwindow.h"
#include "pacedscanner.h"
#include "scanlog.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"

#include "scansession.h"
#include "tagtablemodel.h"
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include <qcoro/qcorotask.h>

namespace
{

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

struct Burst {
    int rows = 0;
    int recorded = 0;
    double seconds = 0;
    double longestStall = 0; // ms between two 5 ms ticks, less the 5 ms
    double guiPerScan = 0;   // seconds of the GUI thread's CPU
    qint64 largestLog = 0;   // bytes
};

// The largest any scan log in folder grows to, looked at every 2 ms from a
// thread of its own (not the window's).
class LogWatch
{
public:
    explicit LogWatch(const QString &folder)
        : runs(folder + QStringLiteral("/runs")), thread([this] {
              while (!done) {
                  const QFileInfoList logs =
                      QDir(runs).entryInfoList({QStringLiteral("*.scans")}, QDir::Files);
                  for (const QFileInfo &log : logs)
                      largest = std::max<qint64>(largest, log.size());
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          })
    {
    }
    ~LogWatch()
    {
        done = true;
        thread.join();
    }
    std::atomic<qint64> largest{0};

private:
    QString runs;
    std::atomic<bool> done{false};
    std::thread thread;
};

struct LogCost {
    double append = 0;         // seconds per scan
    double appendAndClear = 0; // the same, the log emptied after each
    double lineBytes = 0;
};

// One live scan's line into a log, alone and emptied after each (as when
// the writer keeps up), over many scans.
LogCost logCost(const QString &folder)
{
    const int n = 20000;
    QVector<ScanRecord> scans;
    for (const std::string &record : vscan::generateRecords(200, 5)) {
        ScanRecord r = ScanRecord::fromTagRecord(
            QString::fromStdString(record), QStringLiteral("C"), QStringLiteral("Dec"),
            ScanRecord::Source::Live, QDateTime::currentDateTime(), QStringLiteral("ABC"),
            QStringLiteral("001A7DDA7113"));
        r.runId = QStringLiteral("0c6f1e8a-52b7-4cf5-9a36-5b0f3c1d2e4f");
        r.unsaved = true;
        scans << r;
    }
    LogCost cost;
    ScanLog log;
    if (!log.open(folder + QStringLiteral("/cost.scans")))
        return cost;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < n; ++i)
        log.append(scans.at(i % scans.size()));
    cost.append = clock.nsecsElapsed() / 1e9 / n;
    cost.lineBytes = double(log.size()) / n;
    clock.restart();
    for (int i = 0; i < n; ++i) {
        log.append(scans.at(i % scans.size()));
        log.clear();
    }
    cost.appendAndClear = clock.nsecsElapsed() / 1e9 / n;
    return cost;
}

// One burst into a new window; location empty: the history off.
Burst run(vscan::VirtualScanner &scanner, int burst, const HistoryLocation *location,
          const QString &folder, bool historyWindowOpen)
{
    Burst result;
    MainWindow window;
    if (qEnvironmentVariableIsEmpty("BENCH_HIDDEN"))
        window.show();
    QCoro::waitFor(window.connectToPort(QString::fromStdString(scanner.portPath())));
    if (!window.isConnected()) {
        std::fprintf(stderr, "could not connect to the virtual scanner\n");
        return result;
    }
    if (location) {
        // The start-up runs on in the event loop; the bench waits for its end.
        bool on = false;
        QEventLoop started;
        QObject::connect(&window, &MainWindow::historyStarted, &started, [&](bool historyOn) {
            on = historyOn;
            started.quit();
        });
        window.startHistory(*location, folder);
        started.exec();
        if (!on) {
            std::fprintf(stderr, "history off: %s\n", qPrintable(location->displayName()));
            return result;
        }
        QObject::connect(window.historyWriter(), &HistoryWriter::committed, &window,
                         [&](const QVector<ScanRecord> &scans) {
                             for (const ScanRecord &s : scans)
                                 result.recorded += s.source == ScanRecord::Source::Live;
                         });
        if (historyWindowOpen) {
            window.scanHistoryAction()->trigger();
            // Shown and painted before the burst: its opening is measured elsewhere.
            QEventLoop shown;
            QTimer::singleShot(300, &shown, &QEventLoop::quit);
            shown.exec();
        }
    }

    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        result.longestStall =
            std::max(result.longestStall, sinceTick.nsecsElapsed() / 1e6 - tick.interval());
        sinceTick.restart();
    });
    TagTableModel *instant = window.session().liveScans();
    LogWatch logs(folder);
    QElapsedTimer wall;
    wall.start();
    sinceTick.start();
    tick.start();
    const double gui0 = cpuSeconds(RUSAGE_THREAD);
    scanner.pushLiveScanBurst(burst);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(60000);
    while ((instant->rowCount() < burst || (location && result.recorded < burst)) &&
           deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    result.seconds = wall.nsecsElapsed() / 1e9;
    result.guiPerScan = (cpuSeconds(RUSAGE_THREAD) - gui0) / burst;
    result.largestLog = logs.largest;
    tick.stop();
    result.rows = instant->rowCount();
    // Closing cleanly asks nothing: the scans count as saved.
    window.form()->pushButton_ScanData->click();
    window.close();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quietHandler);
    const int burst = argc > 1 ? atoi(argv[1]) : 500;
    QTemporaryDir temp;

    vscan::VirtualScanner scanner;
    if (!startPacedScanner(scanner, 0))
        return 1;
    const double line = burst * 38 * 10 / 115200.0;

    const Burst off = run(scanner, burst, nullptr, temp.path(), false);
    benchRow("window burst, history off (floor)",
             QStringLiteral("%1 rows in %2 s; stall %3 ms; %4 us GUI CPU a scan")
                 .arg(off.rows)
                 .arg(off.seconds, 0, 'f', 2)
                 .arg(off.longestStall, 0, 'f', 1)
                 .arg(off.guiPerScan * 1e6, 0, 'f', 0),
             QStringLiteral("%1 s line").arg(line, 0, 'f', 2), off.seconds / line, "reference");
    const LogCost log = logCost(temp.path());
    const double lineTime = line / burst;
    benchRow("scan log: one live scan appended (write(2))",
             QStringLiteral("%1 us (%2 bytes)")
                 .arg(log.append * 1e6, 0, 'f', 1)
                 .arg(log.lineBytes, 0, 'f', 0),
             QStringLiteral("%1 us line time").arg(lineTime * 1e6, 0, 'f', 0),
             log.append / lineTime, "reported");
    benchRow("scan log: appended, then emptied (ftruncate)",
             QStringLiteral("%1 us").arg(log.appendAndClear * 1e6, 0, 'f', 1),
             QStringLiteral("%1 us line time").arg(lineTime * 1e6, 0, 'f', 0),
             log.appendAndClear / lineTime, "reported");

    // PostgreSQL: the test server, or one of our own for the run.
    const BenchPostgres server;
    const QString url = server.url();

    struct Engine {
        const char *name;
        HistoryLocation location;
    };
    std::vector<Engine> engines;
    engines.push_back(
        {"SQLite", HistoryLocation::parse(QStringLiteral("sqlite://") +
                                          temp.filePath(QStringLiteral("history.sqlite")))});
    if (!url.isEmpty()) {
        HistoryLocation pg = HistoryLocation::parse(url);
        pg.outboxPath = temp.filePath(QStringLiteral("outbox.sqlite"));
        engines.push_back({"PostgreSQL", pg});
    }
    int failures = 0;
    for (const Engine &engine : engines) {
        for (const bool open : {false, true}) {
            const Burst b = run(scanner, burst, &engine.location, temp.path(), open);
            failures += b.recorded != burst || b.rows != burst;
            const QByteArray name = QByteArray("window burst into ") + engine.name +
                                    (open ? ", history window open" : "");
            benchRow((name + ": scans recorded").constData(),
                     QStringLiteral("%1 of %2 in %3 s")
                         .arg(b.recorded)
                         .arg(burst)
                         .arg(b.seconds, 0, 'f', 2),
                     QStringLiteral("%1 s line").arg(line, 0, 'f', 2), b.seconds / line,
                     "all, keeps up (~1x)");
            benchRow((name + ": longest window stall").constData(),
                     QStringLiteral("%1 ms").arg(b.longestStall, 0, 'f', 1),
                     QStringLiteral("%1 ms history off").arg(off.longestStall, 0, 'f', 1),
                     off.longestStall > 0 ? b.longestStall / off.longestStall : 0.0, "<= 16 ms");
            if (open)
                continue;
            benchRow((name + ": GUI-thread CPU per live scan").constData(),
                     QStringLiteral("%1 us").arg(b.guiPerScan * 1e6, 0, 'f', 0),
                     QStringLiteral("%1 us history off").arg(off.guiPerScan * 1e6, 0, 'f', 0),
                     off.guiPerScan > 0 ? b.guiPerScan / off.guiPerScan : 0.0, "-");
            benchRow((name + ": largest scan log (writer behind)").constData(),
                     QStringLiteral("%1 KiB, %2 scans")
                         .arg(b.largestLog / 1024.0, 0, 'f', 1)
                         .arg(log.lineBytes > 0 ? b.largestLog / log.lineBytes : 0.0, 0, 'f', 0),
                     QStringLiteral("%1-scan burst").arg(burst),
                     log.lineBytes > 0 ? b.largestLog / log.lineBytes / burst : 0.0, "reported");
        }
    }
    return failures == 0 ? 0 : 1;
}
