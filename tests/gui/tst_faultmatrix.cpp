// The memory read-out and a burst of live scans against a scanner paced as
// on a real 115200-baud line, under each kind of line fault. Whatever arrives
// is shown once and intact, whatever cannot be read is reported, no request
// is written more often than its resends allow and the window keeps turning
// its event loop throughout. How long each wait and stall takes is a figure
// of bench_faults, not a bound here.
#include "mainwindow.h"
#include "poller.h"
#include "scanner.h"
#include "shardrows.h"
#include "stallmeter.h"
#include "tagrecord.h"
#include "tagrecords.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"
#include "windowfixture.h"

#include "scansession.h"
#include "tagtablemodel.h"
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>

namespace
{

enum Fault { Clean, Corrupt, Split, Merged, Noise, ByteAtATime, SilentMidRead, UnplugMidRead };

constexpr int Records = 500;
constexpr int Burst = 200;
// A request is written at most four times (three resends); a record is asked
// for at most twice in a pass (again at once when another record's reply
// ended the wait) and gets one more pass at the end.
constexpr int MaxWritesPerRecord = 4 * 2 * 2;
// Only a window frozen for seconds crosses this; how long the window really
// stalls is measured by bench_faults.
constexpr qint64 FreezeBoundMs = 5000;

// How often the scanner received the request for each record (":0340nnnn").
class RequestCounter
{
public:
    void note(const std::string &line)
    {
        if (line.rfind("< :0340", 0) != 0 || line.size() < 11)
            return;
        const int number = std::stoi(line.substr(7, 4), nullptr, 16);
        std::lock_guard<std::mutex> lock(mutex);
        ++writes[number];
    }
    std::map<int, int> perRecord()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return writes;
    }

private:
    std::mutex mutex;
    std::map<int, int> writes;
};

vscan::Faults faultsFor(int fault)
{
    vscan::Faults f;
    f.pace115200 = true;
    f.seed = 8;
    switch (fault) {
    case Corrupt:
        f.corruptRate = 0.01;
        break;
    case Split:
        f.splitPieces = 3;
        break;
    case Merged:
        f.mergeWrites = true;
        break;
    case Noise:
        f.noise = true;
        break;
    case ByteAtATime:
        f.byteWrites = true;
        break;
    default:
        break;
    }
    return f;
}

QStringList rowCells(TagTableModel *table, int row)
{
    QStringList cells;
    for (int column = 1; column < 6; ++column)
        cells << table->cell(row, column);
    return cells;
}

QStringList expectedCells(const MainWindow &window, const std::string &record)
{
    const TagRowData d =
        decodeTagRecord(QString::fromStdString(record), window.scanner().status().temperatureUnit,
                        window.scanner().status().displayBase);
    return {d.Type, d.Date, d.Time, d.ID, d.Temperature};
}

} // namespace

class TestFaultMatrix : public QObject
{
    Q_OBJECT

private slots:
    void readOutAndBurst_data();
    void readOutAndBurst();
    void damagedLiveScanIsReported_data();
    void damagedLiveScanIsReported();
};

void TestFaultMatrix::readOutAndBurst_data()
{
    QTest::addColumn<int>("fault");
    ShardRows shard;
    const auto row = [&shard](const char *name, Fault fault) {
        if (shard.take())
            QTest::newRow(name) << int(fault);
    };
    row("clean", Clean);
    row("1% corrupted packages", Corrupt);
    row("split writes", Split);
    row("merged writes", Merged);
    row("noise between packages", Noise);
    row("one byte at a time", ByteAtATime);
    row("silent for 2 s mid-read", SilentMidRead);
    row("unplug mid-read", UnplugMidRead);
}

