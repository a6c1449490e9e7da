#include "scannerlink.h"

#include "dtcommands.h"
#include "logging.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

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

ScannerLink::~ScannerLink() = default;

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
    handshakeWaiting = false;
    port->close();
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
    if (port->isOpen())
        port->write(package.toUtf8());
}

void ScannerLink::writeRaw(const QByteArray &bytes, bool flush)
{
    if (!port->isOpen())
        return;
    port->write(bytes);
    // Out now rather than on the next pass of the event loop: the receiver
    // is waiting for these bytes.
    if (flush)
        port->flush();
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
                handshakeWait->quit();
            continue;
        }
        emit packageReceived(frame.text);
    }
}

bool ScannerLink::request(int expectedCode, const QString &package)
{
    // A request started from inside the wait of another one would overwrite
    // its state; the first one keeps the link.
    if (expectedCommand != -1) {
        qCDebug(lcLink) << "Scanner is busy";
        return false;
    }
    if (!resendTimer) {
        resendTimer = new QTimer(this);
        resendTimer->setTimerType(Qt::PreciseTimer);
        connect(resendTimer, &QTimer::timeout, this, &ScannerLink::onTick);
    }
    timeoutCount = 0;
    resendEnabled = 1;
    responsePending = 1;
    expectedCommand = expectedCode;

    bool firstAttempt = true;
    for (;;) {
        QCoreApplication::processEvents();
        write(package);
        qCDebug(lcWire).noquote() << "Send=" + package;
        if (firstAttempt) {
            resendTimer->start(30);
            firstAttempt = false;
        }
        tickWaiting = 1;
        // Sleeps in the event loop until the answer or the next tick wakes it.
        while (responsePending != 0 && tickWaiting != 0) {
            QEventLoop wait;
            responseWait = &wait;
            const int result = wait.exec();
            responseWait = nullptr;
            // The application is quitting: no tick will come to end the wait.
            if (result != 0) {
                resendEnabled = 0;
                break;
            }
        }
        if (resendEnabled == 0 || responsePending == 0)
            break;
    }

    resendTimer->stop();
    expectedCommand = -1;
    timeoutCount = 0;
    tickWaiting = 0;
    resendEnabled = 0;
    if (responsePending == 0)
        return true;
    responsePending = 0;
    return false;
}

void ScannerLink::markAnswered()
{
    responsePending = 0;
    if (responseWait)
        responseWait->quit();
}

void ScannerLink::onTick()
{
    ++timeoutCount;
    qCDebug(lcWire).noquote() << "Serialport_TimerCount=" + QString::number(timeoutCount);
    tickWaiting = 0;
    if (timeoutCount > 3) {
        timeoutCount = 0;
        resendEnabled = 0;
        qCDebug(lcWire) << "Serialport TimerCount";
    }
    if (responseWait)
        responseWait->quit();
}

void ScannerLink::delayMsec(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop wait;
    QTimer::singleShot(ms, Qt::PreciseTimer, &wait, &QEventLoop::quit);
    wait.exec();
}

bool ScannerLink::handshake()
{
    if (!handshakeTimer) {
        handshakeTimer = new QTimer(this);
        connect(handshakeTimer, &QTimer::timeout, this, &ScannerLink::onHandshakeTick);
    }
    QThread::msleep(10);
    handshakeWaiting = true;
    handshakeAcknowledged = false;
    write(QString::fromLatin1(dt::ConnectionCheck));
    handshakeTimedOut = false;
    handshakeTimer->start(60);
    int handshakeCount = 9;
    for (;;) {
        // Sleeps until the echo or the next timer period wakes it.
        if (!handshakeAcknowledged && !handshakeTimedOut) {
            QEventLoop wait;
            handshakeWait = &wait;
            const int result = wait.exec();
            handshakeWait = nullptr;
            if (result != 0) { // the application is quitting
                handshakeTimedOut = true;
                handshakeCount = 0;
            }
        }
        if (handshakeAcknowledged) {
            handshakeAcknowledged = false;
            handshakeWaiting = false;
            handshakeTimer->stop();
            qCDebug(lcLink) << "COM communication successful";
            qCDebug(lcLink).noquote() << port->portName() + "is OK";
            return true;
        }
        if (handshakeTimedOut) {
            handshakeTimer->stop();
            qCDebug(lcLink).noquote()
                << "COM communication retry " + QString::number(handshakeCount);
            if (handshakeCount == 0)
                break;
            --handshakeCount;
            handshakeTimedOut = false;
            handshakeTimer->start(60);
        }
    }
    handshakeTimedOut = false;
    handshakeWaiting = false;
    qCDebug(lcLink) << "COM communication fail";
    return false;
}

void ScannerLink::onHandshakeTick()
{
    handshakeTimedOut = true;
    qCDebug(lcLink) << "mw_timeout";
    if (handshakeWait)
        handshakeWait->quit();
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
