// Decoding of the status answers into the panel, through the dispatcher.
#include "app/mainwindow.h"
#include "testsupport.h"
#include "ui_mainwindow.h"

#include <QtTest>

class TestStatus : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void ignoredWhenNotAwaited();
    void setAcknowledgement();
};

// Feeds one package to the dispatcher as the awaited answer of its code.
static void dispatch(MainWindow &w, int expected, const QString &package)
{
    w.expectedCommand = expected;
    w.responsePending = 1;
    QVERIFY(QMetaObject::invokeMethod(&w, "analysis_DTpackage", Qt::DirectConnection,
                                      Q_ARG(QString, package)));
}

void TestStatus::decode_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("labelText");

    QTest::newRow("battery 64") << ":020164FF99#"
                                << "batteryLevel"
                                << "100%"
                                << "label_Batterylevel"
                                << "100%";
    QTest::newRow("record count 4000") << ":03050FA0FF49#"
                                       << "memoryUse"
                                       << "4000"
                                       << "label_MemoryUse"
                                       << "4000/4000";
    QTest::newRow("record count 00") << ":020500FFF9#"
                                     << "memoryUse"
                                     << "0"
                                     << "label_MemoryUse"
                                     << "0/4000";
    QTest::newRow("clock") << ":0707180508154150FF27#"
                           << "dateTime"
                           << "2018-05-08 15:41:50"
                           << ""
                           << "";
    QTest::newRow("firmware") << ":05080105A1B2FE9A#"
                              << "firmwareVersion"
                              << "01.05"
                              << "label_Build"
                              << "A1B2";
    QTest::newRow("boards") << ":050901000200FFEF#"
                            << "rfVersion"
                            << "02.00"
                            << "label_Main"
                            << "01.00";
    QTest::newRow("name ABC") << ":040C414243FF2A#"
                              << "deviceName"
                              << "ABC"
                              << "label_DeviceName"
                              << "ABC";
    QTest::newRow("name empty") << ":010CFFF3#"
                                << "deviceName"
                                << ""
                                << "label_DeviceName"
                                << "";
    QTest::newRow("pin") << ":0704313233343536FEC0#"
                         << "btPinCode"
                         << "123456"
                         << ""
                         << "";
    QTest::newRow("bt ready") << ":020201FFFB#"
                              << "btStatus"
                              << "ready"
                              << "label_BTstatus"
                              << "ready";
    QTest::newRow("bt 03 leaves it") << ":020203FFF9#"
                                     << "btStatus"
                                     << "previous"
                                     << "label_BTstatus"
                                     << "previous";
    QTest::newRow("bt address") << ":0703001A7DDA7113FE01#"
                                << "btAddress"
                                << "001A7DDA7113"
                                << "label_BTaddress"
                                << "001A7DDA7113";
    QTest::newRow("write enable") << ":020601FFF7#"
                                  << "writeEnable"
                                  << "On"
                                  << ""
                                  << "";
    QTest::newRow("sound off") << ":020A00FFF4#"
                               << "soundOnOff"
                               << "Off"
                               << ""
                               << "";
    QTest::newRow("auto-off 30") << ":020B1EFFD5#"
                                 << "autoOffTimer"
                                 << "30"
                                 << ""
                                 << "";
    QTest::newRow("unit F") << ":020D01FFF0#"
                            << "temperatureUnit"
                            << "F"
                            << ""
                            << "";
    QTest::newRow("base hex") << ":020E01FFEF#"
                              << "displayBase"
                              << "Hex"
                              << ""
                              << "";
    QTest::newRow("base 02 leaves it") << ":020E02FFEE#"
                                       << "displayBase"
                                       << "previous"
                                       << ""
                                       << "";
}

void TestStatus::decode()
{
    QFETCH(QString, package);
    QFETCH(QString, member);
    QFETCH(QString, value);
    QFETCH(QString, label);
    QFETCH(QString, labelText);

    MainWindow w;
    const QMap<QString, QString *> members = {{"batteryLevel", &w.batteryLevel},
                                              {"memoryUse", &w.memoryUse},
                                              {"dateTime", &w.dateTime},
                                              {"firmwareVersion", &w.firmwareVersion},
                                              {"rfVersion", &w.rfVersion},
                                              {"deviceName", &w.deviceName},
                                              {"btPinCode", &w.btPinCode},
                                              {"btStatus", &w.btStatus},
                                              {"btAddress", &w.btAddress},
                                              {"writeEnable", &w.writeEnable},
                                              {"soundOnOff", &w.soundOnOff},
                                              {"autoOffTimer", &w.autoOffTimer},
                                              {"temperatureUnit", &w.temperatureUnit},
                                              {"displayBase", &w.displayBase}};
    QVERIFY(members.contains(member));
    auto *l = label.isEmpty() ? nullptr : w.findChild<QLabel *>(label);
    QVERIFY(label.isEmpty() || l);
    // From a value already shown, so that "leaves it" cannot pass by writing nothing.
    *members.value(member) = QStringLiteral("previous");
    if (l)
        l->setText(QStringLiteral("previous"));

    const int code = package.mid(3, 2).toInt(nullptr, 16);
    dispatch(w, code, package);
    QCOMPARE(w.responsePending, 0); // answered even when the value is unknown
    QCOMPARE(*members.value(member), value);
    if (l)
        QCOMPARE(l->text(), labelText);
}

// An answer nobody waits for (or a late one) changes nothing.
void TestStatus::ignoredWhenNotAwaited()
{
    MainWindow w;
    dispatch(w, -1, QStringLiteral(":020164FF99#"));
    QCOMPARE(w.batteryLevel, QString());
    QCOMPARE(w.ui->label_Batterylevel->text(), QString());
    QCOMPARE(w.responsePending, 1);
    dispatch(w, 0x05, QStringLiteral(":020164FF99#")); // awaiting another code
    QCOMPARE(w.batteryLevel, QString());
}

void TestStatus::setAcknowledgement()
{
    MainWindow w;
    dispatch(w, 0x25, QStringLiteral(":022501FFD8#")); // refused
    QCOMPARE(w.responsePending, 1);
    dispatch(w, 0x24, QStringLiteral(":022500FFD9#")); // other code
    QCOMPARE(w.responsePending, 1);
    dispatch(w, 0x25, QStringLiteral(":022500FFD9#"));
    QCOMPARE(w.responsePending, 0);
}

QTEST_MAIN(TestStatus)
#include "tst_status.moc"
