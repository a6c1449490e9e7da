#include "firmwareupdate.h"

#include "dtcommands.h"
#include "filethread.h"
#include "linkwaiter.h"
#include "logging.h"
#include "scannerlink.h"
#include "xmodemsender.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorosignal.h>

namespace
{
constexpr int BootAttempts = 5;
constexpr int BootAttemptMs = 1000;
} // namespace

FirmwareUpdate::FirmwareUpdate(ScannerLink &l, const QString &name, QObject *parent)
    : QObject(parent), link(l), portName(name), xmodemSender(new XModemSender),
      fileThread(new FileThread)
{
    connect(fileThread.get(), &FileThread::sendData, this, &FirmwareUpdate::sendBytes);
    connect(fileThread.get(), &FileThread::timeout, this,
            [this] { endTransfer(End::TimedOut, timeoutText()); });
    connect(fileThread.get(), &FileThread::transFinsh, this,
            [this] { endTransfer(End::Completed, QString()); });
    connect(fileThread.get(), &FileThread::transFailed, this, [this](const QString &message) {
        endTransfer(message == FileThread::cancelledByReceiverText() ? End::CancelledByScanner
                                                                     : End::Failed,
                    message);
    });
    fileThread->setSender(xmodemSender.get());
    connect(&link, &ScannerLink::rawDataReceived, this, &FirmwareUpdate::onRawData);
}

FirmwareUpdate::~FirmwareUpdate()
{
    end();
}

void FirmwareUpdate::begin()
{
    started = true;
    link.setRawMode(true);
}

void FirmwareUpdate::end()
{
    if (ending)
        return;
    ending = true;
    if (started)
        link.setRawMode(false);
    if (attemptTimer)
        attemptTimer->stop();
    if (bootWait)
        bootWait->wake(LinkWaiter::Cancelled);
    if (settleWait)
        settleWait->wake(LinkWaiter::Cancelled);
    // The cancel tells the scanner (CAN CAN once blocks went out); the stop
    // command lets the worker end so it can be joined before the sender goes.
    fileThread->cancelTrans();
    fileThread->stopWorker();
    // Bytes the worker emitted before it stopped, the cancel among them,
    // still go out on the port.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    transferring = false;
}

int FirmwareUpdate::progressPercent() const
{
    return fileThread->progressPercent();
}

QString FirmwareUpdate::timeoutText()
{
    return tr("Transmission timeout.");
}

QString FirmwareUpdate::tooLargeText()
{
    return tr("Bin file must be less than 14KB!!");
}

QString FirmwareUpdate::initializingText()
{
    return tr("Initializing storage, please wait!!!");
}

QString FirmwareUpdate::startText(Start outcome, const QString &path)
{
    switch (outcome) {
    case Start::PortNotOpen:
        return tr("Please open the serial port.!!!");
    case Start::NoFile:
        return tr("Please select the file(*.bin)");
    case Start::FileMissing:
        return tr("The selected file does not exist!!!");
    case Start::FileTooLarge:
        return tooLargeText();
    case Start::FileUnreadable:
        return tr("Can not open the file: ") + QLatin1Char('"') + path + QLatin1String("\".\n");
    case Start::ReopenFailed:
        return tr("The COM does not exist!!!");
    case Start::PortLost:
        return tr("Incorrect COM Port");
    case Start::NoBootAnswer:
        return tr("Please connect the Scanner");
    case Start::Busy:
        return tr("A firmware update is already running.");
    case Start::Started:
    case Start::Ended:
        break;
    }
    return QString();
}

FirmwareUpdate::Start FirmwareUpdate::checkImage(const QString &path)
{
    if (path.isEmpty())
        return Start::NoFile;
    const QFileInfo info(path);
    if (!info.exists())
        return Start::FileMissing;
    qCDebug(lcFirmware) << "file size()" << info.size();
    // A typed path gets the same limit as a browsed one.
    if (info.size() > MaxImageSize)
        return Start::FileTooLarge;
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return Start::FileUnreadable;
    return Start::Started;
}

