// The history store on both engines: every case runs on SQLite and on a
// real PostgreSQL server.
#include "historyschema.h"
#include "historystore.h"
#include "stationsetting.h"
#include "historysamples.h"
#include "historytestdb.h"

#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

Q_DECLARE_METATYPE(HistoryFilter)

namespace
{

const QStringList engineNames = {QStringLiteral("sqlite"), QStringLiteral("postgresql")};

qint64 at(int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, 1), QTime(hour, minute)).toMSecsSinceEpoch();
}

ScanRecord tag(const char *record, qint64 received, const char *base = "Dec")
{
    return ScanRecord::fromTagRecord(QLatin1String(record), QStringLiteral("C"),
                                     QLatin1String(base), ScanRecord::Source::Live,
                                     QDateTime::fromMSecsSinceEpoch(received),
                                     QStringLiteral("Gate"), QStringLiteral("00:1A:7D:DA:71:13"));
}

} // namespace

class TestHistoryStore : public QObject
{
    Q_OBJECT

private:
    HistoryTestDatabases dbs;

    // One row per engine.
    static void engineRows()
    {
        QTest::addColumn<QString>("engine");
        for (const QString &engine : engineNames)
            QTest::newRow(qPrintable(engine)) << engine;
    }

private slots:
    void parsesLocations_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>(
            "expected"); // engine|host|port|user|password|database|options, or "error"
        QTest::newRow("empty: the default file") << ""
                                                 << "sqlite";
        QTest::newRow("a SQLite file") << "sqlite:///srv/pellorin/history.sqlite"
                                       << "sqlite|/srv/pellorin/history.sqlite";
        QTest::newRow("server") << "postgresql://vet@clinic-server/pellorin"
                                << "pg|clinic-server|-1|vet||pellorin|";
        QTest::newRow("password, port and options")
            << "postgres://vet:p%40ss@db.clinic.example:5433/"
               "herd?sslmode=require&connect_timeout=10"
            << "pg|db.clinic.example|5433|vet|p@ss|herd|sslmode=require;connect_timeout=10";
        QTest::newRow("Unix socket")
            << "postgresql://pellorin@/pellorin?host=/run/postgresql&port=5432"
            << "pg|/run/postgresql|5432|pellorin||pellorin|";
        QTest::newRow("no database") << "postgresql://vet@clinic-server"
                                     << "error";
        QTest::newRow("another engine") << "mysql://vet@clinic-server/pellorin"
                                        << "error";
        QTest::newRow("port not a number") << "postgresql://h/db?port=fifty"
                                           << "error";
        QTest::newRow("option smuggling a keyword")
            << "postgresql://h/db?sslmode=disable%20host=evil"
            << "error";
    }
    void parsesLocations()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        const HistoryLocation l = HistoryLocation::parse(url);
        if (expected == QLatin1String("error")) {
            QVERIFY(!l.isValid());
            QVERIFY(!l.error.isEmpty());
            return;
        }
        QVERIFY2(l.isValid(), qPrintable(l.error));
        QString got;
        if (l.engine == HistoryLocation::Engine::SQLite) {
            got = QStringLiteral("sqlite");
            if (url.isEmpty())
                QVERIFY(l.sqlitePath.endsWith(QLatin1String("/pellorin/history.sqlite")));
            else
                got += QLatin1Char('|') + l.sqlitePath;
        } else {
            got = QStringLiteral("pg|%1|%2|%3|%4|%5|%6")
                      .arg(l.host)
                      .arg(l.port)
                      .arg(l.user, l.password, l.database, l.options.join(QLatin1Char(';')));
            QVERIFY(!l.displayName().contains(QLatin1String("p@ss")));
        }
        QCOMPARE(got, expected);
    }

    // The environment wins over the settings file; either names the database.
    void environmentOverridesSettings()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("pellorin.conf")), QSettings::IniFormat);
        settings.setValue(QLatin1String(HistoryLocation::SettingsKey),
                          QStringLiteral("postgresql://vet@farm/herd"));
        qunsetenv(HistoryLocation::EnvironmentVariable);
        QCOMPARE(HistoryLocation::configured(settings).database, QStringLiteral("herd"));
        qputenv(HistoryLocation::EnvironmentVariable, "postgresql://vet@farm/clinic");
        QCOMPARE(HistoryLocation::configured(settings).database, QStringLiteral("clinic"));
        qunsetenv(HistoryLocation::EnvironmentVariable);
        settings.remove(QLatin1String(HistoryLocation::SettingsKey));
        QCOMPARE(HistoryLocation::configured(settings).engine, HistoryLocation::Engine::SQLite);
    }

    // The station's name: the host name until one is stored, tidied when
    // stored, and PELLORIN_STATION over both.
    void stationSetting()
    {
        QTemporaryDir dir;
        const QString conf = dir.filePath(QStringLiteral("pellorin.conf"));
        qunsetenv(StationSetting::EnvironmentVariable);
        StationSetting setting(conf);
        QCOMPARE(setting.name(), StationSetting::hostName());
        QVERIFY(!setting.name().isEmpty());
        QString error;
        QVERIFY(setting.store(QStringLiteral(" Crush\n 2 "), &error));
        QCOMPARE(setting.stored(), QStringLiteral("Crush 2"));
        QCOMPARE(StationSetting(conf).name(), QStringLiteral("Crush 2"));
        qputenv(StationSetting::EnvironmentVariable, "Office");
        QVERIFY(setting.overridden());
        QCOMPARE(setting.name(), QStringLiteral("Office"));
        QCOMPARE(setting.stored(), QStringLiteral("Crush 2"));
        qunsetenv(StationSetting::EnvironmentVariable);
        QVERIFY(setting.store(QStringLiteral("  "), &error));
        QVERIFY(!QSettings(conf, QSettings::IniFormat)
                     .contains(QLatin1String(StationSetting::SettingsKey)));
        QCOMPARE(setting.name(), StationSetting::hostName());
        QVERIFY(
            StationSetting::check(QString(StationSetting::MaxLength, QLatin1Char('x'))).isEmpty());
        QVERIFY(!StationSetting::check(QString(StationSetting::MaxLength + 1, QLatin1Char('x')))
                     .isEmpty());
    }

    void recordAndReadBack_data() { engineRows(); }
    void recordAndReadBack()
    {
        QFETCH(QString, engine);
        const HistoryLocation location = dbs.make(engine);
        HISTORY_REQUIRE(location);
        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);

        QVector<ScanRecord> scans;
        for (int n = 0; n < 20; ++n)
            scans << historysamples::scan(n);
        // A FDX-A code keeps its case; a temperature tag keeps both texts.
        scans << tag("032403151430050000AbCdEf0123", at(9));
        scans << tag("022403151430050384FF00000001", at(10));
        QVERIFY2(store.record(scans), qPrintable(store.errorString()));
        for (const ScanRecord &r : qAsConst(scans)) {
            QVERIFY(r.rowId > 0);
            QCOMPARE(r.seenCount, 1);
        }

        const QVector<ScanRecord> rows = store.query(HistoryFilter(), 100);
        QCOMPARE(rows.size(), scans.size());
        QVector<ScanRecord> expected = scans;
        std::stable_sort(
            expected.begin(), expected.end(),
            [](const ScanRecord &a, const ScanRecord &b) { return a.receivedAt > b.receivedAt; });
        for (int i = 0; i < rows.size(); ++i)
            QVERIFY2(rows.at(i) == expected.at(i), qPrintable(rows.at(i).record));
        const ScanRecord fdxA = *std::find_if(rows.begin(), rows.end(), [](const ScanRecord &r) {
            return r.tagType == QLatin1String("FDX-A");
        });
        QVERIFY(fdxA.rowId > 0);
        const auto hot = std::find_if(rows.begin(), rows.end(), [](const ScanRecord &r) {
            return r.record.startsWith(QLatin1String("022403151430050384FF"));
        });
        QCOMPARE(hot->temperatureText, QString::fromUtf8("51.8 °C"));
        QCOMPARE(hot->temperatureC10, 518);
        // Shown as the table shows it; the animal's ID is without the temperature.
        QCOMPARE(hot->idText, QStringLiteral("900 1095216660481"));
        QCOMPARE(hot->countryCode, 900);
        QCOMPARE(hot->nationalId, 1);
        QCOMPARE(hot->idDec, QStringLiteral("900000000000001"));
        QCOMPARE(hot->idHex, QStringLiteral("384000000000001"));
        const auto raw = std::find_if(rows.begin(), rows.end(), [](const ScanRecord &r) {
            return r.rawId == QLatin1String("AbCdEf0123");
        });
        QVERIFY(raw != rows.end());
        QCOMPARE(raw->idText, QStringLiteral("AbCdEf0123"));
        QCOMPARE(raw->countryCode, -1);
    }

    void searchById_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected"); // records found, each once per scan
        const QString a = QStringLiteral("0124031514300503E7000001E240"); // 999 000000123456
        const QString b = QStringLiteral("022403151430050384"
                                         "5A00012345"); // 900 386547131205
        const QString c = QStringLiteral("032403151430050000"
                                         "00AbCdEf12"); // FDX-A
        const QString d = QStringLiteral("042403151430050000"
                                         "00075BCD15"); // 000 000123456789
        // The animal of b read warmer, shown "900 412316934981".
        const QString b2 = QStringLiteral("022403151430050384"
                                          "6000012345");
        const struct {
            const char *name;
            const char *typed;
            QStringList expected;
        } cases[] = {
            {"whole ID in decimal", "999 000000123456", {a, a}},
            {"whole ID in hex", "3e7.00000001e240", {a, a}},
            {"hex typed in capitals", "3E7.00000001E240", {a, a}},
            {"decimal digits of two IDs", "123456", {a, a, d}},
            {"end of a hex ID", "1e240", {a, a}},
            {"FDX-A code in other case", "ABCDEF", {c}},
            {"temperature tag by its ID in hex", "384.000000012345", {b, b2}},
            {"temperature tag by its ID in decimal", "900 000000074565", {b, b2}},
            // The ID as the instant table showed it, temperature byte and
            // all: copied from there, it finds the animal.
            {"temperature tag as shown in decimal", "900 386547131205", {b, b2}},
            {"temperature tag as shown in hex", "384.005a00012345", {b, b2}},
            {"part of a shown ID", "412316934", {b, b2}},
            {"hex part of a shown ID", "5a000", {b, b2}},
            {"a temperature never read", "900 395137065797", {}},
            {"Trovan in hex", "75bcd15", {d}},
            {"no such ID", "424242", {}},
            {"not a number", "cow 7", {}},
        };
        for (const QString &engine : engineNames) {
            for (const auto &c : cases)
                QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(c.name)))
                    << engine << QString::fromUtf8(c.typed) << c.expected;
        }
    }
    void searchById()
    {
        QFETCH(QString, engine);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        const HistoryLocation location = dbs.make(engine);
        HISTORY_REQUIRE(location);
        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        // The same tag read once shown in decimal and once in hex.
        QVector<ScanRecord> scans = {
            tag("0124031514300503E7000001E240", at(8), "Dec"),
            tag("01240315143005038400000001E240", at(8, 30), "Dec"), // another country
            tag("01240315143005038400000001E2", at(8, 45), "Dec"),
            tag("022403151430050384"
                "5A00012345",
                at(9), "Hex"),
            tag("032403151430050000"
                "00AbCdEf12",
                at(10), "Dec"),
            tag("042403151430050000"
                "00075BCD15",
                at(11), "Hex"),
            tag("0124031514300503E7000001E240", at(12), "Hex"),
            tag("022403151430050384"
                "6000012345",
                at(13), "Dec"),
        };
        // Only the four tags of the table plus two near misses are kept.
        scans.remove(1, 2);
        QVERIFY(store.record(scans));

        HistoryFilter filter;
        filter.idFragment = typed;
        QStringList found;
        for (const ScanRecord &r : store.query(filter, 100))
            found << r.record;
        QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
        HistoryCounts counts;
        QVERIFY(store.count(filter, &counts));
        QCOMPARE(counts.scans, expected.size());
        QSet<QString> animals;
        for (const QString &record : qAsConst(expected))
            animals.insert(tag(record.toLatin1().constData(), 0).tagKey());
        QCOMPARE(counts.animals, animals.size());
    }

    void filtersAndPaging_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<HistoryFilter>("filter");
        QTest::addColumn<QList<qint64>>("expected"); // sample numbers, newest first
        const qint64 base = historysamples::scan(0).receivedAt;
        QList<qint64> all, range, fdxA, memory, memoryInRange, station1, station1Memory;
        for (qint64 n = 39; n >= 0; --n) {
            all << n;
            if (n % 2 == 1)
                station1 << n;
            if (n % 2 == 1 && n % 5 == 0)
                station1Memory << n;
            if (n >= 10 && n < 20)
                range << n;
            if (historysamples::scan(n).tagType == QLatin1String("FDX-A"))
                fdxA << n;
            if (n % 5 == 0) {
                memory << n;
                if (n >= 10 && n < 20)
                    memoryInRange << n;
            }
        }
        HistoryFilter inRange;
        inRange.from = base + 10 * 1000;
        inRange.until = base + 20 * 1000;
        HistoryFilter byType;
        byType.tagType = QStringLiteral("FDX-A");
        HistoryFilter bySource;
        bySource.source = int(ScanRecord::Source::Memory);
        HistoryFilter both = inRange;
        both.source = int(ScanRecord::Source::Memory);
        HistoryFilter byStation;
        byStation.station = QStringLiteral("Station 1");
        HistoryFilter stationAndSource = byStation;
        stationAndSource.source = int(ScanRecord::Source::Memory);
        HistoryFilter noStation;
        noStation.station = QString();
        for (const QString &engine : engineNames) {
            QTest::newRow(qPrintable(engine + QStringLiteral(" everything")))
                << engine << HistoryFilter() << all;
            QTest::newRow(qPrintable(engine + QStringLiteral(" date range")))
                << engine << inRange << range;
            QTest::newRow(qPrintable(engine + QStringLiteral(" type"))) << engine << byType << fdxA;
            QTest::newRow(qPrintable(engine + QStringLiteral(" source")))
                << engine << bySource << memory;
            QTest::newRow(qPrintable(engine + QStringLiteral(" range and source")))
                << engine << both << memoryInRange;
            QTest::newRow(qPrintable(engine + QStringLiteral(" station")))
                << engine << byStation << station1;
            QTest::newRow(qPrintable(engine + QStringLiteral(" station and source")))
                << engine << stationAndSource << station1Memory;
            // Every sample names its station.
            QTest::newRow(qPrintable(engine + QStringLiteral(" no station recorded")))
                << engine << noStation << QList<qint64>();
        }
    }
    void filtersAndPaging()
    {
        QFETCH(QString, engine);
        QFETCH(HistoryFilter, filter);
        QFETCH(QList<qint64>, expected);
        const HistoryLocation location = dbs.make(engine);
        HISTORY_REQUIRE(location);
        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        QVector<ScanRecord> scans;
        for (int n = 0; n < 40; ++n)
            scans << historysamples::scan(n);
        QVERIFY(store.record(scans));

        // Pages of 3 give the same rows as one query, none twice or skipped.
        QList<qint64> paged;
        HistoryCursor cursor;
        for (;;) {
            const QVector<ScanRecord> page = store.query(filter, 3, cursor);
            for (const ScanRecord &r : page)
                paged << historysamples::sequenceOf(r);
            if (page.size() < 3)
                break;
            cursor = {page.constLast().receivedAt, page.constLast().rowId};
        }
        QCOMPARE(paged, expected);
        QList<qint64> oldestFirst;
        QVERIFY(store.forEach(
            filter,
            [&](const ScanRecord &r) {
                oldestFirst.prepend(historysamples::sequenceOf(r));
                return true;
            },
            4));
        QCOMPARE(oldestFirst, expected);
    }

    // Scans received in the same millisecond still page in a fixed order.
    void pagingThroughEqualTimes_data() { engineRows(); }
    void pagingThroughEqualTimes()
    {
        QFETCH(QString, engine);
        const HistoryLocation location = dbs.make(engine);
        HISTORY_REQUIRE(location);
        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        QVector<ScanRecord> scans;
        for (int n = 0; n < 10; ++n) {
            scans << historysamples::scan(n);
            scans.last().receivedAt = at(12);
        }
        QVERIFY(store.record(scans));
        QSet<qint64> seen;
        HistoryCursor cursor;
        for (int pages = 0; pages < 10; ++pages) {
            const QVector<ScanRecord> page = store.query(HistoryFilter(), 4, cursor);
            for (const ScanRecord &r : page) {
                QVERIFY(!seen.contains(r.rowId));
                seen.insert(r.rowId);
            }
            if (page.size() < 4)
                break;
            cursor = {page.constLast().receivedAt, page.constLast().rowId};
        }
        QCOMPARE(seen.size(), 10);
    }

    void seenBeforeAndDelete_data() { engineRows(); }
    void seenBeforeAndDelete()
    {
        QFETCH(QString, engine);
        const HistoryLocation location = dbs.make(engine);
        HISTORY_REQUIRE(location);
        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        const char *cow = "0124031514300503E7000001E240";
        const char *calf = "0124031514300503E7000001E241";
        // The same cow read in decimal and in hex is one animal.
        QVector<ScanRecord> first = {tag(cow, at(8), "Dec"), tag(calf, at(8, 5)),
                                     tag(cow, at(9), "Hex")};
        QVERIFY(store.record(first));
        QCOMPARE(first.at(0).seenCount, 1);
        QCOMPARE(first.at(0).previousSeen, 0);
        // What the status bar says of a scan as it arrives: seen twice, last at 8:00.
        QCOMPARE(first.at(2).seenCount, 2);
        QCOMPARE(first.at(2).previousSeen, at(8));
        // A read-out of older records arriving later keeps first and last right.
        QVector<ScanRecord> second = {tag(cow, at(7)), tag(cow, at(10))};
        QVERIFY(store.record(second));
        SeenSummary seen;
        QVERIFY(store.seen(tag(cow, 0), &seen));
        QCOMPARE(seen.count, 4);
        QCOMPARE(seen.first, at(7));
        QCOMPARE(seen.last, at(10));
        for (const ScanRecord &r : store.query(HistoryFilter(), 10)) {
            if (r.record == QLatin1String(cow))
                QCOMPARE(r.seenCount, 4);
        }
        HistoryFilter morning;
        morning.from = at(8);
        morning.until = at(9, 30);
        HistoryCounts counts;
        QVERIFY(store.count(morning, &counts));
        QCOMPARE(counts.scans, 3);
        QCOMPARE(counts.animals, 2);

        // Deleting the earliest and latest reads moves first and last seen.
        QCOMPARE(store.deleteScans({second.at(0).rowId, second.at(1).rowId}), 2);
        QVERIFY(store.seen(tag(cow, 0), &seen));
        QCOMPARE(seen.count, 2);
        QCOMPARE(seen.first, at(8));
        QCOMPARE(seen.last, at(9));
        // The calf's only read gone: it was never seen.
        QCOMPARE(store.deleteScans({first.at(1).rowId}), 1);
        QVERIFY(store.seen(tag(calf, 0), &seen));
        QCOMPARE(seen.count, 0);
        QVERIFY(store.count(HistoryFilter(), &counts));
        QCOMPARE(counts.scans, 2);
        QCOMPARE(counts.animals, 1);
        QVector<ScanRecord> again = {tag(calf, at(11))};
        QVERIFY(store.record(again));
        QCOMPARE(again.at(0).seenCount, 1);

        // A temperature tag read warm and cold is one animal, shown as read.
        QVector<ScanRecord> warmAndCold = {tag("0224031514300503845A00012345", at(12)),
                                           tag("0224031514300503846000012345", at(13))};
        QVERIFY(store.record(warmAndCold));
        QCOMPARE(warmAndCold.at(1).seenCount, 2);
        QCOMPARE(warmAndCold.at(1).previousSeen, at(12));
        QCOMPARE(warmAndCold.at(0).idText, QStringLiteral("900 386547131205"));
        QCOMPARE(warmAndCold.at(1).idText, QStringLiteral("900 412316934981"));
        // Found by either shown ID while a scan shows it, by neither after.
        HistoryFilter shownWarm;
        shownWarm.idFragment = QStringLiteral("386547131205");
        QVERIFY(store.count(shownWarm, &counts));
        QCOMPARE(counts.scans, 2);
        QCOMPARE(store.deleteScans({warmAndCold.at(0).rowId}), 1);
        QVERIFY(store.count(shownWarm, &counts));
        QCOMPARE(counts.scans, 0);
        shownWarm.idFragment = QStringLiteral("412316934981");
        QVERIFY(store.count(shownWarm, &counts));
        QCOMPARE(counts.scans, 1);
    }

    // A version 2 history counted a temperature tag as a new animal at every
    // temperature; version 3 keys it on the ID alone and keeps what was shown.
    void migratesFromVersion2_data() { engineRows(); }
    void migratesFromVersion2()
    {
        QFETCH(QString, engine);
        const HistoryLocation location = dbs.make(engine);
        HISTORY_REQUIRE(location);
        const QString connection = QStringLiteral("version2-") + engine;
        const QStringList records = {
            QStringLiteral("0224031514300503845A00012345"),
            QStringLiteral("0224031514300503846000012345"),
            QStringLiteral("0124031514300503E7000001E240"),
            QStringLiteral("0224031514300503845A00012345"),
        };
        {
            QSqlDatabase db = HistoryTestDatabases::connect(location, connection);
            QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
            const SqlDialect dialect(engine == QLatin1String("sqlite")
                                         ? SqlDialect::Engine::SQLite
                                         : SqlDialect::Engine::PostgreSQL);
            QString error;
            QCOMPARE(historyschema::migrate(db, dialect, 2, &error), historyschema::Result::Ok);
            QSqlQuery q(db);
            QVERIFY(q.prepare(QStringLiteral(
                "INSERT INTO scans (uid, received_at, source, record, tag_type, tag_date, "
                "tag_time, id_text, id_dec, id_hex, country_code, national_id, raw_id, "
                "temperature_c10, temperature_text, scanner_name, scanner_address) "
                "VALUES (?, ?, 0, ?, 'FDX-B', '2024-03-15', '14:30:05', ?, ?, ?, ?, ?, NULL, "
                "NULL, '', 'Gate', '')")));
            for (int n = 0; n < records.size(); ++n) {
                // The IDs as version 2 kept them: the temperature byte within.
                const ScanRecord now = tag(records.at(n).toLatin1().constData(), at(8 + n));
                const quint64 national = records.at(n).mid(18).toULongLong(nullptr, 16);
                q.addBindValue(QStringLiteral("v2-%1").arg(n));
                q.addBindValue(qlonglong(now.receivedAt));
                q.addBindValue(now.record);
                q.addBindValue(now.idText);
                q.addBindValue(QStringLiteral("%1%2")
                                   .arg(now.countryCode, 3, 10, QLatin1Char('0'))
                                   .arg(national, 12, 10, QLatin1Char('0')));
                q.addBindValue(QStringLiteral("%1%2")
                                   .arg(now.countryCode, 3, 16, QLatin1Char('0'))
                                   .arg(national, 12, 16, QLatin1Char('0')));
                q.addBindValue(now.countryCode);
                q.addBindValue(qlonglong(national));
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }
            QVERIFY(q.exec(QStringLiteral(
                "INSERT INTO animals (tag_key, tag_type, id_dec, id_hex, seen_count, first_seen, "
                "last_seen) SELECT tag_type || ':' || id_dec, tag_type, id_dec, MIN(id_hex), "
                "COUNT(*), MIN(received_at), MAX(received_at) FROM scans "
                "GROUP BY tag_type, id_dec")));
            QVERIFY(q.exec(QStringLiteral("UPDATE scans SET animal_id = (SELECT a.id FROM "
                                          "animals a WHERE a.tag_key = scans.tag_type || ':' "
                                          "|| scans.id_dec)")));
        }
        QSqlDatabase::removeDatabase(connection);

        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        const QVector<ScanRecord> rows =
            store.query(HistoryFilter(), 10, HistoryCursor(), HistoryStore::Order::OldestFirst);
        QCOMPARE(rows.size(), 4);
        for (int n = 0; n < rows.size(); ++n) {
            const ScanRecord now = tag(records.at(n).toLatin1().constData(), at(8 + n));
            QCOMPARE(rows.at(n).idText, now.idText);
            QCOMPARE(rows.at(n).idDec, now.idDec);
            QCOMPARE(rows.at(n).idHex, now.idHex);
            QCOMPARE(rows.at(n).nationalId, now.nationalId);
            QCOMPARE(rows.at(n).seenCount, n == 2 ? 1 : 3);
        }
        HistoryCounts counts;
        QVERIFY(store.count(HistoryFilter(), &counts));
        QCOMPARE(counts.animals, 2);
        // An ID as the tables showed it before the upgrade finds the animal.
        HistoryFilter shown;
        shown.idFragment = QStringLiteral("900 412316934981");
        QVERIFY(store.count(shown, &counts));
        QCOMPARE(counts.scans, 3);
        QVector<ScanRecord> more = {tag("0224031514300503847700012345", at(20))};
        QVERIFY(store.record(more));
        QCOMPARE(more.at(0).seenCount, 4);
        QCOMPARE(more.at(0).previousSeen, at(11));
    }

    // A version 4 history kept no station: its scans get an empty one, are
    // found by it, and new scans carry theirs beside them.
    void migratesFromVersion4_data() { engineRows(); }
    void migratesFromVersion4()
    {
        QFETCH(QString, engine);
        const HistoryLocation location = dbs.make(engine);
        HISTORY_REQUIRE(location);
        const QString connection = QStringLiteral("version4-") + engine;
        {
            QSqlDatabase db = HistoryTestDatabases::connect(location, connection);
            QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
            const SqlDialect dialect(engine == QLatin1String("sqlite")
                                         ? SqlDialect::Engine::SQLite
                                         : SqlDialect::Engine::PostgreSQL);
            QString error;
            QCOMPARE(historyschema::migrate(db, dialect, 4, &error), historyschema::Result::Ok);
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral(
                "INSERT INTO animals (tag_key, tag_type, id_dec, id_hex, seen_count, first_seen, "
                "last_seen) VALUES ('FDX-B:999000000123456', 'FDX-B', '999000000123456', "
                "'3e700000001e240', 2, 1, 2)")));
            for (int n = 1; n <= 2; ++n)
                QVERIFY2(
                    q.exec(QStringLiteral(
                               "INSERT INTO scans (uid, animal_id, received_at, source, record, "
                               "tag_type, tag_date, tag_time, id_text, id_dec, id_hex, "
                               "country_code, national_id, temperature_text, scanner_name, "
                               "scanner_address, unsaved) VALUES ('v4-%1', (SELECT id FROM "
                               "animals), %1, 0, '0124031514300503E7000001E240', 'FDX-B', "
                               "'2024-03-15', '14:30:05', '999 000000123456', '999000000123456', "
                               "'3e700000001e240', 999, 123456, 'NULL', 'Gate', '', 0)")
                               .arg(n)),
                    qPrintable(q.lastError().text()));
        }
        QSqlDatabase::removeDatabase(connection);

        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        QString error;
        QSqlDatabase db = store.database();
        QCOMPARE(historyschema::version(db, store.dialect(), &error),
                 historyschema::CurrentVersion);
        QStringList stations;
        QVERIFY(store.stations(&stations));
        QCOMPARE(stations, QStringList{QString()});
        QVector<ScanRecord> more = {historysamples::scan(0), historysamples::scan(1),
                                    tag("0124031514300503E7000001E240", at(9))};
        more[2].station = QStringLiteral("Crush");
        QVERIFY(store.record(more));
        QCOMPARE(more.at(2).seenCount, 3);
        QVERIFY(store.stations(&stations));
        QCOMPARE(stations, (QStringList{QString(), QStringLiteral("Crush"),
                                        QStringLiteral("Station 0"), QStringLiteral("Station 1")}));

        HistoryFilter old;
        old.station = QString();
        QStringList uids;
        for (const ScanRecord &r : store.query(old, 10))
            uids << r.uid;
        QCOMPARE(uids, (QStringList{QStringLiteral("v4-2"), QStringLiteral("v4-1")}));
        HistoryFilter crush;
        crush.station = QStringLiteral("Crush");
        const QVector<ScanRecord> atCrush = store.query(crush, 10);
        QCOMPARE(atCrush.size(), 1);
        QVERIFY(atCrush.at(0) == more.at(2));
        HistoryCounts counts;
        QVERIFY(store.count(crush, &counts));
        QCOMPARE(counts.scans, 1);
    }

    void migratesFromVersion1_data() { engineRows(); }
    void migratesFromVersion1()
    {
        QFETCH(QString, engine);
        const HistoryLocation location = dbs.make(engine);
        HISTORY_REQUIRE(location);
        const QString connection = QStringLiteral("version1-") + engine;
        {
            QSqlDatabase db = HistoryTestDatabases::connect(location, connection);
            QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
            const SqlDialect dialect(engine == QLatin1String("sqlite")
                                         ? SqlDialect::Engine::SQLite
                                         : SqlDialect::Engine::PostgreSQL);
            QString error;
            QCOMPARE(historyschema::migrate(db, dialect, 1, &error), historyschema::Result::Ok);
            QSqlQuery q(db);
            QVERIFY(q.prepare(QStringLiteral(
                "INSERT INTO scans (received_at, source, record, tag_type, tag_date, tag_time, "
                "id_text, id_dec, id_hex, country_code, national_id, raw_id, temperature_c10, "
                "temperature_text, scanner_name, scanner_address) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")));
            for (int n = 0; n < 10; ++n) {
                const ScanRecord r = historysamples::scan(n, 4);
                q.addBindValue(qlonglong(r.receivedAt));
                q.addBindValue(int(r.source));
                q.addBindValue(r.record);
                q.addBindValue(r.tagType);
                q.addBindValue(r.tagDate);
                q.addBindValue(r.tagTime);
                q.addBindValue(r.idText);
                q.addBindValue(r.idDec);
                q.addBindValue(r.idHex);
                q.addBindValue(r.countryCode < 0 ? QVariant() : QVariant(r.countryCode));
                q.addBindValue(r.nationalId < 0 ? QVariant() : QVariant(r.nationalId));
                q.addBindValue(r.rawId.isEmpty() ? QVariant() : QVariant(r.rawId));
                q.addBindValue(r.temperatureC10 < 0 ? QVariant() : QVariant(r.temperatureC10));
                q.addBindValue(r.temperatureText);
                q.addBindValue(r.scannerName);
                q.addBindValue(r.scannerAddress);
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }
        }
        QSqlDatabase::removeDatabase(connection);

        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        QString error;
        QSqlDatabase db = store.database();
        QCOMPARE(historyschema::version(db, store.dialect(), &error),
                 historyschema::CurrentVersion);
        const QVector<ScanRecord> rows =
            store.query(HistoryFilter(), 100, HistoryCursor(), HistoryStore::Order::OldestFirst);
        QCOMPARE(rows.size(), 10);
        for (int n = 0; n < 10; ++n) {
            ScanRecord expected = historysamples::scan(n, 4);
            expected.uid = rows.at(n).uid;
            expected.station.clear(); // kept before stations were recorded
            QVERIFY(rows.at(n) == expected);
            QCOMPARE(rows.at(n).seenCount, n % 4 < 2 ? 3 : 2);
        }
        QVector<ScanRecord> more = {historysamples::scan(12, 4)};
        QVERIFY(store.record(more));
        QCOMPARE(more.at(0).seenCount, 4);
    }

    // Two processes write bursts into one new history at the same time (a
    // scan a millisecond each, so the bursts overlap); both create its tables.
    void twoWritersAtOnce_data() { engineRows(); }
    void twoWritersAtOnce()
    {
        QFETCH(QString, engine);
        const HistoryLocation location = dbs.make(engine);
        HISTORY_REQUIRE(location);
        const QString feeder =
            QCoreApplication::applicationDirPath() + QStringLiteral("/historyfeeder");
        const int perWriter = 400;
        QProcess one, two;
        for (QProcess *p : {&one, &two}) {
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(feeder,
                     {HistoryTestDatabases::url(location), QString::number(p == &one ? 0 : 100000),
                      QString::number(perWriter), QStringLiteral("1"), QStringLiteral("16"),
                      dbs.folder() + (p == &one ? QStringLiteral("/o1") : QStringLiteral("/o2"))});
        }
        for (QProcess *p : {&one, &two}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            QVERIFY(p->readAllStandardOutput().contains("committed 400\ndone"));
        }
        HistoryStore store(location);
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        QSet<qint64> stored;
        QVERIFY(store.forEach(HistoryFilter(), [&](const ScanRecord &r) {
            const qint64 n = historysamples::sequenceOf(r);
            ScanRecord expected = historysamples::scan(n);
            if (!(r == expected) || stored.contains(n))
                return false;
            stored.insert(n);
            return true;
        }));
        QCOMPARE(stored.size(), 2 * perWriter);
        HistoryCounts counts;
        QVERIFY(store.count(HistoryFilter(), &counts));
        QCOMPARE(counts.scans, 2 * perWriter);
    }
};

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_historystore.moc"
