// Cost of one live scan (decode, insert at the top, repaint) with a small and
// a large instant table. Prints the ratio large / small (goal <= 2).
//   bench_tableinsert [large=10000] [small=10] [scans=500]
#include "benchtable.h"
#include "dtpackage.h"
#include "mainwindow.h"
#include "scanner.h"
#include "tagrecord.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"

#include "scansession.h"
#include "tagtablemodel.h"
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <qcoro/qcorotask.h>

namespace
{

void quietHandler(QtMsgType, const QMessageLogContext &, const QString &) {}

QString record(int i)
{
    // FDX-B with temperature, a different ID and second for every scan.
    // (QString::arg would read "%1038450" as placeholder 10.)
    return QString::asprintf("022403151430%02d038450%08X", i % 60, unsigned(i));
}

// One live scan through the whole receive path, as the scanner sends it.
void liveScan(MainWindow &window, const QString &record)
{
    window.scanner().link().feed(buildDTpackage(0x73, record).toLatin1());
}

// Mean seconds per live scan with the table held at about rows rows: each
// scan is timed with its event processing (layout, throttled paint); the
// table is filled again untimed whenever it has grown by a tenth.
double perScan(MainWindow &window, int rows, int scans)
{
    TagTableModel *table = window.session().liveScans();
    QVector<TagRowData> fill;
    for (int i = 0; i < rows; ++i)
        fill << decodeTagRecord(record(i), "C", "Dec");
    auto refill = [&] {
        table->clear();
        table->addRows(fill, true);
        QCoreApplication::processEvents();
    };
    refill();
    qint64 spent = 0;
    QElapsedTimer wall;
    for (int i = 0; i < scans; ++i) {
        if (table->rowCount() > rows + rows / 10)
            refill();
        wall.start();
        liveScan(window, record(rows + i));
        QCoreApplication::processEvents();
        spent += wall.nsecsElapsed();
    }
    return spent / 1e9 / scans;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int large = argc > 1 ? atoi(argv[1]) : 10000;
    const int small = argc > 2 ? atoi(argv[2]) : 10;
    const int scans = argc > 3 ? atoi(argv[3]) : 500;
    qInstallMessageHandler(quietHandler);
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();

    // Connected, so that the scans are decoded with a unit and a base.
    vscan::VirtualScanner scanner;
    if (!scanner.start() ||
        !QCoro::waitFor(window.connectToPort(QString::fromStdString(scanner.portPath()))) ||
        !window.isConnected()) {
        std::fprintf(stderr, "could not connect to the virtual scanner\n");
        return 1;
    }
    perScan(window, small, scans); // warm-up
    // Rounds alternate so that a busy machine spoils both sides alike.
    std::vector<double> smallRuns, largeRuns;
    for (int round = 0; round < 7; ++round) {
        smallRuns.push_back(perScan(window, small, scans));
        largeRuns.push_back(perScan(window, large, scans));
    }
    const double a = median(smallRuns), b = median(largeRuns);
    const QByteArray name = "live scan into a " + QByteArray::number(large) + "-row table";
    benchRow(name.constData(), QStringLiteral("%1 us").arg(b * 1e6, 0, 'f', 1),
             QStringLiteral("%1 us at %2 rows").arg(a * 1e6, 0, 'f', 1).arg(small), b / a, "<= 2x");
    return 0;
}