QCoro::Task<FirmwareUpdate::Start> FirmwareUpdate::start(QString path)
{
    if (ending)
        co_return Start::Ended;
    // From here until the transfer ends a second start is refused: it would
    // begin a second update inside this one.
    if (transferring) {
        qCDebug(lcFirmware) << "update already running";
        co_return Start::Busy;
    }
    transferring = true;
    const QPointer<FirmwareUpdate> self(this);
    auto stop = [this, &self](Start outcome) {
        if (self && outcome != Start::Ended)
            transferring = false;
        return outcome;
    };

    if (!link.isOpen()) {
        qCDebug(lcFirmware) << "uart close";
        co_return stop(Start::PortNotOpen);
    }
    // The file is checked before the port is touched, so a bad path costs
    // the connection nothing.
    const Start image = checkImage(path);
    if (image != Start::Started)
        co_return stop(image);

    const QString name = portName.isEmpty() ? link.portName() : portName;
    link.close();
    qCDebug(lcFirmware).noquote() << "COMName=" + name;
    if (!link.openPort(name)) {
        qCDebug(lcFirmware).noquote() << name << "error";
        co_return stop(Start::ReopenFailed);
    }
    {
        // The link may go before the update does; the pause is its own.
        QTimer settle;
        settle.setSingleShot(true);
        settle.setTimerType(Qt::PreciseTimer);
        LinkWaiter waiter;
        connect(&settle, &QTimer::timeout, &waiter, [&waiter] { waiter.wake(LinkWaiter::Tick); });
        auto woken = qCoro(&waiter, &LinkWaiter::done);
        settleWait = &waiter;
        settle.start(100);
        co_await std::move(woken);
        if (!self)
            co_return Start::Ended;
        settleWait = nullptr;
    }
    if (ending)
        co_return stop(Start::Ended);
    qCDebug(lcFirmware).noquote() << name << "ok";
    qCDebug(lcFirmware) << "uart start";

    if (!attemptTimer) {
        attemptTimer = new QTimer(this);
        attemptTimer->setSingleShot(true);
    }

    fileThread->setfileName(path);
    fileThread->setprotocol(0);
    fileThread->settransMode(1);
    qCDebug(lcFirmware) << "set mode";

    bootModeFlag = false;
    bootTextTail.clear();
    for (int remaining = BootAttempts - 1; remaining >= 0; --remaining) {
        qCDebug(lcFirmware) << "i" << remaining;
        if (!link.isOpen())
            co_return stop(Start::PortLost);
        LinkWaiter waiter;
        const QMetaObject::Connection timeout =
            connect(attemptTimer, &QTimer::timeout, &waiter, [&waiter] {
                qCDebug(lcFirmware) << "update_timeout";
                waiter.wake(LinkWaiter::Tick);
            });
        auto woken = qCoro(&waiter, &LinkWaiter::done);
        bootWait = &waiter;
        link.writeRaw(QByteArray(dt::EnterBootMode));
        attemptTimer->start(BootAttemptMs);
        // Woken by the answer, the attempt's timer or end().
        co_await std::move(woken);
        if (!self)
            co_return Start::Ended;
        bootWait = nullptr;
        disconnect(timeout);
        if (ending)
            co_return stop(Start::Ended);
        if (bootModeFlag) {
            attemptTimer->stop();
            link.writeRaw(QByteArrayLiteral("d"));
            fileThread->startTrans();
            qCDebug(lcFirmware) << "start";
            qCDebug(lcFirmware) << "on_pbtn_UD_FW";
            co_return Start::Started;
        }
        attemptTimer->stop();
    }
    qCDebug(lcFirmware) << "on_pbtn_UD_FW";
    co_return stop(Start::NoBootAnswer);
}

void FirmwareUpdate::onRawData(const QByteArray &bytes)
{
    if (!started || ending || bytes.isEmpty())
        return;
    // The hot path of a transfer: a lone ACK answered at once with the block
    // the sender prepared for it.
    if (bytes.size() == 1 && bytes.at(0) == XModemSender::ACK && !bootWait &&
        fileThread->answerAck([this](const QByteArray &reply) { sendBytes(reply); }))
        return;
    if (takeBootAnswer(bytes)) {
        qCDebug(lcFirmware) << "bootload start";
        return;
    }
    // XModem replies are single bytes; anything longer is noise or text,
    // except the receiver's cancel, which ends the transfer at once.
    if (bytes.size() == 1)
        fileThread->readData(bytes);
    else if (XModemSender::isReceiverCancel(bytes))
        fileThread->readData(QByteArray(1, XModemSender::CAN));
    else
        qCDebug(lcFirmware).noquote() << "dropped=" + QString::fromLatin1(bytes.toHex(' '));
}

bool FirmwareUpdate::takeBootAnswer(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
    // While the request waits, a word split over two reads still counts.
    const QString seen = bootWait ? bootTextTail + text : text;
    if (seen.contains(QLatin1String("boot"), Qt::CaseInsensitive)) {
        bootTextTail.clear();
        bootModeFlag = true;
        if (bootWait)
            bootWait->wake(LinkWaiter::Answered);
        return true;
    }
    bootTextTail = bootWait ? seen.right(3) : QString();
    return false;
}

void FirmwareUpdate::sendBytes(const QByteArray &bytes)
{
    link.writeRaw(bytes, true);
    emit progress(fileThread->progressPercent());
}

void FirmwareUpdate::endTransfer(End outcome, const QString &message)
{
    if (ending)
        return;
    transferring = false;
    bootModeFlag = false;
    emit finished(outcome, message);
}

QString FirmwareUpdate::notResumedText()
{
    return tr("The update is not resumed by itself: once the scanner is connected again, start "
              "it again.");
}
