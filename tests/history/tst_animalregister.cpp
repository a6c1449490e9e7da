// The animal register in the history database, on SQLite and on a real
// PostgreSQL server: edits from two stations, imports and their undo, the
// register's names on the scans, who is missing from a group, the lookup at
// the moment of a scan and the import in the background.
#include "animalregister.h"
#include "csvformat.h"
#include "historysamples.h"
#include "historyschema.h"
#include "historystore.h"
#include "historytestdb.h"
#include "registerexport.h"
#include "registerimport.h"
#include "registerlookup.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace
{

const QStringList engineNames = {QStringLiteral("sqlite"), QStringLiteral("postgresql")};

qint64 at(int day, int hour = 8)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, 0)).toMSecsSinceEpoch();
}

ScanRecord scan(const char *record, qint64 received, const char *base = "Dec")
{
    return ScanRecord::fromTagRecord(QLatin1String(record), QStringLiteral("C"),
                                     QLatin1String(base), ScanRecord::Source::Live,
                                     QDateTime::fromMSecsSinceEpoch(received),
                                     QStringLiteral("Gate"), QStringLiteral("00:1A:7D:DA:71:13"));
}

AnimalEdit edit(const char *id,
                std::initializer_list<std::pair<AnimalEntry::Field, QString>> values)
{
    AnimalEdit e;
    e.id = TagId::parse(QLatin1String(id));
    for (const auto &v : values)
        e.values.insert(v.first, v.second);
    return e;
}

QVector<RegisterRow> rowsOf(const QByteArray &csv, RegisterFile *file = nullptr)
{
    const RegisterFile f = RegisterFile::parse(csv, QStringLiteral("herd.csv"));
    if (file)
        *file = f;
    return f.rows(f.proposed).rows;
}

QList<AnimalEntry::Field> fieldsOf(const QByteArray &csv)
{
    const RegisterFile f = RegisterFile::parse(csv, QStringLiteral("herd.csv"));
    return f.proposed.columns.keys();
}

