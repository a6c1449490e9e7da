// The register's pieces without a database: IDs as farmers type them, files
// as spreadsheets write them, and the group check.
#include "groupcheck.h"
#include "registerfile.h"
#include "tagid.h"

#include <QtTest>

namespace
{

// The readable rows as "line|key|name|group|notes|alert" and the problems
// as "line: reason".
QStringList show(const RegisterRows &rows)
{
    QStringList out;
    for (const RegisterRow &r : rows.rows)
        out << QStringList{QString::number(r.line), r.entry.key,   r.entry.name,
                           r.entry.group,           r.entry.notes, r.entry.alert}
                   .join(QLatin1Char('|'));
    for (const RegisterProblem &p : rows.problems)
        out << QStringLiteral("%1: %2").arg(p.line).arg(p.reason);
    return out;
}

AnimalEntry animal(const char *key, const char *name = "")
{
    AnimalEntry a;
    a.key = QLatin1String(key);
    a.name = QLatin1String(name);
    return a;
}

} // namespace

class TestRegister : public QObject
{
    Q_OBJECT

private slots:
    void parsesIds_data();
    void parsesIds();
    void idOfARecord_data();
    void idOfARecord();
    void readsFiles_data();
    void readsFiles();
    void refusesFiles_data();
    void refusesFiles();
    void rowProblems();
    void mappingChosenByTheOperator();
    void groupCheck();
};

void TestRegister::parsesIds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key"); // empty: refused
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // a part of the reason when refused

    const QString daisy = QStringLiteral("999000000123456");
    const QString shown = QStringLiteral("999 000000123456");
    QTest::newRow("as the tables show it") << "999 000000123456" << daisy << shown << "";
    QTest::newRow("15 digits") << "999000000123456" << daisy << shown << "";
    QTest::newRow("dash") << "999-000000123456" << daisy << shown << "";
    QTest::newRow("blanks around, non-breaking blank")
        << QStringLiteral("  999\u00A0000000123456 ") << daisy << shown << "";
    QTest::newRow("grouped digits") << "999 0000 0012 3456" << daisy << shown << "";
    QTest::newRow("hex as the tables show it") << "3e7.00000001e240" << daisy << shown << "";
    QTest::newRow("hex in capitals") << "3E7.00000001E240" << daisy << shown << "";
    QTest::newRow("hex without the dot") << "3e700000001e240" << daisy << shown << "";
    QTest::newRow("FDX-A") << "0123456789"
                           << "0123456789"
                           << "0123456789"
                           << "";
    QTest::newRow("FDX-A in hex letters") << "73c7de5ea6"
                                          << "73c7de5ea6"
                                          << "73C7DE5EA6"
                                          << "";
    QTest::newRow("Trovan") << "000 000123456789"
                            << "000000123456789"
                            << "000 000123456789"
                            << "";
    QTest::newRow("temperature tag as shown, 13 digits") << "900 1095216660481"
                                                         << "9001095216660481"
                                                         << "900 1095216660481"
                                                         << "";
    QTest::newRow("country above 999") << "65535 000000000001"
                                       << "65535000000000001"
                                       << "65535 000000000001"
                                       << "";
    QTest::newRow("empty") << "  "
                           << ""
                           << ""
                           << "no ID";
    QTest::newRow("shortened by a spreadsheet") << "9.99E+14"
                                                << ""
                                                << ""
                                                << "digits are lost";
    QTest::newRow("a leading zero dropped") << "123456789"
                                            << ""
                                            << ""
                                            << "leading zero";
    QTest::newRow("too few digits") << "99900012"
                                    << ""
                                    << ""
                                    << "8 digits";
    QTest::newRow("a name in the ID column") << "Daisy"
                                             << ""
                                             << ""
                                             << "\"i\"";
    QTest::newRow("country too large") << "70000 000000000001"
                                       << ""
                                       << ""
                                       << "too large";
    QTest::newRow("national number beyond 40 bits") << "3e7.1ffffffffff"
                                                    << ""
                                                    << ""
                                                    << "too large";
    QTest::newRow("two dots") << "3e7.0000.1e240"
                              << ""
                              << ""
                              << "in hex";
}

void TestRegister::parsesIds()
{
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QString problem;
    const TagId id = TagId::parse(typed, &problem);
    if (key.isEmpty()) {
        QVERIFY(!id.isValid());
        QVERIFY2(problem.contains(reason), qPrintable(problem));
        return;
    }
    QVERIFY2(id.isValid(), qPrintable(problem));
    QCOMPARE(id.key(), key);
    QCOMPARE(id.text(), text);
    // What it shows reads back as itself.
    QCOMPARE(TagId::parse(id.text()), id);
}

