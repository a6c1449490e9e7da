#include "filethread.h"

#include "logging.h"
#include "xmodemsender.h"

#include <QFile>
#include <QMutexLocker>
#include <QTimer>

FileThread::FileThread()
{
    timer = new QTimer(this);
    timer->setInterval(TickMs);
    connect(timer, &QTimer::timeout, this, &FileThread::onTimerUpdate);
    // Emitted by the worker, stored on the GUI thread (the object lives there).
    connect(this, &FileThread::ackReplyReady, this, &FileThread::storeAckReply,
            Qt::QueuedConnection);
    start();
}

FileThread::~FileThread()
{
    stopWorker();
}

void FileThread::setSender(XModemSender *s)
{
    QMutexLocker lock(&mutex);
    sender = s;
    if (sender)
        sender->setOutput([this](const QByteArray &bytes) { emit sendData(bytes); });
}

void FileThread::setfileName(QString name)
{
    {
        QMutexLocker lock(&mutex);
        fileName = name;
    }
    qCDebug(lcFirmware).noquote() << "setfileName " + name;
}

void FileThread::setprotocol(int value)
{
    {
        QMutexLocker lock(&mutex);
        protocol = value;
    }
    qCDebug(lcFirmware).noquote() << "setprotocol " + QString::number(value);
}

void FileThread::settransMode(int value)
{
    {
        QMutexLocker lock(&mutex);
        transMode = value;
    }
    qCDebug(lcFirmware).noquote() << "settransMode " + QString::number(value);
}

void FileThread::startTrans()
{
    post(Start);
    // The watchdog runs from the start command until the transfer ends; its
    // ticks only post commands, so the sender is touched by the worker alone.
    timer->start();
}

void FileThread::cancelTrans()
{
    post(Cancel);
}

void FileThread::readData(QByteArray array)
{
    post(Data, array);
}

bool FileThread::answerAck(const std::function<void(const QByteArray &)> &send)
{
    if (ackReply.isEmpty() || ackReplyTaken != posted)
        return false;
    const QByteArray reply = ackReply;
    ackReply.clear();
    // Sent before the worker is woken: the receiver is waiting for it.
    send(reply);
    post(AckAnswered);
    return true;
}

void FileThread::storeAckReply(const QByteArray &reply, quint64 madeAfter)
{
    ackReply = reply;
    ackReplyTaken = madeAfter;
}

void FileThread::offerAckReply()
{
    if (!file || !sender)
        return;
    const QByteArray reply = sender->replyToAck();
    if (!reply.isEmpty())
        emit ackReplyReady(reply, taken);
}

void FileThread::onTimerUpdate()
{
    post(Tick);
}

void FileThread::stopWorker()
{
    if (joined)
        return;
    timer->stop();
    post(Stop);
    wait();
    joined = true;
}

void FileThread::post(int command, const QByteArray &data)
{
    {
        QMutexLocker lock(&mutex);
        mailbox.enqueue(Mail{command, data});
    }
    ++posted;
    // Whatever the worker offered before this command may no longer hold.
    ackReply.clear();
    semaphore.release();
}

int FileThread::pendingCommands() const
{
    QMutexLocker lock(&mutex);
    return mailbox.size();
}

QString FileThread::cancelledByReceiverText()
{
    return tr("Firmware update was cancelled by the scanner.");
}

int FileThread::progressPercent() const
{
    const qint64 size = fileSize.load();
    if (size == 0)
        return 0;
    return int(sentBytes.load() * 100 / size);
}

void FileThread::run()
{
    for (;;) {
        semaphore.acquire();
        Mail mail;
        {
            QMutexLocker lock(&mutex);
            mail = mailbox.dequeue();
        }
        ++taken;
        switch (mail.command) {
        case Start:
            tickCount = 0;
            silentTicks = 0;
            startStep();
            break;
        case Cancel:
            qCDebug(lcFirmware) << "CancelTrans";
            cancelStep();
            break;
        case Data:
            dataStep(mail.data);
            break;
        case AckAnswered:
            dataStep(mail.data, true);
            break;
        case Tick:
            tickStep();
            break;
        case Stop:
            closeFile();
            return;
        default:
            break;
        }
        offerAckReply();
    }
}

bool FileThread::startStep()
{
    QString name;
    int mode, proto;
    {
        QMutexLocker lock(&mutex);
        name = fileName;
        mode = transMode;
        proto = protocol;
    }
    // A restart replaces the file object: the old one is closed and freed first.
    closeFile();
    if (mode != 1)
        return false;
    file = std::make_unique<QFile>(name);
    if (!file->open(QIODevice::ReadOnly)) {
        const QString error = file->errorString();
        endTransfer();
        emit transFailed(tr("Can not open the file: \"%1\".\n%2").arg(name, error));
        return false;
    }
    if (proto == 0 && sender) {
        sender->setSource(file.get());
        sender->startTransmit();
    }
    fileSize = file->size();
    sentBytes = 0;
    return true;
}

void FileThread::cancelStep()
{
    int proto;
    {
        QMutexLocker lock(&mutex);
        proto = protocol;
    }
    if (proto == 0 && sender && file)
        sender->cancelTransmit();
    endTransfer();
}

void FileThread::dataStep(const QByteArray &data, bool answered)
{
    int mode, proto;
    {
        QMutexLocker lock(&mutex);
        mode = transMode;
        proto = protocol;
    }
    if (mode != 1 || proto != 0 || !file || !sender || (data.isEmpty() && !answered))
        return;
    silentTicks = 0;
    qint64 sent = sentBytes.load();
    const XModemSender::Outcome outcome =
        answered ? sender->handleAckAlreadyAnswered(sent) : sender->handleByte(data.at(0), sent);
    sentBytes = sent;
    switch (outcome) {
    case XModemSender::Outcome::Running:
        break;
    case XModemSender::Outcome::Completed:
        endTransfer();
        emit transFinsh();
        break;
    case XModemSender::Outcome::CancelledByReceiver:
        endTransfer();
        emit transFailed(cancelledByReceiverText());
        break;
    case XModemSender::Outcome::GaveUp:
        endTransfer();
        emit timeout();
        break;
    }
}

void FileThread::tickStep()
{
    int mode, proto;
    {
        QMutexLocker lock(&mutex);
        mode = transMode;
        proto = protocol;
    }
    if (mode != 1 || proto != 0 || !file || !sender)
        return;
    if (sender->state() == XModemSender::WaitingForC) {
        // No "C" yet: re-arm from the start of the file a few times, then give up.
        if (tickCount < FirstCTicks) {
            ++tickCount;
            startStep();
            return;
        }
        endTransfer();
        emit timeout();
        return;
    }
    if (++silentTicks < SilenceTicks)
        return;
    silentTicks = 0;
    if (sender->handleSilence() == XModemSender::Outcome::GaveUp) {
        endTransfer();
        emit timeout();
    }
}

void FileThread::closeFile()
{
    if (sender)
        sender->setSource(nullptr);
    if (file)
        file->close();
    file.reset();
}

void FileThread::endTransfer()
{
    // Queued to the thread that owns the timer; it is posted before the
    // signal that ends the transfer, so a new start is never stopped by it.
    QMetaObject::invokeMethod(timer, "stop", Qt::QueuedConnection);
    closeFile();
    QMutexLocker lock(&mutex);
    transMode = 0;
}
