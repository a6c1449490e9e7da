// Package format: checksum validation and building. Wire constants are
// written out here rather than taken from the program's own tables.
#include "dtcommands.h"
#include "dtpackage.h"

#include <QtTest>

class TestDTPackage : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void programConstantsValidate();
    void build_data();
    void build();
    void buildRejectsBadPayload();
    void decompose();
};

void TestDTPackage::check_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<bool>("valid");

    const char *requests[] = {":0100FFFF#",
                              ":0101FFFE#",
                              ":0102FFFD#",
                              ":0103FFFC#",
                              ":0104FFFB#",
                              ":0105FFFA#",
                              ":0106FFF9#",
                              ":0107FFF8#",
                              ":0108FFF7#",
                              ":0109FFF6#",
                              ":010AFFF5#",
                              ":010BFFF4#",
                              ":010CFFF3#",
                              ":010DFFF2#",
                              ":010EFFF1#",
                              ":022001FFDD#",
                              ":022000FFDE#",
                              ":022201FFDB#",
                              ":022200FFDC#",
                              ":022401FFD9#",
                              ":022400FFDA#",
                              ":022700FFD7#",
                              ":022701FFD6#",
                              ":022801FFD5#",
                              ":022800FFD6#",
                              ":05420055AAFFFDBB#",
                              ":05F0FFAA5500FD0D#",
                              ":03400001FFBC#",
                              ":03400002FFBB#",
                              ":03400FA0FF0E#",
                              ":0703001A7DDA7113FE01#",
                              ":12400001010124031514300503E7000001E240FD19#",
                              ":0F730124031514300503E7000001E240FCEB#"};
    for (const char *p : requests)
        QTest::newRow(p) << QString::fromLatin1(p) << true;

    QTest::newRow("lowercase checksum") << ":0100ffff#" << false;
    QTest::newRow("changed checksum digit") << ":0100FFFE#" << false;
    QTest::newRow("changed payload digit") << ":022002FFDD#" << false;
    QTest::newRow("seven characters") << ":0100F#" << false;
    QTest::newRow("colon, 0100, hash") << ":0100#" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("two joined packages") << ":0101FFFE#:0102FFFD#" << false;
    QTest::newRow("length beyond text") << ":0500FFFF#" << false;
    QTest::newRow("length short of text") << ":01000000FFFF#" << false;
    QTest::newRow("lowercase payload digits") << ":0703001a7dda7113FE01#" << true;
    QTest::newRow("zero sum") << ":0000FFFF#" << false;
    // Noise whose sum happens to match must not pass as a package.
    QTest::newRow("non-hex command") << ":01zzFFFF#" << false;
    QTest::newRow("non-hex payload digit") << ":044000020)FFBA#" << false;
    QTest::newRow("character after checksum") << ":0100FFFFX#" << false;
    QTest::newRow("checksum field inside longer text") << ":0100FF000000#" << false;
}

void TestDTPackage::check()
{
    QFETCH(QString, package);
    QFETCH(bool, valid);
    QCOMPARE(checkDTpackage(package), valid);
}

// Every request the program keeps as a constant must pass its own check.
void TestDTPackage::programConstantsValidate()
{
    for (int code = 0; code < dt::StatusQueryCount; ++code)
        QVERIFY2(checkDTpackage(QString::fromLatin1(dt::StatusQueries[code])),
                 dt::StatusQueries[code]);
    for (const char *p :
         {dt::ConnectionCheck, dt::EraseMemory, dt::EnterBootMode, dt::SetBluetoothOn,
          dt::SetBluetoothOff, dt::SetWriteEnableOn, dt::SetWriteEnableOff, dt::SetSoundOn,
          dt::SetSoundOff, dt::SetUnitCelsius, dt::SetUnitFahrenheit, dt::SetBaseHex,
          dt::SetBaseDec})
        QVERIFY2(checkDTpackage(QString::fromLatin1(p)), p);
    QCOMPARE(QString::fromLatin1(dt::StatusQueries[0]), QStringLiteral(":0100FFFF#"));
    QCOMPARE(QString::fromLatin1(dt::StatusQueries[14]), QStringLiteral(":010EFFF1#"));
    QCOMPARE(QString::fromLatin1(dt::EraseMemory), QStringLiteral(":05420055AAFFFDBB#"));
    QCOMPARE(QString::fromLatin1(dt::EnterBootMode), QStringLiteral(":05F0FFAA5500FD0D#"));
}

void TestDTPackage::build_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("expected");
    QTest::newRow("connection check") << 0x00 << ""
                                      << ":0100FFFF#";
    QTest::newRow("display base query") << 0x0E << ""
                                        << ":010EFFF1#";
    QTest::newRow("bluetooth on") << 0x20 << "01"
                                  << ":022001FFDD#";
    QTest::newRow("base dec") << 0x28 << "00"
                              << ":022800FFD6#";
    QTest::newRow("erase") << 0x42 << "0055AAFF"
                           << ":05420055AAFFFDBB#";
    QTest::newRow("boot mode") << 0xF0 << "FFAA5500"
                               << ":05F0FFAA5500FD0D#";
    QTest::newRow("record 1") << 0x40 << "0001"
                              << ":03400001FFBC#";
    QTest::newRow("record 2") << 0x40 << "0002"
                              << ":03400002FFBB#";
    QTest::newRow("record 4000") << 0x40 << "0FA0"
                                 << ":03400FA0FF0E#";
    QTest::newRow("lowercase payload is uppercased") << 0x40 << "0fa0"
                                                     << ":03400FA0FF0E#";
    QTest::newRow("auto-off 30") << 0x25 << "1E"
                                 << ":02251EFFBB#";
    QTest::newRow("name Scanner") << 0x26 << "5363616E6E6572"
                                  << ":08265363616E6E6572FD08#";
    QTest::newRow("clock") << 0x23 << "180508154150"
                           << ":0723180508154150FF0B#";
}

void TestDTPackage::build()
{
    QFETCH(int, command);
    QFETCH(QString, payload);
    QFETCH(QString, expected);
    const QString built = buildDTpackage(command, payload);
    QCOMPARE(built, expected);
    QVERIFY(checkDTpackage(built));
}

void TestDTPackage::buildRejectsBadPayload()
{
    QVERIFY(buildDTpackage(0x26, QStringLiteral("ABC")).isEmpty()); // odd digit count
    QVERIFY(buildDTpackage(0x26, QStringLiteral("4G")).isEmpty());  // not hex
    QVERIFY(buildDTpackage(0x100, QString()).isEmpty());            // code out of range
    QVERIFY(buildDTpackage(0x26, QString(2 * 255, QLatin1Char('A')))
                .isEmpty()); // length byte overflows
    const QString longest = buildDTpackage(0x26, QString(2 * 254, QLatin1Char('A')));
    QCOMPARE(longest.size(), 2 * 255 + 8);
    QVERIFY(checkDTpackage(longest));
    QCOMPARE(buildDTpackage(0x40, QByteArray("\x00\x01", 2)), QStringLiteral(":03400001FFBC#"));
}

void TestDTPackage::decompose()
{
    const DTPackageParts parts = decomposeDTpackage(QStringLiteral(":05080105A1B2FE9A#"));
    QCOMPARE(parts.length, 5);
    QCOMPARE(parts.command, 0x08);
    QCOMPARE(parts.payload, QStringLiteral("0105A1B2"));
    QCOMPARE(decomposeDTpackage(QStringLiteral(":0100FFFF#")).payload, QString());
}

QTEST_GUILESS_MAIN(TestDTPackage)
#include "tst_dtpackage.moc"
