// The status panel of the window: each answer in its label, as the
// scanner's values change. (Decoding itself is tested on the dispatcher in
// tests/scanner/tst_dispatcher.cpp.)
#include "mainwindow.h"
#include "scanner.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "scansession.h"
#include "tagtablemodel.h"
#include <QLabel>
#include <QtTest>

#include <qcoro/qcorotask.h>

class TestStatus : public QObject
{
    Q_OBJECT

private slots:
    void panel_data();
    void panel();
    void answerNobodyWaitsForChangesNothing();
};

void TestStatus::panel_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("labelText"); // "previous": the label was left alone

    QTest::newRow("battery 64") << 0x01 << "64"
                                << "label_Batterylevel"
                                << "100%";
    QTest::newRow("record count 4000") << 0x05 << "0FA0"
                                       << "label_MemoryUse"
                                       << "4000/4000";
    QTest::newRow("record count 00") << 0x05 << "00"
                                     << "label_MemoryUse"
                                     << "0/4000";
    QTest::newRow("firmware") << 0x08 << "0105A1B2"
                              << "label_Firmware"
                              << "01.05";
    QTest::newRow("build") << 0x08 << "0105A1B2"
                           << "label_Build"
                           << "A1B2";
    QTest::newRow("main board") << 0x09 << "01000200"
                                << "label_Main"
                                << "01.00";
    QTest::newRow("rf board") << 0x09 << "01000200"
                              << "label_RF"
                              << "02.00";
    QTest::newRow("name ABC") << 0x0C << "414243"
                              << "label_DeviceName"
                              << "ABC";
    QTest::newRow("name empty") << 0x0C << ""
                                << "label_DeviceName"
                                << "";
    QTest::newRow("bt ready") << 0x02 << "01"
                              << "label_BTstatus"
                              << "ready";
    QTest::newRow("bt 03 leaves it") << 0x02 << "03"
                                     << "label_BTstatus"
                                     << "previous";
    QTest::newRow("bt address") << 0x03 << "001A7DDA7113"
                                << "label_BTaddress"
                                << "001A7DDA7113";
}

void TestStatus::panel()
{
    QFETCH(int, code);
    QFETCH(QString, payload);
    QFETCH(QString, label);
    QFETCH(QString, labelText);

    MessageBoxAnswerer boxes;
    WindowFixture fixture;
    QVERIFY(fixture.connect());
    auto *l = fixture.window()->findChild<QLabel *>(label);
    QVERIFY(l);
    // From a text already shown, so that "leaves it" cannot pass by writing nothing.
    l->setText(QStringLiteral("previous"));
    vscan::Faults faults;
    faults.wrongPayload[code] = payload.toStdString();
    fixture.scanner()->setFaults(faults);
    QVERIFY(QCoro::waitFor(
        fixture.window()->GetScannerParameter())); // answered even when the value is unknown
    QCOMPARE(l->text(), labelText);
    QCOMPARE(boxes.count(), 0);
}

// An answer nobody waits for (or a late one) changes nothing.
void TestStatus::answerNobodyWaitsForChangesNothing()
{
    MessageBoxAnswerer boxes;
    WindowFixture fixture;
    QVERIFY(fixture.connect());
    fixture.scanner()->writeRaw(":020132FFCB#"); // battery 50 %
    // A live scan behind it shows that the answer went through the window.
    fixture.scanner()->pushLiveScan("0124031514300503E7000001E240");
    QTRY_COMPARE(testsupport::rowCount(fixture.ui()->tableWidget_ScanData), 1);
    QCOMPARE(fixture.ui()->label_Batterylevel->text(), QStringLiteral("100%"));
    QCOMPARE(fixture.window()->scanner().status().batteryLevel, QStringLiteral("100%"));
}

QTEST_MAIN(TestStatus)
#include "tst_status.moc"
