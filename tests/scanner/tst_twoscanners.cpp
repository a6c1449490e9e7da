// Two Scanners in one process, each on a virtual scanner of its own: while
// one reads out its memory, the other's live scans, status query and its own
// read-out go on and end first; cancelling one leaves the other reading.
#include "coresupport.h"
#include "memoryreadoperation.h"
#include "scanner.h"
#include "tagrecords.h"
#include "virtualscanner.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

using coresupport::recordRequests;
using coresupport::withoutResends;

namespace
{

// One scanner of the pair: the virtual one, the Scanner on it and the
// memory rows it has handed out, by number.
struct Station {
    vscan::VirtualScanner virtualScanner;
    Scanner scanner;
    QStringList numbers;

    bool start(const std::vector<std::string> &records, const vscan::Faults &faults)
    {
        QObject::connect(&scanner, &Scanner::memoryRecord,
                         [this](const TagRowData &row) { numbers << row.Index; });
        virtualScanner.setRecords(records);
        virtualScanner.setFaults(faults);
        if (!coresupport::connectTo(scanner, virtualScanner))
            return false;
        virtualScanner.clearReceived();
        return true;
    }
};

// A read-out started and left to run; finished() holds its result once done.
class Running
{
public:
    explicit Running(Scanner &scanner) : op(scanner)
    {
        [](Running *self) -> QCoro::Task<> { self->result = co_await self->op.run(); }(this);
    }
    bool finished() const { return result.has_value(); }

    MemoryReadOperation op;
    std::optional<MemoryReadOperation::Result> result;
};

QStringList numbered(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString::number(i);
    return out;
}

} // namespace

class TestTwoScanners : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneReadingOutNeverHoldsUpTheOther();
    void cancellingOneLeavesTheOtherReading();
};

void TestTwoScanners::initTestCase()
{
    QVERIFY(!coresupport::widgetsLoaded());
}

void TestTwoScanners::oneReadingOutNeverHoldsUpTheOther()
{
    // The long read-out is on a line paced as the real one, so it lasts
    // seconds; everything the other does takes a small part of that.
    const int longTotal = 300, shortTotal = 20;
    vscan::Faults paced;
    paced.pace115200 = true;
    Station slow, quick;
    QVERIFY(slow.start(vscan::generateRecords(longTotal, 3), paced));
    QVERIFY(quick.start(vscan::generateRecords(shortTotal, 5), {}));

    Running readOut(slow.scanner);
    QSignalSpy progress(&readOut.op, &MemoryReadOperation::progress);
    QVERIFY(progress.wait(60000));

    QSignalSpy live(&quick.scanner, &Scanner::liveScan);
    quick.virtualScanner.pushLiveScan("0124031514300503E7000001E240");
    QVERIFY(live.wait(60000));
    QCOMPARE(live.first().at(0).value<TagRowData>().ID, QStringLiteral("999 000000123456"));
    QCOMPARE(QCoro::waitFor(quick.scanner.queryStatus()), QStringList());
    MemoryReadOperation quickOp(quick.scanner);
    const MemoryReadOperation::Result quickResult = QCoro::waitFor(quickOp.run());
    // The scanner keeps the live scan in its memory as well.
    QCOMPARE(quickResult.recordsRead, shortTotal + 1);
    QCOMPARE(quick.numbers, numbered(shortTotal + 1));
    // All of it happened while the long read-out was under way.
    QVERIFY2(!readOut.finished(),
             qPrintable(QStringLiteral("%1 of %2 read").arg(slow.numbers.size()).arg(longTotal)));

    QTRY_VERIFY_WITH_TIMEOUT(readOut.finished(), 120000);
    QCOMPARE(readOut.result->recordsRead, longTotal);
    QVERIFY(readOut.result->missing.isEmpty());
    QCOMPARE(slow.numbers, numbered(longTotal));
    // Each line carried only its own scanner's requests.
    QCOMPARE(withoutResends(recordRequests(slow.virtualScanner)).size(), longTotal);
    QCOMPARE(withoutResends(recordRequests(quick.virtualScanner)).size(), shortTotal + 1);
}

void TestTwoScanners::cancellingOneLeavesTheOtherReading()
{
    const int total = 150;
    vscan::Faults paced;
    paced.pace115200 = true;
    Station first, second;
    QVERIFY(first.start(vscan::generateRecords(total, 7), paced));
    QVERIFY(second.start(vscan::generateRecords(total, 9), paced));

    Running one(first.scanner);
    Running other(second.scanner);
    QSignalSpy progress(&one.op, &MemoryReadOperation::progress);
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 10, 60000);
    const int fetching = progress.last().at(0).toInt();
    one.op.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(one.finished(), 60000);
    QVERIFY(one.result->cancelled);
    QVERIFY(one.result->recordsRead < total);
    QTRY_VERIFY_WITH_TIMEOUT(other.finished(), 120000);
    // Nothing past the record under way at the cancel was asked of the
    // cancelled scanner (a request already on the line may arrive after
    // the cancel), and its link is usable.
    for (const QString &request : recordRequests(first.virtualScanner))
        QVERIFY2(request.mid(5, 4).toInt(nullptr, 16) <= fetching, qPrintable(request));
    QCOMPARE(QCoro::waitFor(first.scanner.queryStatus()), QStringList());

    QCOMPARE(other.result->recordsRead, total);
    QVERIFY(!other.result->cancelled);
    QCOMPARE(second.numbers, numbered(total));
}

QTEST_GUILESS_MAIN(TestTwoScanners)
#include "tst_twoscanners.moc"
