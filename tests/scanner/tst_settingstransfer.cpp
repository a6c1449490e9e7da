// The settings transfer on the Scanner: what goes out in which order, the
// read-back, per-setting failures, late acknowledgements and the unplug.
#include "coresupport.h"
#include "scanner.h"
#include "settingstransfer.h"
#include "virtualscanner.h"

#include <QSet>
#include <QtTest>

#include <atomic>

#include <qcoro/qcorotask.h>

using namespace settingspackages;

class TestSettingsTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sendsInOrderAndReadsBack_data();
    void sendsInOrderAndReadsBack();
    void refusedSettingIsTheOnlyFailure();
    void lateAcknowledgementChangesNothing();
    void unplugStopsWaiting();

private:
    QStringList receivedSince(std::size_t from) const;
    SettingsPackages build(const SettingsInput &input);

    vscan::VirtualScanner *virtualScanner = nullptr;
    Scanner *scanner = nullptr;
};

void TestSettingsTransfer::initTestCase()
{
    QVERIFY(!coresupport::widgetsLoaded());
}

void TestSettingsTransfer::init()
{
    virtualScanner = new vscan::VirtualScanner();
    scanner = new Scanner();
    QVERIFY(coresupport::connectTo(*scanner, *virtualScanner));
    virtualScanner->clearReceived();
}

void TestSettingsTransfer::cleanup()
{
    delete scanner;
    scanner = nullptr;
    delete virtualScanner;
    virtualScanner = nullptr;
}

QStringList TestSettingsTransfer::receivedSince(std::size_t from) const
{
    QStringList out;
    const std::vector<std::string> all = virtualScanner->receivedPackages();
    for (std::size_t i = from; i < all.size(); ++i)
        out << QString::fromStdString(all[i]);
    return out;
}

SettingsPackages TestSettingsTransfer::build(const SettingsInput &input)
{
    const SettingsBuild b = buildSettingsPackages(input);
    return b.packages;
}

void TestSettingsTransfer::sendsInOrderAndReadsBack_data()
{
    QTest::addColumn<int>("clockMode");
    QTest::addColumn<QStringList>("packages");

    const QStringList seven = {":022000FFDE#", ":022400FFDA#", ":022200FFDC#",
                               ":022701FFD6#", ":022578FF61#", ":07264261726E2037FDF9#",
                               ":022801FFD5#"};
    QTest::newRow("no setting: seven") << int(ClockMode::NoSetting) << seven;
    QTest::newRow("manual: eight, the clock last")
        << int(ClockMode::Manual) << (QStringList(seven) << ":0723180508154150FF0B#");
}

void TestSettingsTransfer::sendsInOrderAndReadsBack()
{
    QFETCH(int, clockMode);
    QFETCH(QStringList, packages);
    SettingsInput input;
    input.celsius = false;
    input.autoOffText = QStringLiteral("120");
    input.deviceName = QStringLiteral("Barn 7");
    input.clockMode = ClockMode(clockMode);
    input.clockText = QStringLiteral("2018-05-08 15:41:50");
    const SettingsTransfer::Result result =
        QCoro::waitFor(SettingsTransfer(*scanner).run(build(input)));

    const QStringList sent = receivedSince(0);
    QCOMPARE(sent.mid(0, packages.size()), packages);
    // Then the fourteen status queries of the read-back, and nothing else.
    QCOMPARE(sent.size(), packages.size() + 14);
    for (const QString &q : sent.mid(packages.size()))
        QVERIFY2(q.startsWith(QLatin1String(":010")), qPrintable(q));
    QCOMPARE(result.failures, QStringList());
    QVERIFY(result.readBack);
    QCOMPARE(result.readBackFailures, QStringList());
    const ScannerStatus &s = scanner->status();
    QCOMPARE(s.deviceName, QStringLiteral("Barn 7"));
    QCOMPARE(s.autoOffTimer, QStringLiteral("120"));
    QCOMPARE(s.btStatus, QStringLiteral("off"));
    QCOMPARE(s.temperatureUnit, QStringLiteral("F"));
    QCOMPARE(s.displayBase, QStringLiteral("Hex"));
    QCOMPARE(s.soundOnOff, QStringLiteral("Off"));
    QCOMPARE(s.writeEnable, QStringLiteral("Off"));
}

