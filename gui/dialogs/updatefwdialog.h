#pragma once

#include "firmwareupdate.h"

#include <QDialog>
#include <QString>

#include <functional>

#include <qcoro/qcorotask.h>

class FileThread;
struct RememberedFolders;

namespace Ui
{
class UpdateFWDialog;
}

// Chooses a firmware image and runs the firmware update it is given, showing
// its progress and outcome. Created anew for each update.
class UpdateFWDialog : public QDialog
{
    Q_OBJECT

public:
    // Largest image the scanner's flash takes.
    static constexpr qint64 MaxImageSize = FirmwareUpdate::MaxImageSize;

    UpdateFWDialog(FirmwareUpdate &update, RememberedFolders &folders, QWidget *parent = nullptr);
    ~UpdateFWDialog() override;

    // Ends every way the dialog can close (button, Esc, accept): abandons the
    // update (the scanner is told) before the dialog goes away.
    void done(int result) override;

    FileThread *senderThread() const { return update.senderThread(); }

    // Replaces the Open File dialog of Browse (tests); given the start folder,
    // returns the chosen file or an empty string. Unset: the real dialog.
    void setFileChooser(std::function<QString(const QString &startFolder)> chooser)
    {
        fileChooser = std::move(chooser);
    }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_pbtn_UD_FW_Browse_clicked();
    void on_pbtn_UD_FW_Start_clicked();

private:
    QCoro::Task<> startUpdate();
    void onFinished(FirmwareUpdate::End outcome, const QString &message);
    void setUpdateRunning(bool running);
    void plainBox(const QString &text);
    void errorBox(const QString &text, const QString &more = QString());

    Ui::UpdateFWDialog *ui;
    FirmwareUpdate &update;
    RememberedFolders &folders;
    std::function<QString(const QString &)> fileChooser;
    bool updateRunning = false;
    bool ending = false;
};
