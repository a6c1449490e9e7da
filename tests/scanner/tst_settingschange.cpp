// Settings given as KEY=VALUE: each value checked as the settings dialog
// checks it, only the given settings sent, and the read-back compared.
#include "coresupport.h"
#include "scanner.h"
#include "settingschange.h"
#include "settingstransfer.h"
#include "virtualscanner.h"

#include <QtTest>

#include <qcoro/qcorotask.h>

class TestSettingsChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void assignments_data();
    void assignments();
    void keyGivenTwiceIsRefused();
    void onlyTheGivenSettingsAreSent_data();
    void onlyTheGivenSettingsAreSent();
};

void TestSettingsChange::initTestCase()
{
    QVERIFY(!coresupport::widgetsLoaded());
}

void TestSettingsChange::assignments_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("value");   // normalised; empty when refused
    QTest::addColumn<QString>("package"); // empty when refused
    QTest::addColumn<QString>("problem"); // a part of the refusal

    const QDateTime now(QDate(2024, 3, 15), QTime(14, 30, 5));
    QTest::newRow("sound off") << "sound=off" << now << "off"
                               << ":022400FFDA#"
                               << "";
    QTest::newRow("bluetooth ON") << "bluetooth=ON" << now << "on"
                                  << ":022001FFDD#"
                                  << "";
    QTest::newRow("memory on") << "memory=on" << now << "on"
                               << ":022201FFDB#"
                               << "";
    QTest::newRow("auto-off 255") << "auto-off=255" << now << "255"
                                  << ":0225FFFEDA#"
                                  << "";
    QTest::newRow("name with blank") << "name=Barn 7" << now << "Barn 7"
                                     << ":07264261726E2037FDF9#"
                                     << "";
    QTest::newRow("unit f") << "temperature-unit=f" << now << "F"
                            << ":022701FFD6#"
                            << "";
    QTest::newRow("base HEX") << "display-base=HEX" << now << "hex"
                              << ":022801FFD5#"
                              << "";
    QTest::newRow("clock with T, no seconds")
        << "date-time=2024-03-15T14:30" << now << "2024-03-15 14:30:00"
        << ":0723240315143000FF56#"
        << "";
    QTest::newRow("clock now") << "date-time=now" << now << "2024-03-15 14:30:05"
                               << ":0723240315143005FF51#"
                               << "";

    QTest::newRow("not on or off") << "sound=maybe" << now << ""
                                   << ""
                                   << "sound=maybe: sound takes on or off.";
    QTest::newRow("auto-off too short") << "auto-off=2" << now << ""
                                        << ""
                                        << "auto-off=2: Auto Off Timer must be";
    QTest::newRow("name beyond ASCII") << "name=Zoë" << now << ""
                                       << ""
                                       << "printable ASCII characters";
    QTest::newRow("no such day") << "date-time=2024-02-30 10:00:00" << now << ""
                                 << ""
                                 << "a real date from 2000 to 2099";
    QTest::newRow("clock out of the scanner's century")
        << "date-time=now" << QDateTime(QDate(2100, 1, 1), QTime(0, 0)) << ""
        << ""
        << "the computer's clock shows 2100-01-01 00:00:00";
    QTest::newRow("unknown key") << "colour=red" << now << ""
                                 << ""
                                 << "colour: unknown setting; the settings are bluetooth, "
                                    "sound, memory, auto-off, name, temperature-unit, "
                                    "display-base, date-time.";
    QTest::newRow("no value") << "sound" << now << ""
                              << ""
                              << "sound: expected KEY=VALUE";
    QTest::newRow("unknown unit") << "temperature-unit=K" << now << ""
                                  << ""
                                  << "temperature-unit takes C or F.";
}

