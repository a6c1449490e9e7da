// Connecting the window to the virtual scanner: the button, the status
// panel, the boxes of each failure, disconnect and unplug. (The connect flow
// itself is tested on the Scanner in tests/scanner/tst_scanner.cpp.)
#include "mainwindow.h"
#include "scanner.h"
#include "scansession.h"
#include "tagtablemodel.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"
#include "wakeupcounter.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QtTest>

#include <qcoro/qcorotask.h>

class TestConnect : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void connectFillsPanel();
    void lateHandshakeStillConnects();
    void silentScannerIsIncorrectPortAndPortClosed();
    void missingPortSaysWhy();
    void unansweredCodesReportedInOrder();
    void disconnectEmptiesPanelAndTables();
    void unplugGoesDisconnectedOnce();
    void connectionCheckFailureKeepsState();

private:
    std::unique_ptr<WindowFixture> fixture;
    vscan::VirtualScanner *scanner = nullptr;
    MainWindow *window = nullptr;
    QString port;
};

void TestConnect::init()
{
    fixture = std::make_unique<WindowFixture>();
    scanner = fixture->scanner();
    std::string error;
    QVERIFY2(scanner->start(&error), error.c_str());
    port = fixture->port();
    window = fixture->window();
}

void TestConnect::cleanup()
{
    fixture.reset();
}

void TestConnect::connectFillsPanel()
{
    MessageBoxAnswerer boxes;
    QVERIFY(!window->form()->actionUpdateFW->isEnabled());
    QVERIFY(testsupport::connectWindow(*window, port));
    QCOMPARE(boxes.count(), 0);
    Ui::MainWindow *ui = window->form();
    QCOMPARE(ui->pushButton_conscanner->text(), QStringLiteral("Disconnect Scanner"));
    QCOMPARE(ui->pushButton_conscanner->styleSheet(),
             QStringLiteral("background-color: rgb(0,255,0)"));
    QVERIFY(ui->actionUpdateFW->isEnabled());
    QCOMPARE(window->scanner().portName(), port);
    QCOMPARE(ui->label_DeviceName->text(), QStringLiteral("ABC"));
    QCOMPARE(ui->label_Batterylevel->text(), QStringLiteral("100%"));
    QCOMPARE(ui->label_MemoryUse->text(), QStringLiteral("0/4000"));
    QCOMPARE(ui->label_BTaddress->text(), QStringLiteral("001A7DDA7113"));
    QCOMPARE(ui->label_BTstatus->text(), QStringLiteral("ready"));
    QCOMPARE(ui->label_Firmware->text(), QStringLiteral("01.05"));
    QCOMPARE(ui->label_Build->text(), QStringLiteral("A1B2"));
    QCOMPARE(ui->label_Main->text(), QStringLiteral("01.00"));
    QCOMPARE(ui->label_RF->text(), QStringLiteral("02.00"));
    // The values without a label are in the scanner's status.
    const ScannerStatus &s = window->scanner().status();
    QCOMPARE(s.btPinCode, QStringLiteral("123456"));
    QCOMPARE(s.dateTime, QStringLiteral("2018-05-08 15:41:50"));
    QCOMPARE(s.autoOffTimer, QStringLiteral("30"));
    QCOMPARE(s.temperatureUnit, QStringLiteral("C"));
    QCOMPARE(s.displayBase, QStringLiteral("Dec"));
    QCOMPARE(s.writeEnable, QStringLiteral("On"));
    QCOMPARE(s.soundOnOff, QStringLiteral("On"));
    QVERIFY(!window->isScannerBusy());
}

void TestConnect::lateHandshakeStillConnects()
{
    // The first handshake goes unanswered; the second attempt's is echoed.
    vscan::Faults faults;
    faults.handshakeAfterTries = 1;
    scanner->setFaults(faults);
    MessageBoxAnswerer boxes;
    QVERIFY(testsupport::connectWindow(*window, port));
    QCOMPARE(boxes.count(), 0);
}

void TestConnect::silentScannerIsIncorrectPortAndPortClosed()
{
    vscan::Faults faults;
    faults.silent = true;
    scanner->setFaults(faults);
    MessageBoxAnswerer boxes;
    QElapsedTimer wall;
    wall.start();
    QVERIFY(!testsupport::connectWindow(*window, port));
    const qint64 elapsed = wall.elapsed();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Incorrect COM Port")});
    QVERIFY(!window->scanner().link().isOpen());
    QCOMPARE(window->form()->pushButton_conscanner->text(), QStringLiteral("Connect Scanner"));
    QVERIFY(!window->form()->actionUpdateFW->isEnabled());
    // Two handshakes of ten 60 ms periods each.
    QVERIFY2(elapsed >= 1000, qPrintable(QString::number(elapsed)));
    QCOMPARE(scanner->countReceived(":0100FFFF#"), 2);
}

