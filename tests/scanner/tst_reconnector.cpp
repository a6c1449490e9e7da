// Bringing a lost scanner back by itself: which port is tried, and the
// virtual scanner going away and coming back behind a stable link.
#include "coresupport.h"
#include "reconnector.h"
#include "reconnectsetting.h"
#include "scanner.h"
#include "sysfsserialports.h"
#include "virtualscanner.h"
#include "wakeupcounter.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <qcoro/qcorotask.h>

#include <memory>

Q_DECLARE_METATYPE(Reconnector::Port)
Q_DECLARE_METATYPE(QVector<Reconnector::Port>)

namespace
{

Reconnector::Port usbPort(const QString &location, quint16 vendor, quint16 product,
                          const QString &serial)
{
    Reconnector::Port p;
    p.location = location;
    p.usb = true;
    p.vendor = vendor;
    p.product = product;
    p.serialNumber = serial;
    return p;
}

Reconnector::Port plainPort(const QString &location)
{
    Reconnector::Port p;
    p.location = location;
    return p;
}

} // namespace

class TestReconnector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void candidate_data();
    void candidate();
    void waitingText();
    void settingIsOnUntilTurnedOff();
    void comesBackBehindTheSameLink();
    void comesBackOnAnotherPortOfTheSameAdapter();
    void neverTriesAPortOfAnotherAdapter();
    void offOrStoppedDoesNotWait();
    void waitingDoesNotSpin();
    void sysfsIdentities();

private:
    bool connectThroughLink();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<vscan::VirtualScanner> virtualScanner;
    std::unique_ptr<Scanner> scanner;
    std::unique_ptr<Reconnector> reconnector;
    QString link;
};

void TestReconnector::initTestCase()
{
    QVERIFY(!coresupport::widgetsLoaded());
}

void TestReconnector::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    link = dir->filePath(QStringLiteral("usb-scanner-if00"));
    virtualScanner = std::make_unique<vscan::VirtualScanner>();
    virtualScanner->setLink(link.toStdString());
    std::string error;
    QVERIFY2(virtualScanner->start(&error), error.c_str());
    scanner = std::make_unique<Scanner>();
    reconnector = std::make_unique<Reconnector>(*scanner);
    // A pseudo-terminal has no USB identity: only the path counts.
    reconnector->setPortLister([] { return QVector<Reconnector::Port>(); });
}

void TestReconnector::cleanup()
{
    reconnector.reset();
    scanner.reset();
    virtualScanner.reset();
    dir.reset();
}

bool TestReconnector::connectThroughLink()
{
    return QCoro::waitFor(scanner->connectTo(link)) &&
           QCoro::waitFor(scanner->queryStatus()).isEmpty();
}

