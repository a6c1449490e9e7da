// The animal register at size: a 100 000-animal register file imported in
// the background into SQLite (and how long the window's loop stalls
// meanwhile), the lookup that gives each live scan its animal at 100 000
// animals on SQLite and PostgreSQL, and the missing list of a 10 000-animal
// group, from the history and from a check in memory.
//   bench_register [animals=100000] [group=10000]
// PostgreSQL: PELLORIN_TEST_DATABASE_URL, or a throw-away server started
// with tools/pg-cluster.sh for the run.
#include "animalregister.h"
#include "benchpostgres.h"
#include "benchtable.h"
#include "groupcheck.h"
#include "historystore.h"
#include "registerimport.h"
#include "registerlookup.h"
#include "stallmeter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

[[noreturn]] void die(const QString &what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::exit(1);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(v.size() * p))];
}

HistoryLocation sqliteAt(const QString &path)
{
    HistoryLocation location;
    location.sqlitePath = path;
    return location;
}

// Animal n's national number: spread over the range, as real herds are.
quint64 national(int n)
{
    return 100000000ull + quint64(n) * 7919;
}

// A register as a spreadsheet in a European locale saves it: semicolons,
// CR LF, IDs with a blank after the country code.
QByteArray registerCsv(int animals, int groupSize)
{
    QByteArray out = "EID;Visual;Mob;Notes;Alert\r\n";
    out.reserve(animals * 64);
    for (int n = 0; n < animals; ++n) {
        out += "999 " + QByteArray::number(national(n)).rightJustified(12, '0') + ";Cow " +
               QByteArray::number(n) + ";Mob " + QByteArray::number(n / groupSize) +
               ";bought 2025;" + (n % 50 == 0 ? "treat: footrot" : "") + "\r\n";
    }
    return out;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        die(QStringLiteral("cannot write %1").arg(path));
}

struct ImportTimes {
    double seconds = 0; // inspect asked to finished
    double cpu = 0;     // CPU time of the process meanwhile, s
    qint64 stall = 0;   // longest gap of the event loop, ms
    qint64 added = 0;
};

// The import as the window runs it: inspect, then start with the proposed
// columns, while the event loop is watched for stalls.
ImportTimes importInBackground(const HistoryLocation &location, const QString &path)
{
    RegisterImport import(location);
    QEventLoop loop;
    ImportTimes t;
    QObject::connect(&import, &RegisterImport::inspected, &loop, [&](const RegisterFile &file) {
        if (!file.isUsable())
            die(file.error);
        import.start(file.proposed, QStringLiteral("Bench"));
    });
    QObject::connect(&import, &RegisterImport::finished, &loop,
                     [&](const RegisterImportResult &result) {
                         if (!result.error.isEmpty())
                             die(result.error);
                         t.added = result.added;
                         loop.quit();
                     });
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    StallMeter meter;
    QElapsedTimer timer;
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    timer.start();
    import.inspect(path);
    loop.exec();
    t.seconds = timer.nsecsElapsed() / 1e9;
    t.cpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    t.stall = meter.longest;
    return t;
}

// Imports the register at location at once (no background).
void fill(const HistoryLocation &location, const QByteArray &csv)
{
    HistoryStore store(location);
    if (store.open() != HistoryStore::Status::Open)
        die(store.errorString());
    const RegisterFile file = RegisterFile::parse(csv);
    const RegisterImportResult result = AnimalRegister(store).import(
        file.rows(file.proposed).rows, file.proposed.columns.keys(), QStringLiteral("Bench"));
    if (!result.error.isEmpty())
        die(result.error);
}

// A live FDX-B scan of animal n.
ScanRecord scanOf(int n)
{
    const QString record =
        QStringLiteral("0124031514300503E7%1").arg(national(n), 10, 16, QLatin1Char('0')).toUpper();
    return ScanRecord::fromTagRecord(record, QStringLiteral("C"), QStringLiteral("Dec"),
                                     ScanRecord::Source::Live, QDateTime::currentDateTime(),
                                     QStringLiteral("Gate"), QString());
}

