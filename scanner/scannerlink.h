#pragma once

#include "dtframer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <qcoro/qcorotask.h>

class LinkWaiter;
class QTimer;

// The one owner and the one reader of the serial port. Bytes from the port
// are cut into packages by the framer and handed out one by one through
// packageReceived; a request waits for its answer with resends; a raw mode
// hands the bytes out unframed for the boot loader and XModem.
//
// Nothing here waits inside itself: a request, the handshake and a pause are
// coroutines that return at once and finish when awaited; the event loop
// (the dispatcher, timers, other scanners, user input) runs meanwhile.
// cancel() ends every wait in progress; a suspended exchange then finishes
// with false and sends nothing more.
class ScannerLink : public QObject
{
    Q_OBJECT

public:
    explicit ScannerLink(QObject *parent = nullptr);
    ~ScannerLink() override;

    // --- the port ---
    // Names the port and sets 115200 8N1 without flow control, then opens it
    // for reading and writing. On failure openProblem() says why in words an
    // operator can act on (busy, permission, no such port).
    bool openPort(const QString &name);
    QString openProblem() const { return problem; }
    // The last open failed on a port that is there but may not be opened
    // now: busy (another program holds it) or forbidden.
    bool openRefused() const { return refused; }
    void close();
    bool isOpen() const;
    QString portName() const;

    // --- writing ---
    // A package written without waiting (nothing happens while closed).
    void write(const QString &package);
    // Bytes written as they are; out at once when asked (XModem blocks),
    // else on the next pass of the event loop.
    void writeRaw(const QByteArray &bytes, bool flush = false);

    // --- requests ---
    // Writes package and waits for the dispatcher to mark the answer with code
    // expectedCode; resends on a 30 ms tick, four writes in all, and gives up
    // at the fourth tick. A request made while another one waits is refused
    // (false at once): it would overwrite the wait state of the first.
    // False as well when cancelled or when the port closes meanwhile.
    QCoro::Task<bool> request(int expectedCode, QString package);
    // The code the running request waits for, -1 when none waits.
    int expectedCode() const { return expectedCommand; }
    // The awaited answer came: ends the running request's wait with success.
    void markAnswered();
    // Waits ms milliseconds (to the microsecond); false when cancelled meanwhile.
    QCoro::Task<bool> pause(int ms);
    // The pause after a request, counted from its answer's arrival when the
    // last request was answered (so the time its receivers took is part of
    // it), else from now. The line stays quiet at least ms either way.
    QCoro::Task<bool> pauseAfterAnswer(int ms);

    // --- handshake ---
    // After 10 ms writes the connection check once and waits up to ten 60 ms
    // periods for its echo, which is consumed here and not dispatched. The
    // port must be open.
    QCoro::Task<bool> handshake();

    // --- cancelling ---
    // Ends every request, handshake and pause in progress (they finish with
    // false) and counts one cancel; an operation that noted cancelCount()
    // when it began knows it was cancelled when the count has moved.
    void cancel();
    quint64 cancelCount() const { return cancels; }

    // --- raw mode ---
    // While on, received bytes go to rawDataReceived unframed (boot loader
    // and XModem) instead of to the framer.
    void setRawMode(bool on);
    bool rawMode() const { return raw; }

    // --- receiving without a port (tests, fuzzing) ---
    // Takes bytes exactly as if the port had delivered them.
    void feed(const QByteArray &bytes);
    int maxPendingSeen() const { return framer.maxPendingSeen(); }

signals:
    // One per accepted package, in order. Direct connections run before the
    // next package is handed out.
    void packageReceived(const QString &package);
    // A package that failed its checksum; it is dropped.
    void damagedPackage(const QString &package);
    void rawDataReceived(const QByteArray &bytes);
    // The device went away: the port is closed already. Emitted once per loss.
    void portLost(const QString &reason);

private:
    void writeNow(const QByteArray &bytes);
    QCoro::Task<bool> pauseNsecs(qint64 nsecs);
    void readPort();
    void onTick();
    void onHandshakeTick();
    void onPortError(QSerialPort::SerialPortError error);
    void takeFrames();
    // Wakes every wait in progress (a cancel, the port closing).
    void wakeAll(int why);

    QSerialPort *port;
    DTFramer framer;
    QString problem;
    bool refused = false;
    bool raw = false;

    // Request wait state.
    int expectedCommand = -1;
    bool answered = false;
    // When the last request's answer came, and whether it was answered.
    QElapsedTimer answeredAt;
    bool lastRequestAnswered = false;
    int timeoutCount = 0;
    QTimer *resendTimer = nullptr;
    LinkWaiter *responseWait = nullptr;

    // Handshake wait state.
    bool handshakeWaiting = false;
    bool handshakeAcknowledged = false;
    QTimer *handshakeTimer = nullptr;
    LinkWaiter *handshakeWait = nullptr;

    // Every wait in progress (requests, handshake, pauses), in the frames of
    // the coroutines that await them.
    QList<LinkWaiter *> waits;
    quint64 cancels = 0;
};
