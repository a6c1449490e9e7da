// The XModem-CRC sender, driven byte by byte with no thread and no port.
#include "xmodemsender.h"

#include <QBuffer>
#include <QtTest>

namespace
{

using Outcome = XModemSender::Outcome;

// A plain bitwise CRC-16/XMODEM, written apart from the sender's table.
quint16 bitwiseCrc(const QByteArray &data)
{
    quint16 crc = 0;
    for (char c : data) {
        crc ^= quint16(quint8(c) << 8);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QByteArray fileOf(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + i / 256) & 0xFF);
    return data;
}

// Block `number` (1-based) of `file` exactly as it must go on the wire.
QByteArray block(const QByteArray &file, int number)
{
    QByteArray data = file.mid((number - 1) * 128, 128);
    data.append(QByteArray(128 - data.size(), '\x1A'));
    const quint16 crc = bitwiseCrc(data);
    QByteArray packet;
    packet.append('\x01').append(char(number & 0xFF)).append(char(255 - (number & 0xFF)));
    packet.append(data).append(char(crc >> 8)).append(char(crc & 0xFF));
    return packet;
}

const QByteArray EOT("\x04", 1), CANCAN("\x18\x18", 2);

struct Run {
    QList<QByteArray> emitted;
    Outcome outcome = Outcome::Running;
    qint64 sent = 0;
};

// Starts a transfer of `file` and feeds `replies` one byte at a time, stopping
// at the first byte that ends it. `ahead` plays the thread that sends the
// reply to each ACK before the sender sees it, as the firmware update does.
Run drive(const QByteArray &file, const QByteArray &replies, XModemSender *keep = nullptr,
          bool ahead = false)
{
    static QBuffer buffer;
    buffer.close();
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    XModemSender local;
    XModemSender &s = keep ? *keep : local;
    Run run;
    s.setOutput([&run](const QByteArray &b) { run.emitted << b; });
    s.setSource(&buffer);
    s.startTransmit();
    for (char c : replies) {
        // The reply is asked for after every step, whether an ACK comes or not.
        const QByteArray reply = ahead ? s.replyToAck() : QByteArray();
        if (c == '\x06' && !reply.isEmpty()) {
            run.emitted << reply;
            run.outcome = s.handleAckAlreadyAnswered(run.sent);
        } else {
            run.outcome = s.handleByte(c, run.sent);
        }
        if (run.outcome != Outcome::Running)
            break;
    }
    s.setOutput({});
    return run;
}

QList<QByteArray> blocks(const QByteArray &file, int from, int to)
{
    QList<QByteArray> out;
    for (int n = from; n <= to; ++n)
        out << block(file, n);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(XModemSender::Outcome)

class TestXModem : public QObject
{
    Q_OBJECT

private slots:
    void crc_data();
    void crc();
    void emptyFileBlockOnTheWire();
    void replies_data();
    void replies();
    void blockNumbersWrap();
    void silence();
    void cancelBySender_data();
    void cancelBySender();
};

void TestXModem::crc_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("expected");
    QTest::newRow("check string") << QByteArray("123456789") << 0x31C3;
    QTest::newRow("128 zero bytes") << QByteArray(128, '\0') << 0x0000;
    QTest::newRow("128 pad bytes") << QByteArray(128, '\x1A') << 0xF8B0;
    QTest::newRow("empty") << QByteArray() << 0x0000;
}

void TestXModem::crc()
{
    QFETCH(QByteArray, data);
    QFETCH(int, expected);
    QCOMPARE(int(XModemSender::crc16(data)), expected);
    const QByteArray all = fileOf(1000);
    QCOMPARE(XModemSender::crc16(all), bitwiseCrc(all));
}

void TestXModem::emptyFileBlockOnTheWire()
{
    const Run run = drive(QByteArray(), "C");
    QCOMPARE(run.emitted.size(), 1);
    const QByteArray expected =
        QByteArray("\x01\x01\xFE", 3) + QByteArray(128, '\x1A') + QByteArray("\xF8\xB0", 2);
    QCOMPARE(run.emitted.first(), expected);
}

void TestXModem::replies_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("replies");
    QTest::addColumn<QList<QByteArray>>("emitted");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<qint64>("sent");

