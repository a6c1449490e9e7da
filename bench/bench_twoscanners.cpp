// Two scanners in one process, each reading out its memory at the same time
// on a paced line of its own: each read-out against its own floor.
//   bench_twoscanners [records=1000]
#include "benchtable.h"
#include "memoryreadoperation.h"
#include "pacedscanner.h"
#include "scanner.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <optional>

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

    vscan::VirtualScanner first, second;
    if (!startPacedScanner(first, records) || !startPacedScanner(second, records))
        return 1;
    qInstallMessageHandler(quietHandler);
    Scanner one, other;
    for (auto [scanner, virtualScanner] : {std::pair{&one, &first}, std::pair{&other, &second}}) {
        if (!QCoro::waitFor(scanner->connectTo(QString::fromStdString(virtualScanner->portPath()))) ||
            !QCoro::waitFor(scanner->queryStatus()).isEmpty()) {
            std::fprintf(stderr, "could not connect to a virtual scanner\n");
            return 1;
        }
    }

    QElapsedTimer wall;
    ReadOut a, b;
    wall.start();
    QCoro::Task<> readingOne = readOut(one, wall, a);
    QCoro::Task<> readingOther = readOut(other, wall, b);
    QCoro::waitFor(std::move(readingOne));
    QCoro::waitFor(std::move(readingOther));

    const double floorSeconds = readoutFloorSeconds(records);
    int read = 0;
    for (const auto &[name, out] : {std::pair{"first", &a}, std::pair{"second", &b}}) {
        const QByteArray scenario =
            QByteArray::number(records) + " records read out on each of two scanners: " + name;
        benchRow(scenario.constData(),
                 QStringLiteral("%1 s (%2 records)")
                     .arg(out->seconds, 0, 'f', 2)
                     .arg(out->result->recordsRead),
                 QStringLiteral("%1 s line + pauses").arg(floorSeconds, 0, 'f', 2),
                 out->seconds / floorSeconds, "<= 1.10x");
        read += out->result->recordsRead;
    }
    return read == 2 * records ? 0 : 1;
}
