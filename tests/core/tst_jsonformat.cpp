// Tag rows as JSON Lines: IDs and their parts stay strings, text is escaped.
#include "coresupport.h"
#include "jsonformat.h"

#include <QtTest>

class TestJsonFormat : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
};

void TestJsonFormat::rows_data()
{
    QTest::addColumn<TagRowData>("row");
    QTest::addColumn<QByteArray>("json");

    auto row = [](const char *type, const char *id, const QString &temperature) {
        TagRowData r;
        r.Index = QStringLiteral("7");
        r.Type = QLatin1String(type);
        r.Date = QStringLiteral("2024-03-15");
        r.Time = QStringLiteral("14:30:05");
        r.ID = QLatin1String(id);
        r.Temperature = temperature;
        return r;
    };
    const QByteArray head = R"({"index":"7","type":")";
    QTest::newRow("FDX-B decimal, leading zeros kept")
        << row("FDX-B", "999 000000123456", QStringLiteral("NULL"))
        << head + R"(FDX-B","date":"2024-03-15","time":"14:30:05","id":"999 000000123456",)"
                  R"("country":"999","national":"000000123456","temperature":null})";
    QTest::newRow("FDX-B hex with temperature")
        << row("FDX-B", "3e7.00000001e240", QStringLiteral("33.3 \u00B0C"))
        << head +
               R"(FDX-B","date":"2024-03-15","time":"14:30:05","id":"3e7.00000001e240",)"
               R"("country":"3e7","national":"00000001e240","temperature":"33.3 )" +
               QByteArray("\xC2\xB0") + R"(C"})";
    QTest::newRow("FDX-A is one number")
        << row("FDX-A", "0123456789", QStringLiteral("NULL"))
        << head + R"(FDX-A","date":"2024-03-15","time":"14:30:05","id":"0123456789",)"
                  R"("country":null,"national":null,"temperature":null})";
    TagRowData odd;
    odd.Index = QStringLiteral("a\"b\\c\nd\x01");
    QTest::newRow("escaped text, empty cells")
        << odd
        << QByteArray(R"({"index":"a\"b\\c\nd\u0001","type":"","date":"","time":"","id":"",)"
                      R"("country":null,"national":null,"temperature":null})");
}

void TestJsonFormat::rows()
{
    QFETCH(TagRowData, row);
    QFETCH(QByteArray, json);
    QCOMPARE(jsonformat::rowObject(row), json);
}

QTEST_GUILESS_MAIN(TestJsonFormat)
#include "tst_jsonformat.moc"
