#include "scannerlink.h"

#include "dtcommands.h"
#include "logging.h"

#include "linkwaiter.h"
#include "precisetimer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace
{

// Plain words for the open failures an operator can do something about.
QString describeOpenFailure(const QSerialPort &port)
{
    const QString detail = port.errorString();
    switch (port.error()) {
    case QSerialPort::PermissionError:
        if (detail.contains(QLatin1String("lock"), Qt::CaseInsensitive))
            return QCoreApplication::translate("ScannerLink",
                                               "The port is busy: another program is using it.");
        return QCoreApplication::translate(
            "ScannerLink",
            "Permission denied: add your user to the dialout group and log in again.");
    case QSerialPort::DeviceNotFoundError:
        return QCoreApplication::translate("ScannerLink", "There is no such port.");
    case QSerialPort::OpenError:
        return QCoreApplication::translate("ScannerLink", "The port is already open.");
    default:
        return detail;
    }
}

} // namespace

ScannerLink::ScannerLink(QObject *parent) : QObject(parent), port(new QSerialPort(this))
{
    connect(port, &QSerialPort::readyRead, this, &ScannerLink::readPort);
    connect(port, &QSerialPort::errorOccurred, this, &ScannerLink::onPortError);
}

ScannerLink::~ScannerLink()
{
    // Suspended exchanges resume once more, find the link gone and end.
    wakeAll(LinkWaiter::Cancelled);
}

bool ScannerLink::openPort(const QString &name)
{
    if (port->portName() != name || !port->isOpen()) {
        port->setPortName(name);
        port->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
        port->setDataBits(QSerialPort::Data8);
        port->setParity(QSerialPort::NoParity);
        port->setFlowControl(QSerialPort::NoFlowControl);
        port->setStopBits(QSerialPort::OneStop);
    }
    if (!port->open(QIODevice::ReadWrite)) {
        problem = describeOpenFailure(*port);
        refused = port->error() == QSerialPort::PermissionError ||
                  port->error() == QSerialPort::OpenError;
        qCDebug(lcLink).noquote() << "Open failed: " + problem;
        return false;
    }
    problem.clear();
    refused = false;
    framer.clear();
    return true;
}

void ScannerLink::close()
{
    if (handshakeTimer)
        handshakeTimer->stop();
    port->close();
    // Waits for an answer end now; a pause runs out on its own time.
    if (responseWait)
        responseWait->wake(LinkWaiter::Closed);
    if (handshakeWait)
        handshakeWait->wake(LinkWaiter::Closed);
}

bool ScannerLink::isOpen() const
{
    return port->isOpen();
}

QString ScannerLink::portName() const
{
    return port->portName();
}

void ScannerLink::write(const QString &package)
{
    // A request goes out at once: the scanner's answer, and with it every
    // exchange of a read-out, waits for it.
    if (port->isOpen())
        writeNow(package.toUtf8());
}

void ScannerLink::writeRaw(const QByteArray &bytes, bool flush)
{
    if (!port->isOpen())
        return;
    if (flush) {
        writeNow(bytes);
        return;
    }
    port->write(bytes);
}

void ScannerLink::writeNow(const QByteArray &bytes)
{
#ifdef Q_OS_UNIX
    // With nothing queued the bytes go straight to the descriptor, sparing
    // the write notifier's round through the event loop.
    qsizetype done = 0;
    if (port->bytesToWrite() == 0 && port->handle() >= 0) {
        const ssize_t n = ::write(port->handle(), bytes.constData(), size_t(bytes.size()));
        if (n > 0)
            done = n;
    }
    // What the line did not take waits in the port's queue, in order, until
    // it can; a flush now would meet a full line, which the port takes for a
    // lost device.
    if (done < bytes.size())
        port->write(bytes.constData() + done, bytes.size() - done);
#else
    port->write(bytes);
    port->flush();
#endif
}

