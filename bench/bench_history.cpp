// The scan history at size: builds a 1 000 000-scan SQLite history, then
// times the window's first rows on opening and after an ID search, the
// database size per scan, and a 500-scan burst at line rate through the
// background writer into SQLite and into PostgreSQL.
//   bench_history [scans=1000000] [animals=20000]
// PostgreSQL: PELLORIN_TEST_DATABASE_URL, or a throw-away server started
// with tools/pg-cluster.sh for the run.
#include "benchpostgres.h"
#include "benchtable.h"
#include "historymodel.h"
#include "historysamples.h"
#include "historywindow.h"
#include "historywriter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace
{

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Line time of one live scan package at 115200 baud (as the link benchmarks count it).
constexpr double ScanLineMs = 3.3;

HistoryLocation sqliteAt(const QString &path)
{
    HistoryLocation location;
    location.sqlitePath = path;
    return location;
}

// Seconds to build a history of scans, in transactions of 10 000.
double build(const HistoryLocation &location, qint64 scans, qint64 animals)
{
    HistoryStore store(location);
    if (store.open() != HistoryStore::Status::Open) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(location.displayName()),
                     qPrintable(store.errorString()));
        std::exit(1);
    }
    QElapsedTimer timer;
    timer.start();
    const qint64 base = QDateTime(QDate(2024, 1, 1), QTime(6, 0)).toMSecsSinceEpoch();
    for (qint64 n = 0; n < scans; n += 10000) {
        QVector<ScanRecord> batch;
        for (qint64 i = n; i < qMin(scans, n + 10000); ++i)
            batch << historysamples::scan(i, animals, base + i * 30); // a read every 30 s
        if (!store.record(batch)) {
            std::fprintf(stderr, "build failed: %s\n", qPrintable(store.errorString()));
            std::exit(1);
        }
    }
    const double seconds = timer.elapsed() / 1000.0;
    QSqlQuery(store.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return seconds;
}

// Milliseconds from nothing to the first page shown: a new window (its own
// connection) on the history, then a search typed into it.
struct WindowTimes {
    double open = 0;
    double search = 0;
};

