// The instant and memory tables against the virtual scanner: live scans,
// the memory read-out and the erase.
#include "mainwindow.h"
#include "poller.h"
#include "tagrecord.h"
#include "tagrecords.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"
#include "windowfixture.h"

#include "scansession.h"
#include "tagtablemodel.h"
#include <QProgressDialog>
#include <QtTest>

#include <atomic>
#include <functional>

namespace
{

QStringList column(TagTableModel *table, int col)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->cell(row, col);
    return texts;
}

} // namespace

using coresupport::recordRequests;
using coresupport::withoutResends;

class TestTables : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void liveScansNumberedFromTheTop();
    void burstAtLineRateAllLandInOrder();
    void readOutRequestsEachRecordInOrder();
    void recordAnsweredOnRetryIsNotReported();
    void recordsNeverAnsweredAreReported();
    void strayRepliesAddNoDuplicates();
    void noDataFlagEndsTheWaitAtOnce();
    void cancelKeepsRowsAndBlocksOtherOperations();
    void unplugEndsTheReadOut();
    void eraseOnlyOnYes_data();
    void eraseOnlyOnYes();
    void eraseThatDidNotTakeIsReported();

private:
    bool connectWith(const std::vector<std::string> &records, const vscan::Faults &faults = {});

    std::unique_ptr<WindowFixture> fixture;
    vscan::VirtualScanner *scanner = nullptr;
    MainWindow *window = nullptr;
};

void TestTables::init()
{
    fixture = std::make_unique<WindowFixture>();
    scanner = fixture->scanner();
    window = fixture->window();
}

void TestTables::cleanup()
{
    fixture.reset();
}

bool TestTables::connectWith(const std::vector<std::string> &records, const vscan::Faults &faults)
{
    scanner->setRecords(records);
    return fixture->connect(faults);
}

void TestTables::liveScansNumberedFromTheTop()
{
    MessageBoxAnswerer boxes;
    QVERIFY(connectWith({}));
    TagTableModel *table = window->session().liveScans();
    const std::string first = "0224031514300503845A00012345";
    scanner->pushLiveScan(first);
    scanner->pushLiveScan("0124031514300503E7000001E240");
    scanner->pushLiveScan("0324031514300500000123456789");
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 3, 10000);
    QCOMPARE(column(table, 0), (QStringList{"3", "2", "1"}));
    QCOMPARE(column(table, 1), (QStringList{"FDX-A", "FDX-B", "FDX-B"}));
    // Columns: Index, Type, Date, Time, ID, Temperature.
    QCOMPARE(table->cell(2, 4), QStringLiteral("900 386547131205"));
    QCOMPARE(table->cell(2, 5), QStringLiteral("33.3 \u00B0C"));
    QCOMPARE(table->cell(0, 4), QStringLiteral("0123456789"));

    window->form()->pushButton_ScanData->click();
    QCOMPARE(table->rowCount(), 0);
    scanner->pushLiveScan(first);
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 1, 10000);
    QCOMPARE(table->cell(0, 0), QStringLiteral("1"));
    QCOMPARE(boxes.count(), 0);
}

void TestTables::burstAtLineRateAllLandInOrder()
{
    MessageBoxAnswerer boxes;
    // Once connected, packages come merged and torn across reads, paced as
    // on the real line. (Connecting over such a line leaves each status
    // answer a thin margin on a loaded machine; it is not what is tested here.)
    QVERIFY(connectWith({}));
    vscan::Faults faults;
    faults.pace115200 = true;
    faults.mergeWrites = true;
    faults.splitPieces = 3;
    scanner->setFaults(faults);
    TagTableModel *table = window->session().liveScans();
    scanner->pushLiveScanBurst(500);
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 500, 30000);

    // The scanner also stored each scan, in the order it sent them.
    const std::vector<std::string> sent = scanner->state().records;
    QCOMPARE(int(sent.size()), 500);
    for (int i = 0; i < 500; ++i) {
        const int row = 499 - i;
        const TagRowData want =
            decodeTagRecord(QString::fromStdString(sent[size_t(i)]), "C", "Dec");
        QCOMPARE(table->cell(row, 0), QString::number(i + 1));
        QCOMPARE(table->cell(row, 3), want.Time);
        QCOMPARE(table->cell(row, 4), want.ID);
    }
    QCOMPARE(boxes.count(), 0);
}

void TestTables::readOutRequestsEachRecordInOrder()
{
    MessageBoxAnswerer boxes;
    QVERIFY(connectWith({"0124031514300503E7000001E240", "0224031514300503845A00012345",
                         "04240315143005000000075BCD15"}));
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    const QStringList requests = withoutResends(recordRequests(*scanner));
    QCOMPARE(requests, (QStringList{":03400001FFBC#", ":03400002FFBB#", ":03400003FFBA#"}));
    // The connection check and the status read-out come first.
    QCOMPARE(scanner->receivedPackages().front(), std::string(":0100FFFF#"));
    TagTableModel *table = window->session().memoryRecords();
    QCOMPARE(column(table, 0), (QStringList{"3", "2", "1"}));
    QCOMPARE(column(table, 1), (QStringList{"Trovan", "FDX-B", "FDX-B"}));
    QCOMPARE(column(table, 4),
             (QStringList{"000 000123456789", "900 386547131205", "999 000000123456"}));
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!window->isScannerBusy());
}

