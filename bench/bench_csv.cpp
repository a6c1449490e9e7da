// CSV import, export and clearing of a 100 000-row table: time, rows per
// second, the longest stall of the window, and memory above an empty window.
//   bench_csv [rows]
#include "benchtable.h"
#include "csvformat.h"
#include "csvimportjob.h"
#include "mainwindow.h"
#include "stallmeter.h"
#include "ui_mainwindow.h"

#include "scansession.h"
#include "tagtablemodel.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <cstdio>

namespace
{

// Resident and peak resident size in bytes (Linux).
qint64 statusValue(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// The shortest of three runs of work, in seconds; -1 when a run fails.
template <typename Work> double bestOfThree(Work work)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        if (!work())
            return -1;
        best = qMin(best, t.nsecsElapsed() / 1e9);
    }
    return best;
}

// Starts work on a turn of the event loop and runs the loop until finished
// comes from sender (and a moment longer, for the repaint): the seconds to
// finished and the longest stall of the loop meanwhile.
struct LoopRun {
    double seconds = -1;
    qint64 longestStall = 0; // ms
};
template <typename Sender, typename Signal, typename Work>
LoopRun runInLoop(Sender *sender, Signal finished, Work work)
{
    LoopRun run;
    StallMeter meter;
    QEventLoop loop;
    QElapsedTimer t;
    QObject::connect(sender, finished, &loop, [&] {
        run.seconds = t.nsecsElapsed() / 1e9;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
    });
    QTimer::singleShot(20, &loop, [&] {
        t.start();
        work();
    });
    // Only a hang gets here.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    run.longestStall = meter.longest;
    return run;
}

void resetPeak()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

