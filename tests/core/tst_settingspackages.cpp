// Set packages built from the dialog's choices, and the values that are
// refused before anything is sent.
#include "dtpackage.h"
#include "settingspackages.h"

#include <QtTest>

using namespace settingspackages;

class TestSettingsPackages : public QObject
{
    Q_OBJECT

private slots:
    void packages_data();
    void packages();
    void validation_data();
    void validation();
};

static SettingsInput validInput()
{
    SettingsInput in;
    in.autoOffText = QStringLiteral("30");
    in.deviceName = QStringLiteral("ABC");
    return in;
}

static SettingsPackages built(const SettingsInput &in)
{
    const SettingsBuild b = buildSettingsPackages(in);
    return b.packages;
}

void TestSettingsPackages::packages_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("expected");

    auto with = [](auto change) {
        SettingsInput in = validInput();
        change(in);
        return built(in);
    };

    QTest::newRow("auto-off 30") << with([](SettingsInput &in) { in.autoOffText = "30"; }).autoOff
                                 << ":02251EFFBB#";
    QTest::newRow("auto-off 3") << with([](SettingsInput &in) { in.autoOffText = "3"; }).autoOff
                                << ":022503FFD6#";
    QTest::newRow("auto-off 255") << with([](SettingsInput &in) { in.autoOffText = "255"; }).autoOff
                                  << ":0225FFFEDA#";
    QTest::newRow("auto-off 0 encoded") << autoOffPackage(0) << ":022500FFD9#";
    QTest::newRow("auto-off 256 does not fit") << autoOffPackage(256) << "";
    QTest::newRow("auto-off -1 does not fit") << autoOffPackage(-1) << "";

    QTest::newRow("name AB") << with([](SettingsInput &in) { in.deviceName = "AB"; }).deviceName
                             << ":03264142FF54#";
    QTest::newRow("name Scanner") << with([](SettingsInput &in) {
                                         in.deviceName = "Scanner";
                                     }).deviceName
                                  << ":08265363616E6E6572FD08#";
    QTest::newRow("empty name") << with([](SettingsInput &in) { in.deviceName = ""; }).deviceName
                                << ":0126FFD9#";
    {
        const QString name(254, QLatin1Char('A'));
        const QString expected = ":FF26" + QString(254, 'A').replace("A", "41") +
                                 QString::number(0x10000 - (0xFF + 0x26 + 254 * 0x41), 16)
                                     .toUpper()
                                     .rightJustified(4, '0') +
                                 "#";
        QTest::newRow("254-byte name fills the length field")
            << with([&](SettingsInput &in) { in.deviceName = name; }).deviceName << expected;
    }
    QTest::newRow("255-byte name does not fit") << deviceNamePackage(QByteArray(255, 'A')) << "";

    QTest::newRow("manual clock") << with([](SettingsInput &in) {
                                         in.clockMode = ClockMode::Manual;
                                         in.clockText = "2018-05-08 15:41:50";
                                     }).dateTime
                                  << ":0723180508154150FF0B#";
    QTest::newRow("system clock") << with([](SettingsInput &in) {
                                         in.clockMode = ClockMode::SystemClock;
                                         in.clockText = "2026-12-31 23:59:58";
                                     }).dateTime
                                  << ":0723261231235958FE99#";
    QTest::newRow("no clock setting") << with([](SettingsInput &in) {
                                             in.clockMode = ClockMode::NoSetting;
                                             in.clockText = "2018-05-08 15:41:50";
                                         }).dateTime
                                      << "";

    QTest::newRow("bt on") << with([](SettingsInput &in) { in.btOn = true; }).bt << ":022001FFDD#";
    QTest::newRow("bt off") << with([](SettingsInput &in) { in.btOn = false; }).bt
                            << ":022000FFDE#";
    QTest::newRow("sound on") << with([](SettingsInput &in) { in.soundOn = true; }).sound
                              << ":022401FFD9#";
    QTest::newRow("sound off") << with([](SettingsInput &in) { in.soundOn = false; }).sound
                               << ":022400FFDA#";
    QTest::newRow("memory on") << with([](SettingsInput &in) { in.writeOn = true; }).write
                               << ":022201FFDB#";
    QTest::newRow("memory off") << with([](SettingsInput &in) { in.writeOn = false; }).write
                                << ":022200FFDC#";
    QTest::newRow("celsius") << with([](SettingsInput &in) { in.celsius = true; }).tempUnit
                             << ":022700FFD7#";
    QTest::newRow("fahrenheit") << with([](SettingsInput &in) { in.celsius = false; }).tempUnit
                                << ":022701FFD6#";
    QTest::newRow("decimal") << with([](SettingsInput &in) { in.baseDec = true; }).displayBase
                             << ":022800FFD6#";
    QTest::newRow("hexadecimal, or neither base chosen")
        << with([](SettingsInput &in) { in.baseDec = false; }).displayBase << ":022801FFD5#";
}

void TestSettingsPackages::packages()
{
    QFETCH(QString, package);
    QFETCH(QString, expected);
    QCOMPARE(package, expected);
    if (!package.isEmpty())
        QVERIFY(checkDTpackage(package));
}