void TestTables::recordAnsweredOnRetryIsNotReported()
{
    MessageBoxAnswerer boxes;
    QVERIFY(connectWith(vscan::generateRecords(3, 7)));
    // Record 2 goes unanswered through all its resends, then the scanner recovers.
    std::atomic<int> record2Requests{0};
    scanner->setLogger([&](const std::string &line) {
        if (line == "< :03400001FFBC#") {
            vscan::Faults f;
            f.ignoreCodes = {0x40};
            scanner->setFaults(f);
        } else if (line == "< :03400002FFBB#" && ++record2Requests == 4) {
            scanner->setFaults({});
        }
    });
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    scanner->setLogger({});
    QCOMPARE(scanner->countReceived(":03400002FFBB#"), 5);
    // The retried record arrives last but is put back in its place.
    QCOMPARE(column(window->session().memoryRecords(), 0), (QStringList{"3", "2", "1"}));
    QCOMPARE(boxes.count(), 0);
}

void TestTables::recordsNeverAnsweredAreReported()
{
    MessageBoxAnswerer boxes;
    QVERIFY(connectWith(vscan::generateRecords(2, 7)));
    vscan::Faults f;
    f.ignoreCodes = {0x40};
    scanner->setFaults(f);
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    // Four writes per try, two tries each. The last write went unanswered,
    // so nothing says the scanner has read it yet; the others came before it.
    QTRY_COMPARE(scanner->countReceived(":03400002FFBB#"), 8);
    QCOMPARE(scanner->countReceived(":03400001FFBC#"), 8);
    QCOMPARE(testsupport::rowCount(window->form()->tableWidget_ScanMemory), 0);
    QCOMPARE(boxes.titles, QStringList{"Scanner Memory"});
    QVERIFY2(boxes.texts.first().startsWith("2 records could not be read: 1-2."),
             qPrintable(boxes.texts.first()));
}

void TestTables::strayRepliesAddNoDuplicates()
{
    MessageBoxAnswerer boxes;
    const std::vector<std::string> records = vscan::generateRecords(3, 7);
    QVERIFY(connectWith(records));
    // Every request is answered with record 1, as after a lost or doubled reply.
    vscan::Faults f;
    f.wrongPayload[0x40] = "000101" + records[0];
    scanner->setFaults(f);
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    QCOMPARE(column(window->session().memoryRecords(), 0), QStringList{"1"});
    QCOMPARE(scanner->countReceived(":03400003FFBA#"), 4); // asked again at once, then retried
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.texts.first().startsWith("2 records could not be read: 2-3."),
             qPrintable(boxes.texts.first()));
}

void TestTables::noDataFlagEndsTheWaitAtOnce()
{
    MessageBoxAnswerer boxes;
    // A stale count: the scanner claims three records but holds none.
    vscan::Faults f;
    f.wrongPayload[0x05] = "0003";
    QVERIFY(connectWith({}, f));
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    QCOMPARE(withoutResends(recordRequests(*scanner)),
             (QStringList{":03400001FFBC#", ":03400002FFBB#", ":03400003FFBA#"}));
    // Each "no data" ended its wait: none ran out its four writes.
    for (const char *request : {":03400001FFBC#", ":03400002FFBB#", ":03400003FFBA#"})
        QVERIFY2(scanner->countReceived(request) < 4, request);
    QCOMPARE(testsupport::rowCount(window->form()->tableWidget_ScanMemory), 0);
    QCOMPARE(boxes.texts, QStringList{"There is no data in memory"});
    QCOMPARE(boxes.titles, QStringList{"Scanner Memory"});
}

