// The link alone: requests and their resends, the receive path fed with and
// without a port, the handshake, raw mode and the loss of the port.
#include "coresupport.h"
#include "precisetimer.h"
#include "scannerlink.h"
#include "virtualscanner.h"
#include "wakeupcounter.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

#include <qcoro/qcorotask.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

class TestScannerLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answeredRequestReturnsTrue();
    void silentScannerGetsFourWritesWithoutSpinning();
    void concurrentRequestIsRefused();
    void pauseDoesNotSpin();
    void preciseTimerStopsAndRearms();
    void receivePath_data();
    void receivePath();
    void handshakeEchoIsConsumed();
    void rawModeHandsOutBytesUnframed();
    void writesTheLineCannotTakeAtOnceKeepTheirOrder();
    void openFailuresSayWhy();
    void unplugClosesAtOnceAndTellsOnce();
    void cancelEndsEveryWait_data();
    void cancelEndsEveryWait();
    void linkDestroyedMidRequest();

private:
    vscan::VirtualScanner *scanner = nullptr;
    ScannerLink *link = nullptr;
};

void TestScannerLink::initTestCase()
{
    QVERIFY(!coresupport::widgetsLoaded());
}

void TestScannerLink::init()
{
    scanner = new vscan::VirtualScanner();
    std::string error;
    QVERIFY2(scanner->start(&error), error.c_str());
    link = new ScannerLink();
    QVERIFY(link->openPort(QString::fromStdString(scanner->portPath())));
    // The tests play the dispatcher: every connection check answers the request.
    connect(link, &ScannerLink::packageReceived, link, [this](const QString &package) {
        if (package.mid(3, 2).toInt(nullptr, 16) == link->expectedCode())
            link->markAnswered();
    });
}

void TestScannerLink::cleanup()
{
    delete link;
    link = nullptr;
    delete scanner;
    scanner = nullptr;
}

void TestScannerLink::answeredRequestReturnsTrue()
{
    QVERIFY(QCoro::waitFor(link->request(0x00, QStringLiteral(":0100FFFF#"))));
    QCOMPARE(link->expectedCode(), -1);
    QCOMPARE(scanner->countReceived(":0100FFFF#"), 1);
}

void TestScannerLink::silentScannerGetsFourWritesWithoutSpinning()
{
    vscan::Faults faults;
    faults.silent = true;
    scanner->setFaults(faults);

    WakeupCounter passes;
    QElapsedTimer wall;
    wall.start();
    QVERIFY(!QCoro::waitFor(link->request(0x00, QStringLiteral(":0100FFFF#"))));
    const qint64 elapsed = wall.elapsed();
    const int loopPasses = passes.count();

    QVERIFY(scanner->waitForReceivedCount(4, 10000));
    QCOMPARE(scanner->countReceived(":0100FFFF#"), 4);
    QCOMPARE(link->expectedCode(), -1);
    QVERIFY2(elapsed >= 100, qPrintable(QString::number(elapsed)));
    // Four writes and four ticks wake a sleeping wait a few times each; a
    // spinning one passes through the loop thousands of times meanwhile.
    QVERIFY2(loopPasses <= 100, qPrintable(QString::number(loopPasses)));
}

// A request started while another waits must not take over its state.
void TestScannerLink::concurrentRequestIsRefused()
{
    vscan::Faults faults;
    faults.answerDelayMs = 20;
    scanner->setFaults(faults);
    QCoro::Task<bool> first = link->request(0x00, QStringLiteral(":0100FFFF#"));
    QVERIFY(!QCoro::waitFor(link->request(0x01, QStringLiteral(":0101FFFE#"))));
    QVERIFY(QCoro::waitFor(first));
    QCOMPARE(scanner->countReceived(":0101FFFE#"), 0);
}

void TestScannerLink::pauseDoesNotSpin()
{
    WakeupCounter passes;
    QElapsedTimer wall;
    wall.start();
    QVERIFY(QCoro::waitFor(link->pause(200)));
    QVERIFY2(wall.elapsed() >= 200, qPrintable(QString::number(wall.elapsed())));
    // One timer wakes it; nothing else is going on in this thread.
    QVERIFY2(passes.count() <= 10, qPrintable(QString::number(passes.count())));
}

