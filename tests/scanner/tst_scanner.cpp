// Connecting to the virtual scanner through the Scanner: handshake, status,
// failures, the connection check, disconnect, unplug and the busy flag.
#include "coresupport.h"
#include "scanner.h"
#include "virtualscanner.h"
#include "wakeupcounter.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

#include <qcoro/qcorotask.h>

class TestScanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void connectReadsEveryValue();
    void lateHandshakeStillConnects();
    void silentScannerFailsAndClosesThePort();
    void missingOrBusyPortSaysWhy();
    void unansweredCodesReportedInOrder();
    void connectionCheck();
    void disconnectSendsNothingAndKeepsValues();
    void unplugIsReportedOnce();
    void oneOperationAtATime();

private:
    vscan::VirtualScanner *virtualScanner = nullptr;
    Scanner *scanner = nullptr;
    QString port;
};

void TestScanner::initTestCase()
{
    QVERIFY(!coresupport::widgetsLoaded());
}

void TestScanner::init()
{
    virtualScanner = new vscan::VirtualScanner();
    std::string error;
    QVERIFY2(virtualScanner->start(&error), error.c_str());
    port = QString::fromStdString(virtualScanner->portPath());
    scanner = new Scanner();
}

void TestScanner::cleanup()
{
    delete scanner;
    scanner = nullptr;
    delete virtualScanner;
    virtualScanner = nullptr;
}

void TestScanner::connectReadsEveryValue()
{
    QSignalSpy connected(scanner, &Scanner::connectedChanged);
    QVERIFY(QCoro::waitFor(scanner->connectTo(port)));
    QCOMPARE(connected.count(), 1);
    QVERIFY(scanner->isConnected());
    QCOMPARE(scanner->portName(), port);
    QCOMPARE(QCoro::waitFor(scanner->queryStatus()), QStringList());
    const ScannerStatus &s = scanner->status();
    QCOMPARE(s.deviceName, QStringLiteral("ABC"));
    QCOMPARE(s.batteryLevel, QStringLiteral("100%"));
    QCOMPARE(s.memoryUse, QStringLiteral("0"));
    QCOMPARE(s.btAddress, QStringLiteral("001A7DDA7113"));
    QCOMPARE(s.btStatus, QStringLiteral("ready"));
    QCOMPARE(s.firmwareVersion, QStringLiteral("01.05"));
    QCOMPARE(s.firmwareBuild, QStringLiteral("A1B2"));
    QCOMPARE(s.boardVersion, QStringLiteral("01.00"));
    QCOMPARE(s.rfVersion, QStringLiteral("02.00"));
    QCOMPARE(s.btPinCode, QStringLiteral("123456"));
    QCOMPARE(s.dateTime, QStringLiteral("2018-05-08 15:41:50"));
    QCOMPARE(s.autoOffTimer, QStringLiteral("30"));
    QCOMPARE(s.temperatureUnit, QStringLiteral("C"));
    QCOMPARE(s.displayBase, QStringLiteral("Dec"));
    QCOMPARE(s.writeEnable, QStringLiteral("On"));
    QCOMPARE(s.soundOnOff, QStringLiteral("On"));
    // The handshake, then the fourteen queries in their fixed order.
    const std::vector<std::string> sent = virtualScanner->receivedPackages();
    const std::vector<std::string> order = {":0100FFFF#", ":0101FFFE#", ":010CFFF3#", ":0103FFFC#",
                                            ":0102FFFD#", ":0105FFFA#", ":0108FFF7#", ":0109FFF6#",
                                            ":0104FFFB#", ":010BFFF4#", ":0107FFF8#", ":010DFFF2#",
                                            ":0106FFF9#", ":010AFFF5#", ":010EFFF1#"};
    QCOMPARE(sent, order);
    QVERIFY(!scanner->isBusy());
}

void TestScanner::lateHandshakeStillConnects()
{
    // The first handshake goes unanswered; the second attempt's is echoed.
    vscan::Faults faults;
    faults.handshakeAfterTries = 1;
    virtualScanner->setFaults(faults);
    QVERIFY(QCoro::waitFor(scanner->connectTo(port)));
}

void TestScanner::silentScannerFailsAndClosesThePort()
{
    vscan::Faults faults;
    faults.silent = true;
    virtualScanner->setFaults(faults);
    QSignalSpy connected(scanner, &Scanner::connectedChanged);
    QElapsedTimer wall;
    wall.start();
    QVERIFY(!QCoro::waitFor(scanner->connectTo(port)));
    const qint64 elapsed = wall.elapsed();
    QVERIFY(!scanner->link().isOpen());
    QVERIFY(!scanner->isConnected());
    QCOMPARE(connected.count(), 0);
    QCOMPARE(scanner->openProblem(), QString()); // the port opened; nobody answered
    // Two handshakes of ten 60 ms periods each.
    QVERIFY2(elapsed >= 1000, qPrintable(QString::number(elapsed)));
    QCOMPARE(virtualScanner->countReceived(":0100FFFF#"), 2);
    // Connecting again after the failure works.
    virtualScanner->setFaults({});
    QVERIFY(QCoro::waitFor(scanner->connectTo(port)));
}

