// Link benchmarks: framer throughput against the line rate, the processor
// cost of an idle request wait, and connect time at real 115200 pacing.
#include "benchtable.h"
#include "dtframer.h"
#include "dtpackage.h"
#include "mainwindow.h"
#include "scanner.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <vector>

#include <qcoro/qcorotask.h>

namespace
{

constexpr double LineBytesPerSecond = 115200.0 / 10.0;

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec +
           u.ru_stime.tv_usec / 1e6;
}

void row(const char *scenario, const QString &measured, const QString &floor, double ratio,
         const char *goal)
{
    benchRow(scenario, measured, floor, ratio, goal);
}

// Live scans, status answers and record replies mixed with noise, cut in random pieces.
QList<QByteArray> mixedStream(int megabytes)
{
    const QList<QByteArray> packages = {":0F730124031514300503E7000001E240FCEB#",
                                        ":12400001010124031514300503E7000001E240FD19#",
                                        ":020164FF99#",
                                        ":0703001A7DDA7113FE01#",
                                        ":0100FFFF#",
                                        ":0100FFFE#"};
    std::mt19937 rng(7);
    QByteArray stream;
    stream.reserve(megabytes * 1024 * 1024 + 64);
    while (stream.size() < megabytes * 1024 * 1024) {
        stream += packages[rng() % packages.size()];
        if (rng() % 8 == 0)
            stream += QByteArray("\r\n\0x", 4);
    }
    QList<QByteArray> pieces;
    for (int pos = 0; pos < stream.size();) {
        const int n = 1 + int(rng() % 64);
        pieces << stream.mid(pos, n);
        pos += n;
    }
    return pieces;
}

void benchFramer()
{
    const QList<QByteArray> pieces = mixedStream(8);
    qint64 bytes = 0;
    for (const QByteArray &p : pieces)
        bytes += p.size();
    DTFramer framer;
    int frames = 0;
    QElapsedTimer t;
    t.start();
    for (const QByteArray &p : pieces) {
        framer.feed(p);
        while (framer.hasFrame()) {
            framer.takeFrame();
            ++frames;
        }
    }
    const double seconds = t.nsecsElapsed() / 1e9;
    const double rate = bytes / seconds;
    row("framer, 8 MB mixed stream", QStringLiteral("%1 MB/s").arg(rate / 1e6, 0, 'f', 1),
        QStringLiteral("%1 kB/s line").arg(LineBytesPerSecond / 1000, 0, 'f', 2),
        rate / LineBytesPerSecond, ">= 100x");
    Q_UNUSED(frames);
}

void benchIdleWait(Scanner &s, vscan::VirtualScanner &scanner)
{
    vscan::Faults silent;
    silent.silent = true;
    scanner.setFaults(silent);
    const int rounds = 20;
    QElapsedTimer t;
    const double cpu0 = cpuSeconds();
    t.start();
    for (int i = 0; i < rounds; ++i)
        QCoro::waitFor(s.checkConnection());
    const double wall = t.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpu0;
    row("unanswered request wait (x20)",
        QStringLiteral("%1% CPU").arg(100.0 * cpu / wall, 0, 'f', 2),
        QStringLiteral("%1 ms each").arg(1000 * wall / rounds, 0, 'f', 0), cpu / wall, "~0% CPU");
    scanner.setFaults(vscan::Faults());
}

void benchConnect(vscan::VirtualScanner &scanner)
{
    vscan::Faults paced;
    paced.pace115200 = true;
    scanner.setFaults(paced);
    // One connect is short enough for a scheduling hiccup to show: median of five.
    std::vector<std::pair<double, double>> runs; // seconds, floor
    bool connected = true;
    for (int run = 0; run < 5; ++run) {
        scanner.clearReceived();
        const qint64 sentBefore = qint64(scanner.bytesSent());
        MainWindow w;
        QElapsedTimer t;
        t.start();
        QCoro::waitFor(w.connectToPort(QString::fromStdString(scanner.portPath())));
        const double s = t.nsecsElapsed() / 1e9;
        connected = connected && w.isConnected();
        // The virtual line paces both directions: the floor is the line time of
        // every request and answer plus the 10 ms pause after opening.
        qint64 bytes = qint64(scanner.bytesSent()) - sentBefore;
        for (const std::string &request : scanner.receivedPackages())
            bytes += qint64(request.size());
        const double f = bytes / LineBytesPerSecond + 0.010;
        runs.emplace_back(s, f);
    }
    std::sort(runs.begin(), runs.end(),
              [](const auto &a, const auto &b) { return a.first / a.second < b.first / b.second; });
    const double seconds = runs[runs.size() / 2].first, floor = runs[runs.size() / 2].second;
    const double median = seconds / floor;
    row("connect to filled panel, paced (median of 5)",
        QStringLiteral("%1 ms").arg(seconds * 1000, 0, 'f', 1),
        QStringLiteral("%1 ms").arg(floor * 1000, 0, 'f', 1), median,
        connected ? "<= 1.5x" : "<= 1.5x (FAILED)");
    scanner.setFaults(vscan::Faults());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QApplication app(argc, argv);
    benchFramer();

    vscan::VirtualScanner scanner;
    if (!scanner.start()) {
        std::fprintf(stderr, "virtual scanner did not start\n");
        return 1;
    }
    {
        Scanner s;
        s.link().openPort(QString::fromStdString(scanner.portPath()));
        benchIdleWait(s, scanner);
    }
    scanner.clearReceived();
    benchConnect(scanner);
    return 0;
}
