#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

#include <qcoro/qcorotask.h>

class FileThread;
class LinkWaiter;
class QTimer;
class ScannerLink;
class XModemSender;

// One firmware update on the link: reopens the port, asks the scanner up to
// five times, one second apart, to enter its boot loader, answers its "boot"
// with "d" and sends the image by XModem through the sender thread.
//
// A front end makes one for each update, calls begin() (the link hands its
// bytes to the update from then on), awaits start() with the image's path,
// shows progress() and waits for finished(); end() (or the destructor)
// abandons the boot requests or a transfer in progress (the scanner is told)
// and gives the link back; a start() still suspended then ends with Ended.
class FirmwareUpdate : public QObject
{
    Q_OBJECT

public:
    // Largest image the scanner's flash takes.
    static constexpr qint64 MaxImageSize = 14336;

    enum class Start {
        Started,        // the transfer runs; finished() follows
        Busy,           // a transfer already runs
        PortNotOpen,    // "Please open the serial port.!!!"
        NoFile,         // "Please select the file(*.bin)"
        FileMissing,    // "The selected file does not exist!!!"
        FileTooLarge,   // "Bin file must be less than 14KB!!"
        FileUnreadable, // "Can not open the file: ..."
        ReopenFailed,   // "The COM does not exist!!!" (the port stays closed)
        PortLost,       // "Incorrect COM Port"
        NoBootAnswer,   // "Please connect the Scanner"
        Ended,          // end() was called meanwhile; nothing to tell
    };
    enum class End {
        Completed,          // the scanner took the whole image
        TimedOut,           // "Transmission timeout."
        CancelledByScanner, // "Firmware update was cancelled by the scanner."
        Failed,             // the message says why (the file could not be read)
    };

    // portName: the port to reopen (the link's own when empty).
    FirmwareUpdate(ScannerLink &link, const QString &portName, QObject *parent = nullptr);
    ~FirmwareUpdate() override;

    void begin();
    void end();
    QCoro::Task<Start> start(QString path);
    // The checks start() makes of the image before it touches the port:
    // Started when the file may be sent, else the outcome that refuses it.
    static Start checkImage(const QString &path);
    // From the boot request's success until the transfer ends.
    bool isTransferring() const { return transferring; }

    FileThread *senderThread() const { return fileThread.get(); }
    int progressPercent() const;

    // The text of a start outcome (empty for Started and Ended).
    static QString startText(Start outcome, const QString &path);
    static QString timeoutText();  // "Transmission timeout."
    static QString tooLargeText(); // "Bin file must be less than 14KB!!"
    // Said with every transfer that did not end: a half-written image is
    // never sent on by itself, not even once the scanner is back.
    static QString notResumedText();
    // Shown while the scanner rewrites its storage after a completed transfer.
    static QString initializingText(); // "Initializing storage, please wait!!!"
    static constexpr int InitializingMs = 10000;

signals:
    void progress(int percent);
    // The transfer has ended; message is empty for Completed.
    void finished(FirmwareUpdate::End outcome, const QString &message);

private:
    void onRawData(const QByteArray &bytes);
    bool takeBootAnswer(const QByteArray &bytes);
    void sendBytes(const QByteArray &bytes);
    void endTransfer(End outcome, const QString &message);

    ScannerLink &link;
    QString portName;
    // Declared before the thread so that the thread is joined before the
    // sender it drives is freed.
    std::unique_ptr<XModemSender> xmodemSender;
    std::unique_ptr<FileThread> fileThread;
    QTimer *attemptTimer = nullptr;
    LinkWaiter *bootWait = nullptr;   // a boot request waiting for its answer
    LinkWaiter *settleWait = nullptr; // the pause after the port reopens
    QString bootTextTail;
    bool bootModeFlag = false;
    bool bootTimeoutFlag = false;
    bool started = false; // begin() was called
    bool ending = false;
    bool transferring = false;
};