void TestReconnector::candidate_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("canonical"); // empty: the path does not exist now
    QTest::addColumn<Reconnector::Port>("adapter");
    QTest::addColumn<QVector<Reconnector::Port>>("ports");
    QTest::addColumn<QString>("expected");

    const QString byId = QStringLiteral("/dev/serial/by-id/usb-FTDI_A1-if00");
    const Reconnector::Port ftdiA = usbPort(QStringLiteral("/dev/ttyUSB0"), 0x0403, 0x6001, "A1");
    const Reconnector::Port noSerial = usbPort(QStringLiteral("/dev/ttyUSB0"), 0x1a86, 0x7523, "");

    QTest::newRow("link or pty, there")
        << "/dev/rfcomm0"
        << "/dev/rfcomm0" << Reconnector::Port() << QVector<Reconnector::Port>{} << "/dev/rfcomm0";
    QTest::newRow("link or pty, gone")
        << "/dev/rfcomm0" << QString() << Reconnector::Port()
        << QVector<Reconnector::Port>{plainPort("/dev/ttyS0")} << QString();
    QTest::newRow("usb, same adapter on its path")
        << "/dev/ttyUSB0"
        << "/dev/ttyUSB0" << ftdiA << QVector<Reconnector::Port>{ftdiA} << "/dev/ttyUSB0";
    QTest::newRow("usb, back as ttyUSB1")
        << "/dev/ttyUSB0" << QString() << ftdiA
        << QVector<Reconnector::Port>{plainPort("/dev/ttyS0"),
                                      usbPort("/dev/ttyUSB1", 0x0403, 0x6001, "A1")}
        << "/dev/ttyUSB1";
    QTest::newRow("usb, its name given to another adapter, ours elsewhere")
        << "/dev/ttyUSB0"
        << "/dev/ttyUSB0" << ftdiA
        << QVector<Reconnector::Port>{usbPort("/dev/ttyUSB0", 0x0403, 0x6001, "B7"),
                                      usbPort("/dev/ttyUSB1", 0x0403, 0x6001, "A1")}
        << "/dev/ttyUSB1";
    QTest::newRow("usb, its name given to another adapter alone")
        << "/dev/ttyUSB0"
        << "/dev/ttyUSB0" << ftdiA
        << QVector<Reconnector::Port>{usbPort("/dev/ttyUSB0", 0x10c4, 0xea60, "A1")} << QString();
    QTest::newRow("usb, not back yet")
        << "/dev/ttyUSB0" << QString() << ftdiA << QVector<Reconnector::Port>{} << QString();
    QTest::newRow("usb by-id link, back behind it")
        << byId << "/dev/ttyUSB3" << ftdiA
        << QVector<Reconnector::Port>{usbPort("/dev/ttyUSB3", 0x0403, 0x6001, "A1")} << byId;
    QTest::newRow("usb without serial number, same kind on its path")
        << "/dev/ttyUSB0"
        << "/dev/ttyUSB0" << noSerial << QVector<Reconnector::Port>{noSerial} << "/dev/ttyUSB0";
    QTest::newRow("usb without serial number, same kind elsewhere cannot be told apart")
        << "/dev/ttyUSB0" << QString() << noSerial
        << QVector<Reconnector::Port>{usbPort("/dev/ttyUSB1", 0x1a86, 0x7523, "")} << QString();
}

void TestReconnector::candidate()
{
    QFETCH(QString, path);
    QFETCH(QString, canonical);
    QFETCH(Reconnector::Port, adapter);
    QFETCH(QVector<Reconnector::Port>, ports);
    QFETCH(QString, expected);
    QCOMPARE(Reconnector::candidate(path, canonical, adapter, ports), expected);
}

void TestReconnector::waitingText()
{
    QCOMPARE(Reconnector::waitingText(0),
             QStringLiteral("Reconnecting… 0:00 since the scanner was lost"));
    QCOMPARE(Reconnector::waitingText(754999),
             QStringLiteral("Reconnecting… 12:34 since the scanner was lost"));
}

void TestReconnector::settingIsOnUntilTurnedOff()
{
    const QString file = dir->filePath(QStringLiteral("pellorin.conf"));
    ReconnectSetting setting(file);
    QVERIFY(setting.on());
    QString error;
    QVERIFY(setting.store(false, &error));
    QVERIFY(!ReconnectSetting(file).on());
    QVERIFY(setting.store(true, &error));
    QVERIFY(ReconnectSetting(file).on());
}

void TestReconnector::comesBackBehindTheSameLink()
{
    QVERIFY(connectThroughLink());
    QSignalSpy waiting(reconnector.get(), &Reconnector::waitingChanged);
    QSignalSpy back(reconnector.get(), &Reconnector::reconnected);
    virtualScanner->hangUp();
    QVERIFY(waiting.wait(10000));
    QVERIFY(reconnector->isWaiting());
    QVERIFY(!scanner->isConnected());
    QVERIFY(!QFileInfo::exists(link));

    // Back with other values: the status is read again, not kept from before.
    vscan::ScannerState state = virtualScanner->state();
    state.name = "Gate 2";
    state.battery = 41;
    virtualScanner->setState(state);
    QVERIFY(virtualScanner->start());
    QVERIFY(back.wait(30000));
    QCOMPARE(back.first().at(0).toString(), link);
    QCOMPARE(back.first().at(1).toStringList(), QStringList());
    QVERIFY(scanner->isConnected());
    QVERIFY(!reconnector->isWaiting());
    QCOMPARE(scanner->status().deviceName, QStringLiteral("Gate 2"));
    QCOMPARE(scanner->status().batteryLevel, QStringLiteral("41%"));
    QCOMPARE(waiting.count(), 2);
    QCOMPARE(waiting.last().at(0).toBool(), false);

    // And once more: the second loss is waited for as the first.
    virtualScanner->hangUp();
    QVERIFY(QTest::qWaitFor([&] { return reconnector->isWaiting(); }, 10000));
    QVERIFY(virtualScanner->start());
    QVERIFY(back.wait(30000));
    QVERIFY(scanner->isConnected());
}