void TestFaultMatrix::readOutAndBurst()
{
    QFETCH(int, fault);
    MessageBoxAnswerer boxes;
    const std::vector<std::string> records = vscan::generateRecords(Records, 21);
    WindowFixture fixture;
    vscan::VirtualScanner &scanner = *fixture.scanner();
    std::string error;
    QVERIFY2(scanner.start(&error), error.c_str());
    scanner.setRecords(records);
    const vscan::Faults faults = faultsFor(fault);
    scanner.setFaults(faults);
    RequestCounter requests;
    scanner.setLogger([&requests](const std::string &line) { requests.note(line); });

    MainWindow &window = *fixture.window();
    QVERIFY(fixture.reconnect());
    TagTableModel *memory = window.session().memoryRecords();

    StallMeter readStall;
    // The mid-read faults strike when half the records are in.
    bool struck = false;
    Poller trigger([&] {
        if (memory->rowCount() < Records / 2)
            return false;
        struck = true;
        if (fault == UnplugMidRead) {
            scanner.hangUp();
        } else if (fault == SilentMidRead) {
            vscan::Faults silent = faults;
            silent.silent = true;
            scanner.setFaults(silent);
            QTimer::singleShot(2000, &readStall, [&scanner, faults] { scanner.setFaults(faults); });
        }
        return true;
    });

    // --- read-out ---
    window.form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(window));
    const int readTicks = readStall.ticks;
    QVERIFY(!window.isScannerBusy());
    if (fault == SilentMidRead || fault == UnplugMidRead)
        QVERIFY(struck);

    // Each record shown once, with the content the scanner holds.
    std::vector<bool> shown(Records + 1, false);
    for (int row = 0; row < memory->rowCount(); ++row) {
        const int number = memory->cell(row, 0).toInt();
        QVERIFY2(number >= 1 && number <= Records, qPrintable(memory->cell(row, 0)));
        QVERIFY2(!shown[size_t(number)], qPrintable(QStringLiteral("record %1 twice").arg(number)));
        shown[size_t(number)] = true;
        QCOMPARE(rowCells(memory, row), expectedCells(window, records[size_t(number - 1)]));
    }
    const int read = memory->rowCount();
    const QString boxText = boxes.texts.join(QStringLiteral(" | "));
    if (fault == UnplugMidRead) {
        // The unplug is reported with what was read; the read records are a
        // run from record 1 (nothing in between went missing silently).
        QVERIFY2(read >= Records / 2 && read < Records, qPrintable(QString::number(read)));
        QVERIFY2(std::all_of(shown.begin() + 1, shown.begin() + 1 + read, [](bool b) { return b; }),
                 "gap in the records read before the unplug");
        QTRY_VERIFY_WITH_TIMEOUT(boxes.texts.contains(QStringLiteral("Scanner disconnect!")), 5000);
        QVERIFY2(
            boxText.contains(QStringLiteral("%1 of %2 records were read.").arg(read).arg(Records)),
            qPrintable(boxText));
    } else {
        // Every scenario the line survives delivers every record, without a warning.
        QCOMPARE(read, Records);
        QVERIFY2(boxes.count() == 0, qPrintable(boxText));
    }
    // No record was skipped, and none was written more often than its
    // resends allow: no wait ran on past its last write.
    const std::map<int, int> writes = requests.perRecord();
    int asked = 0, mostWrites = 0, resent = 0, expectedNext = 1;
    for (const auto &[number, count] : writes) {
        QVERIFY2(count <= MaxWritesPerRecord,
                 qPrintable(QStringLiteral("record %1 written %2 times").arg(number).arg(count)));
        QCOMPARE(number, expectedNext++);
        ++asked;
        mostWrites = std::max(mostWrites, count);
        resent += count > 1 ? 1 : 0;
    }
    if (fault == UnplugMidRead)
        QVERIFY2(asked >= read && asked <= read + 1, qPrintable(QString::number(asked)));
    else
        QCOMPARE(asked, Records);
    // Between two records the read-out pauses 10 ms in the event loop, which
    // lets at least one 5 ms tick through: the window never stood still for
    // a whole record.
    QVERIFY2(readTicks >= asked - 1, qPrintable(QStringLiteral("%1 ticks").arg(readTicks)));
    QVERIFY2(readStall.longest <= FreezeBoundMs, qPrintable(QString::number(readStall.longest)));
    qInfo("read-out: %d of %d records; %d records needed a resend, at most %d writes; %d ticks",
          read, Records, resent, mostWrites, readTicks);

    // --- burst of live scans ---
    if (fault == UnplugMidRead) {
        // Plug back in (a new port) and connect again.
        QVERIFY2(scanner.start(&error), error.c_str());
        QVERIFY(fixture.reconnect());
    }
    TagTableModel *instant = window.session().liveScans();
    instant->clear();
    const size_t storedBefore = scanner.state().records.size();
    // The same damage on every run: the burst starts from a fresh seed.
    scanner.setFaults(faults);
    StallMeter burstStall;
    if (fault == UnplugMidRead) {
        scanner.pushLiveScanBurst(Burst);
        QTRY_VERIFY_WITH_TIMEOUT(instant->rowCount() >= Burst / 2, 30000);
        scanner.hangUp();
        QTRY_VERIFY_WITH_TIMEOUT(boxes.texts.count(QStringLiteral("Scanner disconnect!")) == 2,
                                 5000);
    } else if (fault == SilentMidRead) {
        // A scanner that reads nothing for 2 s between two halves of the burst.
        scanner.pushLiveScanBurst(Burst / 2);
        QTest::qWait(2000);
        scanner.pushLiveScanBurst(Burst / 2);
    } else {
        scanner.pushLiveScanBurst(Burst);
    }
    const std::vector<std::string> all = scanner.state().records;
    const std::vector<std::string> sent(all.begin() + long(storedBefore), all.end());
    QCOMPARE(int(sent.size()), Burst);
    if (fault != UnplugMidRead) {
        // A last scan that travels intact marks the end of the burst.
        vscan::Faults intact = faults;
        intact.corruptRate = 0;
        scanner.setFaults(intact);
        const std::string marker = vscan::makeTagRecord(3, "991231235959", 0, 0x99999999);
        scanner.pushLiveScan(marker);
        const QStringList markerCells = expectedCells(window, marker);
        QTRY_VERIFY_WITH_TIMEOUT(instant->rowCount() > 0 && rowCells(instant, 0) == markerCells,
                                 30000);
    }
    // The marker, on top, is not one of the burst.
    const int top = fault != UnplugMidRead ? 1 : 0;

    // The rows, oldest at the bottom, are the sent scans in order; a scan
    // that did not arrive intact is missing, never doubled or garbled.
    const int rows = instant->rowCount() - top;
    size_t next = 0;
    for (int row = rows - 1 + top; row >= top; --row) {
        const QStringList cells = rowCells(instant, row);
        while (next < sent.size() && expectedCells(window, sent[next]) != cells)
            ++next;
        QVERIFY2(next < sent.size(),
                 qPrintable(QStringLiteral("row %1 matches no scan in order: %2")
                                .arg(row)
                                .arg(cells.join(' '))));
        ++next;
    }
    const int dropped = Burst - rows;
    qInfo("burst: %d of %d live scans shown", rows, Burst);
    QVERIFY2(burstStall.longest <= FreezeBoundMs, qPrintable(QString::number(burstStall.longest)));
    if (fault == UnplugMidRead) {
        QVERIFY(rows >= Burst / 2);
    } else if (fault != Corrupt) {
        QCOMPARE(rows, Burst);
    } else {
        // Damaged scans are dropped, and the window says how many.
        QVERIFY2(dropped > 0 && dropped < Burst / 10, qPrintable(QString::number(dropped)));
        const QString note = window.statusBar()->currentMessage();
        QVERIFY2(note.startsWith(QStringLiteral("Live scans dropped as damaged: %1.").arg(dropped)),
                 qPrintable(note));
        // Clearing the table clears the note with it.
        window.form()->pushButton_ScanData->click();
        QCOMPARE(window.statusBar()->currentMessage(), QString());
    }
    scanner.setLogger({});
}