void TestSettingsTransfer::refusedSettingIsTheOnlyFailure()
{
    vscan::Faults f;
    f.refuseSetCodes = {0x26};
    virtualScanner->setFaults(f);
    SettingsInput input;
    input.autoOffText = QStringLiteral("30");
    input.deviceName = QStringLiteral("Refused");
    const SettingsTransfer::Result result =
        QCoro::waitFor(SettingsTransfer(*scanner).run(build(input)));
    QCOMPARE(result.failures, QStringList{QStringLiteral("Set Device Name Error")});
    // Four writes of the refused package, the six others once, then the read-back.
    QCOMPARE(receivedSince(0).size(), 4 + 6 + 14);
    QCOMPARE(scanner->status().deviceName, QStringLiteral("ABC"));
}

void TestSettingsTransfer::lateAcknowledgementChangesNothing()
{
    // The name's answer comes only while the display base is awaited, which
    // itself never gets one: neither exchange may count as acknowledged.
    vscan::Faults f;
    f.ignoreCodes = {0x26, 0x28};
    virtualScanner->setFaults(f);
    std::atomic<bool> answered{false};
    vscan::VirtualScanner *s = virtualScanner;
    virtualScanner->setLogger([s, &answered](const std::string &line) {
        if (line.rfind("< :0228", 0) == 0 && !answered.exchange(true))
            s->writeRaw(":022600FFD8#");
    });
    SettingsInput input;
    input.autoOffText = QStringLiteral("30");
    const SettingsTransfer::Result result =
        QCoro::waitFor(SettingsTransfer(*scanner).run(build(input)));
    virtualScanner->setLogger({});
    QVERIFY(answered);
    QCOMPARE(result.failures, (QStringList{QStringLiteral("Set Device Name Error"),
                                           QStringLiteral("Set FDXB tag display base Error")}));
}

void TestSettingsTransfer::unplugStopsWaiting()
{
    // Slow answers leave time to pull the cable in the middle of the transfer.
    vscan::Faults f;
    f.answerDelayMs = 20;
    virtualScanner->setFaults(f);
    // The codes of the requests still waited for once the port had closed.
    QSet<int> waitedWhileClosed;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    connect(&poll, &QTimer::timeout, [&] {
        if (virtualScanner->isRunning() && virtualScanner->receivedPackages().size() >= 2)
            virtualScanner->hangUp();
        if (!scanner->link().isOpen() && scanner->link().expectedCode() != -1)
            waitedWhileClosed.insert(scanner->link().expectedCode());
    });
    poll.start(5);
    SettingsInput input;
    input.autoOffText = QStringLiteral("30");
    const SettingsTransfer::Result result =
        QCoro::waitFor(SettingsTransfer(*scanner).run(build(input)));
    // No read-back of a scanner that is gone, and the last setting is reported.
    QVERIFY(!result.readBack);
    QVERIFY(!result.failures.isEmpty());
    QCOMPARE(result.failures.last(), QStringLiteral("Set FDXB tag display base Error"));
    // Only the request under way when the cable went runs out its resends;
    // no later setting or read-back waits on a port that is gone. (Each such
    // wait lasts four 30 ms ticks, so the 5 ms poll sees every one of them.)
    QVERIFY2(waitedWhileClosed.size() <= 1, qPrintable(QString::number(waitedWhileClosed.size())));
}

QTEST_GUILESS_MAIN(TestSettingsTransfer)
#include "tst_settingstransfer.moc"
