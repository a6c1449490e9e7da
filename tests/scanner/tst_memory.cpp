// The memory read-out and the erase, run on the Scanner against the virtual
// scanner: order, retries, duplicates, "no data", cancel, unplug, the count
// check after the erase.
#include "coresupport.h"
#include "eraseoperation.h"
#include "logging.h"
#include "memoryreadoperation.h"
#include "poller.h"
#include "scanner.h"
#include "tagrecords.h"
#include "virtualscanner.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>

#include <qcoro/qcorotask.h>

using coresupport::recordRequests;
using coresupport::withoutResends;

class TestMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readsEachRecordInOrder();
    void nextRequestComesTenMillisecondsAfterTheAnswer();
    void recordAnsweredOnRetryIsNotMissing();
    void recordsNeverAnsweredAreMissing();
    void strayRepliesAddNoDuplicates();
    void noDataIsCountedOnceAtTheEnd();
    void strayNoDataOutsideAReadOut();
    void cancelStopsAtOnce();
    void unplugEndsTheReadOut();
    void eraseOnlyWhenConfirmed_data();
    void eraseOnlyWhenConfirmed();
    void eraseThatDidNotTakeIsReported();

private:
    bool connectWith(const std::vector<std::string> &records, const vscan::Faults &faults = {});
    // Runs the read-out as a front end does: status first, then the records.
    MemoryReadOperation::Result readOut(MemoryReadOperation *op = nullptr);

    vscan::VirtualScanner *virtualScanner = nullptr;
    Scanner *scanner = nullptr;
    QStringList rows; // memory rows in arrival order, "number|type|id"
};

void TestMemory::initTestCase()
{
    QVERIFY(!coresupport::widgetsLoaded());
}

void TestMemory::init()
{
    virtualScanner = new vscan::VirtualScanner();
    scanner = new Scanner();
    rows.clear();
    connect(scanner, &Scanner::memoryRecord, this, [this](const TagRowData &row) {
        rows << row.Index + QLatin1Char('|') + row.Type + QLatin1Char('|') + row.ID;
    });
}

void TestMemory::cleanup()
{
    delete scanner;
    scanner = nullptr;
    delete virtualScanner;
    virtualScanner = nullptr;
}

bool TestMemory::connectWith(const std::vector<std::string> &records, const vscan::Faults &faults)
{
    virtualScanner->setRecords(records);
    virtualScanner->setFaults(faults);
    if (!virtualScanner->start() ||
        !QCoro::waitFor(scanner->connectTo(QString::fromStdString(virtualScanner->portPath()))))
        return false;
    QCoro::waitFor(scanner->queryStatus());
    virtualScanner->clearReceived();
    return true;
}

MemoryReadOperation::Result TestMemory::readOut(MemoryReadOperation *op)
{
    MemoryReadOperation own(*scanner);
    return QCoro::waitFor((op ? op : &own)->run());
}

void TestMemory::readsEachRecordInOrder()
{
    QVERIFY(connectWith({"0124031514300503E7000001E240", "0224031514300503845A00012345",
                         "04240315143005000000075BCD15"}));
    MemoryReadOperation op(*scanner);
    QSignalSpy progress(&op, &MemoryReadOperation::progress);
    const MemoryReadOperation::Result result = QCoro::waitFor(op.run());
    QCOMPARE(withoutResends(recordRequests(*virtualScanner)),
             (QStringList{":03400001FFBC#", ":03400002FFBB#", ":03400003FFBA#"}));
    QCOMPARE(rows, (QStringList{"1|FDX-B|999 000000123456", "2|FDX-B|900 386547131205",
                                "3|Trovan|000 000123456789"}));
    QCOMPARE(result.total, 3);
    QCOMPARE(result.recordsRead, 3);
    QCOMPARE(result.rowsOnRetry, 0);
    QVERIFY(result.missing.isEmpty());
    QVERIFY(!result.cancelled && !result.portLost);
    QCOMPARE(progress.count(), 3);
    QCOMPARE(progress.last().at(0).toInt(), 3);
    QCOMPARE(MemoryReadOperation::progressText(2, 3, false),
             QStringLiteral("Reading record 2 of 3"));
    QCOMPARE(MemoryReadOperation::missingText(result), QString());
    QCOMPARE(MemoryReadOperation::portLostText(result), QString());
}

