// The window bringing a lost scanner back by itself: the status panel while
// it waits, the setting, and nothing lost of live scans and a read-out.
#include "coresupport.h"
#include "dtcommands.h"
#include "dtpackage.h"
#include "historylocation.h"
#include "historywriter.h"
#include "mainwindow.h"
#include "memoryreadoperation.h"
#include "reconnector.h"
#include "scanner.h"
#include "scanrecord.h"
#include "scansession.h"
#include "tagtablemodel.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"
#include "windowfixture.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <qcoro/qcorotask.h>

class TestReconnect : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void idleLossWaitsAndRefillsThePanel();
    void connectButtonStopsTheWaiting();
    void settingOffLeavesItLost();
    void liveScansAcrossTheLossAreKeptOnce();
    void readOutResumesFromTheFirstMissingRecord();

private:
    bool connectThroughLink(const std::vector<std::string> &records = {});
    QStringList liveRecordsInTable() const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<WindowFixture> fixture;
    vscan::VirtualScanner *scanner = nullptr;
    MainWindow *window = nullptr;
    QString link;
    QString conf;
};

void TestReconnect::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    link = dir->filePath(QStringLiteral("usb-scanner-if00"));
    conf = dir->filePath(QStringLiteral("pellorin.conf"));
    fixture = std::make_unique<WindowFixture>();
    scanner = fixture->scanner();
    window = fixture->window();
    scanner->setLink(link.toStdString());
    window->setReconnectSetting(ReconnectSetting(conf));
}

void TestReconnect::cleanup()
{
    fixture.reset();
    dir.reset();
}

bool TestReconnect::connectThroughLink(const std::vector<std::string> &records)
{
    if (!scanner->start())
        return false;
    if (!records.empty())
        scanner->setRecords(records);
    return testsupport::connectWindow(*window, link);
}

void TestReconnect::idleLossWaitsAndRefillsThePanel()
{
    MessageBoxAnswerer boxes;
    QVERIFY(window->reconnectAction()->isChecked());
    QVERIFY(connectThroughLink());
    Ui::MainWindow *ui = window->form();
    QCOMPARE(ui->label_Reconnecting->text(), QString());

    QSignalSpy ticks(&window->scannerReconnector(), &Reconnector::tick);
    scanner->hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(boxes.texts.contains(QStringLiteral("Scanner disconnect!")), 10000);
    QVERIFY(ticks.wait(30000));
    QVERIFY2(ui->label_Reconnecting->text().startsWith(QStringLiteral("Reconnecting… 0:0")),
             qPrintable(ui->label_Reconnecting->text()));
    QCOMPARE(ui->pushButton_conscanner->text(), QStringLiteral("Connect Scanner"));
    QCOMPARE(ui->label_DeviceName->text(), QString());

    vscan::ScannerState state = scanner->state();
    state.name = "Gate 2";
    state.battery = 41;
    scanner->setState(state);
    QVERIFY(scanner->start());
    QTRY_COMPARE_WITH_TIMEOUT(ui->label_DeviceName->text(), QStringLiteral("Gate 2"), 30000);
    QTRY_COMPARE(ui->label_Batterylevel->text(), QStringLiteral("41%"));
    // The attempt ends once the status is read: the waiting line goes then.
    QTRY_COMPARE(ui->label_Reconnecting->text(), QString());
    QCOMPARE(ui->pushButton_conscanner->text(), QStringLiteral("Disconnect Scanner"));
    QVERIFY(ui->actionUpdateFW->isEnabled());
    QVERIFY(QCoro::waitFor(window->checkConnection()));
    QCOMPARE(boxes.count(), 1);
}

void TestReconnect::connectButtonStopsTheWaiting()
{
    MessageBoxAnswerer boxes;
    QVERIFY(connectThroughLink());
    scanner->hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(window->scannerReconnector().isWaiting(), 10000);
    QTRY_VERIFY(!window->form()->label_Reconnecting->text().isEmpty());
    // The operator connects by hand, through the port dialog as always.
    QVERIFY(scanner->start());
    QVERIFY(testsupport::connectWindow(*window, link));
    QVERIFY(!window->scannerReconnector().isWaiting());
    QCOMPARE(window->form()->label_Reconnecting->text(), QString());
    QCOMPARE(window->form()->label_DeviceName->text(), QStringLiteral("ABC"));
}

void TestReconnect::settingOffLeavesItLost()
{
    MessageBoxAnswerer boxes;
    QVERIFY(connectThroughLink());
    window->reconnectAction()->setChecked(false);
    QCOMPARE(QSettings(conf, QSettings::IniFormat).value(QStringLiteral("link/reconnect")),
             QVariant(QStringLiteral("false")));
    scanner->hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(boxes.texts.contains(QStringLiteral("Scanner disconnect!")), 10000);
    QVERIFY(!window->scannerReconnector().isWaiting());
    QCOMPARE(window->form()->label_Reconnecting->text(), QString());

    // A window started later keeps the operator's choice.
    MainWindow later;
    later.setReconnectSetting(ReconnectSetting(conf));
    QVERIFY(!later.reconnectAction()->isChecked());
    QVERIFY(!later.scannerReconnector().isEnabled());
}