void TestTables::cancelKeepsRowsAndBlocksOtherOperations()
{
    MessageBoxAnswerer boxes;
    QVERIFY(connectWith(vscan::generateRecords(300, 3)));
    TagTableModel *table = window->session().memoryRecords();
    TagTableModel *instant = window->session().liveScans();
    int checksBefore = -1, checksAfter = -1, rowsAtCancel = -1;
    bool busySeen = false, scanPushed = false;
    Poller poller([&] {
        // A live scan during the read-out is shown while it runs.
        if (!scanPushed && table->rowCount() >= 2) {
            scanner->pushLiveScan("0124031514300503E7000001E240");
            scanPushed = true;
        }
        if (table->rowCount() < 5 || instant->rowCount() < 1)
            return false;
        // Nothing else may start an exchange while the read-out runs.
        busySeen =
            window->isScannerBusy() && !window->form()->pushButton_ReadScanMemory->isEnabled();
        checksBefore = scanner->countReceived(":0100FFFF#");
        // Clicks that reach the window all the same (queued before the greying).
        emit window->form()->pushButton_ReadScanMemory->clicked(false);
        emit window->form()->actionClear_Memory->triggered(false);
        checksAfter = scanner->countReceived(":0100FFFF#");
        auto *progress = window->findChild<QProgressDialog *>();
        if (progress)
            progress->cancel();
        rowsAtCancel = table->rowCount();
        return true;
    });
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    QVERIFY(busySeen);
    QCOMPARE(checksAfter, checksBefore);
    // Cancel stops at once: at most the answer to the record under way follows.
    const int requested = withoutResends(recordRequests(*scanner)).size();
    QTest::qWait(100);
    const int rows = table->rowCount();
    QVERIFY2(rows >= rowsAtCancel && rows <= rowsAtCancel + 1,
             qPrintable(QStringLiteral("%1 rows, %2 at cancel").arg(rows).arg(rowsAtCancel)));
    QCOMPARE(instant->rowCount(), 1);
    // Nothing was asked for beyond the record under way at the cancel.
    QVERIFY2(requested == rows || requested == rows + 1,
             qPrintable(QStringLiteral("%1 requested, %2 rows").arg(requested).arg(rows)));
    QCOMPARE(withoutResends(recordRequests(*scanner)).size(), requested);
    QCOMPARE(column(table, 0).last(), QStringLiteral("1"));
    QCOMPARE(column(table, 0).first(), QString::number(rows));
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(scanner->countReceived(":05420055AAFFFDBB#"), 0);
    QVERIFY(!window->isScannerBusy());
    QVERIFY(window->form()->pushButton_ReadScanMemory->isEnabled());
}

void TestTables::unplugEndsTheReadOut()
{
    MessageBoxAnswerer boxes;
    QVERIFY(connectWith(vscan::generateRecords(300, 3)));
    TagTableModel *table = window->session().memoryRecords();
    // Request waits begun on the closed port. Each lasts four 30 ms ticks and
    // records are 10 ms apart, so the 5 ms poll sees every one of them.
    int waitsWhileClosed = 0;
    bool wasWaiting = false;
    Poller poller([&] {
        if (table->rowCount() >= 5 && scanner->isRunning())
            scanner->hangUp();
        const bool waiting =
            !window->scanner().link().isOpen() && window->scanner().link().expectedCode() != -1;
        waitsWhileClosed += waiting && !wasWaiting ? 1 : 0;
        wasWaiting = waiting;
        return false;
    });
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    // The read-out ended with the port: only the request under way at the
    // unplug ran out its resends, not one for each of the other records.
    QVERIFY2(waitsWhileClosed <= 1, qPrintable(QString::number(waitsWhileClosed)));
    QVERIFY(table->rowCount() >= 5);
    QVERIFY(!window->scanner().link().isOpen());
    QVERIFY(!window->isScannerBusy());
    QTRY_VERIFY_WITH_TIMEOUT(boxes.texts.contains("Scanner disconnect!"), 5000);
    bool toldPartial = false;
    for (const QString &text : qAsConst(boxes.texts))
        toldPartial = toldPartial || text.contains(QStringLiteral(" of 300 records were read."));
    QVERIFY2(toldPartial, qPrintable(boxes.texts.join(" | ")));
}

void TestTables::eraseOnlyOnYes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestTables::eraseOnlyOnYes()
{
    QFETCH(bool, yes);
    MessageBoxAnswerer boxes(yes ? MessageBoxAnswerer::Yes : MessageBoxAnswerer::No);
    QVERIFY(connectWith(vscan::generateRecords(3, 5)));
    window->form()->actionClear_Memory->trigger();
    QVERIFY(testsupport::waitForOperation(*window));
    QCOMPARE(scanner->countReceived(":05420055AAFFFDBB#"), yes ? 1 : 0);
    QCOMPARE(boxes.titles, QStringList{"Warnning"});
    const QStringList lines = boxes.texts.first().split('\n');
    QCOMPARE(lines.first(), QStringLiteral("Do you want to clear memory?"));
    QVERIFY2(boxes.texts.first().contains(
                 "3 records will be erased. None of them has been read into the Scanner Memory "
                 "table."),
             qPrintable(boxes.texts.first()));
    QCOMPARE(scanner->state().records.size(), yes ? size_t(0) : size_t(3));
    QCOMPARE(window->form()->label_MemoryUse->text(), yes ? QString("0/4000") : QString("3/4000"));
}

void TestTables::eraseThatDidNotTakeIsReported()
{
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Yes);
    QVERIFY(connectWith(vscan::generateRecords(3, 5)));
    // Read them first: the question then only warns that they were not exported.
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    vscan::Faults f;
    f.ignoreCodes = {0x42};
    scanner->setFaults(f);
    window->form()->actionClear_Memory->trigger();
    QVERIFY(testsupport::waitForOperation(*window));
    QCOMPARE(scanner->countReceived(":05420055AAFFFDBB#"), 1);
    QCOMPARE(boxes.titles, (QStringList{"Warnning", "Clear Memory"}));
    QVERIFY2(boxes.texts[0].contains("3 records will be erased. They are in the Scanner Memory "
                                     "table but have not been exported to a file."),
             qPrintable(boxes.texts[0]));
    QVERIFY2(boxes.texts[1].contains("still reports 3 stored records"), qPrintable(boxes.texts[1]));
}

QTEST_MAIN(TestTables)
#include "tst_tables.moc"