namespace
{
// When the link wrote each record request and read each chunk of bytes,
// from its wire log, in ns since the clock's start.
QElapsedTimer wireClock;
QVector<QPair<qint64, bool>> wireEvents; // (time, true for a request)
void wireTimes(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    if (qstrcmp(context.category, "pellorin.wire") != 0)
        return;
    if (text.startsWith(QLatin1String("Send=:0340")))
        wireEvents.append({wireClock.nsecsElapsed(), true});
    else if (text.startsWith(QLatin1String("Receive = ")))
        wireEvents.append({wireClock.nsecsElapsed(), false});
}
} // namespace

// The line stays quiet at least 10 ms after each record's answer, also when
// the record's receivers take a good part of that time.
void TestMemory::nextRequestComesTenMillisecondsAfterTheAnswer()
{
    QVERIFY(connectWith(vscan::generateRecords(20, 5)));
    connect(scanner, &Scanner::memoryRecord, this, [] {
        QElapsedTimer busy;
        busy.start();
        while (busy.nsecsElapsed() < 4000000) {
        }
    });
    // The suite switches debug lines off; this category is switched on alone.
    QLoggingCategory &wire = const_cast<QLoggingCategory &>(lcWire());
    wire.setEnabled(QtDebugMsg, true);
    wireEvents.clear();
    wireClock.start();
    const QtMessageHandler previous = qInstallMessageHandler(wireTimes);
    const MemoryReadOperation::Result result = readOut();
    qInstallMessageHandler(previous);
    wire.setEnabled(QtDebugMsg, false);
    QCOMPARE(result.recordsRead, 20);
    int gaps = 0;
    for (int i = 1; i < wireEvents.size(); ++i) {
        if (wireEvents[i].second && !wireEvents[i - 1].second) {
            const qint64 quiet = wireEvents[i].first - wireEvents[i - 1].first;
            QVERIFY2(quiet >= 10000000, qPrintable(QString::number(quiet)));
            ++gaps;
        }
    }
    QVERIFY(gaps >= 19); // a late answer may bring one more
}

void TestMemory::recordAnsweredOnRetryIsNotMissing()
{
    QVERIFY(connectWith(vscan::generateRecords(3, 7)));
    // Record 2 goes unanswered through all its resends, then the scanner recovers.
    std::atomic<int> record2Requests{0};
    virtualScanner->setLogger([&](const std::string &line) {
        if (line == "< :03400001FFBC#") {
            vscan::Faults f;
            f.ignoreCodes = {0x40};
            virtualScanner->setFaults(f);
        } else if (line == "< :03400002FFBB#" && ++record2Requests == 4) {
            virtualScanner->setFaults({});
        }
    });
    const MemoryReadOperation::Result result = readOut();
    virtualScanner->setLogger({});
    QCOMPARE(virtualScanner->countReceived(":03400002FFBB#"), 5);
    QVERIFY(result.missing.isEmpty());
    QCOMPARE(result.recordsRead, 3);
    // The retried record arrives last; the front end puts it back in place.
    QCOMPARE(rows.size(), 3);
    QVERIFY(rows.last().startsWith(QLatin1String("2|")));
    QCOMPARE(result.rowsOnRetry, 1);
}

void TestMemory::recordsNeverAnsweredAreMissing()
{
    QVERIFY(connectWith(vscan::generateRecords(2, 7)));
    vscan::Faults f;
    f.ignoreCodes = {0x40};
    virtualScanner->setFaults(f);
    const MemoryReadOperation::Result result = readOut();
    // Four writes per try, two tries each. The last write went unanswered,
    // so nothing says the scanner has read it yet; the others came before it.
    QTRY_COMPARE(virtualScanner->countReceived(":03400002FFBB#"), 8);
    QCOMPARE(virtualScanner->countReceived(":03400001FFBC#"), 8);
    QVERIFY(rows.isEmpty());
    QCOMPARE(result.missing, (QVector<int>{1, 2}));
    QCOMPARE(MemoryReadOperation::missingText(result),
             QStringLiteral("2 records could not be read: 1-2."));
}

