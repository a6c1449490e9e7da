#pragma once

#include <QByteArray>
#include <QMutex>
#include <QQueue>
#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class QFile;
class QTimer;
class XModemSender;

// The worker that sends one firmware file through an XModemSender. The GUI
// thread posts commands (start, cancel, received bytes, watchdog ticks,
// stop) into a queue; the worker sleeps on a semaphore between them and
// answers only through queued signals, so the port stays on the GUI thread.
class FileThread : public QThread
{
    Q_OBJECT

public:
    enum Command { None = 0, Start = 1, Cancel = 2, Data = 3, Tick = 4, Stop = 5 };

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
    bool startStep();
    void cancelStep();
    void dataStep(const QByteArray &data);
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
};