// The register as "key|name|group|notes|alert" lines in key order.
QStringList contents(HistoryStore &store)
{
    AnimalRegister animals(store);
    QVector<AnimalEntry> all;
    if (!animals.entries(RegisterFilter(), &all))
        return {QStringLiteral("error: ") + animals.errorString()};
    QStringList out;
    for (const AnimalEntry &e : all)
        out << QStringList{e.key, e.name, e.group, e.notes, e.alert}.join(QLatin1Char('|'));
    return out;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestAnimalRegister : public QObject
{
    Q_OBJECT

private:
    HistoryTestDatabases dbs;

    static void engineRows()
    {
        QTest::addColumn<QString>("engine");
        for (const QString &engine : engineNames)
            QTest::newRow(qPrintable(engine)) << engine;
    }

private slots:
    void editsAndListings_data() { engineRows(); }
    void editsAndListings();
    void twoStationsEditAtOnce_data() { engineRows(); }
    void twoStationsEditAtOnce();
    void importAndUndo_data() { engineRows(); }
    void importAndUndo();
    void scansCarryTheirAnimal_data() { engineRows(); }
    void scansCarryTheirAnimal();
    void missingFromAGroup_data() { engineRows(); }
    void missingFromAGroup();
    void migratesFromVersion5_data() { engineRows(); }
    void migratesFromVersion5();
    void lookupAtTheMomentOfAScan_data() { engineRows(); }
    void lookupAtTheMomentOfAScan();
    void importInTheBackground_data() { engineRows(); }
    void importInTheBackground();
    void exportsReadBack();
};

void TestAnimalRegister::editsAndListings()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    HistoryStore store(location);
    QCOMPARE(store.open(), HistoryStore::Status::Open);
    AnimalRegister animals(store);

    AnimalEntry after;
    QVERIFY(animals.apply(edit("999 000000123456", {{AnimalEntry::Field::Name, "Daisy"},
                                                    {AnimalEntry::Field::Group, "Heifers"}}),
                          QStringLiteral("Crush"), &after));
    QCOMPARE(after.key, QStringLiteral("999000000123456"));
    QCOMPARE(after.idText, QStringLiteral("999 000000123456"));
    QCOMPARE(after.editedBy, QStringLiteral("Crush"));
    QVERIFY(after.editedAt > 0);
    QVERIFY(animals.apply(
        edit("3e7.00000001e241", {{AnimalEntry::Field::Name, QStringLiteral("B\u00E4rbel")},
                                  {AnimalEntry::Field::Group, "Heifers"},
                                  {AnimalEntry::Field::Alert, "cull"}}),
        QStringLiteral("Office")));
    QVERIFY(animals.apply(edit("73C7DE5EA6", {{AnimalEntry::Field::Name, "Rex"}}),
                          QStringLiteral("Office")));

    // Another field later keeps the first; the same values change nothing.
    AnimalEntry notes;
    QVERIFY(animals.apply(edit("999000000123456", {{AnimalEntry::Field::Notes, "left ear"}}),
                          QStringLiteral("Office"), &notes));
    QCOMPARE(notes.name, QStringLiteral("Daisy"));
    QCOMPARE(notes.notes, QStringLiteral("left ear"));
    AnimalEntry same;
    QVERIFY(animals.apply(edit("999000000123456", {{AnimalEntry::Field::Name, "Daisy"}}),
                          QStringLiteral("Yard"), &same));
    QCOMPARE(same, notes);

    AnimalEntry found;
    QVERIFY(animals.find(QStringLiteral("73c7de5ea6"), &found));
    QCOMPARE(found.name, QStringLiteral("Rex"));
    QCOMPARE(found.idText, QStringLiteral("73C7DE5EA6"));
    QVERIFY(animals.find(QStringLiteral("999999999999999"), &found));
    QVERIFY(found.isNull());

    auto keys = [&](const RegisterFilter &filter) {
        QVector<AnimalEntry> list;
        if (!animals.entries(filter, &list))
            return QStringList{animals.errorString()};
        QStringList out;
        for (const AnimalEntry &e : list)
            out << e.key;
        qint64 n = -1;
        if (!animals.count(filter, &n) || n != list.size())
            out << QStringLiteral("count %1").arg(n);
        return out;
    };
    RegisterFilter heifers;
    heifers.group = QStringLiteral("Heifers");
    QCOMPARE(keys(heifers), (QStringList{"999000000123456", "999000000123457"}));
    RegisterFilter byName;
    byName.search = QStringLiteral("B\u00C4R"); // any case, beyond ASCII too
    QCOMPARE(keys(byName), QStringList{"999000000123457"});
    RegisterFilter byId;
    byId.search = QStringLiteral("3e7.00000001e24");
    QCOMPARE(keys(byId), (QStringList{"999000000123456", "999000000123457"}));
    RegisterFilter wildcard;
    wildcard.search = QStringLiteral("%");
    QCOMPARE(keys(wildcard), QStringList());
    RegisterFilter alerts;
    alerts.alertsOnly = true;
    QCOMPARE(keys(alerts), QStringList{"999000000123457"});
    QVector<AnimalEntry> page;
    QVERIFY(animals.entries(RegisterFilter(), &page, 1, QStringLiteral("73c7de5ea6")));
    QCOMPARE(page.size(), 1);
    QCOMPARE(page.at(0).key, QStringLiteral("999000000123456"));

    QVector<RegisterGroup> groups;
    QVERIFY(animals.groups(&groups));
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.at(0).name, QStringLiteral("Heifers"));
    QCOMPARE(groups.at(0).size, 2);

    QCOMPARE(animals.remove({QStringLiteral("73c7de5ea6"), QStringLiteral("000000000000000")}), 1);
    QCOMPARE(contents(store).size(), 2);
}

