// Cutting the received byte stream into packages.
#include "dtframer.h"

#include <QtTest>

namespace
{

// Feeds the reads in order and lists what came out: valid packages as their
// text, rejected ones as "!" followed by the text.
QStringList run(const QList<QByteArray> &reads, DTFramer *framer = nullptr)
{
    DTFramer local;
    DTFramer &f = framer ? *framer : local;
    QStringList out;
    for (const QByteArray &read : reads) {
        f.feed(read);
        while (f.hasFrame()) {
            const DTFramer::Frame frame = f.takeFrame();
            out << (frame.valid ? frame.text : QStringLiteral("!") + frame.text);
        }
    }
    return out;
}

} // namespace

class TestDTFramer : public QObject
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void everySplitPoint();
    void bufferStaysBounded();
    void reentrantTakeKeepsOrder();
};

void TestDTFramer::frames_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one package") << QList<QByteArray>{":0100FFFF#"} << QStringList{":0100FFFF#"};
    QTest::newRow("split over two reads")
        << QList<QByteArray>{":0201", "64FF99#"} << QStringList{":020164FF99#"};
    QTest::newRow("split over many reads")
        << QList<QByteArray>{":", "02", "0164F", "F99", "#"} << QStringList{":020164FF99#"};
    QTest::newRow("two in one read")
        << QList<QByteArray>{":0101FFFE#:020164FF99#"} << QStringList{":0101FFFE#", ":020164FF99#"};
    QTest::newRow("three, second split")
        << QList<QByteArray>{":0100FFFF#:0201", "64FF99#:020201FFFB#"}
        << QStringList{":0100FFFF#", ":020164FF99#", ":020201FFFB#"};
    QTest::newRow("noise before") << QList<QByteArray>{"x\r\n\xff:0100FFFF#"}
                                  << QStringList{":0100FFFF#"};
    QTest::newRow("noise between") << QList<QByteArray>{":0100FFFF#junk##:0101FFFE#"}
                                   << QStringList{":0100FFFF#", ":0101FFFE#"};
    QTest::newRow("partial then new")
        << QList<QByteArray>{":020164", ":0100FFFF#"} << QStringList{"!:020164", ":0100FFFF#"};
    QTest::newRow("NUL inside and after")
        << QList<QByteArray>{QByteArray(":0100\0FFFF#\0:0101FFFE#", 22)}
        << QStringList{":0100FFFF#", ":0101FFFE#"};
    QTest::newRow("bad checksum then good")
        << QList<QByteArray>{":0100FFFE#:0100FFFF#"} << QStringList{"!:0100FFFE#", ":0100FFFF#"};
    QTest::newRow("lowercase checksum rejected")
        << QList<QByteArray>{":0100ffff#"} << QStringList{"!:0100ffff#"};
    QTest::newRow("hash alone is noise")
        << QList<QByteArray>{"#", "#:0100FFFF#"} << QStringList{":0100FFFF#"};
    QTest::newRow("unfinished stays pending") << QList<QByteArray>{":0100FF"} << QStringList{};
}

void TestDTFramer::frames()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QStringList, expected);
    QCOMPARE(run(reads), expected);
}

void TestDTFramer::everySplitPoint()
{
    const QList<QByteArray> packages = {":0100FFFF#",
                                        ":020164FF99#",
                                        ":0703001A7DDA7113FE01#",
                                        ":03050FA0FF49#",
                                        ":12400001010124031514300503E7000001E240FD19#",
                                        ":0F730124031514300503E7000001E240FCEB#"};
    for (const QByteArray &p : packages) {
        for (int cut = 0; cut <= p.size(); ++cut) {
            const QStringList got = run({p.left(cut), p.mid(cut)});
            QVERIFY2(got == QStringList{QString::fromLatin1(p)},
                     qPrintable(QStringLiteral("%1 cut at %2: %3")
                                    .arg(QString::fromLatin1(p))
                                    .arg(cut)
                                    .arg(got.join(QLatin1Char(' ')))));
        }
    }
}

void TestDTFramer::bufferStaysBounded()
{
    DTFramer f;
    QByteArray garbage(":");
    garbage.append(QByteArray(5000, 'A'));
    const QStringList out = run({garbage, ":0100FFFF#"}, &f);
    QVERIFY(f.maxPendingSeen() <= 518);
    QCOMPARE(out.size(), 2);
    QVERIFY(out.first().startsWith(QLatin1Char('!')));
    QCOMPARE(out.last(), QStringLiteral(":0100FFFF#"));
    QVERIFY(f.pending().isEmpty());

    // The longest package that can exist still gets through.
    QByteArray longest = ":FF26" + QByteArray(2 * 254, 'A');
    unsigned sum = 0xFF + 0x26 + 254 * 0xAA;
    longest += QByteArray::number(0x10000 - sum, 16).toUpper().rightJustified(4, '0') + "#";
    QCOMPARE(longest.size(), 518);
    QCOMPARE(run({longest}), QStringList{QString::fromLatin1(longest)});
}

// A consumer that is re-entered while handing out a package (a modal box
// inside the dispatcher processes the next read) still sees the order of arrival.
void TestDTFramer::reentrantTakeKeepsOrder()
{
    DTFramer f;
    QStringList seen;
    bool fedInner = false;
    std::function<void()> drain = [&]() {
        while (f.hasFrame()) {
            const DTFramer::Frame frame = f.takeFrame();
            seen << frame.text;
            if (!fedInner) {
                fedInner = true;
                f.feed(":0102FFFD#");
                drain();
            }
        }
    };
    f.feed(":0100FFFF#:0101FFFE#");
    drain();
    QCOMPARE(seen, (QStringList{":0100FFFF#", ":0101FFFE#", ":0102FFFD#"}));
}

QTEST_GUILESS_MAIN(TestDTFramer)
#include "tst_dtframer.moc"
