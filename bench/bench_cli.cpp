// pellorin-cli read of the virtual scanner's memory at real 115200-baud
// pacing: the built program, run as a script would run it. Prints the time
// against the line's floor and the program's CPU use.
//   bench_cli [records=4000]
#include "benchtable.h"
#include "pacedscanner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? atoi(argv[1]) : 4000;

    vscan::VirtualScanner scanner;
    if (!startPacedScanner(scanner, records))
        return 1;

    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("records.csv"));
    // The floor: the line and the pause after each record, as for the window.
    const double floorSeconds = readoutFloorSeconds(records);

    const double cpu0 = cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer wall;
    wall.start();
    QProcess cli;
    cli.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // It records what it reads, as a script's read does: into a history and
    // data folder of its own, never the user's.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PELLORIN_DATABASE_URL"),
               QStringLiteral("sqlite://") + dir.filePath(QStringLiteral("history.sqlite")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(PELLORIN_CLI_PATH),
              {QStringLiteral("read"), QStringLiteral("--quiet"), QStringLiteral("--port"),
               QString::fromStdString(scanner.portPath()), QStringLiteral("--output"), output});
    if (!cli.waitForFinished(int(floorSeconds * 1000) * 3 + 60000)) {
        std::fprintf(stderr, "pellorin-cli did not finish\n");
        return 1;
    }
    const double seconds = wall.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds(RUSAGE_CHILDREN) - cpu0;

    QFile file(output);
    int rows = 0;
    if (file.open(QIODevice::ReadOnly))
        rows = file.readAll().count('\n');
    const QByteArray name = "pellorin-cli read, " + QByteArray::number(records) + " records, paced";
    benchRow(name.constData(), QStringLiteral("%1 s (%2 rows)").arg(seconds, 0, 'f', 2).arg(rows),
             QStringLiteral("%1 s line + pauses").arg(floorSeconds, 0, 'f', 2),
             seconds / floorSeconds, "<= 1.10x");
    benchRow("pellorin-cli read CPU (process)",
             QStringLiteral("%1%").arg(100 * cpu / seconds, 0, 'f', 1), QStringLiteral("one core"),
             cpu / seconds, "<= 0.05");
    return cli.exitCode() == 0 && rows == records ? 0 : 1;
}
