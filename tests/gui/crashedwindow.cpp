// A window that records live scans into the history and then dies as a
// crash does (SIGKILL), for the crash restore tests.
//   crashedwindow URL FOLDER N   prints the instant table's cells, one a
//                                line, once the N scans are recorded
//   crashedwindow URL FOLDER N burst OUTBOX SAVE_AT
//        N scans at line rate; prints each row the moment the table shows
//        it and dies the moment it shows the Nth, whatever the history has
//        written by then. SAVE_AT > 0: the instant table is exported once it
//        shows that many ("saved" is printed). OUTBOX "-": the default one.
//        A history that cannot be used is kept off (the journal takes over).
#include "historylocation.h"
#include "historywriter.h"
#include "mainwindow.h"
#include "scanner.h"
#include "scansession.h"
#include "tagrecords.h"
#include "tagtablemodel.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"

#include <QApplication>
#include <QEventLoop>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace
{

// Straight to the pipe: nothing may wait in a buffer when the process dies.
void say(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    if (::write(STDOUT_FILENO, bytes.constData(), size_t(bytes.size())) != bytes.size())
        std::_Exit(5);
}

int burst(MainWindow &window, vscan::VirtualScanner &scanner, const QString &folder, int n,
          int saveAt)
{
    vscan::Faults paced;
    paced.pace115200 = true;
    scanner.setFaults(paced);
    window.setCsvFileChooser(
        [folder](bool, const QString &) { return folder + QStringLiteral("/saved.csv"); });
    TagTableModel *table = window.session().liveScans();
    int shown = 0;
    // Made after the window's own connections: the row is in the table when this runs.
    QObject::connect(&window.scanner(), &Scanner::liveScan, &window, [&] {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->cell(0, column);
        say(cells.join(QLatin1Char('|')));
        ++shown;
        if (shown == saveAt) {
            if (!window.exportTableToCsv(table))
                std::_Exit(6);
            say(QStringLiteral("saved"));
        }
        if (shown == n)
            std::raise(SIGKILL);
    });
    scanner.pushLiveScanBurst(n);
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4 && argc != 7)
        return 2;
    const bool bursting = argc == 7;
    // Keeps the history off when it cannot be used.
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Accept);
    // Connected to a scanner, so the tables show IDs as they do at work.
    vscan::VirtualScanner scanner;
    MainWindow window;
    window.show();
    if (!scanner.start())
        return 3;
    // The handshake's deadlines are not what is tested: a machine too busy
    // to meet them gets another try.
    for (int attempt = 0; !window.isConnected(); ++attempt) {
        if (attempt == 5)
            return 3;
        testsupport::connectWindow(window, QString::fromStdString(scanner.portPath()));
    }
    HistoryLocation location = HistoryLocation::parse(QString::fromLocal8Bit(argv[1]));
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int n = QByteArray(argv[3]).toInt();
    if (bursting && QByteArray(argv[5]) != "-")
        location.outboxPath = QString::fromLocal8Bit(argv[5]);
    const bool historyOn = testsupport::startHistory(window, location, folder);
    if (bursting)
        return burst(window, scanner, folder, n, QByteArray(argv[6]).toInt());
    if (!historyOn)
        return 1;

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