// Two stations on one history edit one animal at the same moment: other
// fields are both kept, the same field takes the later edit, nothing fails.
void TestAnimalRegister::twoStationsEditAtOnce()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    HistoryStore crush(location), office(location);
    QCOMPARE(crush.open(), HistoryStore::Status::Open);
    QCOMPARE(office.open(), HistoryStore::Status::Open);
    QVERIFY(AnimalRegister(crush).apply(
        edit("999000000123456", {{AnimalEntry::Field::Name, "Daisy"}}), QStringLiteral("Crush")));
    QVERIFY(AnimalRegister(office).apply(
        edit("999000000123456", {{AnimalEntry::Field::Alert, "treat: footrot"}}),
        QStringLiteral("Office")));
    QVERIFY(AnimalRegister(crush).apply(edit("999000000123456", {{AnimalEntry::Field::Group, "A"}}),
                                        QStringLiteral("Crush")));
    QVERIFY(AnimalRegister(office).apply(
        edit("999000000123456", {{AnimalEntry::Field::Group, "B"}}), QStringLiteral("Office")));
    QCOMPARE(contents(crush), QStringList{"999000000123456|Daisy|B||treat: footrot"});

    // At once, from two threads with a connection each.
    crush.close();
    office.close();
    std::atomic_int failures{0};
    auto station = [&](const QString &name, AnimalEntry::Field field) {
        HistoryStore store(location);
        if (store.open() != HistoryStore::Status::Open) {
            ++failures;
            return;
        }
        AnimalRegister animals(store);
        for (int i = 0; i < 100; ++i) {
            if (!animals.apply(edit("999000000123456", {{field, name + QString::number(i)}}),
                               name) ||
                !animals.apply(edit("999000000000001", {{AnimalEntry::Field::Group, name}}), name))
                ++failures;
        }
    };
    std::thread one(station, QStringLiteral("crush"), AnimalEntry::Field::Name);
    std::thread two(station, QStringLiteral("office"), AnimalEntry::Field::Notes);
    one.join();
    two.join();
    QCOMPARE(failures.load(), 0);
    HistoryStore after(location);
    QCOMPARE(after.open(), HistoryStore::Status::Open);
    const QStringList now = contents(after);
    QCOMPARE(now.size(), 2);
    QVERIFY(now.at(0) == QLatin1String("999000000000001||crush||") ||
            now.at(0) == QLatin1String("999000000000001||office||"));
    QCOMPARE(now.at(1), QStringLiteral("999000000123456|crush99|B|office99|treat: footrot"));
}

void TestAnimalRegister::importAndUndo()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    HistoryStore store(location);
    QCOMPARE(store.open(), HistoryStore::Status::Open);
    // A temperature tag seen by the history, shown as 900 386547131205.
    QVector<ScanRecord> seen = {scan("0224031514300503845A00012345", at(1))};
    QVERIFY(store.record(seen));
    AnimalRegister animals(store);

    const QByteArray first = "EID;Visual;Mob;Alert\r\n"
                             "999 000000123456;Daisy;Heifers;\r\n"
                             "999000000123457;Bella;Heifers;treat: footrot\r\n"
                             "0123456789;Flo;Calves;\r\n"
                             "900 386547131205;Warm;Calves;\r\n"
                             "999-000000123456;Daisy II;Heifers;\r\n"
                             "12345;Short;Calves;\r\n"
                             "999000000123458;" +
                             QByteArray(10000, 'x') + ";Calves;\r\n";
    RegisterFile file;
    const QVector<RegisterRow> rows = rowsOf(first, &file);
    RegisterRows read = file.rows(file.proposed);
    QCOMPARE(read.problems.size(), 2);
    QCOMPARE(read.problems.at(0).line, 7);
    QCOMPARE(read.problems.at(1).line, 8);

    QVector<qint64> progress;
    const RegisterImportResult result =
        animals.import(rows, fieldsOf(first), QStringLiteral("Office"),
                       [&](qint64 done, qint64 total) { progress << done << total; });
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.added, 4);
    QCOMPARE(result.changed, 0);
    QCOMPARE(result.duplicates, 1);
    QCOMPARE(progress.mid(progress.size() - 2), (QVector<qint64>{4, 4}));
    const QStringList imported = {"0123456789|Flo|Calves||", "900000000074565|Warm|Calves||",
                                  "999000000123456|Daisy II|Heifers||",
                                  "999000000123457|Bella|Heifers||treat: footrot"};
    QCOMPARE(contents(store), imported);

    // The same file again changes nothing, not even the time of the edits.
    QVector<AnimalEntry> before;
    QVERIFY(animals.entries(RegisterFilter(), &before));
    const RegisterImportResult again =
        animals.import(rows, fieldsOf(first), QStringLiteral("Yard"));
    QCOMPARE(again.added + again.changed, 0);
    QCOMPARE(again.unchanged, 4);
    QVERIFY(again.undo.isEmpty());
    QVector<AnimalEntry> after;
    QVERIFY(animals.entries(RegisterFilter(), &after));
    QCOMPARE(after, before);

    // A file of names alone keeps the groups and alerts; one animal is new.
    const QByteArray names = "id,name\n999000000123457,Bella B\n0123456789,Flo\n"
                             "999000000000099,Newcomer\n";
    const RegisterImportResult second =
        animals.import(rowsOf(names), fieldsOf(names), QStringLiteral("Yard"));
    QCOMPARE(second.added, 1);
    QCOMPARE(second.changed, 1);
    QCOMPARE(second.unchanged, 1);
    QCOMPARE(second.summary(), QStringLiteral("1 added, 1 changed, 1 unchanged"));
    QCOMPARE(contents(store),
             (QStringList{"0123456789|Flo|Calves||", "900000000074565|Warm|Calves||",
                          "999000000000099|Newcomer|||", "999000000123456|Daisy II|Heifers||",
                          "999000000123457|Bella B|Heifers||treat: footrot"}));

    // Undo: the animal edited since keeps its edit; the rest is as before.
    QVERIFY(animals.apply(edit("999000000000099", {{AnimalEntry::Field::Group, "Calves"}}),
                          QStringLiteral("Crush")));
    const RegisterUndoResult undone = animals.undo(second.undo);
    QVERIFY2(undone.error.isEmpty(), qPrintable(undone.error));
    QCOMPARE(undone.restored, 1);
    QCOMPARE(undone.keptEdited, 1);
    QCOMPARE(contents(store),
             (QStringList{"0123456789|Flo|Calves||", "900000000074565|Warm|Calves||",
                          "999000000000099|Newcomer|Calves||", "999000000123456|Daisy II|Heifers||",
                          "999000000123457|Bella|Heifers||treat: footrot"}));
    QVector<AnimalEntry> restored;
    QVERIFY(animals.entries(RegisterFilter(), &restored));
    QCOMPARE(restored.at(4), before.at(3)); // edit time and station as they were

    // Undoing the first import takes out what it added.
    const RegisterUndoResult emptied = animals.undo(result.undo);
    QCOMPARE(emptied.restored, 4);
    QCOMPARE(contents(store), QStringList{"999000000000099|Newcomer|Calves||"});
}

