// The window with the history on: a 500-scan burst at line rate from the
// virtual scanner (paced 115200) into the main window, recorded into SQLite
// and into PostgreSQL, with the history window closed and open. Reports
// whether every scan was recorded and the window's longest stall (a 5 ms
// tick on the GUI thread), against the same burst with the history off.
//   bench_historyburst [burst=500]
// PostgreSQL: PELLORIN_TEST_DATABASE_URL, or a throw-away server started
// with tools/pg-cluster.sh for the run.
#include "benchpostgres.h"
#include "benchtable.h"
#include "historywriter.h"
#include "mainwindow.h"
#include "pacedscanner.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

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
};

// One burst into a new window; location empty: the history off.
Burst run(vscan::VirtualScanner &scanner, int burst, const HistoryLocation *location,
          const QString &folder, bool historyWindowOpen)
{
    Burst result;
    MainWindow window;
    if (qEnvironmentVariableIsEmpty("BENCH_HIDDEN"))
        window.show();
    QMetaObject::invokeMethod(&window, "openSerPort_getScanParameter", Qt::DirectConnection,
                              Q_ARG(QString, QString::fromStdString(scanner.portPath())));
    if (!window.isConnected()) {
        std::fprintf(stderr, "could not connect to the virtual scanner\n");
        return result;
    }
    if (location) {
        if (!window.startHistory(*location, folder)) {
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
    QTableWidget *instant = window.form()->tableWidget_ScanData;
    QElapsedTimer wall;
    wall.start();
    sinceTick.start();
    tick.start();
    scanner.pushLiveScanBurst(burst);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(60000);
    while ((instant->rowCount() < burst || (location && result.recorded < burst)) &&
           deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    result.seconds = wall.nsecsElapsed() / 1e9;
    tick.stop();
    result.rows = instant->rowCount();
    // Closing cleanly asks nothing: the scans count as saved.
    QMetaObject::invokeMethod(&window, "on_pushButton_ScanData_clicked", Qt::DirectConnection);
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
             QStringLiteral("%1 rows in %2 s; stall %3 ms")
                 .arg(off.rows)
                 .arg(off.seconds, 0, 'f', 2)
                 .arg(off.longestStall, 0, 'f', 1),
             QStringLiteral("%1 s line").arg(line, 0, 'f', 2), off.seconds / line, "reference");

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
        }
    }
    return failures == 0 ? 0 : 1;
}
