// Read-out bookkeeping and the texts that report it.
#include "memoryreadout.h"

#include <QtTest>

class TestMemoryReadout : public QObject
{
    Q_OBJECT

private slots:
    void numbersText_data();
    void numbersText();
    void countIsCappedToWhatSixteenBitsAddress();
    void eachRecordCountsOnce();
};

void TestMemoryReadout::numbersText_data()
{
    QTest::addColumn<QVector<int>>("numbers");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << QVector<int>{17} << "17";
    QTest::newRow("runs become ranges") << QVector<int>{3, 7, 8, 9, 12} << "3, 7-9, 12";
    QTest::newRow("many are cut") << QVector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 21}
                                  << "1, 3, 5, 7, 9, 11, 13, 15 and 4 more";
    QTest::newRow("none") << QVector<int>{} << "";
    QVector<int> all;
    for (int n = 2; n <= 4000; ++n)
        all << n;
    QTest::newRow("everything") << all << "2-4000";
}

void TestMemoryReadout::numbersText()
{
    QFETCH(QVector<int>, numbers);
    QTEST(recordNumbersText(numbers), "text");
}

void TestMemoryReadout::countIsCappedToWhatSixteenBitsAddress()
{
    QCOMPARE(MemoryReadout::cappedCount(-5), 0);
    QCOMPARE(MemoryReadout::cappedCount(4000), 4000);
    QCOMPARE(MemoryReadout::cappedCount(0x10000), 0xFFFF);
    QCOMPARE(MemoryReadout::cappedCount(Q_INT64_C(0x7FFFFFFFFF)), 0xFFFF);
    QCOMPARE(MemoryReadout(0x10000).total(), 0xFFFF);
}

void TestMemoryReadout::eachRecordCountsOnce()
{
    MemoryReadout readout(4);
    QVERIFY(readout.noteReply(2, true));
    QVERIFY(!readout.noteReply(2, true)); // answer to a resend
    QVERIFY(readout.noteReply(3, false));
    QVERIFY(readout.noteReply(9, true)); // not asked for: shown, not tracked
    QCOMPARE(readout.recordsRead(), 1);
    QCOMPARE(readout.emptyReplies(), 1);
    QCOMPARE(readout.unanswered(4), (QVector<int>{1, 4}));
    QCOMPARE(readout.unanswered(2), QVector<int>{1});
}

QTEST_APPLESS_MAIN(TestMemoryReadout)
#include "tst_memoryreadout.moc"