void TestMemory::strayRepliesAddNoDuplicates()
{
    const std::vector<std::string> records = vscan::generateRecords(3, 7);
    QVERIFY(connectWith(records));
    // Every request is answered with record 1, as after a lost or doubled reply.
    vscan::Faults f;
    f.wrongPayload[0x40] = "000101" + records[0];
    virtualScanner->setFaults(f);
    const MemoryReadOperation::Result result = readOut();
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows.first().startsWith(QLatin1String("1|")));
    QCOMPARE(virtualScanner->countReceived(":03400003FFBA#"),
             4); // asked again at once, then retried
    QCOMPARE(MemoryReadOperation::missingText(result),
             QStringLiteral("2 records could not be read: 2-3."));
}

void TestMemory::noDataIsCountedOnceAtTheEnd()
{
    // A stale count: the scanner claims three records but holds none.
    vscan::Faults f;
    f.wrongPayload[0x05] = "0003";
    QVERIFY(connectWith({}, f));
    QSignalSpy noData(scanner, &Scanner::noDataInMemory);
    QElapsedTimer wall;
    wall.start();
    const MemoryReadOperation::Result result = readOut();
    QCOMPARE(withoutResends(recordRequests(*virtualScanner)),
             (QStringList{":03400001FFBC#", ":03400002FFBB#", ":03400003FFBA#"}));
    // Each "no data" ended its wait: none ran out its four writes (a late
    // answer on a loaded machine may cost a resend).
    for (const char *request : {":03400001FFBC#", ":03400002FFBB#", ":03400003FFBA#"})
        QVERIFY2(virtualScanner->countReceived(request) < 4, request);
    QVERIFY(rows.isEmpty());
    QCOMPARE(result.emptyReplies, 3);
    QCOMPARE(noData.count(), 0); // within the read-out it is counted, not told
    QVERIFY(result.missing.isEmpty());
    QCOMPARE(MemoryReadOperation::noDataText(), QStringLiteral("There is no data in memory"));
    QCOMPARE(MemoryReadOperation::title(), QStringLiteral("Scanner Memory"));
}

void TestMemory::strayNoDataOutsideAReadOut()
{
    QVERIFY(connectWith({}));
    QSignalSpy noData(scanner, &Scanner::noDataInMemory);
    virtualScanner->writeRaw(":0440000100FFBB#");
    virtualScanner->writeRaw(":12400001010124031514300503E7000001E240FD19#");
    QVERIFY(noData.wait(5000));
    QTRY_COMPARE(rows, QStringList{"1|FDX-B|999 000000123456"});
    QCOMPARE(noData.count(), 1);
}

void TestMemory::cancelStopsAtOnce()
{
    QVERIFY(connectWith(vscan::generateRecords(300, 3)));
    MemoryReadOperation op(*scanner);
    QSignalSpy scans(scanner, &Scanner::liveScan);
    bool scanPushed = false;
    bool busyRefused = false;
    Poller poller([&] {
        // A live scan during the read-out is handed out while it runs.
        if (!scanPushed && rows.size() >= 2) {
            virtualScanner->pushLiveScan("0124031514300503E7000001E240");
            scanPushed = true;
        }
        if (rows.size() < 5 || scans.isEmpty())
            return false;
        // Another operation in the middle of the read-out is refused.
        busyRefused = !scanner->claim();
        op.cancel();
        return true;
    });
    BusyGuard claim = scanner->claim();
    const MemoryReadOperation::Result result = QCoro::waitFor(op.run());
    QVERIFY(result.cancelled);
    QVERIFY(busyRefused);
    QVERIFY2(rows.size() >= 5 && rows.size() <= 6, qPrintable(QString::number(rows.size())));
    // The request in flight at the cancel may stay unanswered; none follows it.
    const int requested = withoutResends(recordRequests(*virtualScanner)).size();
    QVERIFY2(requested == rows.size() || requested == rows.size() + 1,
             qPrintable(QString::number(requested)));
    QTest::qWait(100);
    QCOMPARE(withoutResends(recordRequests(*virtualScanner)).size(), requested);
    QCOMPARE(scans.count(), 1);
    QCOMPARE(virtualScanner->countReceived(":0100FFFF#"), 0);
}

