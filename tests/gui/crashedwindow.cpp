// A window that records live scans into the history and then dies as a
// crash does (SIGKILL), for the crash restore tests.
//   crashedwindow URL FOLDER N   prints the instant table's cells, one a
//                                line, once the N scans are recorded
#include "historylocation.h"
#include "historywriter.h"
#include "mainwindow.h"
#include "scanner.h"
#include "tagrecords.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"

#include <QApplication>
#include <QEventLoop>
#include <QTextStream>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4)
        return 2;
    // Connected to a scanner, so the tables show IDs as they do at work.
    vscan::VirtualScanner scanner;
    MainWindow window;
    window.show();
    if (!scanner.start() ||
        !testsupport::connectWindow(window, QString::fromStdString(scanner.portPath())))
        return 3;
    if (!window.startHistory(HistoryLocation::parse(QString::fromLocal8Bit(argv[1])),
                             QString::fromLocal8Bit(argv[2])))
        return 1;
    const int n = QByteArray(argv[3]).toInt();
    int committed = 0;
    QEventLoop wait;
    QObject::connect(window.historyWriter(), &HistoryWriter::committed, &wait,
                     [&](const QVector<ScanRecord> &scans) {
                         committed += scans.size();
                         if (committed >= n)
                             wait.quit();
                     });
    for (const std::string &record : vscan::generateRecords(n, 21))
        scanner.pushLiveScan(record);
    if (committed < n)
        wait.exec();
    QTextStream out(stdout);
    for (const QString &cell : testsupport::tableCells(window.form()->tableWidget_ScanData))
        out << cell << '\n';
    out.flush();
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 0;
}
