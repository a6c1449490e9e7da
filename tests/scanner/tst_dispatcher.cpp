// The dispatcher on its own: status answers decoded into the scanner's
// status, acknowledgements, stored records and live scans as table rows.
#include "coresupport.h"
#include "dispatcher.h"
#include "scanner.h"

#include <QSignalSpy>
#include <QtTest>

class TestDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decode_data();
    void decode();
    void ignoredWhenNotAwaited();
    void setAcknowledgement();
    void storedRecords_data();
    void storedRecords();
    void liveScanUsesCurrentUnitAndBase();
    void otherCodesDoNothing_data();
    void otherCodesDoNothing();
    void damagedLiveScansAreCounted();
};

void TestDispatcher::initTestCase()
{
    QVERIFY(!coresupport::widgetsLoaded());
}

void TestDispatcher::decode_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("first"); // answered before, to show a value is left alone

    QTest::newRow("battery 64") << ":020164FF99#"
                                << "batteryLevel"
                                << "100%" << true << QString();
    QTest::newRow("record count 4000") << ":03050FA0FF49#"
                                       << "memoryUse"
                                       << "4000" << true << QString();
    QTest::newRow("record count 00") << ":020500FFF9#"
                                     << "memoryUse"
                                     << "0" << true << QString();
    QTest::newRow("clock") << ":0707180508154150FF27#"
                           << "dateTime"
                           << "2018-05-08 15:41:50" << true << QString();
    QTest::newRow("firmware") << ":05080105A1B2FE9A#"
                              << "firmwareVersion"
                              << "01.05" << true << QString();
    QTest::newRow("build") << ":05080105A1B2FE9A#"
                           << "firmwareBuild"
                           << "A1B2" << true << QString();
    QTest::newRow("main board") << ":050901000200FFEF#"
                                << "boardVersion"
                                << "01.00" << true << QString();
    QTest::newRow("rf board") << ":050901000200FFEF#"
                              << "rfVersion"
                              << "02.00" << true << QString();
    QTest::newRow("name ABC") << ":040C414243FF2A#"
                              << "deviceName"
                              << "ABC" << true << QString();
    QTest::newRow("name empty") << ":010CFFF3#"
                                << "deviceName"
                                << "" << true << QString();
    QTest::newRow("pin") << ":0704313233343536FEC0#"
                         << "btPinCode"
                         << "123456" << true << QString();
    QTest::newRow("bt ready") << ":020201FFFB#"
                              << "btStatus"
                              << "ready" << true << QString();
    QTest::newRow("bt 03 leaves it") << ":020203FFF9#"
                                     << "btStatus"
                                     << "ready" << false << ":020201FFFB#";
    QTest::newRow("bt address") << ":0703001A7DDA7113FE01#"
                                << "btAddress"
                                << "001A7DDA7113" << true << QString();
    QTest::newRow("write enable") << ":020601FFF7#"
                                  << "writeEnable"
                                  << "On" << true << QString();
    QTest::newRow("sound off") << ":020A00FFF4#"
                               << "soundOnOff"
                               << "Off" << true << QString();
    QTest::newRow("auto-off 30") << ":020B1EFFD5#"
                                 << "autoOffTimer"
                                 << "30" << true << QString();
    QTest::newRow("unit F") << ":020D01FFF0#"
                            << "temperatureUnit"
                            << "F" << true << QString();
    QTest::newRow("base hex") << ":020E01FFEF#"
                              << "displayBase"
                              << "Hex" << true << QString();
    QTest::newRow("base 02 leaves it") << ":020E02FFEE#"
                                       << "displayBase"
                                       << "Dec" << false << ":020E00FFF0#";
}