void TestScanner::missingOrBusyPortSaysWhy()
{
    QVERIFY(!QCoro::waitFor(scanner->connectTo(coresupport::missingPort())));
    QCOMPARE(scanner->openProblem(), QStringLiteral("There is no such port."));
    QSerialPort other;
    other.setPortName(port);
    QVERIFY(other.open(QIODevice::ReadWrite));
    QVERIFY(!QCoro::waitFor(scanner->connectTo(port)));
    QVERIFY2(scanner->openProblem().contains(QStringLiteral("busy")),
             qPrintable(scanner->openProblem()));
    QCOMPARE(Scanner::incorrectPortText(), QStringLiteral("Incorrect COM Port"));
}

void TestScanner::unansweredCodesReportedInOrder()
{
    vscan::Faults faults;
    faults.ignoreCodes = {0x0E, 0x03, 0x07};
    virtualScanner->setFaults(faults);
    QVERIFY(QCoro::waitFor(scanner->connectTo(port)));
    QCOMPARE(QCoro::waitFor(scanner->queryStatus()),
             (QStringList{QStringLiteral("Get BT address Error"),
                          QStringLiteral("Get Date and time Error"),
                          QStringLiteral("Get FDXB tag display base Error")}));
    QCOMPARE(scanner->status().deviceName, QStringLiteral("ABC"));

    // With nothing answering, all fourteen fail, in the table's order.
    vscan::Faults silent;
    silent.silent = true;
    virtualScanner->setFaults(silent);
    const QStringList all = QCoro::waitFor(scanner->queryStatus());
    QCOMPARE(all.size(), 14);
    QCOMPARE(all.first(), QStringLiteral("Get Battery level Error"));
    QCOMPARE(all.at(4), QStringLiteral("Get last Error"));
    QCOMPARE(all.last(), QStringLiteral("Get FDXB tag display base Error"));
}

void TestScanner::connectionCheck()
{
    QVERIFY(coresupport::connectTo(*scanner, *virtualScanner));
    QVERIFY(QCoro::waitFor(scanner->checkConnection()));
    vscan::Faults faults;
    faults.silent = true;
    virtualScanner->setFaults(faults);
    QVERIFY(!QCoro::waitFor(scanner->checkConnection()));
    // A failed check leaves the connection as it was.
    QVERIFY(scanner->isConnected());
    QVERIFY(scanner->link().isOpen());
    QCOMPARE(Scanner::disconnectText(), QStringLiteral("Scanner disconnect!"));
    QCOMPARE(Scanner::connectionTitle(), QStringLiteral("Connection"));
}

void TestScanner::disconnectSendsNothingAndKeepsValues()
{
    QVERIFY(coresupport::connectTo(*scanner, *virtualScanner));
    virtualScanner->clearReceived();
    QSignalSpy connected(scanner, &Scanner::connectedChanged);
    QSignalSpy lost(scanner, &Scanner::connectionLost);
    scanner->disconnectFromScanner();
    QVERIFY(!scanner->link().isOpen());
    QVERIFY(!scanner->isConnected());
    QCOMPARE(connected.count(), 1);
    QCOMPARE(lost.count(), 0);
    QCOMPARE(scanner->status().deviceName, QStringLiteral("ABC"));
    QTest::qWait(50);
    QCOMPARE(virtualScanner->receivedPackages().size(), size_t(0));
}

void TestScanner::unplugIsReportedOnce()
{
    QVERIFY(coresupport::connectTo(*scanner, *virtualScanner));
    QSignalSpy lost(scanner, &Scanner::connectionLost);
    virtualScanner->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
    QVERIFY(!scanner->isConnected());
    QVERIFY(!scanner->link().isOpen());
    // No second report, and no error flood: each error of a port left open
    // is a pass through the event loop, hundreds of thousands a second.
    WakeupCounter passes;
    QTest::qWait(300);
    QCOMPARE(lost.count(), 1);
    QVERIFY2(passes.count() <= 1000, qPrintable(QString::number(passes.count())));
    // Nothing more to report for a port that is already known closed.
    scanner->confirmPortOpen();
    QCOMPARE(lost.count(), 1);
}

void TestScanner::oneOperationAtATime()
{
    QSignalSpy busy(scanner, &Scanner::busyChanged);
    {
        BusyGuard first = scanner->claim();
        QVERIFY(first);
        QVERIFY(scanner->isBusy());
        BusyGuard second = scanner->claim();
        QVERIFY(!second);
    }
    QVERIFY(!scanner->isBusy());
    QCOMPARE(busy.count(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);
}

QTEST_GUILESS_MAIN(TestScanner)
#include "tst_scanner.moc"
