// The recorder between a Scanner and the history, without widgets: live
// scans and a read-out (with stray repeats) against the virtual scanner are
// recorded once each, with the record as received, the time, the source and
// the scanner; live scans of a run carry it and their Index, unsaved; each
// scan is in the run's log before the front end sees it, until stored;
// a run that only records never takes a window's crashed run.
#include "coresupport.h"
#include "dtpackage.h"
#include "historyrecorder.h"
#include "historyrun.h"
#include "historystore.h"
#include "historywriter.h"
#include "memoryreadoperation.h"
#include "scanlog.h"
#include "scanner.h"
#include "tagrecords.h"
#include "virtualscanner.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <qcoro/qcorotask.h>

class TestHistoryRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!coresupport::widgetsLoaded()); }
    void recordsLiveScansAndReadOut();
    void heldScansWaitForTheHistory_data();
    void heldScansWaitForTheHistory();
    void logHoldsEachScanUntilStored();
    void logRewrittenKeepsTheRest();
    void recordOnlyRunsLeaveWindowRunsAlone();
};

void TestHistoryRecorder::recordsLiveScansAndReadOut()
{
    QTemporaryDir dir;
    const HistoryLocation location = HistoryLocation::parse(
        QStringLiteral("sqlite://") + dir.filePath(QStringLiteral("h.sqlite")));
    const std::vector<std::string> stored = vscan::generateRecords(3, 7);
    const std::vector<std::string> live = vscan::generateRecords(2, 8);

    vscan::VirtualScanner virtualScanner;
    virtualScanner.setRecords(stored);
    Scanner scanner;
    QVERIFY(coresupport::connectTo(scanner, virtualScanner));

    HistoryWriter writer(location);
    HistoryRecorder recorder(scanner);
    recorder.setWriter(&writer);
    recorder.setRunId(QStringLiteral("run-1"));
    int shown = 0;
    recorder.setLiveIndex([&shown] { return ++shown + 40; });
    QSignalSpy committed(&writer, &HistoryWriter::committed);
    writer.start();
    const qint64 before = QDateTime::currentMSecsSinceEpoch();

    // The read-out: every request is answered with record 1, as after lost
    // or doubled replies; the repeats are not handed out, so not recorded.
    {
        BusyGuard claim = scanner.claim();
        QVERIFY(QCoro::waitFor(scanner.queryRecordCount()));
        vscan::Faults f;
        f.wrongPayload[0x40] = "000101" + stored[0];
        virtualScanner.setFaults(f);
        MemoryReadOperation read(scanner);
        QCOMPARE(QCoro::waitFor(read.run()).recordsRead, 1);
        virtualScanner.setFaults(vscan::Faults());
    }
    for (const std::string &record : live)
        virtualScanner.pushLiveScan(record);
    QTRY_COMPARE_WITH_TIMEOUT(shown, 2, 10000);
    writer.close();
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    HistoryStore store(location);
    QCOMPARE(store.open(), HistoryStore::Status::Open);
    const QVector<ScanRecord> rows =
        store.query(HistoryFilter(), 100, HistoryCursor(), HistoryStore::Order::OldestFirst);
    QCOMPARE(rows.size(), 3);
    QStringList memory;
    for (const ScanRecord &r : rows) {
        QVERIFY(r.receivedAt >= before && r.receivedAt <= after);
        QCOMPARE(r.scannerName, QStringLiteral("ABC"));
        QCOMPARE(r.scannerAddress, scanner.status().btAddress);
        QVERIFY(!r.scannerAddress.isEmpty());
        if (r.source == ScanRecord::Source::Live) {
            QCOMPARE(r.runId, QStringLiteral("run-1"));
            QVERIFY(r.unsaved);
            QCOMPARE(r.shownIndex, r.record == QString::fromStdString(live[0]) ? 41 : 42);
        } else {
            QVERIFY(r.runId.isEmpty());
            QVERIFY(!r.unsaved);
            QCOMPARE(r.shownIndex, 0);
            memory << r.record;
        }
    }
    QCOMPARE(memory, QStringList{QString::fromStdString(stored[0])});
    QCOMPARE(rows.at(1).record, QString::fromStdString(live[0]));
    QCOMPARE(rows.at(2).record, QString::fromStdString(live[1]));
}

void TestHistoryRecorder::heldScansWaitForTheHistory_data()
{
    QTest::addColumn<bool>("release");
    QTest::newRow("released") << true;
    QTest::newRow("dropped") << false;
}

// Scans that arrive while the history's state is not known are kept back
// and then sent, or forgotten when another record took them. The scanner has
// not said its name yet: the scans are recorded all the same.
void TestHistoryRecorder::heldScansWaitForTheHistory()
{
    QFETCH(bool, release);
    QTemporaryDir dir;
    const HistoryLocation location = HistoryLocation::parse(
        QStringLiteral("sqlite://") + dir.filePath(QStringLiteral("h.sqlite")));
    Scanner scanner;
    HistoryWriter writer(location);
    HistoryRecorder recorder(scanner);
    recorder.setWriter(&writer);
    recorder.hold();
    QSignalSpy recorded(&recorder, &HistoryRecorder::recorded);
    writer.start();
    for (const std::string &record : vscan::generateRecords(3, 5)) {
        const QString package = buildDTpackage(0x73, QString::fromStdString(record));
        scanner.link().feed(package.toLatin1());
    }
    QCOMPARE(recorded.count(), 3);
    QCOMPARE(writer.queued(), 0);
    if (release) {
        recorder.release();
        QCOMPARE(writer.queued(), 3);
    } else
        recorder.drop();
    QVERIFY(!recorder.isHolding());
    writer.close();
    HistoryStore store(location);
    QCOMPARE(store.open(), HistoryStore::Status::Open);
    HistoryCounts counts;
    QVERIFY(store.count(HistoryFilter(), &counts));
    QCOMPARE(counts.scans, release ? 3 : 0);
}