void TestReconnector::comesBackOnAnotherPortOfTheSameAdapter()
{
    // The first adapter as ttyUSB0; when it comes back the system names it
    // after the second virtual scanner's pseudo-terminal.
    const QString first = QString::fromStdString(virtualScanner->portPath());
    virtualScanner->setLink(std::string());
    vscan::VirtualScanner other;
    QVERIFY(other.start());
    const QString second = QString::fromStdString(other.portPath());
    QVector<Reconnector::Port> ports{usbPort(first, 0x0403, 0x6001, "A1"),
                                     usbPort(second, 0x0403, 0x6001, "ZZ")};
    reconnector->setPortLister([&ports] { return ports; });
    QVERIFY(QCoro::waitFor(scanner->connectTo(first)));
    QSignalSpy back(reconnector.get(), &Reconnector::reconnected);
    virtualScanner->hangUp();
    QVERIFY(QTest::qWaitFor([&] { return reconnector->isWaiting(); }, 10000));
    ports = {usbPort(second, 0x0403, 0x6001, "A1")};
    QVERIFY(back.wait(30000));
    QCOMPARE(back.first().at(0).toString(), second);
    QCOMPARE(scanner->portName(), second);
    QVERIFY(scanner->isConnected());
}

void TestReconnector::neverTriesAPortOfAnotherAdapter()
{
    // The link comes back, but behind it is now another USB adapter: nothing
    // may be sent there, however long the waiting goes on.
    QVector<Reconnector::Port> ports;
    reconnector->setPortLister([&ports] { return ports; });
    ports = {usbPort(QFileInfo(link).canonicalFilePath(), 0x0403, 0x6001, "A1")};
    QVERIFY(connectThroughLink());
    QSignalSpy ticks(reconnector.get(), &Reconnector::tick);
    QSignalSpy back(reconnector.get(), &Reconnector::reconnected);
    ports.clear();
    virtualScanner->hangUp();
    QVERIFY(virtualScanner->start());
    virtualScanner->clearReceived();
    ports = {usbPort(QFileInfo(link).canonicalFilePath(), 0x0403, 0x6001, "B7")};
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 30000);
    QCOMPARE(back.count(), 0);
    QVERIFY(virtualScanner->receivedPackages().empty());
    QVERIFY(!scanner->link().isOpen());

    // Our adapter again behind the link: it is taken back.
    ports = {usbPort(QFileInfo(link).canonicalFilePath(), 0x0403, 0x6001, "A1")};
    QVERIFY(back.wait(30000));
    QVERIFY(scanner->isConnected());
}

void TestReconnector::offOrStoppedDoesNotWait()
{
    QVERIFY(connectThroughLink());
    reconnector->setEnabled(false);
    QSignalSpy lost(scanner.get(), &Scanner::connectionLost);
    virtualScanner->hangUp();
    QVERIFY(lost.wait(10000));
    QVERIFY(!reconnector->isWaiting());

    // On again, connected again, lost again: then the operator takes over.
    reconnector->setEnabled(true);
    QVERIFY(virtualScanner->start());
    QVERIFY(connectThroughLink());
    virtualScanner->hangUp();
    QVERIFY(lost.wait(10000));
    QVERIFY(reconnector->isWaiting());
    reconnector->stop();
    QVERIFY(!reconnector->isWaiting());
    QSignalSpy ticks(reconnector.get(), &Reconnector::tick);
    QVERIFY(virtualScanner->start());
    QVERIFY(!ticks.wait(1500));
    QVERIFY(!scanner->isConnected());
}