// Milliseconds from asking a scan's animal to the answer on this thread, one
// scan at a time (as they come at a race), over scans of known and unknown
// animals.
std::vector<double> lookupTimes(const HistoryLocation &location, int animals, int scans)
{
    RegisterLookup lookup(location);
    QEventLoop loop;
    ScanRecord answer;
    bool answered = false;
    QObject::connect(&lookup, &RegisterLookup::found, &loop, [&](const ScanRecord &scan, bool ok) {
        if (!ok)
            die(QStringLiteral("lookup failed"));
        answer = scan;
        answered = true;
        loop.quit();
    });
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = -20; i < scans; ++i) { // the first ones open the connection
        // Known animals and a tenth unknown ones, in no order.
        const int n = int((quint64(qAbs(i)) * 2654435761u) % quint64(animals + animals / 10));
        answered = false;
        timer.start();
        lookup.lookup(scanOf(n));
        if (!answered)
            loop.exec();
        if (i >= 0)
            times.push_back(timer.nsecsElapsed() / 1e6);
        if ((n < animals) == answer.animal.isNull())
            die(QStringLiteral("animal %1: the wrong answer").arg(n));
    }
    return times;
}

void lookupRow(const char *engine, const HistoryLocation &large, const HistoryLocation &small,
               int animals)
{
    const std::vector<double> at = lookupTimes(large, animals, 500);
    const std::vector<double> floor = lookupTimes(small, 100, 500);
    const QByteArray name = QByteArray("register: lookup per live scan at ") +
                            QByteArray::number(animals) + " animals (" + engine + ")";
    benchRow(name.constData(),
             QStringLiteral("%1 ms median, %2 ms 99th percentile")
                 .arg(median(at), 0, 'f', 3)
                 .arg(percentile(at, 0.99), 0, 'f', 3),
             QStringLiteral("%1 ms at 100 animals").arg(median(floor), 0, 'f', 3),
             median(at) / median(floor), "<= 1 ms");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietHandler);
    const int animals = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int groupSize = argc > 2 ? QByteArray(argv[2]).toInt() : 10000;
    QTemporaryDir temp;

    // The import, against reading the file alone as the floor.
    const QByteArray csv = registerCsv(animals, groupSize);
    const QString largeFile = temp.filePath(QStringLiteral("large.csv"));
    writeFile(largeFile, csv);
    QElapsedTimer parse;
    parse.start();
    const RegisterFile parsed = RegisterFile::read(largeFile);
    const int readable = parsed.rows(parsed.proposed).rows.size();
    const double parseSeconds = parse.nsecsElapsed() / 1e9;
    if (readable != animals)
        die(QStringLiteral("%1 of %2 rows readable").arg(readable).arg(animals));
    const HistoryLocation imported = sqliteAt(temp.filePath(QStringLiteral("import.sqlite")));
    const ImportTimes large = importInBackground(imported, largeFile);
    if (large.added != animals)
        die(QStringLiteral("%1 of %2 animals imported").arg(large.added).arg(animals));
    const QByteArray importName = "register: import " + QByteArray::number(animals) +
                                  " animals from CSV in the background (SQLite)";
    benchRow(importName.constData(),
             QStringLiteral("%1 s (%2 s CPU); loop stalled at most %3 ms")
                 .arg(large.seconds, 0, 'f', 2)
                 .arg(large.cpu, 0, 'f', 2)
                 .arg(large.stall),
             QStringLiteral("%1 s parse only").arg(parseSeconds, 0, 'f', 2),
             large.seconds / parseSeconds, "<= 3 s, stall <= 16 ms");

    // The lookup per scan, on the imported register and on a small one.
    const HistoryLocation tiny = sqliteAt(temp.filePath(QStringLiteral("tiny.sqlite")));
    fill(tiny, registerCsv(100, 100));
    lookupRow("SQLite", imported, tiny, animals);

    // Who is missing: half of a group scanned, the rest listed.
    {
        HistoryStore store(imported);
        if (store.open() != HistoryStore::Status::Open)
            die(store.errorString());
        QVector<ScanRecord> scans;
        for (int n = 0; n < groupSize; n += 2)
            scans << scanOf(n);
        if (!store.record(scans))
            die(store.errorString());
        AnimalRegister animalsOf(store);
        auto missingMs = [&](const QString &group, int expected) {
            std::vector<double> times;
            for (int round = 0; round < 5; ++round) {
                QVector<AnimalEntry> missing;
                QElapsedTimer timer;
                timer.start();
                if (!animalsOf.missing(group, 0, &missing))
                    die(animalsOf.errorString());
                times.push_back(timer.nsecsElapsed() / 1e6);
                if (missing.size() != expected)
                    die(QStringLiteral("%1 missing, not %2").arg(missing.size()).arg(expected));
            }
            return median(times);
        };
        const double groupMs = missingMs(QStringLiteral("Mob 0"), groupSize / 2);
        const double lastMs = missingMs(QStringLiteral("Mob %1").arg(animals / groupSize - 1),
                                        groupSize); // nobody of it scanned
        const QByteArray name = "register: missing list of a " + QByteArray::number(groupSize) +
                                "-animal group from the history (SQLite)";
        benchRow(name.constData(), QStringLiteral("%1 ms (median of 5)").arg(groupMs, 0, 'f', 1),
                 QStringLiteral("%1 ms with none scanned").arg(lastMs, 0, 'f', 1), groupMs / lastMs,
                 "<= 100 ms");

        // The window's live check: the group ticked off scan by scan, then its list.
        QVector<AnimalEntry> members;
        RegisterFilter filter;
        filter.group = QStringLiteral("Mob 0");
        if (!animalsOf.entries(filter, &members))
            die(animalsOf.errorString());
        GroupCheck check;
        check.start(members);
        for (const ScanRecord &scan : qAsConst(scans))
            check.tick(scan.idDec);
        std::vector<double> times;
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer timer;
            timer.start();
            const QVector<AnimalEntry> missing = check.missing();
            times.push_back(timer.nsecsElapsed() / 1e6);
            if (missing.size() != groupSize / 2)
                die(QStringLiteral("the check has %1 missing").arg(missing.size()));
        }
        const QByteArray live = "register: missing list of a " + QByteArray::number(groupSize) +
                                "-animal group checked live";
        benchRow(live.constData(),
                 QStringLiteral("%1 ms (median of 5)").arg(median(times), 0, 'f', 2),
                 QStringLiteral("%1 of %2 present").arg(check.present()).arg(check.expected()),
                 median(times) / 100, "<= 100 ms");
    }

    const BenchPostgres server;
    if (!server.url().isEmpty()) {
        // Each run gets databases of its own on the server.
        const HistoryLocation admin = HistoryLocation::parse(server.url());
        const QString suffix = QString::number(QCoreApplication::applicationPid());
        const QStringList names = {QStringLiteral("bench_register_large_") + suffix,
                                   QStringLiteral("bench_register_small_") + suffix};
        QSqlDatabase db = HistoryStore::connection(admin, QStringLiteral("bench-admin"));
        if (!db.open())
            die(db.lastError().text());
        auto adminExec = [&](const QString &statement) {
            QSqlQuery q(db);
            if (!q.exec(statement))
                die(q.lastError().text());
        };
        for (const QString &name : names)
            adminExec(QStringLiteral("CREATE DATABASE %1").arg(name));
        HistoryLocation large = admin, small = admin;
        large.database = names.at(0);
        small.database = names.at(1);
        large.outboxPath = temp.filePath(QStringLiteral("outbox-large.sqlite"));
        small.outboxPath = temp.filePath(QStringLiteral("outbox-small.sqlite"));
        fill(large, csv);
        fill(small, registerCsv(100, 100));
        lookupRow("PostgreSQL", large, small, animals);
        for (const QString &name : names)
            adminExec(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(name));
    }
    return 0;
}