// The log has each scan before the front end's connection to the scanner
// sees it, and keeps it until the writer has stored it (held scans too);
// a saved mark stays until the history has heard of it. Then it is empty.
void TestHistoryRecorder::logHoldsEachScanUntilStored()
{
    QTemporaryDir dir;
    const HistoryLocation location = HistoryLocation::parse(
        QStringLiteral("sqlite://") + dir.filePath(QStringLiteral("h.sqlite")));
    const QString path = dir.filePath(QStringLiteral("run-1.scans"));
    Scanner scanner;
    HistoryWriter::Options options;
    options.flushMs = 0;
    HistoryWriter writer(location, options);
    HistoryRecorder recorder(scanner);
    recorder.setWriter(&writer);
    recorder.setRunId(QStringLiteral("run-1"));
    QVERIFY(recorder.setLog(path));
    QVERIFY(!recorder.setLog(dir.filePath(QStringLiteral("no/such/folder/run-1.scans"))));
    QVERIFY(recorder.setLog(path));
    int shown = 0, logged = 0;
    connect(&scanner, &Scanner::liveScan, this, [&](const TagRowData &, const QString &record) {
        ++shown;
        const ScanLog::Contents log = ScanLog::read(path);
        logged += !log.scans.isEmpty() && log.scans.constLast().record == record;
    });
    auto feed = [&](int n, unsigned seed) {
        for (const std::string &record : vscan::generateRecords(n, seed))
            scanner.link().feed(buildDTpackage(0x73, QString::fromStdString(record)).toLatin1());
    };
    auto logSize = [&path] { return QFileInfo(path).size(); };

    recorder.hold();
    writer.start();
    feed(3, 11);
    QCOMPARE(ScanLog::read(path).scans.size(), 3);
    recorder.release();
    QTRY_COMPARE_WITH_TIMEOUT(logSize(), qint64(0), 10000);

    feed(40, 12);
    QCOMPARE(shown, 43);
    QCOMPARE(logged, 43);
    QTRY_COMPARE_WITH_TIMEOUT(logSize(), qint64(0), 10000);

    recorder.settle();
    QCOMPARE(ScanLog::read(path).saved.size(), 43);
    QTRY_COMPARE_WITH_TIMEOUT(logSize(), qint64(0), 10000);
    writer.close();
    HistoryStore store(location);
    QCOMPARE(store.open(), HistoryStore::Status::Open);
    QCOMPARE(store.unsavedScans({QStringLiteral("run-1")}).size(), 0);
    HistoryCounts counts;
    QVERIFY(store.count(HistoryFilter(), &counts));
    QCOMPARE(counts.scans, 43);
}

// A log cut down to what the writer has not stored (a long burst keeps it
// behind) replaces the old file whole, and appending goes on.
void TestHistoryRecorder::logRewrittenKeepsTheRest()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run-1.scans"));
    QVector<ScanRecord> scans;
    for (const std::string &record : vscan::generateRecords(5, 13)) {
        scans << ScanRecord::fromTagRecord(QString::fromStdString(record), QStringLiteral("C"),
                                           QStringLiteral("Dec"), ScanRecord::Source::Live,
                                           QDateTime::currentDateTime(), QStringLiteral("ABC"),
                                           QStringLiteral("001A7DDA7113"));
        scans.last().runId = QStringLiteral("run-1");
        scans.last().unsaved = true;
        scans.last().station = QStringLiteral("Crush");
    }
    // A name as an operator may give it comes back as it was.
    scans[3].scannerName = QStringLiteral("Barn \"7\" \\ \u00fc\u00df\t\u2014 \U0001F404");
    ScanLog log;
    QVERIFY(log.open(path));
    for (const ScanRecord &scan : qAsConst(scans).mid(0, 4))
        QVERIFY(log.append(scan));
    const qint64 before = log.size();
    QVERIFY(log.rewrite(scans.mid(2, 2), {QStringList{scans.at(2).uid}}));
    QVERIFY(log.size() < before);
    QVERIFY(log.append(scans.at(4)));
    const ScanLog::Contents contents = ScanLog::read(path);
    QCOMPARE(contents.saved, QStringList{scans.at(2).uid});
    QCOMPARE(contents.scans.size(), 3);
    scans[2].unsaved = false;
    QCOMPARE(contents.scans, scans.mid(2));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("run-1.scans")});
    ScanLog::remove(path);
    QVERIFY(!QFile::exists(path));
}

// pellorin-cli takes only the logs of killed runs like its own: a window's
// crashed run waits for a window, which takes both.
void TestHistoryRecorder::recordOnlyRunsLeaveWindowRunsAlone()
{
    QTemporaryDir dir;
    QString window, cli;
    {
        HistoryRun w, c; // destroyed without finish(): a crash
        QVERIFY(w.open(dir.path()));
        QVERIFY(c.open(dir.path(), HistoryRun::Kind::RecordOnly));
        window = w.id();
        cli = c.id();
    }
    {
        HistoryRun c;
        QVERIFY(c.open(dir.path(), HistoryRun::Kind::RecordOnly));
        QCOMPARE(c.leftBehind(), QStringList{cli});
        c.finish(); // not answered: left for the next run
    }
    HistoryRun w;
    QVERIFY(w.open(dir.path()));
    QStringList both = w.leftBehind();
    both.sort();
    QStringList expected{window, cli};
    expected.sort();
    QCOMPARE(both, expected);
}

QTEST_GUILESS_MAIN(TestHistoryRecorder)
#include "tst_historyrecorder.moc"