    const QByteArray empty, f200 = fileOf(200), f128 = fileOf(128), f14k = fileOf(14336);
    const QByteArray ack(1, '\x06'), can(1, '\x18');

    QTest::newRow("empty file") << empty << QByteArray("C\x06\x06")
                                << blocks(empty, 1, 1) + QList{EOT} << Outcome::Completed
                                << qint64(0);
    QTest::newRow("200 bytes") << f200 << QByteArray("C\x06\x06\x06")
                               << blocks(f200, 1, 2) + QList{EOT} << Outcome::Completed
                               << qint64(200);
    QTest::newRow("exactly 128 bytes: extra pad block")
        << f128 << QByteArray("C\x06\x06\x06") << blocks(f128, 1, 2) + QList{EOT}
        << Outcome::Completed << qint64(128);
    QTest::newRow("14336 bytes: 112 blocks, a pad block, EOT")
        << f14k << QByteArray("C") + QByteArray(114, '\x06') << blocks(f14k, 1, 113) + QList{EOT}
        << Outcome::Completed << qint64(14336);
    QTest::newRow("NAK repeats the block")
        << f200 << QByteArray("C\x15\x06\x06\x06")
        << QList{block(f200, 1), block(f200, 1), block(f200, 2), EOT} << Outcome::Completed
        << qint64(200);
    QTest::newRow("garbage and a late C repeat the block")
        << f200 << QByteArray("C\x06zC\x06\x06")
        << QList{block(f200, 1), block(f200, 2), block(f200, 2), block(f200, 2), EOT}
        << Outcome::Completed << qint64(200);
    QTest::newRow("NAK and noise before the first C are ignored")
        << empty
        << QByteArray("\x15\x06x\x15"
                      "C\x06\x06")
        << blocks(empty, 1, 1) + QList{EOT} << Outcome::Completed << qint64(0);
    QTest::newRow("NAK of the final block repeats it")
        << f200 << QByteArray("C\x06\x15\x06\x06")
        << QList{block(f200, 1), block(f200, 2), block(f200, 2), EOT} << Outcome::Completed
        << qint64(200);
    QTest::newRow("NAK of the EOT repeats the EOT")
        << f200 << QByteArray("C\x06\x06\x15\x15\x06") << blocks(f200, 1, 2) + QList{EOT, EOT, EOT}
        << Outcome::Completed << qint64(200);
    QTest::newRow("CAN while waiting for C")
        << f200 << can << QList<QByteArray>{} << Outcome::CancelledByReceiver << qint64(0);
    QTest::newRow("CAN while sending blocks")
        << f14k << QByteArray("C\x06\x18") << blocks(f14k, 1, 2) << Outcome::CancelledByReceiver
        << qint64(256);
    QTest::newRow("CAN after the final block")
        << f200 << QByteArray("C\x06\x18") << blocks(f200, 1, 2) << Outcome::CancelledByReceiver
        << qint64(200);
    QTest::newRow("CAN after the EOT")
        << f200 << QByteArray("C\x06\x06\x18") << blocks(f200, 1, 2) + QList{EOT}
        << Outcome::CancelledByReceiver << qint64(200);

    // Ten repeats of one block are allowed; the eleventh refusal ends it.
    QList<QByteArray> capped = blocks(f200, 1, 1);
    for (int i = 0; i < 10; ++i)
        capped << block(f200, 1);
    QTest::newRow("retry cap on a data block")
        << f200 << QByteArray("C") + QByteArray(11, '\x15') << capped + QList{CANCAN}
        << Outcome::GaveUp << qint64(128);
    QList<QByteArray> eots = blocks(f200, 1, 2) + QList{EOT};
    for (int i = 0; i < 10; ++i)
        eots << EOT;
    QTest::newRow("retry cap on the EOT")
        << f200 << QByteArray("C\x06\x06") + QByteArray(11, '\x15') << eots + QList{CANCAN}
        << Outcome::GaveUp << qint64(200);
    // The count starts again for each new block.
    QList<QByteArray> perBlock;
    for (int i = 0; i < 11; ++i)
        perBlock << block(f200, 1);
    for (int i = 0; i < 11; ++i)
        perBlock << block(f200, 2);
    QTest::newRow("retries are per block")
        << f200
        << QByteArray("C") + QByteArray(10, '\x15') + ack + QByteArray(10, '\x15') + ack + ack
        << perBlock + QList{EOT} << Outcome::Completed << qint64(200);
}

