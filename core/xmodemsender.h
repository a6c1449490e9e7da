#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>

class QIODevice;

// The sending side of XModem-CRC with 128-byte blocks. It knows nothing of
// threads, timers or the port: received bytes come in through handleByte,
// every byte to transmit leaves through the output callback, and the file is
// read one block at a time from the source device as blocks are acknowledged.
class XModemSender
{
public:
    enum State : quint8 { WaitingForC = 0, SendingBlocks = 1, FinalBlockSent = 2, EotSent = 3 };
    enum class Outcome {
        Running,             // more replies expected
        Completed,           // the receiver acknowledged the EOT
        CancelledByReceiver, // the receiver sent CAN
        GaveUp,              // too many repeats or too much silence; CAN CAN was sent
    };

    static constexpr char SOH = 0x01, EOT = 0x04, ACK = 0x06, NAK = 0x15, CAN = 0x18,
                          CRC_START = 'C', PAD = 0x1A;
    static constexpr int BlockSize = 128;
    static constexpr int PacketSize = BlockSize + 5;
    // Repeats of one block (or of the EOT) before the sender gives up.
    static constexpr int MaxRetries = 10;
    // Silent periods in a row (each one answered by a resend) before giving up.
    static constexpr int MaxSilentPeriods = 2;

    using Output = std::function<void(const QByteArray &)>;

    void setOutput(Output out) { output = std::move(out); }
    // The file being sent; not owned. Blocks are read from its current position.
    void setSource(QIODevice *device)
    {
        source = device;
        nextReady = false;
    }

    void startTransmit();
    // Abandons a started transfer: CAN CAN once blocks went out, EOT while
    // the receiver has not asked for the first block yet.
    void cancelTransmit();
    // One received byte; sentBytes grows by the file bytes put into new blocks.
    Outcome handleByte(char c, qint64 &sentBytes);
    // What an ACK received now would make the sender transmit (the next block,
    // or the EOT after the last one); empty when an ACK would send nothing.
    // Reads the next block from the source ahead of its ACK.
    QByteArray replyToAck();
    // An ACK whose reply, as returned by replyToAck() with nothing handled
    // since, has already been transmitted: the state moves on as handleByte
    // would, without emitting it again.
    Outcome handleAckAlreadyAnswered(qint64 &sentBytes);
    // The receiver said nothing for a while: resend what is outstanding, or
    // give up after MaxSilentPeriods resends without an answer.
    Outcome handleSilence();

    bool isStarted() const { return started; }
    State state() const { return currentState; }
    quint8 blockNumber() const { return quint8(packet[1]); }

    // Receivers cancel with two or more CANs in one write, often followed by
    // backspaces; a chunk holding two CANs in a row is that cancel.
    static bool isReceiverCancel(const QByteArray &chunk) { return chunk.contains("\x18\x18"); }

    static quint16 crc16(const char *data, int size);
    static quint16 crc16(const QByteArray &data) { return crc16(data.constData(), data.size()); }

private:
    void prepareNextBlock();
    void buildNextBlock(qint64 &sentBytes);
    Outcome repeat(const QByteArray &what);
    Outcome giveUp();
    Outcome finish(Outcome outcome);
    void emitBytes(const QByteArray &bytes);

    bool started = false;
    State currentState = WaitingForC;
    char packet[PacketSize] = {};
    // The block after the outstanding one, read ahead of the ACK that sends it.
    char nextPacket[PacketSize] = {};
    qint64 nextFileBytes = 0;
    bool nextReady = false;
    bool nextIsFinal = false;
    bool muted = false; // the reply at hand was transmitted already
    int retries = 0;
    int silentPeriods = 0;
    QIODevice *source = nullptr;
    Output output;
};
