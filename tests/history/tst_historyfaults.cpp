// The history under faults: files it must not touch, a server that goes
// away mid-burst, a writer killed mid-burst, the log a killed run left.
#include "historysamples.h"
#include "historyschema.h"
#include "historystore.h"
#include "historytestdb.h"
#include "historywriter.h"
#include "scanlog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Stored rows, by sample number; fails on a row that is not exactly its sample.
bool storedSamples(HistoryStore &store, QSet<qint64> *stored, QString *problem)
{
    return store.forEach(HistoryFilter(), [&](const ScanRecord &r) {
        const qint64 n = historysamples::sequenceOf(r);
        if (n < 0 || !(r == historysamples::scan(n)) || stored->contains(n)) {
            *problem = QStringLiteral("row %1 (%2) is not whole or is there twice")
                           .arg(r.rowId)
                           .arg(r.uid);
            return false;
        }
        stored->insert(n);
        return true;
    }) && problem->isEmpty();
}

// A PostgreSQL server of the test's own (tools/pg-cluster.sh), which the
// test may stop and start; removed at the end.
struct PrivateServer {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/pellorin-pgtest-XXXXXX")};
    QString url;
    QString error;
    bool started = false;

    bool run(const QString &command, QString *out = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral("bash"),
                {QStringLiteral(PELLORIN_SOURCE_DIR "/tools/pg-cluster.sh"), command, dir.path()});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            error = QString::fromLocal8Bit(p.readAllStandardError());
            return false;
        }
        if (out)
            *out = QString::fromLocal8Bit(p.readAllStandardOutput());
        return true;
    }
    bool start()
    {
        QString line;
        started = run(QStringLiteral("start"), &line);
        const int eq = line.indexOf(QLatin1Char('='));
        url = line.mid(eq + 1).trimmed().remove(QLatin1Char('\''));
        return started && eq > 0;
    }
    ~PrivateServer()
    {
        if (started)
            run(QStringLiteral("stop"));
    }
};

} // namespace

class TestHistoryFaults : public QObject
{
    Q_OBJECT

private:
    HistoryTestDatabases dbs;