void TestSettingsPackages::validation_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: sent

    const QString autoOff = "auto-off", name = "name", clock = "manual clock";
    const QString autoOffMessage =
        "Auto Off Timer must be a whole number of seconds from 3 to 255.";
    QTest::newRow("auto-off empty") << autoOff << "" << autoOffMessage;
    QTest::newRow("auto-off abc") << autoOff << "abc" << autoOffMessage;
    QTest::newRow("auto-off 2") << autoOff << "2" << autoOffMessage;
    QTest::newRow("auto-off 3") << autoOff << "3"
                                << "";
    QTest::newRow("auto-off 255") << autoOff << "255"
                                  << "";
    QTest::newRow("auto-off 256") << autoOff << "256" << autoOffMessage;
    QTest::newRow("auto-off -1") << autoOff << "-1" << autoOffMessage;
    QTest::newRow("auto-off 12abc") << autoOff << "12abc" << autoOffMessage;
    QTest::newRow("auto-off huge") << autoOff << "99999999999" << autoOffMessage;
    QTest::newRow("auto-off with spaces") << autoOff << " 30 "
                                          << "";

    QTest::newRow("name 254 bytes") << name << QString(254, 'n') << "";
    QTest::newRow("name 255 bytes")
        << name << QString(255, 'n')
        << "Device Name may be at most 254 characters long; it has 255.";
    QTest::newRow("name non-ASCII")
        << name << QString::fromUtf8("Z\xC3\xBCrich")
        << QString::fromUtf8("Device Name may contain only printable ASCII characters (letters "
                             "A-Z and a-z, digits, space and punctuation); \"\xC3\xBC\" (U+00FC) "
                             "is not one of them.");
    QTest::newRow("name outside the BMP")
        << name << QString::fromUtf8("Cow \xF0\x9F\x90\x84")
        << QString::fromUtf8("Device Name may contain only printable ASCII characters (letters "
                             "A-Z and a-z, digits, space and punctuation); \"\xF0\x9F\x90\x84\" "
                             "(U+1F404) is not one of them.");
    QTest::newRow("name with a tab")
        << name << "A\tB"
        << "Device Name may contain only printable ASCII characters (letters A-Z and a-z, "
           "digits, space and punctuation); U+0009 is not one of them.";
    QTest::newRow("name with punctuation") << name << "Farm #7 (barn) ~ok"
                                           << "";

    const QString clockMessage = "Date and Time must be written as yyyy-MM-dd hh:mm:ss and be a "
                                 "real date from 2000 to 2099, for example 2018-05-08 15:41:50.";
    QTest::newRow("date valid") << clock << "2018-05-08 15:41:50"
                                << "";
    QTest::newRow("date leap day") << clock << "2024-02-29 00:00:00"
                                   << "";
    QTest::newRow("date 2018-02-30") << clock << "2018-02-30 12:00:00" << clockMessage;
    QTest::newRow("date short fields") << clock << "2018-5-8 15:41:50" << clockMessage;
    QTest::newRow("date other order") << clock << "08.05.2018 15:41:50" << clockMessage;
    QTest::newRow("date empty") << clock << "" << clockMessage;
    QTest::newRow("date without time") << clock << "2018-05-08" << clockMessage;
    QTest::newRow("date hour 24") << clock << "2018-05-08 24:00:00" << clockMessage;
    QTest::newRow("date 1999") << clock << "1999-12-31 23:59:59" << clockMessage;
    QTest::newRow("date 2100") << clock << "2100-01-01 00:00:00" << clockMessage;
    QTest::newRow("system clock in range") << "system clock"
                                           << "2099-12-31 23:59:59"
                                           << "";
    QTest::newRow("system clock past 2099")
        << "system clock"
        << "2100-01-01 00:00:00"
        << "The computer's clock shows 2100-01-01 00:00:00, but the scanner takes only dates "
           "from 2000 to 2099. Correct the computer's clock or choose Manual.";
}

void TestSettingsPackages::validation()
{
    QFETCH(QString, where);
    QFETCH(QString, text);
    QFETCH(QString, message);

    SettingsInput in = validInput();
    Field field = Field::DateTime;
    if (where == "auto-off") {
        in.autoOffText = text;
        field = Field::AutoOff;
    } else if (where == "name") {
        in.deviceName = text;
        field = Field::DeviceName;
    } else {
        in.clockMode = where == "manual clock" ? ClockMode::Manual : ClockMode::SystemClock;
        in.clockText = text;
    }

    const SettingsBuild b = buildSettingsPackages(in);
    QCOMPARE(b.message, message);
    const SettingsPackages &p = b.packages;
    if (message.isEmpty()) {
        QVERIFY(b.ok());
        for (const QString &pk :
             {p.bt, p.sound, p.write, p.tempUnit, p.autoOff, p.deviceName, p.displayBase})
            QVERIFY(checkDTpackage(pk));
        QCOMPARE(p.dateTime.isEmpty(), in.clockMode == ClockMode::NoSetting);
        if (!p.dateTime.isEmpty())
            QVERIFY(checkDTpackage(p.dateTime));
    } else {
        QCOMPARE(int(b.badField), int(field));
        // Refused means nothing at all goes out, not just the bad field.
        for (const QString &pk : {p.bt, p.sound, p.write, p.tempUnit, p.autoOff, p.deviceName,
                                  p.displayBase, p.dateTime})
            QVERIFY(pk.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestSettingsPackages)
#include "tst_settingspackages.moc"