void TestMemory::unplugEndsTheReadOut()
{
    QVERIFY(connectWith(vscan::generateRecords(300, 3)));
    QSignalSpy lost(scanner, &Scanner::connectionLost);
    // Request waits begun on the closed port. Each lasts four 30 ms ticks and
    // records are 10 ms apart, so the 5 ms poll sees every one of them.
    int waitsWhileClosed = 0;
    bool wasWaiting = false;
    Poller poller([&] {
        if (rows.size() >= 5 && virtualScanner->isRunning())
            virtualScanner->hangUp();
        const bool waiting = !scanner->link().isOpen() && scanner->link().expectedCode() != -1;
        waitsWhileClosed += waiting && !wasWaiting ? 1 : 0;
        wasWaiting = waiting;
        return false;
    });
    const MemoryReadOperation::Result result = readOut();
    // The read-out ended with the port: only the request under way at the
    // unplug ran out its resends, not one for each of the other records.
    QVERIFY2(waitsWhileClosed <= 1, qPrintable(QString::number(waitsWhileClosed)));
    QVERIFY(result.portLost);
    QVERIFY(rows.size() >= 5);
    QCOMPARE(result.recordsRead, rows.size());
    QVERIFY(!scanner->link().isOpen());
    QTRY_COMPARE(lost.count(), 1);
    QCOMPARE(MemoryReadOperation::portLostText(result),
             QStringLiteral("The read-out stopped because the connection to the scanner was "
                            "closed: %1 of 300 records were read.")
                 .arg(rows.size()));
}

void TestMemory::eraseOnlyWhenConfirmed_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestMemory::eraseOnlyWhenConfirmed()
{
    QFETCH(bool, yes);
    QVERIFY(connectWith(vscan::generateRecords(3, 5)));
    EraseOperation erase(*scanner);
    const int stored = QCoro::waitFor(erase.countStored());
    QCOMPARE(stored, 3);
    const QString question = EraseOperation::questionText(stored, 0, false);
    QCOMPARE(question.split('\n').first(), QStringLiteral("Do you want to clear memory?"));
    QVERIFY2(question.contains("3 records will be erased. None of them has been read into the "
                               "Scanner Memory table."),
             qPrintable(question));
    const EraseOperation::Outcome outcome = QCoro::waitFor(erase.erase(yes));
    QCOMPARE(virtualScanner->countReceived(":05420055AAFFFDBB#"), yes ? 1 : 0);
    QCOMPARE(virtualScanner->state().records.size(), yes ? size_t(0) : size_t(3));
    QCOMPARE(outcome, yes ? EraseOperation::Outcome::Erased : EraseOperation::Outcome::NotErased);
    QCOMPARE(scanner->status().memoryUse, yes ? QString("0") : QString("3"));
    QCOMPARE(erase.outcomeText(outcome), QString());
}

void TestMemory::eraseThatDidNotTakeIsReported()
{
    QVERIFY(connectWith(vscan::generateRecords(3, 5)));
    vscan::Faults f;
    f.ignoreCodes = {0x42};
    virtualScanner->setFaults(f);
    EraseOperation erase(*scanner);
    QCOMPARE(QCoro::waitFor(erase.countStored()), 3);
    const EraseOperation::Outcome outcome = QCoro::waitFor(erase.erase(true));
    QCOMPARE(virtualScanner->countReceived(":05420055AAFFFDBB#"), 1);
    QCOMPARE(outcome, EraseOperation::Outcome::NotCleared);
    QCOMPARE(erase.remaining(), 3);
    QCOMPARE(EraseOperation::outcomeTitle(), QStringLiteral("Clear Memory"));
    QVERIFY2(erase.outcomeText(outcome).contains("still reports 3 stored records"),
             qPrintable(erase.outcomeText(outcome)));

    // A scanner that stops answering after the erase: the count is unknown.
    f.ignoreCodes = {0x42, 0x05};
    virtualScanner->setFaults(f);
    QCOMPARE(QCoro::waitFor(erase.countStored()), -1);
    QCOMPARE(QCoro::waitFor(erase.erase(true)), EraseOperation::Outcome::CountUnknown);
    QVERIFY(erase.outcomeText(EraseOperation::Outcome::CountUnknown)
                .startsWith(QLatin1String("The scanner did not report its record count")));
}

QTEST_GUILESS_MAIN(TestMemory)
#include "tst_memory.moc"