void TestFaultMatrix::damagedLiveScanIsReported_data()
{
    QTest::addColumn<bool>("writeEnable");
    QTest::addColumn<QString>("advice");
    ShardRows shard;
    if (shard.take())
        QTest::newRow("kept in memory") << true << "Read the scanner memory to get them.";
    if (shard.take())
        QTest::newRow("not kept") << false << "Scan those tags again.";
}

void TestFaultMatrix::damagedLiveScanIsReported()
{
    QFETCH(bool, writeEnable);
    QFETCH(QString, advice);
    MessageBoxAnswerer boxes;
    vscan::ScannerState state;
    state.writeEnable = writeEnable;
    WindowFixture fixture(state);
    QVERIFY(fixture.connect());
    vscan::VirtualScanner &scanner = *fixture.scanner();
    MainWindow &window = *fixture.window();
    TagTableModel *instant = window.session().liveScans();
    // A live scan with its last checksum digit changed, then an intact one.
    scanner.writeRaw(":0F730124031514300503E7000001E240FCEA#");
    scanner.writeRaw(":0F730124031514300503E7000001E240FCEB#");
    QTRY_COMPARE_WITH_TIMEOUT(instant->rowCount(), 1, 5000);
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Live scans dropped as damaged: 1. ") + advice);
    // A damaged answer to a request is asked for again, not reported.
    scanner.writeRaw(":020164FF98#");
    scanner.writeRaw(":0F730124031514300503E7000001E240FCEB#");
    QTRY_COMPARE_WITH_TIMEOUT(instant->rowCount(), 2, 5000);
    QVERIFY(window.statusBar()->currentMessage().startsWith(
        QStringLiteral("Live scans dropped as damaged: 1.")));
    QCOMPARE(boxes.count(), 0);
}

QTEST_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