// The pauses' timer: a stopped one stays quiet, and one started again fires
// once, for the last start.
void TestScannerLink::preciseTimerStopsAndRearms()
{
    PreciseTimer timer;
    QSignalSpy fired(&timer, &PreciseTimer::timeout);
    timer.start(5 * 1000000);
    timer.stop();
    QTest::qWait(100);
    QCOMPARE(fired.count(), 0);
    QElapsedTimer wall;
    wall.start();
    timer.start(5 * 1000000);
    timer.start(50 * 1000000);
    QVERIFY(fired.wait(10000));
    QVERIFY2(wall.elapsed() >= 50, qPrintable(QString::number(wall.elapsed())));
    QTest::qWait(100);
    QCOMPARE(fired.count(), 1);
}

void TestScannerLink::receivePath_data()
{
    QTest::addColumn<QByteArrayList>("reads");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<int>("damaged");

    const QByteArray a = ":0101FFFE#", b = ":020164FF99#";
    QTest::newRow("one package") << QByteArrayList{a} << QStringList{a} << 0;
    QTest::newRow("split over reads")
        << QByteArrayList{":0101", "FF", "FE#"} << QStringList{a} << 0;
    QTest::newRow("two in one read") << QByteArrayList{a + b} << QStringList{a, b} << 0;
    QTest::newRow("noise and NUL between")
        << QByteArrayList{"x\r\n" + a + QByteArray(1, '\0') + b} << QStringList{a, b} << 0;
    QTest::newRow("cut short by the next package")
        << QByteArrayList{":0101FF", b} << QStringList{b} << 1;
    QTest::newRow("lowercase checksum") << QByteArrayList{":0100ffff#"} << QStringList{} << 1;
}

// Fed without a port: exactly what the port's bytes would give.
void TestScannerLink::receivePath()
{
    QFETCH(QByteArrayList, reads);
    QFETCH(QStringList, accepted);
    QFETCH(int, damaged);
    ScannerLink portless;
    QSignalSpy packages(&portless, &ScannerLink::packageReceived);
    QSignalSpy damages(&portless, &ScannerLink::damagedPackage);
    for (const QByteArray &read : reads)
        portless.feed(read);
    QStringList got;
    for (const QList<QVariant> &args : packages)
        got << args.at(0).toString();
    QCOMPARE(got, accepted);
    QCOMPARE(damages.count(), damaged);
}

void TestScannerLink::handshakeEchoIsConsumed()
{
    QSignalSpy packages(link, &ScannerLink::packageReceived);
    QVERIFY(QCoro::waitFor(link->handshake()));
    QCOMPARE(packages.count(), 0);
    // The same echo outside a handshake is an ordinary package.
    QVERIFY(QCoro::waitFor(link->request(0x00, QStringLiteral(":0100FFFF#"))));
    QCOMPARE(packages.count(), 1);

    vscan::Faults faults;
    faults.silent = true;
    scanner->setFaults(faults);
    QElapsedTimer wall;
    wall.start();
    QVERIFY(!QCoro::waitFor(link->handshake()));
    QVERIFY2(wall.elapsed() >= 550, qPrintable(QString::number(wall.elapsed())));
}

void TestScannerLink::rawModeHandsOutBytesUnframed()
{
    QSignalSpy packages(link, &ScannerLink::packageReceived);
    QSignalSpy raw(link, &ScannerLink::rawDataReceived);
    link->setRawMode(true);
    scanner->writeRaw(":0101FFFE#");
    auto rawBytes = [&raw] {
        QByteArray all;
        for (const QList<QVariant> &args : raw)
            all += args.at(0).toByteArray();
        return all;
    };
    QTRY_COMPARE(rawBytes(), QByteArray(":0101FFFE#"));
    QCOMPARE(packages.count(), 0);
    link->setRawMode(false);
    QVERIFY(QCoro::waitFor(link->request(0x00, QStringLiteral(":0100FFFF#"))));
}

