// Cost of one live scan (decode, insert at the top, repaint) with a small and
// a large instant table. Prints the ratio large / small (goal <= 2).
//   bench_tableinsert [large=10000] [small=10] [scans=300]
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>

#include <cstdio>

namespace
{

void quietHandler(QtMsgType, const QMessageLogContext &, const QString &) {}

QString record(int i)
{
    // FDX-B with temperature, a different ID and second for every scan.
    return QStringLiteral("022403151430%1038450%2")
        .arg(i % 60, 2, 10, QLatin1Char('0'))
        .arg(i, 8, 16, QLatin1Char('0'))
        .toUpper();
}

// Mean seconds per live scan once the table holds prefill rows.
double perScan(MainWindow &window, int prefill, int scans)
{
    QTableWidget *table = window.ui->tableWidget_ScanData;
    table->setRowCount(0);
    window.temperatureUnit = QStringLiteral("C");
    window.displayBase = QStringLiteral("Dec");
    for (int i = 0; i < prefill; ++i)
        window.handleLiveScan(record(i));
    QCoreApplication::processEvents();
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < scans; ++i) {
        window.handleLiveScan(record(prefill + i));
        // Each scan arrives on its own, so each gets its own layout and paint.
        QCoreApplication::processEvents();
    }
    return wall.nsecsElapsed() / 1e9 / scans;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int large = argc > 1 ? atoi(argv[1]) : 10000;
    const int small = argc > 2 ? atoi(argv[2]) : 10;
    const int scans = argc > 3 ? atoi(argv[3]) : 300;
    qInstallMessageHandler(quietHandler);
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();

    perScan(window, small, scans); // warm-up
    const double a = perScan(window, small, scans);
    const double b = perScan(window, large, scans);
    std::printf("live scan: %.1f us with %d rows, %.1f us with %d rows; ratio %.2f (goal <= 2)\n",
                a * 1e6, small, b * 1e6, large, b / a);
    return 0;
}