void TestRegister::idOfARecord_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("FDX-B") << "01 240315 143005 03E7 000001E240"
                           << "999000000123456"
                           << "999 000000123456";
    QTest::newRow("temperature tag: without its byte") << "02 240315 143005 0384 5A00012345"
                                                       << "900000000074565"
                                                       << "900 000000074565";
    QTest::newRow("FDX-A keeps its code") << "03 240315 143005 0000 0123456789"
                                          << "0123456789"
                                          << "0123456789";
    QTest::newRow("FDX-A in capitals") << "03 240315 143005 0000 73C7DE5EA6"
                                       << "73c7de5ea6"
                                       << "73C7DE5EA6";
    QTest::newRow("Trovan") << "04 240315 143005 0000 00075BCD15"
                            << "000000123456789"
                            << "000 000123456789";
}

void TestRegister::idOfARecord()
{
    QFETCH(QString, record);
    QFETCH(QString, key);
    QFETCH(QString, text);
    const TagId id = TagId::fromRecord(record.remove(QLatin1Char(' ')));
    QCOMPARE(id.key(), key);
    QCOMPARE(id.text(), text);
}

void TestRegister::readsFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("semicolons from a spreadsheet, Windows-1252, CR LF")
        << QByteArray("EID;Visual tag;Mob;Comments;Alert\r\n"
                      "999 000000123456;Daisy;Heifers;left ear;treat: footrot\r\n"
                      "999000000123457;B\xE4rbel;Heifers;\"with; semicolon\";\r\n")
        << "Windows-1252"
        << ";" << true
        << QStringList{"2|999000000123456|Daisy|Heifers|left ear|treat: footrot",
                       QStringLiteral("3|999000000123457|B\u00E4rbel|Heifers|with; semicolon|")};
    QTest::newRow("commas, UTF-8 with BOM, quoted line break in the notes")
        << QByteArray("\xEF\xBB\xBFTag ID,Name,Group,Notes\n"
                      "\"0123456789\",Fl\xC3\xBF,Pen 3,\"two\nlines\"\n"
                      "3e7.00000001e240,Daisy,Pen 3,\n")
        << "UTF-8 with BOM"
        << "," << true
        << QStringList{QStringLiteral("2|0123456789|Fl\u00FF|Pen 3|two\nlines|"),
                       "4|999000000123456|Daisy|Pen 3||"};
    QTest::newRow("UTF-8 without BOM, tabs, titles in any case and spacing")
        << QByteArray("  e I d \tNAME\tmob name\n999-000000123456\tDaisy\tA\n") << "UTF-8"
        << "\t" << true << QStringList{"2|999000000123456|Daisy|A||"};
    QTest::newRow("no header: a list of IDs")
        << QByteArray("999 000000123456\n\n999 000000123457\r\n") << "UTF-8"
        << "," << false << QStringList{"1|999000000123456||||", "3|999000000123457||||"};
    QTest::newRow("IDs under a title it does not know")
        << QByteArray("Ohrmarke;Name\n999000000123456;Daisy\n999000000123457;Bella\n") << "UTF-8"
        << ";" << true << QStringList{"2|999000000123456|Daisy|||", "3|999000000123457|Bella|||"};
    QTest::newRow("blank lines and empty rows of a spreadsheet are skipped")
        << QByteArray("id;name\n;\n\n999000000123456;Daisy\n;;;\n") << "UTF-8"
        << ";" << true << QStringList{"4|999000000123456|Daisy|||"};
    QTest::newRow("a quote never closed does not swallow the rest")
        << QByteArray("id,name\n999000000123456,\"Daisy\n999000000123457,Bella\n") << "UTF-8"
        << "," << true << QStringList{"2|999000000123456|\"Daisy|||", "3|999000000123457|Bella|||"};
    QTest::newRow("last line without a line break, names collapse their blanks")
        << QByteArray("id,name,notes\n999000000123456,\"  Daisy \t the\n cow \",\" keep\n  "
                      "lines \"")
        << "UTF-8"
        << "," << true << QStringList{"2|999000000123456|Daisy the cow||keep\n  lines|"};
}

void TestRegister::readsFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, delimiter);
    QFETCH(bool, header);
    QFETCH(QStringList, rows);
    const RegisterFile file = RegisterFile::parse(bytes, QStringLiteral("herd.csv"));
    QVERIFY2(file.isUsable(), qPrintable(file.error));
    QCOMPARE(file.encoding, encoding);
    QCOMPARE(QString(file.delimiter), delimiter);
    QCOMPARE(file.hasHeader, header);
    QVERIFY(file.mappingProblem(file.proposed).isEmpty());
    QCOMPARE(show(file.rows(file.proposed)), rows);
}

void TestRegister::refusesFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFEi\0d\0\n\0", 8) << "unknown encoding";
    QTest::newRow("UTF-16 without a mark") << QByteArray("i\0d\0\n\0", 6) << "unknown encoding";
    QTest::newRow("binary") << QByteArray("\x7F"
                                          "ELF\x02\x01\x01\x00",
                                          8)
                            << "unknown encoding";
    QTest::newRow("bytes Windows-1252 has no character for")
        << QByteArray("id;name\n999000000123456;\x81\x8D\n") << "unknown encoding";
    QTest::newRow("a spreadsheet's own file")
        << QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) << "save it as CSV";
    QTest::newRow("nothing in it") << QByteArray("\r\n\r\n") << "holds no rows";
}