void TestXModem::replies()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, replies);
    QFETCH(QList<QByteArray>, emitted);
    QFETCH(Outcome, outcome);
    QFETCH(qint64, sent);

    // The same bytes on the wire whether each ACK is answered by the sender
    // or ahead of it with the reply it prepared.
    for (const bool ahead : {false, true}) {
        const Run run = drive(file, replies, nullptr, ahead);
        QCOMPARE(run.outcome, outcome);
        QCOMPARE(run.sent, sent);
        QCOMPARE(run.emitted, emitted);
        // Every block goes out whole, in one piece.
        for (const QByteArray &piece : run.emitted)
            QVERIFY(piece.size() == 133 || piece == EOT || piece == CANCAN);
    }
}

void TestXModem::blockNumbersWrap()
{
    const QByteArray file = fileOf(300 * 128 + 5);
    const Run run = drive(file, QByteArray("C") + QByteArray(302, '\x06'));
    QCOMPARE(run.outcome, Outcome::Completed);
    QCOMPARE(run.emitted.size(), 302);
    QCOMPARE(run.emitted.at(254), block(file, 255));
    QCOMPARE(quint8(run.emitted.at(255).at(1)), quint8(0));
    QCOMPARE(quint8(run.emitted.at(255).at(2)), quint8(255));
    QCOMPARE(run.emitted.at(255), block(file, 256));
    QCOMPARE(run.emitted.at(300), block(file, 301));
}

void TestXModem::silence()
{
    const QByteArray file = fileOf(200);
    XModemSender s;
    const Run run = drive(file, "C", &s);
    QList<QByteArray> out;
    s.setOutput([&out](const QByteArray &b) { out << b; });
    // Before the first "C" silence is the watchdog's business, not a resend.
    XModemSender idle;
    idle.startTransmit();
    QCOMPARE(idle.handleSilence(), Outcome::Running);

    QCOMPARE(s.handleSilence(), Outcome::Running);
    QCOMPARE(out, QList{block(file, 1)});
    // An answer resets the silence count.
    qint64 sent = run.sent;
    QCOMPARE(s.handleByte('\x06', sent), Outcome::Running);
    QCOMPARE(s.handleSilence(), Outcome::Running);
    QCOMPARE(s.handleSilence(), Outcome::Running);
    QCOMPARE(s.handleSilence(), Outcome::GaveUp);
    QCOMPARE(out, (QList{block(file, 1), block(file, 2), block(file, 2), block(file, 2), CANCAN}));
    // Over means over: a later cancel sends nothing more.
    s.cancelTransmit();
    QCOMPARE(out.size(), 5);
}

void TestXModem::cancelBySender_data()
{
    QTest::addColumn<QByteArray>("replies");
    QTest::addColumn<QByteArray>("cancel");
    QTest::newRow("before the first C") << QByteArray() << EOT;
    QTest::newRow("while sending blocks") << QByteArray("C") << CANCAN;
    QTest::newRow("after the EOT") << QByteArray("C\x06\x06") << CANCAN;
    QTest::newRow("after completion") << QByteArray("C\x06\x06\x06") << QByteArray();
    QTest::newRow("after the receiver's CAN") << QByteArray("C\x18") << QByteArray();
}

void TestXModem::cancelBySender()
{
    QFETCH(QByteArray, replies);
    QFETCH(QByteArray, cancel);
    XModemSender s;
    drive(fileOf(200), replies, &s);
    QList<QByteArray> out;
    s.setOutput([&out](const QByteArray &b) { out << b; });
    s.cancelTransmit();
    QCOMPARE(out, cancel.isEmpty() ? QList<QByteArray>{} : QList{cancel});
    XModemSender never;
    never.setOutput([&out](const QByteArray &b) { out << b; });
    never.cancelTransmit();
    QCOMPARE(out.size(), cancel.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestXModem)
#include "tst_xmodem.moc"