// A scan carries its animal's entry when recorded and when read back, and
// the history's search finds scans by name too.
void TestAnimalRegister::scansCarryTheirAnimal()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    HistoryStore store(location);
    QCOMPARE(store.open(), HistoryStore::Status::Open);
    AnimalRegister animals(store);
    QVERIFY(animals.apply(edit("999000000123456", {{AnimalEntry::Field::Name, "Daisy"},
                                                   {AnimalEntry::Field::Alert, "treat: footrot"}}),
                          QStringLiteral("Office")));
    QVERIFY(animals.apply(edit("900000000074565", {{AnimalEntry::Field::Name, "Warm"}}),
                          QStringLiteral("Office")));

    // The same animals in every form the tables show them.
    QVector<ScanRecord> scans = {scan("0124031514300503E7000001E240", at(1, 8)),
                                 scan("0124031514300503E7000001E240", at(1, 9), "Hex"),
                                 scan("0224031514300503845A00012345", at(1, 10)),
                                 scan("0224031514300503845A00012345", at(1, 11), "Hex"),
                                 scan("0324031514300500000123456789", at(1, 12)),
                                 scan("04240315143005000000075BCD15", at(1, 13))};
    for (const ScanRecord &s : qAsConst(scans)) {
        const TagId typed = TagId::parse(s.idText);
        QVERIFY2(typed.isValid(), qPrintable(s.idText));
        // As shown, a temperature tag's ID holds its byte; the animal's has not.
        if (s.record.startsWith(QLatin1String("02")))
            QCOMPARE(TagId::fromRecord(s.record).key(), s.idDec);
        else
            QCOMPARE(typed.key(), s.idDec);
    }
    QVERIFY(store.record(scans));
    QCOMPARE(scans.at(0).animal.name, QStringLiteral("Daisy"));
    QCOMPARE(scans.at(1).animal.alert, QStringLiteral("treat: footrot"));
    QCOMPARE(scans.at(3).animal.name, QStringLiteral("Warm"));
    QVERIFY(scans.at(4).animal.isNull());

    const QVector<ScanRecord> back = store.query(HistoryFilter(), 10);
    QCOMPARE(back.size(), 6);
    QCOMPARE(back.at(5).animal.name, QStringLiteral("Daisy")); // newest first
    QCOMPARE(back.at(5).animal.group, QString());
    QVERIFY(back.at(0).animal.isNull());

    auto found = [&](const QString &search) {
        HistoryFilter f;
        f.search = search;
        HistoryCounts counts;
        store.count(f, &counts);
        return QStringLiteral("%1 scans, %2 animals, %3 on the page")
            .arg(counts.scans)
            .arg(counts.animals)
            .arg(store.query(f, 10).size());
    };
    QCOMPARE(found(QStringLiteral("dAIS")), QStringLiteral("2 scans, 1 animals, 2 on the page"));
    QCOMPARE(found(QStringLiteral("w")), QStringLiteral("2 scans, 1 animals, 2 on the page"));
    // Hex digits that are no name find IDs; a name search is no ID search.
    QCOMPARE(found(QStringLiteral("1e240")), QStringLiteral("2 scans, 1 animals, 2 on the page"));
    QCOMPARE(found(QStringLiteral("Rex")), QStringLiteral("0 scans, 0 animals, 0 on the page"));
}

