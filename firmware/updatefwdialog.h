#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class FileThread;
class QEventLoop;
class QTimer;
class XModemSender;

namespace Ui
{
class UpdateFWDialog;
}

// Chooses a firmware image, switches the scanner into its boot loader and
// sends the image by XModem through the sender thread, on the main window's
// port. Created anew for each update and destroyed when it ends.
class UpdateFWDialog : public QDialog
{
    Q_OBJECT

public:
    // Largest image the scanner's flash takes.
    static constexpr qint64 MaxImageSize = 14336;

    explicit UpdateFWDialog(QWidget *parent = nullptr);
    ~UpdateFWDialog() override;

    // Text from the port while the dialog is open; true when it carried the
    // boot loader's answer (the word "boot", in any case, possibly split
    // over two reads while the request waits).
    bool takeBootAnswer(const QByteArray &bytes);

    // Ends every way the dialog can close (button, Esc, accept): stops the
    // transfer and the worker before the dialog goes away.
    void done(int result) override;

    FileThread *senderThread() const { return fileThread.get(); }

    // Replaces the Open File dialog of Browse (tests); given the start folder,
    // returns the chosen file or an empty string. Unset: the real dialog.
    static std::function<QString(const QString &startFolder)> fileChooser;

public slots:
    void receiveData(QByteArray array);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_pbtn_UD_FW_Browse_clicked();
    void on_pbtn_UD_FW_Start_clicked();
    void portSendData(QByteArray array);
    void onTimeoutError();
    void onTransFinsh();
    void onTransFailed(QString message);
    void update_timeout();

private:
    void shutdown();
    // From the first click on Start until the update ends; Start is greyed meanwhile.
    void setUpdateRunning(bool running);
    bool reopenPort();
    void plainBox(const QString &text);
    void errorBox(const QString &text);

    Ui::UpdateFWDialog *ui;
    // Declared before the thread so that the thread is joined before the
    // sender it drives is freed.
    std::unique_ptr<XModemSender> xmodemSender;
    std::unique_ptr<FileThread> fileThread;
    QTimer *attemptTimer = nullptr;
    QEventLoop *bootWait = nullptr;
    QString bootTextTail;
    bool bootModeFlag = false;
    bool bootTimeoutFlag = false;
    bool ending = false;
    bool updateRunning = false;
};
