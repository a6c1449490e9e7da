// Soak: 10 000 live scans in rounds of 1 000, with the window disconnecting
// and connecting again between rounds (and a few bare connect cycles).
// Resident memory at the end must stay near what it was after the first round.
#include "mainwindow.h"
#include "scanner.h"
#include "tagrecord.h"
#include "tagrecords.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"
#include "windowfixture.h"

#include "scansession.h"
#include "tagtablemodel.h"
#include <QFile>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <malloc.h>
#include <unistd.h>

// AddressSanitizer keeps freed memory in quarantine, so resident size says
// nothing about leaks there (its leak check does that job).
#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

namespace
{

constexpr int Rounds = 10;
constexpr int ScansPerRound = 1000;
constexpr int BareCyclesPerRound = 3;

// Resident size from /proc/self/statm, after freed heap pages went back.
qint64 residentBytes()
{
    QCoreApplication::processEvents();
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void liveScansAndReconnects();
};

void TestSoak::liveScansAndReconnects()
{
    MessageBoxAnswerer boxes;
    vscan::ScannerState state;
    state.writeEnable = false; // the scanner's own memory stays put
    WindowFixture fixture(state);
    vscan::VirtualScanner &scanner = *fixture.scanner();
    std::string error;
    QVERIFY2(scanner.start(&error), error.c_str());
    // The scanner's live scans come from one generator with this seed.
    const std::vector<std::string> scans = vscan::generateRecords(Rounds * ScansPerRound, 1000);

    MainWindow &window = *fixture.window();
    window.show();
    TagTableModel *instant = window.session().liveScans();
    qint64 afterFirst = 0;
    for (int round = 0; round < Rounds; ++round) {
        QVERIFY(fixture.reconnect());
        scanner.pushLiveScanBurst(ScansPerRound);
        QTRY_COMPARE_WITH_TIMEOUT(instant->rowCount(), ScansPerRound, 60000);
        // Newest on top: row 0 is the last scan of this round.
        for (int row = 0; row < ScansPerRound; row += 97) {
            const std::string &sent =
                scans[size_t(round * ScansPerRound + ScansPerRound - 1 - row)];
            const TagRowData want = decodeTagRecord(QString::fromStdString(sent),
                                                    window.scanner().status().temperatureUnit,
                                                    window.scanner().status().displayBase);
            QCOMPARE(instant->cell(row, 4), want.ID);
            QCOMPARE(instant->cell(row, 3), want.Time);
        }
        // The operator clears the table and disconnects; then a few connects
        // with nothing read.
        window.form()->pushButton_ScanData->click();
        window.form()->pushButton_conscanner->click();
        QVERIFY(!window.isConnected());
        QCOMPARE(instant->rowCount(), 0);
        for (int cycle = 0; cycle < BareCyclesPerRound; ++cycle) {
            QVERIFY(fixture.reconnect());
            window.form()->pushButton_conscanner->click();
        }
        const qint64 now = residentBytes();
        if (round == 0)
            afterFirst = now;
        qInfo("after %5d scans: %.2f MiB resident", (round + 1) * ScansPerRound, now / 1048576.0);
    }
    const qint64 atEnd = residentBytes();
    qInfo("resident memory: %.1f MiB after the first %d scans, %.1f MiB after %d scans and %d "
          "connect cycles (%+.1f%%)",
          afterFirst / 1048576.0, ScansPerRound, atEnd / 1048576.0, Rounds * ScansPerRound,
          Rounds * (1 + BareCyclesPerRound), 100.0 * (atEnd - afterFirst) / afterFirst);
    QVERIFY(afterFirst > 0);
#ifdef SOAK_UNDER_ASAN
    qInfo("under AddressSanitizer: resident size not compared");
#else
    // 10 % plus 2 MiB: Qt's pixmap cache (styled buttons and header sections)
    // fills up to its own fixed limit as the window repaints.
    QVERIFY2(atEnd <= afterFirst + afterFirst / 10 + 2 * 1048576,
             qPrintable(QStringLiteral("%1 -> %2").arg(afterFirst).arg(atEnd)));
#endif
    QCOMPARE(boxes.count(), 0);
    // Every connect logs status lines to the hidden text box; it keeps only the latest.
    QVERIFY2(
        window.form()->textEdit_ReadData->document()->blockCount() <= 100,
        qPrintable(QString::number(window.form()->textEdit_ReadData->document()->blockCount())));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