void TestSettingsChange::assignments()
{
    QFETCH(QString, assignment);
    QFETCH(QDateTime, now);
    QFETCH(QString, value);
    QFETCH(QString, package);
    QFETCH(QString, problem);

    SettingsChange change;
    const QString refusal = change.add(assignment, now);
    if (!problem.isEmpty()) {
        QVERIFY2(refusal.contains(problem), qPrintable(refusal));
        QVERIFY(change.isEmpty());
        return;
    }
    QCOMPARE(refusal, QString());
    QCOMPARE(change.values().size(), 1);
    QCOMPARE(change.values().constFirst().second, value);
    // Exactly one package is built: the others are not sent.
    const settingspackages::SettingsPackages p = change.packages();
    const QStringList all = {p.bt,      p.sound,      p.write,       p.tempUnit,
                             p.autoOff, p.deviceName, p.displayBase, p.dateTime};
    QCOMPARE(all.filter(QRegularExpression(QStringLiteral("."))), QStringList{package});
}

void TestSettingsChange::keyGivenTwiceIsRefused()
{
    SettingsChange change;
    QCOMPARE(change.add(QStringLiteral("sound=on")), QString());
    QCOMPARE(change.add(QStringLiteral("Sound=off")), QStringLiteral("sound is given twice."));
    QCOMPARE(change.values().constFirst().second, QStringLiteral("on"));
}

void TestSettingsChange::onlyTheGivenSettingsAreSent_data()
{
    QTest::addColumn<QList<int>>("refused");
    QTest::addColumn<QStringList>("failures");
    QTest::newRow("all taken") << QList<int>{} << QStringList{};
    QTest::newRow("sound refused")
        << QList<int>{0x24} << QStringList{QStringLiteral("Set sound onoff status Error")};
}

void TestSettingsChange::onlyTheGivenSettingsAreSent()
{
    QFETCH(QList<int>, refused);
    QFETCH(QStringList, failures);

    vscan::VirtualScanner virtualScanner;
    vscan::Faults faults;
    faults.refuseSetCodes = std::set<int>(refused.begin(), refused.end());
    virtualScanner.setFaults(faults);
    Scanner scanner;
    QVERIFY(coresupport::connectTo(scanner, virtualScanner));
    QCOMPARE(SettingsChange::current(scanner.status()),
             (QVector<QPair<QString, QString>>{{"bluetooth", "on"},
                                               {"sound", "on"},
                                               {"memory", "on"},
                                               {"auto-off", "30"},
                                               {"name", "ABC"},
                                               {"temperature-unit", "C"},
                                               {"display-base", "dec"},
                                               {"date-time", "2018-05-08 15:41:50"}}));
    virtualScanner.clearReceived();

    SettingsChange change;
    QCOMPARE(change.add(QStringLiteral("auto-off=60")), QString());
    QCOMPARE(change.add(QStringLiteral("sound=off")), QString());
    const SettingsTransfer::Result result =
        QCoro::waitFor(SettingsTransfer(scanner).run(change.packages()));

    QStringList sets;
    for (const std::string &p : virtualScanner.receivedPackages())
        if (p.rfind(":022", 0) == 0)
            sets << QString::fromStdString(p);
    // Sound goes first (the transfer's order), and nothing else is sent. A
    // refused one is written four times; a taken one again only when a busy
    // machine let its answer miss a resend tick.
    const QString sound = QStringLiteral(":022400FFDA#");
    QCOMPARE(coresupport::withoutResends(sets),
             (QStringList{sound, QStringLiteral(":02253CFF9D#")}));
    if (!refused.isEmpty())
        QCOMPARE(sets.count(sound), 4);
    QCOMPARE(result.failures, failures);
    QVERIFY(result.readBack);
    QCOMPARE(scanner.status().autoOffTimer, QStringLiteral("60"));
    // The refused setting is reported once: not again as "not taken".
    QCOMPARE(change.notTaken(scanner.status(), result.failedCodes), QStringList());
    QCOMPARE(change.notTaken(scanner.status()),
             refused.isEmpty() ? QStringList() : QStringList{QStringLiteral("sound")});
}

QTEST_GUILESS_MAIN(TestSettingsChange)
#include "tst_settingschange.moc"