void TestConnect::missingPortSaysWhy()
{
    MessageBoxAnswerer boxes;
    QVERIFY(!testsupport::connectWindow(*window, coresupport::missingPort()));
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.texts.first().startsWith(QStringLiteral("Incorrect COM Port\n")));

    // A port held by another program is named as busy.
    QSerialPort other;
    other.setPortName(port);
    QVERIFY(other.open(QIODevice::ReadWrite));
    QVERIFY(!testsupport::connectWindow(*window, port));
    QCOMPARE(boxes.count(), 2);
    QVERIFY2(boxes.texts.last().contains(QStringLiteral("busy")), qPrintable(boxes.texts.last()));
}

void TestConnect::unansweredCodesReportedInOrder()
{
    vscan::Faults faults;
    faults.ignoreCodes = {0x0E, 0x03, 0x07};
    scanner->setFaults(faults);
    MessageBoxAnswerer boxes;
    QVERIFY(testsupport::connectWindow(*window, port));
    QCOMPARE(boxes.texts, (QStringList{QStringLiteral("Get BT address Error"),
                                       QStringLiteral("Get Date and time Error"),
                                       QStringLiteral("Get FDXB tag display base Error")}));
    QCOMPARE(window->form()->label_DeviceName->text(), QStringLiteral("ABC"));
}

void TestConnect::disconnectEmptiesPanelAndTables()
{
    MessageBoxAnswerer boxes;
    QVERIFY(testsupport::connectWindow(*window, port));
    testsupport::addSavedRows(window->session().liveScans(), 2);
    testsupport::addSavedRows(window->session().memoryRecords(), 3);
    scanner->clearReceived();
    window->form()->pushButton_conscanner->click();
    QVERIFY(!window->scanner().link().isOpen());
    QCOMPARE(window->form()->pushButton_conscanner->text(), QStringLiteral("Connect Scanner"));
    QCOMPARE(window->form()->pushButton_conscanner->styleSheet(), QString());
    QVERIFY(!window->form()->actionUpdateFW->isEnabled());
    for (QLabel *l :
         {window->form()->label_DeviceName, window->form()->label_Batterylevel,
          window->form()->label_MemoryUse, window->form()->label_BTaddress,
          window->form()->label_BTstatus, window->form()->label_Firmware,
          window->form()->label_Build, window->form()->label_Main, window->form()->label_RF})
        QCOMPARE(l->text(), QString());
    QCOMPARE(window->session().liveScans()->rowCount(), 0);
    QCOMPARE(window->session().memoryRecords()->rowCount(), 0);
    QCOMPARE(window->scanner().status().deviceName,
             QStringLiteral("ABC")); // the status keeps its values
    QCOMPARE(scanner->receivedPackages().size(), size_t(0));
    QCOMPARE(boxes.count(), 0);
}

void TestConnect::unplugGoesDisconnectedOnce()
{
    MessageBoxAnswerer boxes;
    QVERIFY(testsupport::connectWindow(*window, port));
    testsupport::addSavedRows(window->session().liveScans(), 2);
    scanner->hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(boxes.count() == 1, 5000);
    QCOMPARE(boxes.texts.first(), QStringLiteral("Scanner disconnect!"));
    QVERIFY(!window->scanner().link().isOpen());
    QCOMPARE(window->form()->pushButton_conscanner->text(), QStringLiteral("Connect Scanner"));
    QVERIFY(!window->form()->actionUpdateFW->isEnabled());
    QCOMPARE(window->form()->label_DeviceName->text(), QString());
    QCOMPARE(window->session().liveScans()->rowCount(), 2); // rows are kept
    // No second message, and no error flood eating the processor: a port
    // left open repeats its error hundreds of thousands of times a second,
    // each one a pass through the event loop.
    WakeupCounter passes;
    QTest::qWait(300);
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(passes.count() <= 1000, qPrintable(QString::number(passes.count())));
}

void TestConnect::connectionCheckFailureKeepsState()
{
    MessageBoxAnswerer boxes;
    QVERIFY(testsupport::connectWindow(*window, port));
    vscan::Faults faults;
    faults.silent = true;
    scanner->setFaults(faults);
    QVERIFY(!QCoro::waitFor(window->checkConnection()));
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Scanner disconnect!")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Connection")});
    QVERIFY(window->isConnected());
    QVERIFY(window->scanner().link().isOpen());
}

QTEST_MAIN(TestConnect)
#include "tst_connect.moc"
