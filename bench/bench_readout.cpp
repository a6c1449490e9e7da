// Memory read-out and live-scan burst against the virtual scanner at real
// 115200-baud pacing. Prints time against the line's floor and CPU use.
//   bench_readout [records=4000] [burst=500]
#include "benchtable.h"
#include "mainwindow.h"
#include "pacedscanner.h"
#include "scanner.h"
#include "ui_mainwindow.h"

#include "scansession.h"
#include "tagtablemodel.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

namespace
{

// The debug lines are still built, but not written to a terminal.
void quietHandler(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = argc > 1 ? atoi(argv[1]) : 4000;
    const int burst = argc > 2 ? atoi(argv[2]) : 500;

    vscan::VirtualScanner scanner;
    if (!startPacedScanner(scanner, records))
        return 1;

    qInstallMessageHandler(quietHandler);
    MainWindow window;
    if (qEnvironmentVariableIsEmpty("BENCH_HIDDEN"))
        window.show();
    QCoro::waitFor(window.connectToPort(QString::fromStdString(scanner.portPath())));
    if (!window.isConnected()) {
        std::fprintf(stderr, "could not connect to the virtual scanner\n");
        return 1;
    }

    // Read-out, against the line and its pauses.
    TagTableModel *memory = window.session().memoryRecords();
    const double floorSeconds = readoutFloorSeconds(records);
    QElapsedTimer wall;
    const double cpu0 = cpuSeconds(RUSAGE_SELF), gui0 = cpuSeconds(RUSAGE_THREAD);
    wall.start();
    window.form()->pushButton_ReadScanMemory->click();
    if (window.isScannerBusy())
        QCoro::waitFor(qCoro(&window.scanner(), &Scanner::busyChanged));
    const double seconds = wall.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds(RUSAGE_SELF) - cpu0, gui = cpuSeconds(RUSAGE_THREAD) - gui0;
    const QByteArray readName = QByteArray::number(records) + " records read out, paced";
    benchRow(readName.constData(),
             QStringLiteral("%1 s (%2 rows)").arg(seconds, 0, 'f', 2).arg(memory->rowCount()),
             QStringLiteral("%1 s line + pauses").arg(floorSeconds, 0, 'f', 2),
             seconds / floorSeconds, "<= 1.10x");
    benchRow("read-out CPU (process; GUI thread)",
             QStringLiteral("%1%; %2%")
                 .arg(100 * cpu / seconds, 0, 'f', 1)
                 .arg(100 * gui / seconds, 0, 'f', 1),
             QStringLiteral("one core"), cpu / seconds, "<= 0.10");

    // Burst of live scans back to back at line rate.
    TagTableModel *instant = window.session().liveScans();
    const double burstFloor = burst * 38 * 10 / 115200.0;
    const double bgui0 = cpuSeconds(RUSAGE_THREAD);
    wall.restart();
    scanner.pushLiveScanBurst(burst);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(int(burstFloor * 1000) + 30000);
    while (instant->rowCount() < burst && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double bseconds = wall.nsecsElapsed() / 1e9;
    const double guiPerScan = (cpuSeconds(RUSAGE_THREAD) - bgui0) / burst;
    const QByteArray burstName = QByteArray::number(burst) + " live scans at line rate";
    benchRow(burstName.constData(),
             QStringLiteral("%1 s (%2 rows)").arg(bseconds, 0, 'f', 2).arg(instant->rowCount()),
             QStringLiteral("%1 s line").arg(burstFloor, 0, 'f', 2), bseconds / burstFloor,
             "keeps up (~1x)");
    benchRow("GUI-thread CPU per live scan",
             QStringLiteral("%1 us").arg(1e6 * guiPerScan, 0, 'f', 0),
             QStringLiteral("%1 us line time").arg(1e6 * burstFloor / burst, 0, 'f', 0),
             guiPerScan / (burstFloor / burst), "-");
    return memory->rowCount() == records && instant->rowCount() == burst ? 0 : 1;
}
