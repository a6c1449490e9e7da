// The session without a window: what it keeps of a read-out the loss of the
// scanner cut short, and when that is no longer to be gone on with.
#include "scanner.h"
#include "scansession.h"
#include "tagtablemodel.h"

#include <QtTest>

class TestScanSession : public QObject
{
    Q_OBJECT

private slots:
    void readoutCutShort();
};

void TestScanSession::readoutCutShort()
{
    Scanner scanner;
    ScanSession session(scanner);
    QVERIFY(session.readoutResume(10).isEmpty());

    // Records 4 and 7 to 10 of 10 were not read; two were stored since.
    TagRowData row;
    row.ID = QStringLiteral("0123456789");
    session.memoryRecords()->addRow(row, false);
    session.noteReadoutCut({4, 7, 8, 9, 10}, 10);
    QCOMPARE(session.readoutResume(10), (QVector<int>{4, 7, 8, 9, 10}));
    QCOMPARE(session.readoutResume(12), (QVector<int>{4, 7, 8, 9, 10, 11, 12}));
    // Fewer than before: the memory was erased or changed; start afresh.
    QVERIFY(session.readoutResume(9).isEmpty());

    // What the cut read-out read is gone with the table: nothing to go on from.
    session.memoryRecords()->clear();
    QVERIFY(session.readoutResume(10).isEmpty());

    session.memoryRecords()->addRow(row, false);
    session.noteReadoutCut({5}, 5);
    QCOMPARE(session.readoutResume(5), QVector<int>{5});
    session.forgetReadoutCut();
    QVERIFY(session.readoutResume(5).isEmpty());
}

QTEST_GUILESS_MAIN(TestScanSession)
#include "tst_scansession.moc"