void TestReconnector::waitingDoesNotSpin()
{
    QVERIFY(connectThroughLink());
    QSignalSpy ticks(reconnector.get(), &Reconnector::tick);
    virtualScanner->hangUp();
    QVERIFY(QTest::qWaitFor([&] { return reconnector->isWaiting(); }, 10000));
    // A few passes of the event loop per tick, never a busy loop.
    WakeupCounter passes;
    const int before = ticks.count();
    while (ticks.count() < before + 3)
        QVERIFY(ticks.wait(30000));
    const int seen = ticks.count() - before;
    QVERIFY2(passes.count() <= 20 * seen, qPrintable(QString::number(passes.count())));
}

namespace
{

// Writes `text` to `path`, making the folders on the way.
bool writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// /sys/class/tty/<name> -> the tty's folder, and its device link, as the
// kernel lays them out.
bool addTty(const QString &sys, const QString &name, const QString &deviceDir)
{
    const QString ttyDir =
        deviceDir.isEmpty() ? sys + "/devices/virtual/tty/" + name : deviceDir + "/tty/" + name;
    if (!QDir().mkpath(ttyDir) || !QFile::link(ttyDir, sys + "/class/tty/" + name))
        return false;
    return deviceDir.isEmpty() || QFile::link(deviceDir, ttyDir + "/device");
}

} // namespace

// The USB identity of a port is read from sysfs; a sample tree shows the
// kernel's layouts: a USB serial converter (its port below the interface),
// a CDC ACM device (the interface itself), one without a serial number, a
// built-in UART and a virtual console.
void TestReconnector::sysfsIdentities()
{
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    const QString sys = tree.filePath("sys");
    QVERIFY(QDir().mkpath(sys + "/class/tty"));
    const QString hub = sys + "/devices/pci0000:00/0000:00:14.0/usb1";
    QVERIFY(writeFile(hub + "/idVendor", "1d6b\n") && writeFile(hub + "/idProduct", "0002\n"));
    QVERIFY(writeFile(hub + "/1-1/idVendor", "0403\n") &&
            writeFile(hub + "/1-1/idProduct", "6001\n") &&
            writeFile(hub + "/1-1/serial", "A50285BI\n"));
    QVERIFY(addTty(sys, "ttyUSB0", hub + "/1-1/1-1:1.0/ttyUSB0"));
    QVERIFY(writeFile(hub + "/1-2/idVendor", "2341\n") &&
            writeFile(hub + "/1-2/idProduct", "0043\n"));
    QVERIFY(addTty(sys, "ttyACM0", hub + "/1-2/1-2:1.0"));
    QVERIFY(addTty(sys, "ttyS0", sys + "/devices/platform/serial8250"));
    QVERIFY(addTty(sys, "tty1", QString()));

    const SysfsSerialPorts ports(sys, "/dev");
    const auto all = ports.ports();
    QVERIFY(all);
    QStringList locations;
    for (const SerialPortIdentity &p : *all)
        locations << p.location;
    locations.sort();
    QCOMPARE(locations, QStringList({"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0"}));

    const auto usb = ports.port("/dev/ttyUSB0");
    QVERIFY(usb && usb->usb);
    QCOMPARE(usb->location, QString("/dev/ttyUSB0"));
    QCOMPARE(usb->vendor, quint16(0x0403));
    QCOMPARE(usb->product, quint16(0x6001));
    QCOMPARE(usb->serialNumber, QString("A50285BI"));
    const auto acm = ports.port("/dev/ttyACM0");
    QVERIFY(acm && acm->usb);
    QCOMPARE(acm->vendor, quint16(0x2341));
    QVERIFY(acm->serialNumber.isEmpty());
    for (const char *plain : {"/dev/ttyS0", "/dev/tty1", "/dev/pts/3", "/dev/ttyUSB9"}) {
        const auto p = ports.port(plain);
        QVERIFY(p);
        QVERIFY2(!p->usb, plain);
        QCOMPARE(p->location, QString(plain));
    }
    // A system without sysfs: the caller falls back to Qt's listing.
    const SysfsSerialPorts none(tree.filePath("nothing"), "/dev");
    QVERIFY(!none.ports() && !none.port("/dev/ttyUSB0"));
}

QTEST_GUILESS_MAIN(TestReconnector)
#include "tst_reconnector.moc"