void TestAnimalRegister::missingFromAGroup()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    HistoryStore store(location);
    QCOMPARE(store.open(), HistoryStore::Status::Open);
    AnimalRegister animals(store);
    const QByteArray herd = "id;name;group\n"
                            "999000000123456;Daisy;Heifers\n"
                            "0123456789;Flo;Heifers\n"
                            "900000000074565;Warm;Heifers\n"
                            "999000000000001;Ann;Heifers\n"
                            "999000000000002;Other;Bulls\n";
    QVERIFY(animals.import(rowsOf(herd), fieldsOf(herd), QStringLiteral("Office")).error.isEmpty());
    // Daisy on the 1st, Flo (in capitals) and the warm tag on the 3rd.
    QVector<ScanRecord> scans = {scan("0124031514300503E7000001E240", at(1)),
                                 scan("0324031514300500000123456789", at(3)),
                                 scan("0224031514300503845A00012345", at(3))};
    QVERIFY(store.record(scans));

    auto missing = [&](qint64 since) {
        QVector<AnimalEntry> list;
        if (!animals.missing(QStringLiteral("Heifers"), since, &list))
            return QStringList{animals.errorString()};
        QStringList out;
        for (const AnimalEntry &e : list)
            out << e.name + (e.lastSeen ? QStringLiteral(" seen") : QString());
        return out;
    };
    QCOMPARE(missing(0), QStringList{"Ann"});
    QCOMPARE(missing(at(2)), (QStringList{"Ann", "Daisy seen"}));
    QVector<AnimalEntry> nobody;
    QVERIFY(animals.missing(QStringLiteral("No such group"), 0, &nobody));
    QVERIFY(nobody.isEmpty());
}

// A history of version 5 gains the register and keeps its scans.
void TestAnimalRegister::migratesFromVersion5()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    const QString connection = QStringLiteral("version5-") + engine;
    {
        QSqlDatabase db = HistoryTestDatabases::connect(location, connection);
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        const SqlDialect dialect(engine == QLatin1String("sqlite")
                                     ? SqlDialect::Engine::SQLite
                                     : SqlDialect::Engine::PostgreSQL);
        QString error;
        QCOMPARE(historyschema::migrate(db, dialect, 5, &error), historyschema::Result::Ok);
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral(
            "INSERT INTO animals (tag_key, tag_type, id_dec, id_hex, seen_count, first_seen, "
            "last_seen) VALUES ('FDX-B:999000000123456', 'FDX-B', '999000000123456', "
            "'3e700000001e240', 1, 1, 1)")));
        QVERIFY2(q.exec(QStringLiteral(
                     "INSERT INTO scans (uid, animal_id, received_at, source, record, tag_type, "
                     "tag_date, tag_time, id_text, id_dec, id_hex, country_code, national_id, "
                     "temperature_text, scanner_name, scanner_address, unsaved, station) VALUES "
                     "('v5-1', (SELECT id FROM animals), 1, 0, '0124031514300503E7000001E240', "
                     "'FDX-B', '2024-03-15', '14:30:05', '999 000000123456', '999000000123456', "
                     "'3e700000001e240', 999, 123456, 'NULL', 'Gate', '', 0, 'Crush')")),
                 qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(connection);

    HistoryStore store(location);
    QCOMPARE(store.open(), HistoryStore::Status::Open);
    QString error;
    QSqlDatabase db = store.database();
    QCOMPARE(historyschema::version(db, store.dialect(), &error), historyschema::CurrentVersion);
    QCOMPARE(contents(store), QStringList());
    QVERIFY(AnimalRegister(store).apply(
        edit("999000000123456", {{AnimalEntry::Field::Name, "Daisy"}}), QStringLiteral("Office")));
    const QVector<ScanRecord> rows = store.query(HistoryFilter(), 10);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).uid, QStringLiteral("v5-1"));
    QCOMPARE(rows.at(0).animal.name, QStringLiteral("Daisy"));
}

