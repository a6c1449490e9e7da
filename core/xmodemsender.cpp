#include "xmodemsender.h"

#include "logging.h"

#include <QIODevice>

#include <array>
#include <cstring>

namespace
{

// The byte-wise table of CRC-16/XMODEM (polynomial 0x1021, MSB first).
constexpr std::array<quint16, 256> makeCrcTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 crc = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
        table[std::size_t(i)] = crc;
    }
    return table;
}

constexpr std::array<quint16, 256> crcTable = makeCrcTable();

} // namespace

quint16 XModemSender::crc16(const char *data, int size)
{
    quint16 crc = 0;
    for (int i = 0; i < size; ++i)
        crc = quint16((crc << 8) ^ crcTable[((crc >> 8) ^ quint8(data[i])) & 0xFF]);
    return crc;
}

void XModemSender::startTransmit()
{
    started = true;
    currentState = WaitingForC;
    retries = 0;
    silentPeriods = 0;
    nextReady = false;
    qCDebug(lcFirmware) << "startTransmit";
}

void XModemSender::cancelTransmit()
{
    if (!started)
        return;
    if (currentState == WaitingForC)
        emitBytes(QByteArray(1, EOT));
    else
        emitBytes(QByteArray(2, CAN));
    started = false;
}

XModemSender::Outcome XModemSender::handleByte(char c, qint64 &sentBytes)
{
    if (!started)
        return Outcome::Running;
    silentPeriods = 0;
    if (c == CAN)
        return finish(Outcome::CancelledByReceiver);
    if (c == CRC_START && currentState == WaitingForC) {
        std::memset(packet, 0, sizeof packet);
        nextReady = false;
        currentState = SendingBlocks;
        buildNextBlock(sentBytes);
        return Outcome::Running;
    }
    switch (currentState) {
    case WaitingForC:
        // Only "C" starts a transfer; the checksum variant (NAK) is not offered.
        break;
    case SendingBlocks:
        if (c == ACK) {
            buildNextBlock(sentBytes);
            break;
        }
        return repeat(QByteArray(packet, PacketSize));
    case FinalBlockSent:
        if (c == ACK) {
            currentState = EotSent;
            retries = 0;
            emitBytes(QByteArray(1, EOT));
            qCDebug(lcFirmware) << "TransEnd";
            break;
        }
        return repeat(QByteArray(packet, PacketSize));
    case EotSent:
        if (c == ACK) {
            currentState = WaitingForC;
            return finish(Outcome::Completed);
        }
        return repeat(QByteArray(1, EOT));
    }
    return Outcome::Running;
}

XModemSender::Outcome XModemSender::handleSilence()
{
    if (!started || currentState == WaitingForC)
        return Outcome::Running;
    if (++silentPeriods > MaxSilentPeriods)
        return giveUp();
    return repeat(currentState == EotSent ? QByteArray(1, EOT) : QByteArray(packet, PacketSize));
}

QByteArray XModemSender::replyToAck()
{
    if (!started)
        return QByteArray();
    switch (currentState) {
    case SendingBlocks:
        prepareNextBlock();
        return QByteArray(nextPacket, PacketSize);
    case FinalBlockSent:
        return QByteArray(1, EOT);
    case WaitingForC:
    case EotSent:
        break;
    }
    return QByteArray();
}

XModemSender::Outcome XModemSender::handleAckAlreadyAnswered(qint64 &sentBytes)
{
    muted = true;
    const Outcome outcome = handleByte(ACK, sentBytes);
    muted = false;
    return outcome;
}

void XModemSender::prepareNextBlock()
{
    if (nextReady)
        return;
    nextPacket[0] = SOH;
    nextPacket[1] = char(quint8(packet[1]) + 1);
    nextPacket[2] = char(255 - quint8(nextPacket[1]));
    qint64 n = source ? source->read(nextPacket + 3, BlockSize) : 0;
    // A read error counts as the end of the file: the block stays well formed.
    if (n < 0)
        n = 0;
    nextFileBytes = n;
    nextIsFinal = n < BlockSize;
    if (nextIsFinal)
        std::memset(nextPacket + 3 + n, PAD, std::size_t(BlockSize - n));
    const quint16 crc = crc16(nextPacket + 3, BlockSize);
    nextPacket[131] = char(crc >> 8);
    nextPacket[132] = char(crc & 0xFF);
    nextReady = true;
}

void XModemSender::buildNextBlock(qint64 &sentBytes)
{
    prepareNextBlock();
    std::memcpy(packet, nextPacket, PacketSize);
    nextReady = false;
    sentBytes += nextFileBytes;
    if (nextIsFinal)
        currentState = FinalBlockSent;
    retries = 0;
    emitBytes(QByteArray(packet, PacketSize));
}

XModemSender::Outcome XModemSender::repeat(const QByteArray &what)
{
    if (retries >= MaxRetries)
        return giveUp();
    ++retries;
    emitBytes(what);
    return Outcome::Running;
}

XModemSender::Outcome XModemSender::giveUp()
{
    emitBytes(QByteArray(2, CAN));
    return finish(Outcome::GaveUp);
}

XModemSender::Outcome XModemSender::finish(Outcome outcome)
{
    // Once over, a later cancel must not send anything to the receiver.
    started = false;
    return outcome;
}

void XModemSender::emitBytes(const QByteArray &bytes)
{
    if (output && !muted)
        output(bytes);
}