void TestRegister::refusesFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const RegisterFile file = RegisterFile::parse(bytes, QStringLiteral("herd.csv"));
    QVERIFY(!file.isUsable());
    QVERIFY2(file.error.contains(QLatin1String("herd.csv")), qPrintable(file.error));
    QVERIFY2(file.error.contains(message), qPrintable(file.error));
    QVERIFY(file.rows(file.proposed).rows.isEmpty());
}

// Unreadable rows are listed with their line and reason; the others are taken.
void TestRegister::rowProblems()
{
    const QByteArray name(10000, 'x');
    const RegisterFile file = RegisterFile::parse("id;name;alert\n"
                                                  "999000000123456;Daisy;\n"
                                                  "9.99E+14;Lost;\n"
                                                  ";Nameless;\n"
                                                  "999000000123457;" +
                                                      name +
                                                      ";\n"
                                                      "999000000123458;Bella;treat\x7Fnow\n"
                                                      "999000000123459;Clara;cull\n",
                                                  QStringLiteral("herd.csv"));
    QVERIFY(file.isUsable());
    const QStringList got = show(file.rows(file.proposed));
    QCOMPARE(got.size(), 6);
    QCOMPARE(got.mid(0, 2),
             (QStringList{"2|999000000123456|Daisy|||", "7|999000000123459|Clara|||cull"}));
    QVERIFY2(got.at(2).startsWith(QLatin1String("3: 9.99E+14 is not an ID")),
             qPrintable(got.at(2)));
    QCOMPARE(got.at(3), QStringLiteral("4: no ID"));
    QCOMPARE(got.at(4),
             QStringLiteral("5: the name has 10000 characters; a name may have at most 200"));
    QCOMPARE(got.at(5), QStringLiteral("6: the alert holds a control character"));
}

// No column named or holding IDs: the mapping says so; the operator may
// choose one, and a field left out is not read.
void TestRegister::mappingChosenByTheOperator()
{
    const RegisterFile file =
        RegisterFile::parse("Name;Number;Weight\nDaisy;999000000123456;410\n", "herd.csv");
    QVERIFY(file.isUsable());
    QCOMPARE(file.proposed.id, 1); // found by what it holds
    const RegisterFile none = RegisterFile::parse("Name;Weight\nDaisy;410\n", "herd.csv");
    QVERIFY(none.isUsable());
    QCOMPARE(none.proposed.id, -1);
    const QString problem = none.mappingProblem(none.proposed);
    QVERIFY2(problem.contains(QLatin1String("no ID column")), qPrintable(problem));
    QVERIFY2(problem.contains(QLatin1String("Name, Weight")), qPrintable(problem));
    QVERIFY(none.rows(none.proposed).rows.isEmpty());

    RegisterMapping chosen;
    chosen.id = 1;
    chosen.columns.insert(AnimalEntry::Field::Notes, 2);
    QCOMPARE(show(file.rows(chosen)), QStringList{"2|999000000123456|||410|"});
}

void TestRegister::groupCheck()
{
    GroupCheck check;
    check.start({animal("999000000000001", "Daisy"), animal("999000000000002", "Bella"),
                 animal("0123456789", "Flo"), animal("999000000000001", "twice")});
    QCOMPARE(check.expected(), 3);
    QCOMPARE(check.presentText(), QStringLiteral("0 of 3 present"));
    QCOMPARE(check.tick(QStringLiteral("999000000000002")), GroupCheck::Tick::Present);
    QCOMPARE(check.tick(QStringLiteral("999000000000002")), GroupCheck::Tick::Again);
    QCOMPARE(check.tick(QStringLiteral("999000000000009")), GroupCheck::Tick::Outside);
    QCOMPARE(check.tick(QStringLiteral("999000000000009")), GroupCheck::Tick::Outside);
    // A read-out record of the FDX-A animal, its code in capitals.
    QCOMPARE(check.tickRecord(QStringLiteral("0324031514300500000123456789")),
             GroupCheck::Tick::Present);
    QCOMPARE(check.tickRecord(QStringLiteral("0124031514300503E7000001E240")),
             GroupCheck::Tick::Outside);
    QCOMPARE(check.presentText(), QStringLiteral("2 of 3 present"));
    QCOMPARE(check.outsideText(), QStringLiteral("2 not in this group"));
    QCOMPARE(check.outsideKeys(), (QStringList{"999000000000009", "999000000123456"}));
    QCOMPARE(check.missing().size(), 1);
    QCOMPARE(check.missing().at(0).name, QStringLiteral("Daisy"));
    QVERIFY(!check.isComplete());
    QCOMPARE(check.tick(QStringLiteral("999000000000001")), GroupCheck::Tick::Present);
    QVERIFY(check.isComplete());
    QVERIFY(check.missing().isEmpty());
    check.restart();
    QCOMPARE(check.missingCount(), 3);
    QVERIFY(check.outsideText().isEmpty());
}

QTEST_GUILESS_MAIN(TestRegister)
#include "tst_register.moc"
