#include "updatefwdialog.h"

#include "repaintthrottle.h"
#include "textfit.h"
#include "ui_updatefwdialog.h"

#include "logging.h"
#include "rememberedfolders.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>

UpdateFWDialog::UpdateFWDialog(FirmwareUpdate &u, RememberedFolders &f, QWidget *parent)
    : QDialog(parent), ui(new Ui::UpdateFWDialog), update(u), folders(f)
{
    ui->setupUi(this);
    // A block goes out every 12 ms or so; the bar is painted at most every
    // 50 ms, so painting never stands between an ACK and the next block.
    RepaintThrottle *throttle = RepaintThrottle::of(ui->pgb_file_transfer);
    connect(&update, &FirmwareUpdate::progress, ui->pgb_file_transfer,
            [this, throttle](int percent) {
                throttle->beforeChange();
                ui->pgb_file_transfer->setValue(percent);
            });
    connect(&update, &FirmwareUpdate::finished, this, &UpdateFWDialog::onFinished);
    ui->pbtn_UD_FW_Start->setEnabled(true);
    TextFit::fit(this);
}

UpdateFWDialog::~UpdateFWDialog()
{
    ending = true;
    update.end();
    delete ui;
}

void UpdateFWDialog::showEvent(QShowEvent *event)
{
    qCDebug(lcUi) << "windows open";
    // From now on the port's bytes go to the update, not to the packages.
    update.begin();
    QDialog::showEvent(event);
}

void UpdateFWDialog::closeEvent(QCloseEvent *event)
{
    qCDebug(lcUi) << "windows close";
    // QDialog turns the close into reject(), which ends in done().
    QDialog::closeEvent(event);
}

void UpdateFWDialog::done(int result)
{
    ending = true;
    update.end();
    QDialog::done(result);
}

void UpdateFWDialog::onFinished(FirmwareUpdate::End outcome, const QString &message)
{
    if (ending)
        return;
    if (outcome != FirmwareUpdate::End::Completed) {
        setUpdateRunning(false);
        // The scanner's words stay as they are; what to do next goes below.
        errorBox(message, FirmwareUpdate::notResumedText());
        return;
    }
    // The scanner rewrites its storage after the image: keep the operator
    // from doing anything else for ten seconds.
    QMessageBox box;
    box.setText(FirmwareUpdate::initializingText());
    box.setWindowFlags(Qt::CustomizeWindowHint);
    QAbstractButton *ok = box.addButton(QMessageBox::Ok);
    ok->hide();
    QTimer::singleShot(FirmwareUpdate::InitializingMs, Qt::CoarseTimer, &box,
                       [&box] { box.done(0); });
    box.exec();
    setUpdateRunning(false);
    qCDebug(lcUi) << "update Finsh";
}

void UpdateFWDialog::on_pbtn_UD_FW_Browse_clicked()
{
    qCDebug(lcUi) << folders.bin;
    if (folders.bin.isEmpty()) {
        if (folders.csv.isEmpty())
            folders.csv = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        folders.bin = folders.csv;
    }
    qCDebug(lcUi).noquote() << "BinFilePath=" + folders.bin;
    const QString name = fileChooser
                             ? fileChooser(folders.bin)
                             : QFileDialog::getOpenFileName(this, tr("Open File"), folders.bin,
                                                            QStringLiteral("*.bin"));
    if (name.isEmpty())
        return;
    const QFileInfo info(name);
    folders.bin = info.absolutePath();
    qCDebug(lcUi).noquote() << "current_Path : " + folders.bin;
    qCDebug(lcUi) << "fileinfo size()" << info.size();
    if (info.size() > MaxImageSize) {
        plainBox(FirmwareUpdate::tooLargeText());
        return;
    }
    ui->ldt_UD_FW_pathbox->setText(info.absoluteFilePath());
}

void UpdateFWDialog::on_pbtn_UD_FW_Start_clicked()
{
    startUpdate();
}

QCoro::Task<> UpdateFWDialog::startUpdate()
{
    if (ending || updateRunning)
        co_return;
    // Inert from the first click until the update ends, so a second click
    // cannot start a second one.
    setUpdateRunning(true);
    const QPointer<UpdateFWDialog> self(this);
    const QString path = ui->ldt_UD_FW_pathbox->text();
    const FirmwareUpdate::Start outcome = co_await update.start(path);
    if (!self || outcome == FirmwareUpdate::Start::Ended || outcome == FirmwareUpdate::Start::Busy)
        co_return;
    if (outcome == FirmwareUpdate::Start::Started)
        co_return; // until the transfer ends
    setUpdateRunning(false);
    const QString text = FirmwareUpdate::startText(outcome, path);
    if (outcome == FirmwareUpdate::Start::FileUnreadable)
        errorBox(text);
    else
        plainBox(text);
}

void UpdateFWDialog::setUpdateRunning(bool running)
{
    updateRunning = running;
    ui->pbtn_UD_FW_Start->setEnabled(!running);
}

void UpdateFWDialog::plainBox(const QString &text)
{
    QMessageBox box;
    box.setText(text);
    box.exec();
}

void UpdateFWDialog::errorBox(const QString &text, const QString &more)
{
    QMessageBox box(QMessageBox::Critical, tr("Error"), text, QMessageBox::Cancel, this);
    box.setInformativeText(more);
    box.exec();
}