// Each lookup reads the register as it is now; a server that is gone is an
// answer at once, not a wait, and is tried again later.
void TestAnimalRegister::lookupAtTheMomentOfAScan()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    HistoryStore other(location); // another station
    QCOMPARE(other.open(), HistoryStore::Status::Open);

    RegisterLookup lookup(location, nullptr, 200);
    QSignalSpy found(&lookup, &RegisterLookup::found);
    const ScanRecord daisy = scan("0124031514300503E7000001E240", at(1), "Hex");
    const ScanRecord flo = scan("0324031514300500000123456789", at(1));
    lookup.lookup(daisy);
    lookup.lookup(flo);
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 2, 30000);
    QCOMPARE(found.at(0).at(0).value<ScanRecord>().uid, daisy.uid); // in the order asked
    QVERIFY(found.at(0).at(1).toBool());
    QVERIFY(found.at(0).at(0).value<ScanRecord>().animal.isNull());

    QVERIFY(AnimalRegister(other).apply(
        edit("999000000123456",
             {{AnimalEntry::Field::Name, "Daisy"}, {AnimalEntry::Field::Alert, "treat: footrot"}}),
        QStringLiteral("Office")));
    lookup.lookup(daisy);
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 3, 30000);
    QCOMPARE(found.at(2).at(0).value<ScanRecord>().animal.alert, QStringLiteral("treat: footrot"));
    QCOMPARE(lookup.pending(), 0);

    if (location.engine != HistoryLocation::Engine::PostgreSQL)
        return;
    QVERIFY(dbs.setReachable(location, false));
    for (int i = 0; i < 3; ++i)
        lookup.lookup(daisy);
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 6, 30000);
    for (int i = 3; i < 6; ++i) {
        QVERIFY(!found.at(i).at(1).toBool());
        QVERIFY(found.at(i).at(0).value<ScanRecord>().animal.isNull());
    }
    QVERIFY(dbs.setReachable(location, true));
    // Asked again until the retry comes due.
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (lookup.pending() == 0)
                lookup.lookup(daisy);
            return found.constLast().at(1).toBool();
        },
        30000));
    QCOMPARE(found.constLast().at(0).value<ScanRecord>().animal.name, QStringLiteral("Daisy"));
}