void ScannerLink::readPort()
{
    // In raw mode the bytes are read by whoever runs the boot loader exchange.
    if (raw) {
        const QByteArray bytes = port->readAll();
        if (!bytes.isEmpty())
            emit rawDataReceived(bytes);
        return;
    }
    const QByteArray bytes = port->readAll();
    if (!bytes.isEmpty())
        feed(bytes);
}

void ScannerLink::feed(const QByteArray &bytes)
{
    if (raw) {
        emit rawDataReceived(bytes);
        return;
    }
    qCDebug(lcWire).noquote() << "Receive = " + QString::fromLatin1(bytes);
    framer.feed(bytes);
    takeFrames();
}

void ScannerLink::takeFrames()
{
    // Each package leaves the queue before it is handed out: a receiver may
    // open a modal box, and reads that arrive meanwhile must keep their order.
    while (framer.hasFrame()) {
        const DTFramer::Frame frame = framer.takeFrame();
        if (!frame.valid) {
            qCDebug(lcWire) << "check data false";
            emit damagedPackage(frame.text);
            continue;
        }
        if (handshakeWaiting && frame.text == QLatin1String(dt::ConnectionCheck)) {
            handshakeAcknowledged = true;
            qCDebug(lcLink) << "check_COM_connect";
            if (handshakeWait)
                handshakeWait->wake(LinkWaiter::Answered);
            continue;
        }
        emit packageReceived(frame.text);
    }
}

QCoro::Task<bool> ScannerLink::request(int expectedCode, QString package)
{
    // A request started while another one waits would overwrite its state;
    // the first one keeps the link.
    if (expectedCommand != -1) {
        qCDebug(lcLink) << "Scanner is busy";
        co_return false;
    }
    if (!resendTimer) {
        resendTimer = new QTimer(this);
        resendTimer->setTimerType(Qt::PreciseTimer);
        connect(resendTimer, &QTimer::timeout, this, &ScannerLink::onTick);
    }
    const QPointer<ScannerLink> self(this);
    const quint64 cancelsAtStart = cancels;
    timeoutCount = 0;
    answered = false;
    lastRequestAnswered = false;
    expectedCommand = expectedCode;

    bool firstAttempt = true;
    for (;;) {
        LinkWaiter waiter;
        // Listening before the write: an answer cannot come before the await.
        auto woken = qCoro(&waiter, &LinkWaiter::done);
        responseWait = &waiter;
        waits.append(&waiter);
        write(package);
        qCDebug(lcWire).noquote() << "Send=" + package;
        if (firstAttempt) {
            resendTimer->start(30);
            firstAttempt = false;
        }
        // Woken by the answer, the next tick, a cancel or the port closing;
        // the flags say which, as more than one may have happened by now.
        co_await std::move(woken);
        if (!self)
            co_return false;
        waits.removeOne(&waiter);
        responseWait = nullptr;
        if (answered || cancels != cancelsAtStart || !port->isOpen() || timeoutCount > 3)
            break;
    }

    resendTimer->stop();
    expectedCommand = -1;
    timeoutCount = 0;
    const bool result = answered;
    answered = false;
    lastRequestAnswered = result;
    co_return result;
}

void ScannerLink::markAnswered()
{
    if (!answered)
        answeredAt.start();
    answered = true;
    if (responseWait)
        responseWait->wake(LinkWaiter::Answered);
}

void ScannerLink::onTick()
{
    ++timeoutCount;
    qCDebug(lcWire).noquote() << "Serialport_TimerCount=" + QString::number(timeoutCount);
    if (timeoutCount > 3)
        qCDebug(lcWire) << "Serialport TimerCount";
    if (responseWait)
        responseWait->wake(LinkWaiter::Tick);
}

QCoro::Task<bool> ScannerLink::pause(int ms)
{
    return pauseNsecs(qint64(ms) * 1000000);
}