WindowTimes windowTimes(const HistoryLocation &location, const QString &fragment)
{
    QElapsedTimer timer;
    timer.start();
    HistoryWindow window(location);
    // The rows come from the window's query thread: wait for the first page.
    const auto firstPage = [&window] {
        QEventLoop loop;
        QObject::connect(window.model(), &HistoryModel::pageLoaded, &loop, &QEventLoop::quit);
        QObject::connect(window.model(), &HistoryModel::queryFailed, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    };
    window.show();
    firstPage();
    WindowTimes t;
    if (window.model()->rowCount() == 0)
        std::fprintf(stderr, "no rows on opening\n");
    t.open = timer.nsecsElapsed() / 1e6;
    QLineEdit *search = window.findChild<QLineEdit *>(QStringLiteral("lineEdit_Search"));
    timer.restart();
    search->setText(fragment);
    {
        // Return in the search line, as the operator presses it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(search, &press);
    }
    firstPage();
    if (window.model()->rowCount() == 0)
        std::fprintf(stderr, "no rows for %s\n", qPrintable(fragment));
    t.search = timer.nsecsElapsed() / 1e6;
    return t;
}

struct BurstResult {
    qint64 committed = 0;
    double total = 0;   // first scan fed to last committed, s
    double settle = 0;  // last scan fed to last committed, ms
    double longest = 0; // longest time a scan waited to be committed, ms
};

// 500 scans fed at line rate through the writer, as the window will.
BurstResult burst(const HistoryLocation &location, int scans)
{
    HistoryWriter writer(location);
    QEventLoop loop;
    BurstResult result;
    QElapsedTimer clock;
    std::vector<double> fedAt(scans, 0);
    double lastFed = 0;
    QObject::connect(&writer, &HistoryWriter::opened, &loop, &QEventLoop::quit);
    QObject::connect(
        &writer, &HistoryWriter::committed, &loop, [&](const QVector<ScanRecord> &batch) {
            const double now = clock.nsecsElapsed() / 1e6;
            for (const ScanRecord &r : batch)
                result.longest = std::max(result.longest,
                                          now - fedAt[historysamples::sequenceOf(r) - 1000000000]);
            result.committed += batch.size();
            if (result.committed == scans) {
                result.total = now / 1000;
                result.settle = now - lastFed;
                loop.quit();
            }
        });
    writer.start();
    loop.exec(); // opened
    const qint64 base = QDateTime::currentMSecsSinceEpoch();
    int next = 0;
    QTimer feed;
    feed.setTimerType(Qt::PreciseTimer);
    feed.setInterval(1);
    clock.start();
    // Scans leave the scanner one line time apart; the timer only wakes the loop.
    QObject::connect(&feed, &QTimer::timeout, &loop, [&] {
        const double now = clock.nsecsElapsed() / 1e6;
        while (next < scans && next * ScanLineMs <= now) {
            ScanRecord r = historysamples::scan(1000000000 + next, 1000, base + next * 3);
            fedAt[next] = clock.nsecsElapsed() / 1e6;
            writer.record(r);
            lastFed = fedAt[next];
            ++next;
        }
        if (next == scans)
            feed.stop();
    });
    feed.start();
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    writer.close();
    return result;
}

void burstRows(const char *engine, const BurstResult &b, int scans)
{
    const double line = scans * ScanLineMs / 1000;
    const QByteArray name =
        QByteArray("history: ") + QByteArray::number(scans) + " scans at line rate into " + engine;
    benchRow(name.constData(),
             QStringLiteral("%1 of %2 committed in %3 s")
                 .arg(b.committed)
                 .arg(scans)
                 .arg(b.total, 0, 'f', 2),
             QStringLiteral("%1 s line").arg(line, 0, 'f', 2), b.total / line,
             "all, keeps up (~1x)");
    const QByteArray lag =
        QByteArray("history: ") + engine + ": last scan to committed; longest wait";
    benchRow(lag.constData(),
             QStringLiteral("%1 ms; %2 ms").arg(b.settle, 0, 'f', 1).arg(b.longest, 0, 'f', 1),
             QStringLiteral("100 ms flush timer"), b.longest / 100, "<= batch delay");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quietHandler);
    const qint64 scans = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    const qint64 animals = argc > 2 ? QByteArray(argv[2]).toLongLong() : 20000;
    QTemporaryDir temp;

    // The size: one large history and a small one as the floor.
    const HistoryLocation large = sqliteAt(temp.filePath(QStringLiteral("large.sqlite")));
    const HistoryLocation small = sqliteAt(temp.filePath(QStringLiteral("small.sqlite")));
    const double seconds = build(large, scans, animals);
    build(small, 1000, qMin<qint64>(animals, 100));
    const double bytes = QFileInfo(large.sqlitePath).size();
    const QByteArray buildName = "history: build " + QByteArray::number(scans) + " scans (SQLite)";
    benchRow(
        buildName.constData(),
        QStringLiteral("%1 s, %2 scans/s").arg(seconds, 0, 'f', 1).arg(scans / seconds, 0, 'f', 0),
        QStringLiteral("%1 animals").arg(animals), 0, "reported");
    benchRow("history: database size per scan",
             QStringLiteral("%1 bytes").arg(bytes / scans, 0, 'f', 0),
             QStringLiteral("%1 MB file").arg(bytes / 1e6, 0, 'f', 1), 0, "reported");

    // One animal's full ID (about scans/animals reads) and a short fragment
    // that many IDs hold.
    const ScanRecord someone = historysamples::scan(12345, animals);
    const QString fullId = someone.idDec.left(3) + QLatin1Char(' ') + someone.idDec.mid(3);
    std::vector<double> openLarge, openSmall, searchLarge, searchSmall, shortLarge, digitLarge;
    windowTimes(large, fullId); // warm the file cache
    for (int round = 0; round < 5; ++round) {
        const WindowTimes l = windowTimes(large, fullId);
        const WindowTimes s = windowTimes(small, fullId.left(7));
        openLarge.push_back(l.open);
        searchLarge.push_back(l.search);
        openSmall.push_back(s.open);
        searchSmall.push_back(s.search);
        shortLarge.push_back(windowTimes(large, someone.idHex.right(4)).search);
        digitLarge.push_back(windowTimes(large, QStringLiteral("7")).search);
    }
    const QByteArray openName =
        "history window open to first rows, " + QByteArray::number(scans) + " scans";
    benchRow(openName.constData(),
             QStringLiteral("%1 ms (median of 5)").arg(median(openLarge), 0, 'f', 1),
             QStringLiteral("%1 ms at 1000 scans").arg(median(openSmall), 0, 'f', 1),
             median(openLarge) / median(openSmall), "<= 100 ms");
    benchRow("history search by whole ID to first rows",
             QStringLiteral("%1 ms (median of 5)").arg(median(searchLarge), 0, 'f', 1),
             QStringLiteral("%1 ms at 1000 scans").arg(median(searchSmall), 0, 'f', 1),
             median(searchLarge) / median(searchSmall), "<= 100 ms");
    benchRow("history search by 4 hex digits to first rows",
             QStringLiteral("%1 ms (median of 5)").arg(median(shortLarge), 0, 'f', 1),
             QStringLiteral("%1 ms at 1000 scans").arg(median(searchSmall), 0, 'f', 1),
             median(shortLarge) / median(searchSmall), "<= 100 ms");
    benchRow("history search by one digit (most IDs) to first rows",
             QStringLiteral("%1 ms (median of 5)").arg(median(digitLarge), 0, 'f', 1),
             QStringLiteral("%1 ms at 1000 scans").arg(median(searchSmall), 0, 'f', 1),
             median(digitLarge) / median(searchSmall), "<= 100 ms");

    // The burst into SQLite, then into PostgreSQL.
    burstRows("SQLite", burst(sqliteAt(temp.filePath(QStringLiteral("burst.sqlite"))), 500), 500);
    const BenchPostgres server;
    const QString url = server.url();
    if (!url.isEmpty()) {
        HistoryLocation pg = HistoryLocation::parse(url);
        pg.outboxPath = temp.filePath(QStringLiteral("outbox.sqlite"));
        burstRows("PostgreSQL", burst(pg, 500), 500);
    }
    return 0;
}