    // A history of 50 scans on SQLite, closed again.
    HistoryLocation sqliteHistory()
    {
        const HistoryLocation location = dbs.make(QStringLiteral("sqlite"));
        HistoryStore store(location);
        if (store.open() != HistoryStore::Status::Open)
            return location;
        QVector<ScanRecord> scans;
        for (int n = 0; n < 50; ++n)
            scans << historysamples::scan(n);
        store.record(scans);
        return location;
    }

private slots:
    // A file that is no history, or a damaged one, is left exactly as it is:
    // the store says so, the writer reports it once and records nothing, and
    // only the operator's choice moves it aside for a new history.
    void damagedFileIsKept_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a database") << "text";
        QTest::newRow("first page overwritten") << "page";
        QTest::newRow("another program's database") << "foreign";
        QTest::newRow("cut short") << "truncated";
    }
    void damagedFileIsKept()
    {
        QFETCH(QString, damage);
        HistoryLocation location = dbs.make(QStringLiteral("sqlite"));
        if (damage == QLatin1String("text")) {
            QFile file(location.sqlitePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("1,FDX-B,2024-03-15,14:30:05,\"999 000000123456\",NULL,\n");
        } else if (damage == QLatin1String("foreign")) {
            {
                QSqlDatabase db =
                    HistoryTestDatabases::connect(location, QStringLiteral("foreign"));
                QSqlQuery(db).exec(QStringLiteral("CREATE TABLE recipes (name TEXT)"));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
        } else {
            location = sqliteHistory();
            QFile file(location.sqlitePath);
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (damage == QLatin1String("page")) {
                file.seek(100); // just after the header: the table of tables
                file.write(QByteArray(3000, '\x5a'));
            } else {
                file.resize(4096 + 100);
            }
        }
        const QByteArray before = fileHash(location.sqlitePath);

        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Damaged);
        QVERIFY(!store.errorString().isEmpty());
        QVector<ScanRecord> refused = {historysamples::scan(1)};
        QVERIFY(!store.record(refused));

        HistoryWriter writer(location);
        QSignalSpy opened(&writer, &HistoryWriter::opened);
        QSignalSpy committed(&writer, &HistoryWriter::committed);
        writer.start();
        QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), 10000); // emitted on the writer thread
        QCOMPARE(opened.at(0).at(0).value<HistoryStore::Status>(), HistoryStore::Status::Damaged);
        for (int n = 0; n < 100; ++n)
            writer.record(historysamples::scan(n));
        writer.close();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(committed.size(), 0);
        QCOMPARE(fileHash(location.sqlitePath), before);
        QVERIFY(!QFile::exists(location.sqlitePath + QStringLiteral("-wal")));

        QString error;
        const QString aside =
            HistoryStore::setAside(location.sqlitePath, QStringLiteral("damaged"), &error);
        QVERIFY2(!aside.isEmpty(), qPrintable(error));
        QCOMPARE(fileHash(aside), before);
        HistoryStore fresh(location);
        QCOMPARE(fresh.open(), HistoryStore::Status::Open);
        QVector<ScanRecord> one = {historysamples::scan(7)};
        QVERIFY(fresh.record(one));
    }

    void newerVersionIsKept_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::newRow("sqlite") << "sqlite";
        QTest::newRow("postgresql") << "postgresql";
    }
    void newerVersionIsKept()
    {
        QFETCH(QString, engine);
        const HistoryLocation location = dbs.make(engine);
        HISTORY_REQUIRE(location);
        {
            HistoryStore store(location);
            QCOMPARE(store.open(), HistoryStore::Status::Open);
            QVector<ScanRecord> scans = {historysamples::scan(1)};
            QVERIFY(store.record(scans));
            QSqlQuery q(store.database());
            QVERIFY(q.exec(QStringLiteral(
                "UPDATE history_meta SET value = '99' WHERE name = 'schema_version'")));
            // A later version's table, which this one must not touch.
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE herds (name TEXT)")));
        }
        const QByteArray before =
            engine == QLatin1String("sqlite") ? fileHash(location.sqlitePath) : QByteArray();
        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::TooNew);
        QVERIFY(store.errorString().contains(QLatin1String("newer")));
        if (engine == QLatin1String("sqlite")) {
            QCOMPARE(fileHash(location.sqlitePath), before);
        } else {
            QSqlDatabase db = HistoryTestDatabases::connect(location, QStringLiteral("check"));
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT value FROM history_meta")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("99"));
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM scans")) && q.next());
            QCOMPARE(q.value(0).toInt(), 1);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }

    // The server goes away in the middle of a burst and comes back: every
    // scan reaches it exactly once, the ones in between by way of the outbox.
    // Either the database stops taking connections (its sessions are ended),
    // or a server of the test's own is stopped at once, as in a crash, and
    // started again.
    void serverGoneMidBurst_data()
    {
        QTest::addColumn<bool>("stopServer");
        QTest::newRow("database closed") << false;
        QTest::newRow("server stopped and started") << true;
    }
    void serverGoneMidBurst()
    {
        QFETCH(bool, stopServer);
        HistoryLocation location = dbs.make(QStringLiteral("postgresql"));
        HISTORY_REQUIRE(location);
        PrivateServer server;
        if (stopServer) {
            QVERIFY2(server.start(), qPrintable(server.error));
            const QString outbox = location.outboxPath;
            location = HistoryLocation::parse(server.url);
            location.outboxPath = outbox;
        }
        auto reachable = [&](bool on) {
            if (stopServer)
                return server.run(on ? QStringLiteral("up") : QStringLiteral("down"));
            return dbs.setReachable(location, on);
        };
        HistoryWriter::Options options;
        options.batchSize = 16;
        options.flushMs = 20;
        options.retryMs = 100;
        HistoryWriter writer(location, options);
        QSignalSpy opened(&writer, &HistoryWriter::opened);
        qint64 committed = 0, parked = 0;
        connect(&writer, &HistoryWriter::committed, this,
                [&](const QVector<ScanRecord> &scans) { committed += scans.size(); });
        connect(&writer, &HistoryWriter::parked, this,
                [&](int count, const QString &) { parked += count; });
        writer.start();
        QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), 10000); // emitted on the writer thread
        QCOMPARE(opened.at(0).at(0).value<HistoryStore::Status>(), HistoryStore::Status::Open);

        const int total = 300;
        int fed = 0;
        auto feed = [&](int upTo) {
            while (fed < upTo) {
                writer.record(historysamples::scan(fed++));
                if (fed % 8 == 0)
                    QTest::qWait(5);
            }
        };
        feed(100);
        QTRY_VERIFY_WITH_TIMEOUT(committed >= 50, 30000);
        QVERIFY(reachable(false));
        feed(200);
        QTRY_VERIFY_WITH_TIMEOUT(parked > 0, 30000);
        QVERIFY(QFile::exists(location.outboxPath));
        QVERIFY(reachable(true));
        feed(total);
        QTRY_COMPARE_WITH_TIMEOUT(committed, qint64(total), 60000);
        writer.close();

        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        QSet<qint64> stored;
        QString problem;
        QVERIFY2(storedSamples(store, &stored, &problem), qPrintable(problem));
        QCOMPARE(stored.size(), total);
        HistoryLocation outboxLocation;
        outboxLocation.sqlitePath = location.outboxPath;
        HistoryStore outbox(outboxLocation);
        QCOMPARE(outbox.open(), HistoryStore::Status::Open);
        HistoryCounts waiting;
        QVERIFY(outbox.count(HistoryFilter(), &waiting));
        QCOMPARE(waiting.scans, 0);
    }

    // The last batch of a run meets a history it cannot write (here another
    // program holds the write lock past the wait): the scans are kept beside
    // the history and written by the next start, none lost, none twice.
    void lastBatchKeptWhenCloseFails()
    {
        const HistoryLocation location = sqliteHistory();
        HistoryWriter::Options options;
        options.flushMs = 0;
        {
            HistoryWriter writer(location, options);
            QSignalSpy opened(&writer, &HistoryWriter::opened);
            writer.start();
            QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), 10000);
            QCOMPARE(opened.at(0).at(0).value<HistoryStore::Status>(), HistoryStore::Status::Open);

            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock holder"));
            other.setDatabaseName(location.sqlitePath);
            QVERIFY(other.open());
            QSqlQuery lock(other);
            QVERIFY2(lock.exec(QStringLiteral("BEGIN IMMEDIATE")),
                     qPrintable(lock.lastError().text()));
            for (int n = 50; n < 80; ++n)
                writer.record(historysamples::scan(n));
            writer.close();
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            lock.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lock holder"));
        const QFileInfo history(location.sqlitePath);
        const QString unwritten =
            history.path() + QLatin1Char('/') + history.completeBaseName() + "-unwritten.sqlite";
        QVERIFY(QFile::exists(unwritten));

        HistoryWriter next(location, options);
        QSignalSpy opened(&next, &HistoryWriter::opened);
        next.start();
        QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), 10000);
        next.close();
        QVERIFY(!QFile::exists(unwritten));
        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        QSet<qint64> stored;
        QString problem;
        QVERIFY2(storedSamples(store, &stored, &problem), qPrintable(problem));
        QCOMPARE(stored.size(), 80);
    }

    // kill -9 of a process mid-burst: what is stored is whole, in order, and
    // at least everything it had reported committed.
    void killedMidBurst_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::newRow("sqlite") << "sqlite";
        QTest::newRow("postgresql") << "postgresql";
    }
    void killedMidBurst()
    {
        QFETCH(QString, engine);
        const HistoryLocation location = dbs.make(engine);
        HISTORY_REQUIRE(location);
        QProcess feeder;
        feeder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        qint64 reported = 0;
        QByteArray output;
        connect(&feeder, &QProcess::readyReadStandardOutput, this, [&] {
            output += feeder.readAllStandardOutput();
            int end;
            while ((end = output.indexOf('\n')) >= 0) {
                const QByteArray line = output.left(end);
                output.remove(0, end + 1);
                if (line.startsWith("committed "))
                    reported = line.mid(10).toLongLong();
            }
        });
        // 2000 scans at about line rate (3 ms apart), batches of 16.
        feeder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/historyfeeder"),
                     {HistoryTestDatabases::url(location), QStringLiteral("0"),
                      QStringLiteral("2000"), QStringLiteral("3"), QStringLiteral("16"),
                      dbs.folder() + QStringLiteral("/kill-outbox")});
        QTRY_VERIFY_WITH_TIMEOUT(reported >= 100, 60000);
        feeder.kill();
        QVERIFY(feeder.waitForFinished(10000));
        QVERIFY(reported < 2000);

        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        if (engine == QLatin1String("sqlite")) {
            QSqlQuery q(store.database());
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        }
        QSet<qint64> stored;
        QString problem;
        QVERIFY2(storedSamples(store, &stored, &problem), qPrintable(problem));
        QVERIFY2(
            stored.size() >= reported,
            qPrintable(QStringLiteral("%1 stored, %2 reported").arg(stored.size()).arg(reported)));
        // A prefix: nothing in the middle is missing.
        for (qint64 n = 0; n < stored.size(); ++n)
            QVERIFY(stored.contains(n));
        qInfo("killed after %lld reported committed; %d stored", reported, int(stored.size()));
    }

    // A killed run's log: what it kept is stored where the history lacks it,
    // once by uid, whether the run's writer had committed it, parked it in
    // the outbox or not got to it; what the run saved (an export the history
    // never heard of) is marked saved; then every unsaved scan is offered
    // once. With the server away the history cannot say: nothing is offered
    // until it answers.
    void killedRunsLogIsStoredOnce_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("away");
        QTest::newRow("sqlite") << "sqlite" << false;
        QTest::newRow("postgresql") << "postgresql" << false;
        QTest::newRow("postgresql, server away") << "postgresql" << true;
    }
    void killedRunsLogIsStoredOnce()
    {
        QFETCH(QString, engine);
        QFETCH(bool, away);
        const HistoryLocation location = dbs.make(engine);
        HISTORY_REQUIRE(location);
        const QString run = QStringLiteral("run-A");
        auto sample = [&run](int n) {
            ScanRecord r = historysamples::scan(n);
            if (r.source == ScanRecord::Source::Live) {
                r.runId = run;
                r.unsaved = true;
                r.shownIndex = n + 1;
            }
            return r;
        };
        auto samples = [&](int from, int to) {
            QVector<ScanRecord> scans;
            for (int n = from; n < to; ++n)
                scans << sample(n);
            return scans;
        };
        // The run's writer had stored 0-24 (with a server: 15-24 in the outbox).
        const bool server = engine == QLatin1String("postgresql");
        {
            HistoryStore store(location);
            QCOMPARE(store.open(), HistoryStore::Status::Open);
            QVector<ScanRecord> stored = samples(0, server ? 15 : 25);
            QVERIFY(store.record(stored));
            if (server) {
                HistoryLocation local;
                local.sqlitePath = location.outboxPath;
                HistoryStore outbox(local);
                QCOMPARE(outbox.open(), HistoryStore::Status::Open);
                stored = samples(15, 25);
                QVERIFY(outbox.record(stored));
            }
        }
        // Its log from 10 on (0-9 had left it), with an export of 0-19 between,
        // and a last line cut off by the kill.
        const QString path =
            dbs.folder() + QStringLiteral("/run-A-%1.scans").arg(QTest::currentDataTag());
        {
            ScanLog log;
            QVERIFY(log.open(path));
            for (const ScanRecord &scan : samples(10, 20))
                QVERIFY(log.append(scan));
            QStringList saved;
            for (const ScanRecord &scan : samples(0, 20))
                saved << scan.uid;
            QVERIFY(log.appendSaved(saved));
            for (const ScanRecord &scan : samples(20, 40))
                QVERIFY(log.append(scan));
            QFile f(path);
            QVERIFY(f.open(QIODevice::Append));
            f.write("{\"uid\":\"sample-40\",\"record\":\"01260");
        }
        const ScanLog::Contents logged = ScanLog::read(path);
        QCOMPARE(logged.scans.size(), 30);
        QCOMPARE(logged.saved.size(), 20);
        QVERIFY(!logged.scans.at(9).unsaved);
        QCOMPARE(logged.scans.at(10), sample(20));

        if (away)
            QVERIFY(dbs.setReachable(location, false));
        HistoryWriter::Options options;
        options.retryMs = 100;
        HistoryWriter writer(location, options);
        QSignalSpy found(&writer, &HistoryWriter::unsavedFound);
        writer.start();
        writer.findUnsaved({run}, logged);
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 30000);
        if (away) {
            QCOMPARE(found.at(0).at(2).toBool(), false);
            QVERIFY(found.at(0).at(1).value<QVector<ScanRecord>>().isEmpty());
            // Once the server answers, the outbox goes to it; then it can say.
            QSignalSpy committed(&writer, &HistoryWriter::committed);
            QVERIFY(dbs.setReachable(location, true));
            QTRY_VERIFY_WITH_TIMEOUT(!committed.isEmpty(), 30000);
            writer.findUnsaved({run}, logged);
            QTRY_COMPARE_WITH_TIMEOUT(found.count(), 2, 30000);
        }
        QCOMPARE(found.last().at(2).toBool(), true);
        QStringList offered, unsaved;
        for (const ScanRecord &scan : found.last().at(1).value<QVector<ScanRecord>>())
            offered << scan.uid;
        for (const ScanRecord &scan : samples(20, 40)) {
            if (scan.unsaved)
                unsaved << scan.uid;
        }
        QCOMPARE(offered, unsaved);
        writer.close();

        // Each scan once in the history, as the run recorded it.
        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        QMap<QString, int> times;
        QVERIFY(store.forEach(HistoryFilter(), [&](const ScanRecord &r) {
            ++times[r.uid];
            return true;
        }));
        QCOMPARE(times.size(), 40);
        for (auto it = times.cbegin(); it != times.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
    }
};

QTEST_GUILESS_MAIN(TestHistoryFaults)
#include "tst_historyfaults.moc"