QVector<TagRowData> makeRows(int count)
{
    QVector<TagRowData> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        TagRowData r;
        r.Index = QString::number(i + 1);
        r.Date = QStringLiteral("2024-03-15");
        r.Time = QStringLiteral("%1:%2:%3")
                     .arg(i / 3600 % 24, 2, 10, QLatin1Char('0'))
                     .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                     .arg(i % 60, 2, 10, QLatin1Char('0'));
        if (i % 4 == 3) {
            r.Type = QStringLiteral("FDX-A");
            r.ID = QStringLiteral("%1").arg(i, 10, 16, QLatin1Char('0'));
            r.Temperature = QStringLiteral("NULL");
        } else {
            r.Type = QStringLiteral("FDX-B");
            r.ID = QStringLiteral("900 %1").arg(i, 12, 10, QLatin1Char('0'));
            r.Temperature = i % 2 ? QStringLiteral("NULL")
                                  : QStringLiteral("%1.%2 \u00B0C").arg(23 + i % 28).arg(i % 10);
        }
        rows.append(r);
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("in.csv"));
    const QString target = dir.filePath(QStringLiteral("out.csv"));
    {
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly) || f.write(csvformat::encodeRows(makeRows(count))) < 0) {
            std::fprintf(stderr, "bench_csv: cannot write %s\n", qPrintable(source));
            return 1;
        }
    }

    // Reading alone, without a table.
    double parseSeconds = 1e9;
    for (int run = 0; run < 3; ++run) {
        QFile f(source);
        f.open(QIODevice::ReadOnly);
        QElapsedTimer t;
        t.start();
        const csvformat::ReadResult r = csvformat::read(f);
        parseSeconds = qMin(parseSeconds, t.nsecsElapsed() / 1e9);
        if (r.rows.size() != count) {
            std::fprintf(stderr, "bench_csv: read %d rows, expected %d\n", int(r.rows.size()),
                         count);
            return 1;
        }
    }

    MainWindow window;
    TagTableModel *table = window.session().liveScans();
    app.processEvents();
    resetPeak();
    const qint64 baseline = statusValue("VmRSS:");

    // Import through the window, as Open does after the file dialog.
    StallMeter importStall;
    QElapsedTimer t;
    t.start();
    if (!window.importCsvFile(source)) {
        std::fprintf(stderr, "bench_csv: import did not start\n");
        return 1;
    }
    QEventLoop loop;
    QObject::connect(window.runningCsvImport(), &CsvImportJob::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    loop.exec();
    const double importSeconds = t.nsecsElapsed() / 1e9;
    const qint64 importLongest = importStall.longest;
    if (table->rowCount() != count) {
        std::fprintf(stderr, "bench_csv: table has %d rows, expected %d\n", table->rowCount(),
                     count);
        return 1;
    }
    app.processEvents();
    malloc_trim(0);
    const qint64 peak = statusValue("VmHWM:") - baseline;
    const qint64 held = statusValue("VmRSS:") - baseline;

    const QByteArray rowsText = QByteArray::number(count) + "-row";
    const QByteArray importName = "CSV import, " + rowsText + " file";
    benchRow(importName.constData(),
             QStringLiteral("%1 s, %2 rows/s")
                 .arg(importSeconds, 0, 'f', 3)
                 .arg(count / importSeconds, 0, 'f', 0),
             QStringLiteral("%1 s parse only").arg(parseSeconds, 0, 'f', 3),
             importSeconds / parseSeconds, "<= 0.8 s");
    benchRow("CSV import: longest window stall", QStringLiteral("%1 ms").arg(importLongest),
             QStringLiteral("5 ms tick"), importLongest / 5.0, "<= 16 ms");
    benchRow("CSV import: peak memory above an empty window",
             QStringLiteral("%1 MiB").arg(peak / 1048576.0, 0, 'f', 1),
             QStringLiteral("%1 MiB table").arg(held / 1048576.0, 0, 'f', 1),
             held > 0 ? double(peak) / held : 0.0, "<= 30 MiB");

    // Export of the same table as the Export buttons do it: a snapshot
    // written on a worker thread while the window goes on.
    double exportSeconds = 1e9;
    qint64 exportLongest = 0;
    for (int run = 0; run < 3; ++run) {
        const LoopRun r = runInLoop(&window, &MainWindow::csvExportFinished,
                                    [&] { window.startCsvExport(table, target); });
        if (r.seconds < 0) {
            std::fprintf(stderr, "bench_csv: export did not finish\n");
            return 1;
        }
        exportSeconds = qMin(exportSeconds, r.seconds);
        exportLongest = qMax(exportLongest, r.longestStall);
    }
    // Floor: encoding the same rows without a table or a file.
    const QVector<TagRowData> plain = makeRows(count);
    const double encodeSeconds =
        bestOfThree([&] { return !csvformat::encodeRows(plain).isEmpty(); });
    const QByteArray exportName = "CSV export, " + rowsText + " table";
    benchRow(exportName.constData(),
             QStringLiteral("%1 s, %2 rows/s")
                 .arg(exportSeconds, 0, 'f', 3)
                 .arg(count / exportSeconds, 0, 'f', 0),
             QStringLiteral("%1 s encode only").arg(encodeSeconds, 0, 'f', 3),
             exportSeconds / encodeSeconds, "<= 1 s");
    benchRow("CSV export: longest window stall", QStringLiteral("%1 ms").arg(exportLongest),
             QStringLiteral("5 ms tick"), exportLongest / 5.0, "<= 16 ms");
    if (table->unsavedCount() != 0) {
        std::fprintf(stderr, "bench_csv: %d rows unsaved after the export\n",
                     table->unsavedCount());
        return 1;
    }

    QFile in(source), out(target);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::ReadOnly);
    const bool same = in.readAll() == out.readAll();
    std::printf("export reproduces the imported file: %s\n", same ? "yes" : "NO");

    // Clear Display of the full table.
    const LoopRun cleared = runInLoop(table, &QAbstractItemModel::modelReset,
                                      [&] { window.form()->pushButton_ScanData->click(); });
    if (cleared.seconds < 0 || table->rowCount() != 0) {
        std::fprintf(stderr, "bench_csv: the table was not cleared\n");
        return 1;
    }
    const QByteArray clearName = "Clear Display, " + rowsText + " table: longest window stall";
    benchRow(clearName.constData(), QStringLiteral("%1 ms").arg(cleared.longestStall),
             QStringLiteral("5 ms tick"), cleared.longestStall / 5.0, "<= 16 ms");
    return same ? 0 : 1;
}
