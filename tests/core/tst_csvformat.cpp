// CSV files of the tag tables without the window: the exact bytes written,
// and what awkward files read back as.
#include "csvformat.h"
#include "tagrows.h"

#include <QBuffer>
#include <QtTest>

namespace
{

TagRowData row(const QString &index, const QString &type, const QString &date, const QString &time,
               const QString &id, const QString &temperature)
{
    TagRowData r;
    r.Index = index;
    r.Type = type;
    r.Date = date;
    r.Time = time;
    r.ID = id;
    r.Temperature = temperature;
    return r;
}

// A row as "Index|Type|Date|Time|ID|Temperature".
QString show(const TagRowData &r)
{
    return QStringList{r.Index, r.Type, r.Date, r.Time, r.ID, r.Temperature}.join(QLatin1Char('|'));
}

QStringList show(const QVector<TagRowData> &rows)
{
    QStringList out;
    for (const TagRowData &r : rows)
        out << show(r);
    return out;
}

QStringList show(const TagRows &rows)
{
    QStringList out;
    for (int i = 0; i < rows.size(); ++i)
        out << show(rows.row(i));
    return out;
}

// The bytes read into compact rows, as the window's import reads a file.
csvformat::ReadResult readInto(const QByteArray &bytes, TagRows &rows)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return csvformat::read(buffer, csvformat::Progress(), &rows);
}

} // namespace

namespace
{
const QString degC = QStringLiteral("23.3 \u00B0C");

} // namespace

class TestCsvFormat : public QObject
{
    Q_OBJECT

private slots:
    void exportLayout();
    void roundTrip_data();
    void roundTrip();
    void import_data();
    void import();
    void randomRowsSurviveARoundTrip();
    void notUtf8OnASequentialDevice();
    void problemsAreBounded();
};

