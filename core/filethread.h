#pragma once

#include <QByteArray>
#include <QMutex>
#include <QQueue>
#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class QFile;
class QTimer;
class XModemSender;

// The worker that sends one firmware file through an XModemSender. The GUI
// thread posts commands (start, cancel, received bytes, watchdog ticks,
// stop) into a queue; the worker sleeps on a semaphore between them and
// answers only through queued signals, so the port stays on the GUI thread.
//
// To spare each block the two thread hops, the worker also hands the GUI
// thread the reply to the next ACK ahead of time (ackReplyReady); the GUI
// thread sends it the moment a lone ACK arrives (answerAck) and tells the
// worker, which then moves on without sending it again. A reply is only
// taken while the worker made it after every command posted so far, so the
// worker's state is still the one it was made in.
class FileThread : public QThread
{
    Q_OBJECT

public:
    enum Command { None = 0, Start = 1, Cancel = 2, Data = 3, Tick = 4, Stop = 5, AckAnswered = 6 };

    // Watchdog period, ticks allowed while waiting for the first "C", and
    // ticks of silence before an outstanding block is sent again.
    static constexpr int TickMs = 500;
    static constexpr int FirstCTicks = 10;
    static constexpr int SilenceTicks = 4;

    FileThread();
    ~FileThread() override;

    // The protocol state the worker drives; not owned, and it must outlive
    // the worker (stopWorker() ends every use of it).
    void setSender(XModemSender *sender);

    void setfileName(QString name);
    void setprotocol(int value);
    void settransMode(int value);
    void startTrans();
    void cancelTrans();
    // Posts the stop command behind everything already queued and joins the
    // worker. Safe to call more than once.
    void stopWorker();

    int progressPercent() const;
    int pendingCommands() const;

    // The message of transFailed when the receiver cancelled (CAN).
    static QString cancelledByReceiverText();

signals:
    void sendData(QByteArray data);
    void transFinsh();
    void timeout();
    // The transfer ended without an acknowledged EOT for another reason than
    // a timeout; the text says why.
    void transFailed(QString message);

public slots:
    void readData(QByteArray array);

public:
    // GUI thread, on a lone ACK from the receiver: when the worker's reply to
    // it is ready and still holds, hands it to `send` and counts the ACK as
    // received and answered; false when the ACK has to go through readData().
    bool answerAck(const std::function<void(const QByteArray &)> &send);

signals:
    // Worker to GUI thread: the reply to the next ACK, made after `taken`
    // commands.
    void ackReplyReady(QByteArray reply, quint64 taken);

private slots:
    void onTimerUpdate();

protected:
    void run() override;

private:
    struct Mail {
        int command;
        QByteArray data;
    };

    void post(int command, const QByteArray &data = QByteArray());
    void storeAckReply(const QByteArray &reply, quint64 taken);
    void offerAckReply();
    bool startStep();
    void cancelStep();
    void dataStep(const QByteArray &data, bool answered = false);
    void tickStep();
    void closeFile();
    void endTransfer();

    mutable QMutex mutex;
    QSemaphore semaphore;
    QQueue<Mail> mailbox;
    QString fileName;
    int protocol = 0;
    int transMode = 0;

    // Worker-side state.
    std::unique_ptr<QFile> file;
    XModemSender *sender = nullptr;
    int tickCount = 0;
    int silentTicks = 0;

    std::atomic<qint64> fileSize{0};
    std::atomic<qint64> sentBytes{0};
    QTimer *timer = nullptr;
    bool joined = false;

    // GUI-thread side of the early reply.
    quint64 posted = 0;
    QByteArray ackReply;
    quint64 ackReplyTaken = 0;
    // Worker side: commands taken so far.
    quint64 taken = 0;
};
