// Decoding tag records into the texts of a table row.
#include "tagrecord.h"

#include <QtTest>

class TestTagRecord : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
};

void TestTagRecord::decode_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("id");

    // Degrees are spelled as the escape so the test does not depend on the file encoding.
    // clang-format off
    // Reference decodings of each tag type, base and unit.
    QTest::newRow("fdx-b dec")
        << QString("0124031514300503E7000001E240") << QString("Dec") << QString("C")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QString("NULL") << QString("999 000000123456");
    QTest::newRow("fdx-b hex")
        << QString("0124031514300503E7000001E240") << QString("Hex") << QString("F")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QString("NULL") << QString("3e7.00000001e240");
    QTest::newRow("temperature C")
        << QString("0224031514300503845A00012345") << QString("Dec") << QString("C")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QStringLiteral("33.3 \u00B0C") << QString("900 386547131205");
    QTest::newRow("temperature F, hex")
        << QString("0224031514300503845A00012345") << QString("Hex") << QString("F")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QStringLiteral("91.94 \u00B0F") << QString("384.005a00012345");
    QTest::newRow("temperature byte 00 F")
        << QString("0224031514300503840000000001") << QString("Dec") << QString("F")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QStringLiteral("73.94 \u00B0F") << QString("900 000000000001");
    QTest::newRow("fdx-a raw")
        << QString("0324031514300500000123456789") << QString("Hex") << QString("C")
        << QString("FDX-A") << QString("2024-03-15") << QString("14:30:05") << QString("NULL") << QString("0123456789");
    QTest::newRow("trovan")
        << QString("04240315143005000000075BCD15") << QString("Dec") << QString("C")
        << QString("Trovan") << QString("2024-03-15") << QString("14:30:05") << QString("NULL") << QString("000 000123456789");
    QTest::newRow("temperature byte FF C, 13-digit id")
        << QString("022403151430050384FF00000001") << QString("Dec") << QString("C")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QStringLiteral("51.8 \u00B0C") << QString("900 1095216660481");
    // Edges.
    QTest::newRow("temperature byte 00 C")
        << QString("0224031514300503840000000001") << QString("Dec") << QString("C")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QStringLiteral("23.3 \u00B0C") << QString("900 000000000001");
    QTest::newRow("temperature byte 01 truncates")
        << QString("0224031514300503840100000001") << QString("Dec") << QString("C")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QStringLiteral("23.4 \u00B0C") << QString("900 004294967297");
    QTest::newRow("temperature byte FF F")
        << QString("022403151430050384FF00000001") << QString("Hex") << QString("F")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QStringLiteral("125.24 \u00B0F") << QString("384.00ff00000001");
    QTest::newRow("unit unknown: empty, not NULL")
        << QString("0224031514300503845A00012345") << QString("Dec") << QString("")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QString("") << QString("900 386547131205");
    QTest::newRow("unit compared exactly")
        << QString("0224031514300503845A00012345") << QString("Dec") << QString("c")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QString("") << QString("900 386547131205");
    QTest::newRow("type 0")
        << QString("0024031514300503E7000001E240") << QString("Dec") << QString("C")
        << QString("") << QString("2024-03-15") << QString("14:30:05") << QString("NULL") << QString("999 000000123456");
    QTest::newRow("type 5")
        << QString("0524031514300503E7000001E240") << QString("Hex") << QString("C")
        << QString("") << QString("2024-03-15") << QString("14:30:05") << QString("NULL") << QString("3e7.00000001e240");
    QTest::newRow("base unknown")
        << QString("0124031514300503E7000001E240") << QString("") << QString("C")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QString("NULL") << QString("");
    QTest::newRow("base unknown, fdx-a raw, case kept")
        << QString("03240315143005000001234abcde") << QString("") << QString("C")
        << QString("FDX-A") << QString("2024-03-15") << QString("14:30:05") << QString("NULL") << QString("01234abcde");
    QTest::newRow("country FFFF not cut")
        << QString("01240315143005FFFF0000000001") << QString("Dec") << QString("C")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QString("NULL") << QString("65535 000000000001");
    QTest::newRow("max 40-bit id, dec")
        << QString("01240315143005FFFFFFFFFFFFFF") << QString("Dec") << QString("C")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QString("NULL") << QString("65535 1099511627775");
    QTest::newRow("max 40-bit id, hex")
        << QString("01240315143005FFFFFFFFFFFFFF") << QString("Hex") << QString("C")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:05") << QString("NULL") << QString("ffff.00ffffffffff");
    QTest::newRow("non-hex fields read as 0")
        << QString("zz24031514300503G7000001E24x") << QString("Dec") << QString("C")
        << QString("") << QString("2024-03-15") << QString("14:30:05") << QString("NULL") << QString("000 000000000000");
    QTest::newRow("short record")
        << QString("012403151430") << QString("Dec") << QString("C")
        << QString("FDX-B") << QString("2024-03-15") << QString("14:30:") << QString("NULL") << QString("000 000000000000");
    QTest::newRow("empty record")
        << QString("") << QString("Dec") << QString("C")
        << QString("") << QString("20--") << QString("::") << QString("NULL") << QString("000 000000000000");
    // clang-format on
}

void TestTagRecord::decode()
{
    QFETCH(QString, record);
    QFETCH(QString, base);
    QFETCH(QString, unit);

    const TagRowData row = decodeTagRecord(record, unit, base);
    QTEST(row.Type, "type");
    QTEST(row.Date, "date");
    QTEST(row.Time, "time");
    QTEST(row.Temperature, "temperature");
    QTEST(row.ID, "id");
    QVERIFY(row.Index.isEmpty());
}

QTEST_APPLESS_MAIN(TestTagRecord)
#include "tst_tagrecord.moc"