void TestScannerLink::writesTheLineCannotTakeAtOnceKeepTheirOrder()
{
    // A pseudo-terminal of the test's own, its far side not read at first:
    // the first write fills it, so what follows waits in the port's queue.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    ScannerLink own;
    QVERIFY(own.openPort(QString::fromLocal8Bit(ptsname(master))));
    QByteArray big(256 * 1024, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char('a' + (i * 7 + i / 4096) % 26);
    const QByteArray tail("second block");
    own.writeRaw(big, true);
    own.writeRaw(tail, true);
    own.write(QStringLiteral(":0100FFFF#"));
    const QByteArray expected = big + tail + ":0100FFFF#";
    QByteArray got;
    const auto drain = [&] {
        char buffer[65536];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            got.append(buffer, int(n));
        return got.size() >= expected.size();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(drain(), qPrintable(QString::number(got.size())), 20000);
    ::close(master);
    QCOMPARE(got.size(), expected.size());
    QVERIFY(got == expected);
}

void TestScannerLink::openFailuresSayWhy()
{
    ScannerLink other;
    QVERIFY(!other.openPort(coresupport::missingPort()));
    QCOMPARE(other.openProblem(), QStringLiteral("There is no such port."));
    // Held by this test's link: the second one is told the port is busy.
    QVERIFY(!other.openPort(QString::fromStdString(scanner->portPath())));
    QVERIFY2(other.openProblem().contains(QStringLiteral("busy")), qPrintable(other.openProblem()));
}

void TestScannerLink::unplugClosesAtOnceAndTellsOnce()
{
    QSignalSpy lost(link, &ScannerLink::portLost);
    scanner->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
    QVERIFY(!link->isOpen());
    // No second report and no error flood eating the processor: a port left
    // open repeats its error hundreds of thousands of times a second, each
    // one a pass through the event loop.
    WakeupCounter passes;
    QTest::qWait(300);
    QCOMPARE(lost.count(), 1);
    QVERIFY2(passes.count() <= 1000, qPrintable(QString::number(passes.count())));
    // A request on the closed port gives up after its ticks, asleep meanwhile.
    WakeupCounter requestPasses;
    QVERIFY(!QCoro::waitFor(link->request(0x00, QStringLiteral(":0100FFFF#"))));
    QVERIFY2(requestPasses.count() <= 100, qPrintable(QString::number(requestPasses.count())));
}

void TestScannerLink::cancelEndsEveryWait_data()
{
    QTest::addColumn<QString>("wait");
    QTest::newRow("request") << "request";
    QTest::newRow("handshake") << "handshake";
    QTest::newRow("pause") << "pause";
}

// A cancel ends the wait in progress at once: nothing more is written, and
// the link takes the next request.
void TestScannerLink::cancelEndsEveryWait()
{
    QFETCH(QString, wait);
    vscan::Faults faults;
    faults.silent = true;
    scanner->setFaults(faults);
    QCoro::Task<bool> task = wait == "request" ? link->request(0x00, QStringLiteral(":0100FFFF#"))
                             : wait == "handshake" ? link->handshake()
                                                   : link->pause(60000);
    // Cancelled from the event loop, as a button or Ctrl-C does, after the first write.
    QTimer::singleShot(wait == "handshake" ? 40 : 5, link, [this] { link->cancel(); });
    QElapsedTimer wall;
    wall.start();
    QVERIFY(!QCoro::waitFor(task));
    // Well short of the four resends, the ten handshake periods, the minute.
    QVERIFY2(wall.elapsed() < 30000, qPrintable(QString::number(wall.elapsed())));
    QCOMPARE(link->expectedCode(), -1);
    const std::size_t written = scanner->receivedPackages().size();
    QTest::qWait(200);
    QCOMPARE(scanner->receivedPackages().size(), written);

    scanner->setFaults(vscan::Faults());
    QVERIFY(QCoro::waitFor(link->request(0x00, QStringLiteral(":0100FFFF#"))));
}

// The link destroyed under a suspended request: the request ends with
// false, touching nothing of it.
void TestScannerLink::linkDestroyedMidRequest()
{
    vscan::Faults faults;
    faults.silent = true;
    scanner->setFaults(faults);
    QCoro::Task<bool> task = link->request(0x00, QStringLiteral(":0100FFFF#"));
    QTimer::singleShot(5, [this] {
        delete link;
        link = nullptr;
    });
    QVERIFY(!QCoro::waitFor(task));
    QVERIFY(!link);
}

QTEST_GUILESS_MAIN(TestScannerLink)
#include "tst_scannerlink.moc"