void TestDispatcher::decode()
{
    QFETCH(QString, package);
    QFETCH(QString, member);
    QFETCH(QString, value);
    QFETCH(bool, applied);
    QFETCH(QString, first);

    Dispatcher d;
    if (!first.isEmpty())
        d.dispatch(first, first.mid(3, 2).toInt(nullptr, 16));
    QSignalSpy answered(&d, &Dispatcher::requestAnswered);
    QSignalSpy received(&d, &Dispatcher::statusReceived);
    const int code = package.mid(3, 2).toInt(nullptr, 16);
    d.dispatch(package, code);
    QCOMPARE(answered.count(), 1); // answered even when the value is unknown
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toInt(), code);
    QCOMPARE(received.at(0).at(1).toBool(), applied);
    const ScannerStatus &s = d.status();
    const QMap<QString, QString> members = {{"batteryLevel", s.batteryLevel},
                                            {"memoryUse", s.memoryUse},
                                            {"dateTime", s.dateTime},
                                            {"firmwareVersion", s.firmwareVersion},
                                            {"firmwareBuild", s.firmwareBuild},
                                            {"boardVersion", s.boardVersion},
                                            {"rfVersion", s.rfVersion},
                                            {"deviceName", s.deviceName},
                                            {"btPinCode", s.btPinCode},
                                            {"btStatus", s.btStatus},
                                            {"btAddress", s.btAddress},
                                            {"writeEnable", s.writeEnable},
                                            {"soundOnOff", s.soundOnOff},
                                            {"autoOffTimer", s.autoOffTimer},
                                            {"temperatureUnit", s.temperatureUnit},
                                            {"displayBase", s.displayBase}};
    QVERIFY(members.contains(member));
    QCOMPARE(members.value(member), value);
    if (code == 0x05)
        QCOMPARE(QString::number(s.memoryRecordCount), value);
}

// An answer nobody waits for (or a late one) changes nothing.
void TestDispatcher::ignoredWhenNotAwaited()
{
    Dispatcher d;
    QSignalSpy answered(&d, &Dispatcher::requestAnswered);
    QSignalSpy received(&d, &Dispatcher::statusReceived);
    d.dispatch(QStringLiteral(":020164FF99#"), -1);
    d.dispatch(QStringLiteral(":020164FF99#"), 0x05); // awaiting another code
    QCOMPARE(d.status().batteryLevel, QString());
    QCOMPARE(answered.count(), 0);
    QCOMPARE(received.count(), 0);
}

void TestDispatcher::setAcknowledgement()
{
    Dispatcher d;
    QSignalSpy answered(&d, &Dispatcher::requestAnswered);
    d.dispatch(QStringLiteral(":022501FFD8#"), 0x25); // refused
    d.dispatch(QStringLiteral(":022500FFD9#"), 0x24); // other code
    QCOMPARE(answered.count(), 0);
    d.dispatch(QStringLiteral(":022500FFD9#"), 0x25);
    QCOMPARE(answered.count(), 1);
    // The connection check answers only its own request, and 0xF0 only "00".
    d.dispatch(QStringLiteral(":0100FFFF#"), 0x01);
    d.dispatch(QStringLiteral(":02F001FF0D#"), 0xF0);
    QCOMPARE(answered.count(), 1);
    d.dispatch(QStringLiteral(":0100FFFF#"), 0x00);
    d.dispatch(QStringLiteral(":02F000FF0E#"), 0xF0);
    QCOMPARE(answered.count(), 3);
}

void TestDispatcher::storedRecords_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("hasData");
    QTest::addColumn<QString>("id");

    const QString record = ":12400001010124031514300503E7000001E240FD19#";
    QTest::newRow("awaited, with data") << record << 0x40 << 1 << 1 << true << "999 000000123456";
    QTest::newRow("not awaited, still handed out")
        << record << -1 << 0 << 1 << true << "999 000000123456";
    QTest::newRow("no data ends the wait too")
        << ":0440000100FFBB#" << 0x40 << 1 << 1 << false << "";
}

