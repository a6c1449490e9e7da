// The ports a scanner may be on: which open, why the others do not, the
// extra ports from the environment, and the search for answering scanners.
#include "coresupport.h"
#include "portcatalogue.h"
#include "scannerfinder.h"
#include "virtualscanner.h"

#include <QSerialPort>
#include <QtTest>

#include <qcoro/qcorotask.h>

class TestPortCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void probeSaysWhy();
    void extraPortsAreAddedOnce();
    void finderNamesEveryAnsweringPort();
};

void TestPortCatalogue::initTestCase()
{
    QVERIFY(!coresupport::widgetsLoaded());
}

void TestPortCatalogue::cleanup()
{
    qunsetenv("PELLORIN_EXTRA_PORTS");
}

void TestPortCatalogue::probeSaysWhy()
{
    vscan::VirtualScanner free, busy;
    QVERIFY(free.start() && busy.start());
    const QString freePath = QString::fromStdString(free.portPath());
    const QString busyPath = QString::fromStdString(busy.portPath());
    QSerialPort holder;
    holder.setPortName(busyPath);
    QVERIFY(holder.open(QIODevice::ReadWrite));
    const QString missing = coresupport::missingPort();

    QCOMPARE(PortCatalogue::probe(freePath), QString());
    QCOMPARE(PortCatalogue::probe(busyPath),
             QStringLiteral("The port is busy: another program is using it."));
    QCOMPARE(PortCatalogue::probe(missing), QStringLiteral("There is no such port."));

    const PortCatalogue catalogue([&] {
        QVector<PortCatalogue::Port> ports(3);
        ports[0].name = freePath;
        ports[1].name = busyPath;
        ports[2].name = missing;
        return ports;
    });
    QCOMPARE(catalogue.ports(false).size(), 1);
    QCOMPARE(catalogue.ports(false).constFirst().location, freePath);
    const QVector<PortCatalogue::Port> all = catalogue.ports(true);
    QCOMPARE(all.size(), 3);
    QVERIFY(all[0].openable && !all[1].openable && !all[2].openable);
    QCOMPARE(all[2].problem, QStringLiteral("There is no such port."));
}

void TestPortCatalogue::extraPortsAreAddedOnce()
{
    qputenv("PELLORIN_EXTRA_PORTS", "/dev/ttyUSB7::/dev/pts/77");
    const PortCatalogue catalogue([] {
        PortCatalogue::Port usb;
        usb.name = QStringLiteral("ttyUSB7");
        usb.location = QStringLiteral("/dev/ttyUSB7");
        usb.vendorId = 0x10c4;
        return QVector<PortCatalogue::Port>{usb};
    });
    const QVector<PortCatalogue::Port> ports = catalogue.candidates();
    QCOMPARE(ports.size(), 2);
    QCOMPARE(ports[0].vendorId, 0x10c4);
    QVERIFY(!ports[0].fromEnvironment);
    QCOMPARE(ports[1].location, QStringLiteral("/dev/pts/77"));
    QVERIFY(ports[1].fromEnvironment);
}

void TestPortCatalogue::finderNamesEveryAnsweringPort()
{
    vscan::VirtualScanner one, silent, two;
    QVERIFY(one.start() && silent.start() && two.start());
    vscan::Faults mute;
    mute.silent = true;
    silent.setFaults(mute);
    const QStringList ports = {QString::fromStdString(one.portPath()),
                               QString::fromStdString(silent.portPath()),
                               coresupport::missingPort(), QString::fromStdString(two.portPath())};
    const QVector<ScannerFinder::Answer> answers = QCoro::waitFor(ScannerFinder::find(ports));
    QCOMPARE(answers.size(), 4);
    QCOMPARE(ScannerFinder::answering(answers), (QStringList{ports[0], ports[3]}));
    QCOMPARE(answers[1].problem, QString());
    QCOMPARE(answers[2].problem, QStringLiteral("There is no such port."));
    // The ports are given back: the one found can be connected to at once.
    QCOMPARE(PortCatalogue::probe(ports[0]), QString());
    QCOMPARE(one.countReceived(":0100FFFF#"), 1);
}

QTEST_GUILESS_MAIN(TestPortCatalogue)
#include "tst_portcatalogue.moc"