void TestCsvFormat::exportLayout()
{
    const QVector<TagRowData> rows = {
        row("1", "FDX-A", "2024-03-15", "14:30:05", "0123456789", "NULL"),
        row("2", "FDX-B", "2024-03-15", "14:30:06", "900 000000000001", degC),
        row("3", "FDX-B", "2024-03-15", "14:30:07", "1000 000000000001", "NULL"),
        row("4", "FDX-B", "2024-03-15", "14:30:08", "384.005a00012345", "91.94 \u00B0F"),
        TagRowData(),
        row("6", "Trovan", "2024-03-15", "14:30:09", "000 000123456789", "NULL"),
    };
    const QByteArray golden = "1,FDX-A,2024-03-15,14:30:05,0123456789,NULL,\n"
                              "2,FDX-B,2024-03-15,14:30:06,\"900 000000000001\",23.3 \xC2\xB0"
                              "C,\n"
                              "3,FDX-B,2024-03-15,14:30:07,1000 000000000001,NULL,\n"
                              "4,FDX-B,2024-03-15,14:30:08,\"384.005a00012345\",91.94 \xC2\xB0"
                              "F,\n"
                              ",,,,,,\n"
                              "6,Trovan,2024-03-15,14:30:09,\"000 000123456789\",NULL,\n";
    QCOMPARE(csvformat::encodeRows(rows, "\n"), golden);
    QCOMPARE(csvformat::encodeRows(rows.mid(0, 1), "\r\n"),
             QByteArray("1,FDX-A,2024-03-15,14:30:05,0123456789,NULL,\r\n"));
    QCOMPARE(csvformat::encodeRows(QVector<TagRowData>()), QByteArray());
    QCOMPARE(csvformat::encodeRows(TagRows()), QByteArray());
    // Text that would shift the fields after it is quoted the standard way.
    QCOMPARE(csvformat::encodeRows({row("a,b", "say \"hi\"", "two\nlines", "", "", "")}, "\n"),
             QByteArray("\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",,,,\n"));
}

void TestCsvFormat::roundTrip_data()
{
    QTest::addColumn<QVector<TagRowData>>("rows");
    QTest::addColumn<QByteArray>("lineEnd");

    const QVector<TagRowData> usual = {
        row("3", "FDX-B", "2024-03-15", "14:30:07", "999 000000123456", "NULL"),
        row("1", "FDX-A", "2024-03-15", "14:30:05", "0123456789", "NULL"),
        TagRowData(),
        row("2", "FDX-B", "2024-03-15", "14:30:06", "900 000000000001", "51.8 \u00B0C"),
        row("4", "", "2024-03-15", "14:30:08", "65535 000000000001", ""),
    };
    QTest::newRow("tags LF") << usual << QByteArray("\n");
    QTest::newRow("tags CRLF") << usual << QByteArray("\r\n");
    // Large enough that multi-byte characters, CR LF pairs and quoted fields
    // fall across the reader's chunk boundaries.
    QVector<TagRowData> many;
    for (int i = 0; i < 20000; ++i)
        many << row(QString::number(i), "FDX-B", QString(i % 7, QChar(0x00B0)),
                    QStringLiteral("a,\"%1\"\r\nb").arg(i), "900 000000000001",
                    QString(i % 5, QChar(0x4E2D)));
    QTest::newRow("across chunks") << many << QByteArray("\r\n");
    QTest::newRow("awkward cells")
        << QVector<TagRowData>{row("a,b", "\"", "\"quoted\"", "line\nbreak", "cr\rlf\r\n", ",,,"),
                               row("  ", "\u00E9\u00B0\u4E2D\U0001F404", "\"16 characters!\"",
                                   "x\"", ",", "")}
        << QByteArray("\n");
    QTest::newRow("first cell starts with a byte-order mark")
        << QVector<TagRowData>{row("\uFEFF1", "FDX-B", "", "", "", "")} << QByteArray("\n");
}

void TestCsvFormat::roundTrip()
{
    QFETCH(QVector<TagRowData>, rows);
    QFETCH(QByteArray, lineEnd);
    const QByteArray bytes = csvformat::encodeRows(rows, lineEnd);
    const csvformat::ReadResult back = csvformat::parse(bytes);
    QCOMPARE(show(back.rows), show(rows));
    QCOMPARE(back.problemCount, 0);
    QVERIFY(!back.latin1);

    // Held compactly, as opened into a table, every cell is kept and is
    // written back byte for byte.
    TagRows held;
    QVERIFY(readInto(bytes, held).rows.isEmpty());
    QCOMPARE(show(held), show(rows));
    QCOMPARE(held.unsavedCount(), 0);
    QCOMPARE(csvformat::encodeRows(held, lineEnd), bytes);
}

void TestCsvFormat::import_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("problems");
    QTest::addColumn<bool>("latin1");

    const QString a = QStringLiteral("1|FDX-A|2024-03-15|14:30:05|0123456789|NULL");
    const QString b = QStringLiteral("2|FDX-B|2024-03-15|14:30:06|900 000000000001|23.3 °C");
    const QByteArray lineA = "1,FDX-A,2024-03-15,14:30:05,0123456789,NULL,";
    const QByteArray lineB = "2,FDX-B,2024-03-15,14:30:06,\"900 000000000001\",23.3 \xC2\xB0"
                             "C,";

    QTest::newRow("empty file") << QByteArray() << QStringList() << 0 << false;
    QTest::newRow("exported") << lineA + "\n" + lineB + "\n" << QStringList{a, b} << 0 << false;
    QTest::newRow("no final line break") << lineA + "\n" + lineB << QStringList{a, b} << 0 << false;
    QTest::newRow("CRLF") << lineA + "\r\n" + lineB + "\r\n" << QStringList{a, b} << 0 << false;
    QTest::newRow("CR only") << lineA + "\r" + lineB + "\r" << QStringList{a, b} << 0 << false;
    QTest::newRow("blank lines") << "\n" + lineA + "\n\n  \t\r\n" + lineB + "\n\n\n"
                                 << QStringList{a, b} << 0 << false;
    QTest::newRow("row of empty cells")
        << QByteArray(",,,,,,\n") << QStringList{"|||||"} << 0 << false;
    QTest::newRow("no trailing comma")
        << QByteArray("1,FDX-A,2024-03-15,14:30:05,0123456789,NULL\n") << QStringList{a} << 0
        << false;
    QTest::newRow("fewer fields") << QByteArray("7,FDX-B,2024-03-15\n8\n")
                                  << QStringList{"7|FDX-B|2024-03-15|||", "8|||||"} << 2 << false;
    QTest::newRow("more fields") << lineA + "extra,more,\n" << QStringList{a} << 1 << false;
    QTest::newRow("quoted commas and quotes")
        << QByteArray("1,\"a,b\",\"say \"\"hi\"\"\",x,\"900 000000000001\",\"\",\n")
        << QStringList{"1|a,b|say \"hi\"|x|900 000000000001|"} << 0 << false;
    QTest::newRow("quoted line break") << QByteArray("1,\"two\nlines\",,,,,\n2,,,,,,\n")
                                       << QStringList{"1|two\nlines||||", "2|||||"} << 0 << false;
    QTest::newRow("bare quotes in ID")
        << QByteArray("1,FDX-B,d,t,900 000000000001\",x,\n")
        << QStringList{"1|FDX-B|d|t|900 000000000001|x"} << 0 << false;
    QTest::newRow("quote never closed") << QByteArray("1,\"abc,def\n2,,,,,,\n")
                                        << QStringList{"1|\"abc|def|||", "2|||||"} << 2 << false;
    QTest::newRow("latin-1") << QByteArray(
                                    "2,FDX-B,2024-03-15,14:30:06,\"900 000000000001\",23.3 \xB0"
                                    "C,\n")
                             << QStringList{b} << 0 << true;
    QTest::newRow("cut UTF-8 at the end")
        << QByteArray("2,FDX-B,\xC2") << QStringList{"2|FDX-B|\u00C2|||"} << 1 << true;
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + lineA + "\n"
                                     << QStringList{a} << 0 << false;
    QTest::newRow("overlong cell")
        << "1," + QByteArray(5000, 'x') + ",,,,,\n"
        << QStringList{"1|" + QString(csvformat::maxCellLength, 'x') + "||||"} << 1 << false;
    // The cut falls inside a character outside the BMP: the whole character goes.
    QTest::newRow("overlong cell cut before a four-byte character")
        << "1," + QByteArray(csvformat::maxCellLength - 1, 'x') + "\xF0\x9F\x90\x84yy,,,,,\n"
        << QStringList{"1|" + QString(csvformat::maxCellLength - 1, 'x') + "||||"} << 1 << false;
}

void TestCsvFormat::import()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QFETCH(int, problems);
    QFETCH(bool, latin1);
    const csvformat::ReadResult result = csvformat::parse(bytes);
    QCOMPARE(show(result.rows), rows);
    QCOMPARE(result.problemCount, problems);
    QCOMPARE(result.problems.size(), problems);
    QCOMPARE(result.latin1, latin1);
    QVERIFY(!result.readError && !result.cancelled);

    // Into compact rows: the same, also when the file is read again as Latin-1.
    TagRows held;
    const csvformat::ReadResult compact = readInto(bytes, held);
    QCOMPARE(show(held), rows);
    QCOMPARE(compact.problemCount, problems);
    QCOMPARE(compact.latin1, latin1);
}

