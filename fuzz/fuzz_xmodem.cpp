// The XModem sender fed arbitrary replies, silences, cancels and restarts,
// with ACKs answered by the sender or ahead of it with its prepared reply.
// Everything it writes must be a well-formed packet of the right block, an
// EOT or a cancel; it moves to the next block only on an ACK and never
// beyond the file.
#include "fuzzsupport.h"

#include "xmodemsender.h"

#include <QBuffer>

#include <cstdint>

namespace
{

struct Model {
    QByteArray file;
    int lastBlock = 0;          // 1-based index of the last block sent (not wrapped)
    bool ackSinceBlock = false; // an ACK arrived since that block went out
    bool eotSent = false;
    int sameInARow = 0;
    QByteArray previous;
};

void checkOutput(Model &m, const QByteArray &out, bool cancelExpected)
{
    const QString size =
        QStringLiteral("file of %1 bytes, block %2").arg(m.file.size()).arg(m.lastBlock);
    m.sameInARow = out == m.previous ? m.sameInARow + 1 : 1;
    m.previous = out;
    // A block or the EOT is sent at most MaxRetries times after the first.
    FUZZ_CHECK(m.sameInARow <= XModemSender::MaxRetries + 1, size);
    if (out.size() == 1) {
        FUZZ_CHECK(out.at(0) == XModemSender::EOT, size);
        return;
    }
    if (out.size() == 2) {
        FUZZ_CHECK(out.at(0) == XModemSender::CAN && out.at(1) == XModemSender::CAN, size);
        return;
    }
    FUZZ_CHECK(!cancelExpected, size);
    FUZZ_CHECK(out.size() == XModemSender::PacketSize,
               QStringLiteral("%1 bytes; ").arg(out.size()) + size);
    FUZZ_CHECK(out.at(0) == XModemSender::SOH, size);
    const int number = quint8(out.at(1));
    FUZZ_CHECK(quint8(out.at(2)) == 255 - number, size);
    const quint16 crc = XModemSender::crc16(out.constData() + 3, XModemSender::BlockSize);
    FUZZ_CHECK(quint8(out.at(131)) == crc >> 8 && quint8(out.at(132)) == (crc & 0xFF), size);

    int block;
    if (number == (m.lastBlock & 0xFF) && m.lastBlock > 0) {
        block = m.lastBlock; // a repeat
    } else {
        block = m.lastBlock + 1;
        FUZZ_CHECK(number == (block & 0xFF),
                   QStringLiteral("block number %1; ").arg(number) + size);
        FUZZ_CHECK(m.lastBlock == 0 || m.ackSinceBlock,
                   QStringLiteral("advanced without ACK; ") + size);
        // The last block may be all padding when the size is a multiple of 128.
        FUZZ_CHECK(qint64(block - 1) * XModemSender::BlockSize <= m.file.size(),
                   QStringLiteral("block %1 past the file; ").arg(block) + size);
        m.lastBlock = block;
        m.ackSinceBlock = false;
    }
    QByteArray expected =
        m.file.mid((block - 1) * XModemSender::BlockSize, XModemSender::BlockSize);
    expected.append(QByteArray(XModemSender::BlockSize - expected.size(), XModemSender::PAD));
    FUZZ_CHECK(out.mid(3, XModemSender::BlockSize) == expected,
               QStringLiteral("data of block %1; ").arg(block) + size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // Sizes around block boundaries matter most; up to 40 blocks keeps runs quick.
    const int fileSize = ((data[0] << 8) | data[1]) % (40 * XModemSender::BlockSize + 1);
    Model m;
    m.file.resize(fileSize);
    for (int i = 0; i < fileSize; ++i)
        m.file[i] = char((i * 7 + i / 128) & 0xFF);

    QBuffer source;
    XModemSender sender;
    bool cancelling = false;
    // Toggled by an escape: each ACK is answered with the reply the sender
    // prepared for it, as the firmware update's GUI thread does.
    bool ahead = false;
    QByteArray lastOut;
    sender.setOutput([&](const QByteArray &out) {
        checkOutput(m, out, cancelling);
        lastOut = out;
    });
    auto restart = [&]() {
        source.close();
        source.setData(m.file);
        source.open(QIODevice::ReadOnly);
        sender.setSource(&source);
        sender.startTransmit();
        m.lastBlock = 0;
        m.ackSinceBlock = false;
        m.eotSent = false;
        m.sameInARow = 0;
        m.previous.clear();
    };
    restart();

    qint64 sent = 0;
    for (size_t i = 2; i < size; ++i) {
        const char c = char(data[i]);
        XModemSender::Outcome outcome = XModemSender::Outcome::Running;
        const bool wasStarted = sender.isStarted();
        const XModemSender::State before = sender.state();
        // Escapes for the events that are not reply bytes.
        if (c == '\x7F' && i + 1 < size) {
            const char op = char(data[++i]);
            if (op == 's') {
                outcome = sender.handleSilence();
            } else if (op == 'x') {
                cancelling = true;
                sender.cancelTransmit();
                cancelling = false;
                FUZZ_CHECK(!sender.isStarted(), QStringLiteral("still started after cancel"));
            } else if (op == 'r') {
                restart();
                sent = 0;
            } else if (op == 'a') {
                ahead = !ahead;
            }
            continue;
        }
        lastOut.clear();
        const int blockBefore = m.lastBlock;
        if (c == XModemSender::ACK && wasStarted && before != XModemSender::WaitingForC)
            m.ackSinceBlock = true;
        // Asked for after every step, as the worker does, ACK or not.
        const QByteArray reply = ahead ? sender.replyToAck() : QByteArray();
        if (c == XModemSender::ACK && !reply.isEmpty()) {
            checkOutput(m, reply, cancelling);
            lastOut = reply;
            outcome = sender.handleAckAlreadyAnswered(sent);
        } else {
            outcome = sender.handleByte(c, sent);
        }
        FUZZ_CHECK(sent >= 0 && sent <= m.file.size(),
                   QStringLiteral("sent %1 of %2").arg(sent).arg(m.file.size()));
        FUZZ_CHECK(sent ==
                       qMin<qint64>(m.file.size(), qint64(m.lastBlock) * XModemSender::BlockSize),
                   QStringLiteral("sent %1 after %2 blocks").arg(sent).arg(m.lastBlock));
        if (!wasStarted)
            FUZZ_CHECK(lastOut.isEmpty() && outcome == XModemSender::Outcome::Running,
                       QStringLiteral("answered while stopped"));
        if (lastOut.size() == 1 && lastOut.at(0) == XModemSender::EOT &&
            before == XModemSender::FinalBlockSent)
            m.eotSent = true;
        if (outcome == XModemSender::Outcome::Completed) {
            // Only an acknowledged EOT after the whole file completes a transfer.
            FUZZ_CHECK(m.eotSent && c == XModemSender::ACK && before == XModemSender::EotSent,
                       QStringLiteral("completed early"));
            FUZZ_CHECK(
                sent == m.file.size(),
                QStringLiteral("completed after %1 of %2 bytes").arg(sent).arg(m.file.size()));
            FUZZ_CHECK(qint64(m.lastBlock) * XModemSender::BlockSize >= m.file.size() &&
                           qint64(m.lastBlock - 1) * XModemSender::BlockSize <= m.file.size(),
                       QStringLiteral("completed after %1 blocks").arg(m.lastBlock));
        }
        if (outcome == XModemSender::Outcome::CancelledByReceiver)
            FUZZ_CHECK(c == XModemSender::CAN, QStringLiteral("cancelled without CAN"));
        if (outcome != XModemSender::Outcome::Running)
            FUZZ_CHECK(!sender.isStarted(), QStringLiteral("still started after the end"));
        FUZZ_CHECK(m.lastBlock - blockBefore <= 1, QStringLiteral("two blocks for one reply"));
    }
    return 0;
}
