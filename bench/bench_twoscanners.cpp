// Two scanners in one process, each reading out its memory at the same time
// on a paced line of its own: each read-out against its own floor.
//   bench_twoscanners [records=1000] [rounds=5]
#include "benchtable.h"
#include "memoryreadoperation.h"
#include "pacedscanner.h"
#include "scanner.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

namespace
{

void quietHandler(QtMsgType, const QMessageLogContext &, const QString &) {}

struct ReadOut {
    std::optional<MemoryReadOperation::Result> result;
    double seconds = 0;
};

// Reads out scanner's memory and notes when it ended, counted from wall's start.
QCoro::Task<> readOut(Scanner &scanner, const QElapsedTimer &wall, ReadOut &out)
{
    MemoryReadOperation op(scanner);
    out.result = co_await op.run();
    out.seconds = wall.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? atoi(argv[1]) : 1000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    vscan::VirtualScanner first, second;
    if (!startPacedScanner(first, records) || !startPacedScanner(second, records))
        return 1;
    qInstallMessageHandler(quietHandler);
    Scanner one, other;
    for (auto [scanner, virtualScanner] : {std::pair{&one, &first}, std::pair{&other, &second}}) {
        if (!QCoro::waitFor(
                scanner->connectTo(QString::fromStdString(virtualScanner->portPath()))) ||
            !QCoro::waitFor(scanner->queryStatus()).isEmpty()) {
            std::fprintf(stderr, "could not connect to a virtual scanner\n");
            return 1;
        }
    }

    // Several rounds on the same two scanners (a read-out leaves the memory
    // as it is); each scanner's median round is its figure, as a stall of
    // this machine falls on one round and not the others.
    std::vector<double> firstSeconds, secondSeconds;
    // Each record's arrival, for the typical time one record takes: unlike a
    // whole read-out's time, a stall of the machine barely moves it.
    std::vector<double> gaps[2];
    qint64 lastArrival[2] = {-1, -1};
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 2; ++i) {
        QObject::connect(i == 0 ? &one : &other, &Scanner::memoryRecord, [&, i] {
            const qint64 now = clock.nsecsElapsed();
            if (lastArrival[i] >= 0)
                gaps[i].push_back((now - lastArrival[i]) / 1e6);
            lastArrival[i] = now;
        });
    }
    int read = 0;
    for (int round = 0; round < runs; ++round) {
        QElapsedTimer wall;
        ReadOut a, b;
        wall.start();
        lastArrival[0] = lastArrival[1] = -1;
        QCoro::Task<> readingOne = readOut(one, wall, a);
        QCoro::Task<> readingOther = readOut(other, wall, b);
        QCoro::waitFor(std::move(readingOne));
        QCoro::waitFor(std::move(readingOther));
        if (!a.result || !b.result || a.result->recordsRead != records ||
            b.result->recordsRead != records) {
            std::fprintf(stderr, "round %d: a read-out fell short\n", round + 1);
            return 1;
        }
        read += a.result->recordsRead + b.result->recordsRead;
        firstSeconds.push_back(a.seconds);
        secondSeconds.push_back(b.seconds);
        std::printf("round %d: %.2f s and %.2f s\n", round + 1, a.seconds, b.seconds);
    }

    const double floorSeconds = readoutFloorSeconds(records);
    for (const auto &[name, seconds] :
         {std::pair{"first", &firstSeconds}, std::pair{"second", &secondSeconds}}) {
        std::vector<double> sorted = *seconds;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        const QByteArray scenario =
            QByteArray::number(records) + " records read out on each of two scanners: " + name;
        benchRow(scenario.constData(),
                 QStringLiteral("%1 s (median of %2)").arg(median, 0, 'f', 2).arg(runs),
                 QStringLiteral("%1 s line + pauses").arg(floorSeconds, 0, 'f', 2),
                 median / floorSeconds, "<= 1.10x");
    }
    const double recordFloorMs = floorSeconds * 1000 / records;
    for (int i = 0; i < 2; ++i) {
        std::sort(gaps[i].begin(), gaps[i].end());
        const double median = gaps[i].empty() ? 0 : gaps[i][gaps[i].size() / 2];
        const QByteArray scenario =
            QByteArray("one record, median, on two scanners at once: ") + (i ? "second" : "first");
        benchRow(scenario.constData(), QStringLiteral("%1 ms").arg(median, 0, 'f', 2),
                 QStringLiteral("%1 ms line + pause").arg(recordFloorMs, 0, 'f', 2),
                 median / recordFloorMs, "-");
    }
    return read == 2 * records * runs ? 0 : 1;
}