void TestDispatcher::storedRecords()
{
    QFETCH(QString, package);
    QFETCH(int, expected);
    QFETCH(int, answers);
    QFETCH(int, number);
    QFETCH(bool, hasData);
    QFETCH(QString, id);

    Dispatcher d;
    // Decoded with the base the scanner reported.
    d.dispatch(QStringLiteral(":020E00FFF0#"), 0x0E);
    QSignalSpy answered(&d, &Dispatcher::requestAnswered);
    QSignalSpy records(&d, &Dispatcher::storedRecord);
    d.dispatch(package, expected);
    QCOMPARE(answered.count(), answers);
    QCOMPARE(records.count(), 1);
    QCOMPARE(records.at(0).at(0).toInt(), number);
    QCOMPARE(records.at(0).at(1).toBool(), hasData);
    const TagRowData row = records.at(0).at(2).value<TagRowData>();
    QCOMPARE(row.ID, id);
    QCOMPARE(row.Index, hasData ? QString::number(number) : QString());
    // The record as received goes beside the row, for the history.
    QCOMPARE(records.at(0).at(3).toString(),
             hasData ? QStringLiteral("0124031514300503E7000001E240") : QString());
}

void TestDispatcher::liveScanUsesCurrentUnitAndBase()
{
    Dispatcher d;
    QSignalSpy scans(&d, &Dispatcher::liveScan);
    const QString scan = QStringLiteral(":0F730224031514300503845A00012345FDAD#");
    d.dispatch(scan, 0x40); // whatever request waits
    d.dispatch(QStringLiteral(":020D01FFF0#"), 0x0D);
    d.dispatch(QStringLiteral(":020E01FFEF#"), 0x0E);
    d.dispatch(scan, -1);
    QCOMPARE(scans.count(), 2);
    const TagRowData before = scans.at(0).at(0).value<TagRowData>();
    const TagRowData after = scans.at(1).at(0).value<TagRowData>();
    QCOMPARE(before.Temperature, QString()); // unit not known yet
    QCOMPARE(before.ID, QString());
    QCOMPARE(after.Temperature, QStringLiteral("91.94 \u00B0F"));
    QCOMPARE(after.ID, QStringLiteral("384.005a00012345"));
    QCOMPARE(after.Index, QString());
    QCOMPARE(scans.at(1).at(1).toString(), QStringLiteral("0224031514300503845A00012345"));
}

void TestDispatcher::otherCodesDoNothing_data()
{
    QTest::addColumn<QString>("package");
    QTest::newRow("erase 0x42") << ":05420055AAFFFDBB#";
    QTest::newRow("0x10") << ":0110FFEF#";
    QTest::newRow("0xFF") << ":01FFFF00#";
}

void TestDispatcher::otherCodesDoNothing()
{
    QFETCH(QString, package);
    Dispatcher d;
    QSignalSpy answered(&d, &Dispatcher::requestAnswered);
    QSignalSpy received(&d, &Dispatcher::statusReceived);
    QSignalSpy scans(&d, &Dispatcher::liveScan);
    QSignalSpy records(&d, &Dispatcher::storedRecord);
    d.dispatch(package, package.mid(3, 2).toInt(nullptr, 16));
    QCOMPARE(answered.count() + received.count() + scans.count() + records.count(), 0);
}

// Through the whole receive path without a port: only damaged live scans count.
void TestDispatcher::damagedLiveScansAreCounted()
{
    Scanner scanner;
    QSignalSpy damaged(&scanner, &Scanner::damagedLiveScan);
    QSignalSpy scans(&scanner, &Scanner::liveScan);
    scanner.link().feed(":0F730124031514300503E7000001E240FCEA#"); // last digit changed
    scanner.link().feed(":020164FF98#");                           // a damaged answer
    scanner.link().feed(":0F730124031514300503E7000001E240FCEB#");
    QCOMPARE(scans.count(), 1);
    QCOMPARE(damaged.count(), 1);
    QCOMPARE(scanner.damagedLiveScans(), 1);
    scanner.link().feed(":0F730124031514300503E7000001E240FCEA#");
    QCOMPARE(damaged.last().at(0).toInt(), 2);
    scanner.clearDamagedLiveScans();
    QCOMPARE(scanner.damagedLiveScans(), 0);
}

QTEST_GUILESS_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