void TestAnimalRegister::importInTheBackground()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("herd.csv"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray bytes = "Tag;Name;Group\r\n";
        for (int i = 0; i < 2500; ++i)
            bytes += QStringLiteral("999 %1;Cow %2;Mob %3\r\n")
                         .arg(i, 12, 10, QLatin1Char('0'))
                         .arg(i)
                         .arg(i % 3)
                         .toUtf8();
        bytes += "oops;Nobody;Mob 1\r\n";
        f.write(bytes);
    }
    RegisterImport import(location);
    QSignalSpy inspected(&import, &RegisterImport::inspected);
    QSignalSpy progress(&import, &RegisterImport::progress);
    QSignalSpy finished(&import, &RegisterImport::finished);
    QSignalSpy undone(&import, &RegisterImport::undone);

    import.inspect(dir.filePath(QStringLiteral("missing.csv")));
    QVERIFY(inspected.wait(30000));
    QVERIFY(inspected.at(0).at(0).value<RegisterFile>().error.contains(
        QLatin1String("missing.csv cannot be read")));

    import.inspect(path);
    QVERIFY(import.isBusy());
    QVERIFY(inspected.wait(30000));
    const RegisterFile file = inspected.at(1).at(0).value<RegisterFile>();
    QVERIFY(file.isUsable());
    QCOMPARE(file.titles, (QStringList{"Tag", "Name", "Group"}));
    QCOMPARE(file.cells.size(), 2501);
    QCOMPARE(file.proposed.id, 0);

    // The operator leaves the group out.
    RegisterMapping mapping = file.proposed;
    mapping.columns.remove(AnimalEntry::Field::Group);
    import.start(mapping, QStringLiteral("Office"));
    QVERIFY(finished.wait(60000));
    const auto result = finished.at(0).at(0).value<RegisterImportResult>();
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.added, 2500);
    QCOMPARE(result.problems.size(), 1);
    QCOMPARE(result.problems.at(0).line, 2502);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.constLast().at(0).toLongLong(), 2500);
    QVERIFY(import.canUndo());

    HistoryStore store(location);
    QCOMPARE(store.open(), HistoryStore::Status::Open);
    AnimalEntry cow;
    QVERIFY(AnimalRegister(store).find(QStringLiteral("999000000000007"), &cow));
    QCOMPARE(cow.name, QStringLiteral("Cow 7"));
    QCOMPARE(cow.group, QString());

    import.undo();
    QVERIFY(undone.wait(60000));
    QCOMPARE(undone.at(0).at(0).value<RegisterUndoResult>().restored, 2500);
    QVERIFY(!import.canUndo());
    QCOMPARE(contents(store), QStringList());

    // No ID column: one message, nothing imported.
    RegisterMapping noId = file.proposed;
    noId.id = -1;
    import.start(noId, QStringLiteral("Office"));
    QVERIFY(finished.wait(30000));
    QVERIFY(finished.at(1).at(0).value<RegisterImportResult>().error.contains(
        QLatin1String("no ID column")));
    QCOMPARE(contents(store), QStringList());
}

// What the register writes, it reads back as it was.
void TestAnimalRegister::exportsReadBack()
{
    QTemporaryDir dir;
    AnimalEntry a;
    a.key = QStringLiteral("0123456789");
    a.idText = QStringLiteral("0123456789");
    a.name = QStringLiteral("Flo, \"the\" calf");
    a.group = QStringLiteral("Pen 3");
    a.notes = QStringLiteral("two\nlines");
    a.alert = QStringLiteral("treat: footrot");
    a.editedAt = at(1);
    a.editedBy = QStringLiteral("Crush");
    AnimalEntry b;
    b.key = QStringLiteral("999000000123456");
    b.idText = QStringLiteral("999 000000123456");
    b.name = QStringLiteral("B\u00E4rbel");
    const QString path = dir.filePath(QStringLiteral("animals.csv"));
    QString error;
    QVERIFY2(registerexport::save(path, {a, b}, &error), qPrintable(error));
    const QByteArray bytes = fileBytes(path);
    const QByteArray lineEnd = csvformat::nativeLineEnd();
    QVERIFY2(bytes.startsWith("ID,Name,Group,Notes,Alert,Last seen,Edited,Station" + lineEnd),
             bytes.constData());
    QVERIFY2(bytes.contains("\"999 000000123456\",B\xC3\xA4rbel,,,,,,"), bytes.constData());

    const RegisterFile file = RegisterFile::read(path);
    QVERIFY(file.isUsable());
    const RegisterRows rows = file.rows(file.proposed);
    QCOMPARE(rows.problems.size(), 0);
    QCOMPARE(rows.rows.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const AnimalEntry &in = rows.rows.at(i).entry;
        const AnimalEntry &out = i == 0 ? a : b;
        QCOMPARE(in.key, out.key);
        for (AnimalEntry::Field f : AnimalEntry::fields)
            QCOMPARE(in.value(f), out.value(f));
    }
    QCOMPARE(
        registerexport::jsonObject(b),
        QByteArray("{\"id\":\"999 000000123456\",\"key\":\"999000000123456\",\"name\":\"B\xC3\xA4"
                   "rbel\",\"group\":null,\"notes\":null,\"alert\":null,\"last_seen\":null,"
                   "\"edited\":null,\"station\":null}"));
}

QTEST_GUILESS_MAIN(TestAnimalRegister)
#include "tst_animalregister.moc"
