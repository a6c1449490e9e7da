// The memory read-out and a burst of live scans against a scanner paced as
// on a real 115200-baud line, under each kind of line fault. Whatever arrives
// is shown once and intact, whatever cannot be read is reported, no wait runs
// past its bound and the window keeps turning its event loop throughout.
#include "app/mainwindow.h"
#include "link/scanner.h"
#include "poller.h"
#include "tagrecords.h"
#include "tags/tagrecord.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace
{

enum Fault { Clean, Corrupt, Split, Merged, Noise, ByteAtATime, SilentMidRead, UnplugMidRead };

constexpr int Records = 500;
constexpr int Burst = 200;
// A request is written four times 30 ms apart and given up 30 ms after the
// last; then the read-out pauses 10 ms. Between two writes the line is
// never quiet for longer than that, with room for a loaded machine.
constexpr qint64 RequestGapBoundMs = 300;
// The event loop must never stall longer than this (a 10 ms timer measures it).
constexpr qint64 StallBoundMs = 200;

// Ticks on the event loop and keeps the longest gap between two ticks.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            ++ticks;
        });
        clock.start();
        timer.start(10);
    }
    qint64 longest = 0;
    int ticks = 0;

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
};

// Times at which the scanner received record requests (":0340...").
class RequestClock
{
public:
    void note(const std::string &line)
    {
        if (line.rfind("< :0340", 0) != 0)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        times.push_back(std::chrono::steady_clock::now());
    }
    qint64 longestGapMs()
    {
        std::lock_guard<std::mutex> lock(mutex);
        qint64 longest = 0;
        for (size_t i = 1; i < times.size(); ++i)
            longest = std::max<qint64>(
                longest,
                std::chrono::duration_cast<std::chrono::milliseconds>(times[i] - times[i - 1])
                    .count());
        return longest;
    }

private:
    std::mutex mutex;
    std::vector<std::chrono::steady_clock::time_point> times;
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

QStringList rowCells(QTableWidget *table, int row)
{
    QStringList cells;
    for (int column = 1; column < 6; ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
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
    QTest::newRow("clean") << int(Clean);
    QTest::newRow("1% corrupted packages") << int(Corrupt);
    QTest::newRow("split writes") << int(Split);
    QTest::newRow("merged writes") << int(Merged);
    QTest::newRow("noise between packages") << int(Noise);
    QTest::newRow("one byte at a time") << int(ByteAtATime);
    QTest::newRow("silent for 2 s mid-read") << int(SilentMidRead);
    QTest::newRow("unplug mid-read") << int(UnplugMidRead);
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
    RequestClock requests;
    scanner.setLogger([&requests](const std::string &line) { requests.note(line); });

    MainWindow &window = *fixture.window();
    QVERIFY(fixture.reconnect());
    QTableWidget *memory = window.form()->tableWidget_ScanMemory;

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
    QElapsedTimer wall;
    wall.start();
    testsupport::invoke(window, "on_pushButton_ReadScanMemory_clicked");
    const qint64 readMs = wall.elapsed();
    QVERIFY(!window.isScannerBusy());
    if (fault == SilentMidRead || fault == UnplugMidRead)
        QVERIFY(struck);

    // Each record shown once, with the content the scanner holds.
    std::vector<bool> shown(Records + 1, false);
    for (int row = 0; row < memory->rowCount(); ++row) {
        const int number = memory->item(row, 0)->text().toInt();
        QVERIFY2(number >= 1 && number <= Records, qPrintable(memory->item(row, 0)->text()));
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
    const qint64 requestGap = requests.longestGapMs();
    qInfo("read-out: %d of %d records in %lld ms; longest request gap %lld ms; longest stall "
          "%lld ms (%d ticks)",
          read, Records, readMs, requestGap, readStall.longest, readStall.ticks);
    QVERIFY2(requestGap <= RequestGapBoundMs, qPrintable(QString::number(requestGap)));
    QVERIFY2(readStall.longest <= StallBoundMs, qPrintable(QString::number(readStall.longest)));

    // --- burst of live scans ---
    if (fault == UnplugMidRead) {
        // Plug back in (a new port) and connect again.
        QVERIFY2(scanner.start(&error), error.c_str());
        QVERIFY(fixture.reconnect());
    }
    QTableWidget *instant = window.form()->tableWidget_ScanData;
    instant->setRowCount(0);
    const size_t storedBefore = scanner.state().records.size();
    // The same damage on every run: the burst starts from a fresh seed.
    scanner.setFaults(faults);
    StallMeter burstStall;
    wall.restart();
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
        instant->removeRow(0);
    }
    const qint64 burstMs = wall.elapsed();

    // The rows, oldest at the bottom, are the sent scans in order; a scan
    // that did not arrive intact is missing, never doubled or garbled.
    const int rows = instant->rowCount();
    size_t next = 0;
    for (int row = rows - 1; row >= 0; --row) {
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
    qInfo("burst: %d of %d live scans shown in %lld ms; longest stall %lld ms", rows, Burst,
          burstMs, burstStall.longest);
    QVERIFY2(burstStall.longest <= StallBoundMs, qPrintable(QString::number(burstStall.longest)));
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
        testsupport::invoke(window, "on_pushButton_ScanData_clicked");
        QCOMPARE(window.statusBar()->currentMessage(), QString());
    }
    scanner.setLogger({});
}

void TestFaultMatrix::damagedLiveScanIsReported_data()
{
    QTest::addColumn<bool>("writeEnable");
    QTest::addColumn<QString>("advice");
    QTest::newRow("kept in memory") << true << "Read the scanner memory to get them.";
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
    QTableWidget *instant = window.form()->tableWidget_ScanData;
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