QStringList TestReconnect::liveRecordsInTable() const
{
    // Bottom row first: the order they arrived in.
    QStringList ids;
    TagTableModel *table = window->session().liveScans();
    for (int row = table->rowCount() - 1; row >= 0; --row)
        ids << table->cell(row, IdColumn);
    return ids;
}

void TestReconnect::liveScansAcrossTheLossAreKeptOnce()
{
    MessageBoxAnswerer boxes;
    QVERIFY(connectThroughLink());
    QVERIFY(testsupport::startHistory(
        *window,
        HistoryLocation::parse(QStringLiteral("sqlite://") + dir->filePath("history.sqlite")),
        dir->path()));
    QStringList committed;
    connect(window->historyWriter(), &HistoryWriter::committed, this,
            [&committed](const QVector<ScanRecord> &scans) {
                for (const ScanRecord &s : scans)
                    committed << s.record;
            });
    QStringList received; // as the window was handed them
    QStringList shown;
    connect(&window->scanner(), &Scanner::liveScan, this,
            [&](const TagRowData &row, const QString &record) {
                received << record;
                shown << row.ID;
                // The cable goes in the middle of the burst.
                if (received.size() == 40)
                    scanner->hangUp();
            });
    vscan::Faults paced;
    paced.pace115200 = true;
    scanner->setFaults(paced);
    scanner->pushLiveScanBurst(400);
    QTRY_VERIFY_WITH_TIMEOUT(window->scannerReconnector().isWaiting(), 30000);
    const int beforeLoss = received.size();
    QVERIFY(beforeLoss >= 40 && beforeLoss < 400);
    // What came before the loss is what the scanner sent first, in order.
    const std::vector<std::string> stored = scanner->state().records;
    for (int i = 0; i < beforeLoss; ++i)
        QCOMPARE(received.at(i), QString::fromStdString(stored.at(size_t(i))));

    QVERIFY(scanner->start());
    QTRY_VERIFY_WITH_TIMEOUT(window->isConnected() && !window->scannerReconnector().isWaiting(),
                             30000);
    scanner->setFaults(vscan::Faults());
    scanner->pushLiveScanBurst(30);
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), beforeLoss + 30, 30000);
    // Every scan in the table and in the history, none twice.
    QTRY_COMPARE_WITH_TIMEOUT(liveRecordsInTable(), shown, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(committed.size(), received.size(), 30000);
    QCOMPARE(committed, received);
}

void TestReconnect::readOutResumesFromTheFirstMissingRecord()
{
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Ok);
    QVERIFY(connectThroughLink(vscan::generateRecords(300, 5)));
    TagTableModel *table = window->session().memoryRecords();
    int rows = 0;
    const auto pull = connect(&window->scanner(), &Scanner::memoryRecord, this, [&] {
        if (++rows == 120)
            scanner->hangUp();
    });
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    disconnect(pull);
    const int kept = table->rowCount();
    QVERIFY(kept >= 120 && kept < 300);
    QTRY_VERIFY_WITH_TIMEOUT(window->scannerReconnector().isWaiting(), 10000);
    QString told;
    for (const QString &text : qAsConst(boxes.texts))
        if (text.contains(QStringLiteral(" of 300 records were read.")))
            told = text;
    QVERIFY2(told.contains(QStringLiteral("Read offers to go on from record %1").arg(kept + 1)),
             qPrintable(boxes.texts.join(" | ")));

    QVERIFY(scanner->start());
    QTRY_VERIFY_WITH_TIMEOUT(window->isConnected() && !window->scannerReconnector().isWaiting(),
                             30000);
    scanner->clearReceived();
    boxes.setAnswer(MessageBoxAnswerer::Yes);
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    QVERIFY(boxes.texts.contains(MemoryReadOperation::resumeText(kept + 1)));
    // The first record asked for is the first one missing; the table holds
    // every record once, in order.
    const QStringList requests = coresupport::withoutResends(coresupport::recordRequests(*scanner));
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.first(),
             buildDTpackage(dt::CmdReadRecord, QString::asprintf("%04X", kept + 1)));
    QCOMPARE(table->rowCount(), 300);
    for (int row = 0; row < 300; ++row)
        QCOMPARE(table->cell(row, IndexColumn), QString::number(300 - row));
    QVERIFY(!window->isScannerBusy());
}

QTEST_MAIN(TestReconnect)
#include "tst_reconnect.moc"