// Cells built from the characters that matter to the format, in every mix.
void TestCsvFormat::randomRowsSurviveARoundTrip()
{
    const QString alphabet = QStringLiteral(",\"\n\r x\u00B0\t;");
    QRandomGenerator random(20240315);
    for (int round = 0; round < 50; ++round) {
        QVector<TagRowData> rows(1 + random.bounded(40));
        for (TagRowData &r : rows) {
            for (QString *cell : {&r.Index, &r.Type, &r.Date, &r.Time, &r.ID, &r.Temperature}) {
                const int length = random.bounded(20);
                for (int i = 0; i < length; ++i)
                    *cell += alphabet.at(random.bounded(alphabet.size()));
            }
        }
        const QByteArray lineEnd = round % 2 ? "\r\n" : "\n";
        const csvformat::ReadResult back = csvformat::parse(csvformat::encodeRows(rows, lineEnd));
        QCOMPARE(show(back.rows), show(rows));
        QCOMPARE(back.problemCount, 0);
    }
    // Random bytes never crash or hang the reader.
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(random.bounded(400), Qt::Uninitialized);
        for (char &c : bytes)
            c = char(random.bounded(256));
        if (round % 2)
            for (char &c : bytes)
                c = ",\"\n\r a"[uchar(c) % 6];
        csvformat::parse(bytes);
    }
}

// A pipe cannot be rewound: what was read before the fault stays, the rest
// is read as Latin-1, and nothing is lost.
class PipeLike : public QIODevice
{
public:
    explicit PipeLike(const QByteArray &bytes) : data(bytes) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 n = qMin<qint64>(max, data.size() - taken);
        memcpy(out, data.constData() + taken, size_t(n));
        taken += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray data;
    qint64 taken = 0;
};

void TestCsvFormat::notUtf8OnASequentialDevice()
{
    QByteArray bytes = "1,x,\xC2\xB0,,,,\n";
    bytes += QByteArray(300 * 1024, '\n'); // beyond the first chunk
    bytes += "2,y,\xB0,,,,\n";
    PipeLike pipe(bytes);
    QVERIFY(pipe.open(QIODevice::ReadOnly));
    const csvformat::ReadResult result = csvformat::read(pipe);
    QCOMPARE(show(result.rows), (QStringList{"1|x|\u00B0|||", "2|y|\u00B0|||"}));
    QVERIFY(result.latin1);
}

void TestCsvFormat::problemsAreBounded()
{
    const csvformat::ReadResult result =
        csvformat::parse(QByteArray(5000, '\n').replace(QByteArray("\n"), QByteArray("x\n")));
    QCOMPARE(result.rows.size(), 5000);
    QCOMPARE(result.problemCount, 5000);
    QCOMPARE(result.problems.size(), csvformat::maxListedProblems);
    QCOMPARE(result.problems.at(2).line, qint64(3));
}

QTEST_GUILESS_MAIN(TestCsvFormat)
#include "tst_csvformat.moc"
