// The request path against the virtual scanner over a pseudo-terminal.
#include "app/mainwindow.h"
#include "testsupport.h"
#include "virtualscanner.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QtTest>

class TestLink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answeredRequestReturnsTrue();
    void silentScannerGetsFourWritesWithoutSpinning();
    void nestedRequestIsRefused();
    void delayDoesNotSpin();
    // Must stay last: after the quit no event loop of this process runs again.
    void waitEndsWhenApplicationQuits();

private:
    vscan::VirtualScanner *scanner = nullptr;
    MainWindow *window = nullptr;
};

void TestLink::init()
{
    scanner = new vscan::VirtualScanner();
    std::string error;
    QVERIFY2(scanner->start(&error), error.c_str());
    window = new MainWindow();
    window->serialPort->setPortName(QString::fromStdString(scanner->portPath()));
    window->serialPort->setBaudRate(115200);
    QVERIFY(window->serialPort->open(QIODevice::ReadWrite));
}

void TestLink::cleanup()
{
    delete window;
    window = nullptr;
    delete scanner;
    scanner = nullptr;
}

void TestLink::answeredRequestReturnsTrue()
{
    QVERIFY(window->sendDTpackage(0x00, QStringLiteral(":0100FFFF#")));
    QCOMPARE(window->expectedCommand, -1);
    QCOMPARE(window->responsePending, 0);
    QCOMPARE(scanner->countReceived(":0100FFFF#"), 1);
}

void TestLink::silentScannerGetsFourWritesWithoutSpinning()
{
    vscan::Faults faults;
    faults.silent = true;
    scanner->setFaults(faults);

    const double cpuBefore = testsupport::processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QVERIFY(!window->sendDTpackage(0x00, QStringLiteral(":0100FFFF#")));
    const qint64 elapsed = wall.elapsed();
    const double cpu = testsupport::processCpuSeconds() - cpuBefore;

    QVERIFY(scanner->waitForReceivedCount(4, 2000));
    QCOMPARE(scanner->countReceived(":0100FFFF#"), 4);
    QCOMPARE(window->expectedCommand, -1);
    QVERIFY2(elapsed >= 100, qPrintable(QString::number(elapsed)));
    // A spinning wait would burn the whole ~120 ms; a sleeping one a few ms.
    QVERIFY2(cpu < 0.5 * elapsed / 1000.0,
             qPrintable(QStringLiteral("cpu %1 s over %2 ms").arg(cpu).arg(elapsed)));
}

// A request started from inside the wait of another must not take over its state.
void TestLink::nestedRequestIsRefused()
{
    vscan::Faults faults;
    faults.answerDelayMs = 20;
    scanner->setFaults(faults);
    bool innerResult = true;
    bool innerRan = false;
    QTimer::singleShot(5, window, [&]() {
        innerRan = true;
        innerResult = window->sendDTpackage(0x01, QStringLiteral(":0101FFFE#"));
    });
    QVERIFY(window->sendDTpackage(0x00, QStringLiteral(":0100FFFF#")));
    QVERIFY(innerRan);
    QVERIFY(!innerResult);
    QCOMPARE(scanner->countReceived(":0101FFFE#"), 0);
}

void TestLink::delayDoesNotSpin()
{
    const double cpuBefore = testsupport::processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    MainWindow::delayMsec(200);
    QVERIFY(wall.elapsed() >= 195);
    QVERIFY(testsupport::processCpuSeconds() - cpuBefore < 0.1);
}

void TestLink::waitEndsWhenApplicationQuits()
{
    vscan::Faults faults;
    faults.silent = true;
    scanner->setFaults(faults);
    QTimer::singleShot(10, []() { QCoreApplication::exit(0); });
    QElapsedTimer wall;
    wall.start();
    QVERIFY(!window->sendDTpackage(0x00, QStringLiteral(":0100FFFF#")));
    QVERIFY(wall.elapsed() < 5000);
    QCOMPARE(window->expectedCommand, -1);
}

QTEST_MAIN(TestLink)
#include "tst_link.moc"