QCoro::Task<bool> ScannerLink::pauseNsecs(qint64 nsecs)
{
    const quint64 cancelsAtStart = cancels;
    if (nsecs <= 0)
        co_return true;
    const QPointer<ScannerLink> self(this);
    LinkWaiter waiter;
    PreciseTimer timer;
    connect(&timer, &PreciseTimer::timeout, &waiter, [&waiter] { waiter.wake(LinkWaiter::Tick); });
    auto woken = qCoro(&waiter, &LinkWaiter::done);
    waits.append(&waiter);
    timer.start(nsecs);
    co_await std::move(woken);
    if (!self)
        co_return false;
    waits.removeOne(&waiter);
    co_return cancels == cancelsAtStart;
}

QCoro::Task<bool> ScannerLink::pauseAfterAnswer(int ms)
{
    // To the microsecond: the whole pause after the answer, and no longer.
    const qint64 since =
        lastRequestAnswered && answeredAt.isValid() ? answeredAt.nsecsElapsed() : 0;
    return pauseNsecs(qint64(ms) * 1000000 - since);
}

QCoro::Task<bool> ScannerLink::handshake()
{
    if (!handshakeTimer) {
        handshakeTimer = new QTimer(this);
        handshakeTimer->setSingleShot(true);
        connect(handshakeTimer, &QTimer::timeout, this, &ScannerLink::onHandshakeTick);
    }
    const QPointer<ScannerLink> self(this);
    const quint64 cancelsAtStart = cancels;
    const bool paused = co_await pause(10);
    if (!self || !paused)
        co_return false;
    handshakeWaiting = true;
    handshakeAcknowledged = false;
    write(QString::fromLatin1(dt::ConnectionCheck));
    bool acknowledged = false;
    for (int handshakeCount = 9;; --handshakeCount) {
        LinkWaiter waiter;
        auto woken = qCoro(&waiter, &LinkWaiter::done);
        handshakeWait = &waiter;
        waits.append(&waiter);
        handshakeTimer->start(60);
        // Woken by the echo, the end of the period, a cancel or a close.
        co_await std::move(woken);
        if (!self)
            co_return false;
        waits.removeOne(&waiter);
        handshakeWait = nullptr;
        if (handshakeAcknowledged) {
            acknowledged = true;
            break;
        }
        if (cancels != cancelsAtStart || !port->isOpen())
            break;
        qCDebug(lcLink).noquote() << "COM communication retry " + QString::number(handshakeCount);
        if (handshakeCount == 0)
            break;
    }
    handshakeTimer->stop();
    handshakeAcknowledged = false;
    handshakeWaiting = false;
    if (acknowledged) {
        qCDebug(lcLink) << "COM communication successful";
        qCDebug(lcLink).noquote() << port->portName() + "is OK";
    } else {
        qCDebug(lcLink) << "COM communication fail";
    }
    co_return acknowledged;
}

void ScannerLink::onHandshakeTick()
{
    qCDebug(lcLink) << "mw_timeout";
    if (handshakeWait)
        handshakeWait->wake(LinkWaiter::Tick);
}

void ScannerLink::cancel()
{
    ++cancels;
    wakeAll(LinkWaiter::Cancelled);
}

void ScannerLink::wakeAll(int why)
{
    // A copy: a wake resumes nothing at once (the resume is queued), but the
    // list must not change under the loop either way.
    const QList<LinkWaiter *> waiting = waits;
    for (LinkWaiter *w : waiting)
        w->wake(why);
}

void ScannerLink::setRawMode(bool on)
{
    raw = on;
    if (!on)
        framer.clear();
}

void ScannerLink::onPortError(QSerialPort::SerialPortError error)
{
    // A vanished device floods read and resource errors while the port stays
    // open; close it at the first one, then tell once.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)
        return;
    if (!port->isOpen())
        return;
    const QString reason = port->errorString();
    qCDebug(lcLink).noquote() << "Port lost: " + reason;
    close();
    emit portLost(reason);
}
