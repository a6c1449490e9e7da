#include "firmware/updatefwdialog.h"
#include "ui_updatefwdialog.h"

#include "app/mainwindow.h"
#include "firmware/filethread.h"
#include "firmware/xmodemsender.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSerialPort>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>

namespace
{
const char BootModeRequest[] = ":05F0FFAA5500FD0D#";
constexpr int BootAttempts = 5;
constexpr int BootAttemptMs = 1000;
constexpr int FinishBoxMs = 10000;
} // namespace

UpdateFWDialog::UpdateFWDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::UpdateFWDialog), xmodemSender(new XModemSender),
      fileThread(new FileThread)
{
    ui->setupUi(this);
    connect(fileThread.get(), SIGNAL(sendData(QByteArray)), this, SLOT(portSendData(QByteArray)));
    connect(fileThread.get(), SIGNAL(timeout()), this, SLOT(onTimeoutError()));
    connect(fileThread.get(), SIGNAL(transFinsh()), this, SLOT(onTransFinsh()));
    connect(fileThread.get(), SIGNAL(transFailed(QString)), this, SLOT(onTransFailed(QString)));
    fileThread->setSender(xmodemSender.get());
    ui->pbtn_UD_FW_Start->setEnabled(true);

    // The port's bytes reach the newest dialog through the main window; one
    // connection serves every dialog opened during the run.
    if (theMainWindow) {
        theMainWindow->updateFWDialog = this;
        if (theMainWindow->serialPort)
            connect(theMainWindow->serialPort, SIGNAL(readyRead()), theMainWindow,
                    SLOT(readUARTdata()), Qt::UniqueConnection);
    }
}

UpdateFWDialog::~UpdateFWDialog()
{
    shutdown();
    if (theMainWindow && theMainWindow->updateFWDialog == this)
        theMainWindow->updateFWDialog = nullptr;
    delete ui;
}

void UpdateFWDialog::showEvent(QShowEvent *event)
{
    qDebug() << "windows open";
    fwUpdateDialogOpen = true;
    QDialog::showEvent(event);
}

void UpdateFWDialog::closeEvent(QCloseEvent *event)
{
    qDebug() << "windows close";
    // QDialog turns the close into reject(), which ends in done().
    QDialog::closeEvent(event);
}

void UpdateFWDialog::done(int result)
{
    shutdown();
    QDialog::done(result);
}

void UpdateFWDialog::shutdown()
{
    if (ending)
        return;
    ending = true;
    fwUpdateDialogOpen = false;
    if (attemptTimer)
        attemptTimer->stop();
    if (bootWait)
        bootWait->quit();
    // The cancel tells the scanner (CAN CAN once blocks went out); the stop
    // command lets the worker end so it can be joined before the sender goes.
    fileThread->cancelTrans();
    fileThread->stopWorker();
    // Bytes the worker emitted before it stopped, the cancel among them,
    // still go out on the port.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void UpdateFWDialog::receiveData(QByteArray array)
{
    if (!ending)
        fileThread->readData(array);
}

bool UpdateFWDialog::takeBootAnswer(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
    // While the request waits, a word split over two reads still counts.
    const QString seen = bootWait ? bootTextTail + text : text;
    if (seen.contains(QLatin1String("boot"), Qt::CaseInsensitive)) {
        bootTextTail.clear();
        bootModeFlag = true;
        if (bootWait)
            bootWait->quit();
        return true;
    }
    bootTextTail = bootWait ? seen.right(3) : QString();
    return false;
}

void UpdateFWDialog::portSendData(QByteArray array)
{
    QSerialPort *port = theMainWindow ? theMainWindow->serialPort : nullptr;
    if (port && port->isOpen()) {
        port->write(array);
        // Out now rather than on the next pass of the event loop: the
        // receiver is waiting for this block.
        port->flush();
    }
    ui->pgb_file_transfer->setValue(fileThread->progressPercent());
}

void UpdateFWDialog::update_timeout()
{
    bootTimeoutFlag = true;
    bootModeFlag = false;
    qDebug() << "update_timeout";
    if (bootWait)
        bootWait->quit();
}

void UpdateFWDialog::onTimeoutError()
{
    if (ending)
        return;
    setUpdateRunning(false);
    bootModeFlag = false;
    errorBox(tr("Transmission timeout."));
}

void UpdateFWDialog::onTransFailed(QString message)
{
    if (ending)
        return;
    setUpdateRunning(false);
    bootModeFlag = false;
    errorBox(message);
}

void UpdateFWDialog::onTransFinsh()
{
    if (ending)
        return;
    // The scanner rewrites its storage after the image: keep the operator
    // from doing anything else for ten seconds.
    QMessageBox box;
    box.setText(QStringLiteral("Initializing storage, please wait!!!"));
    box.setWindowFlags(Qt::CustomizeWindowHint);
    QAbstractButton *ok = box.addButton(QMessageBox::Ok);
    ok->hide();
    QTimer::singleShot(FinishBoxMs, Qt::CoarseTimer, &box, [&box] { box.done(0); });
    box.exec();
    setUpdateRunning(false);
    bootModeFlag = false;
    qDebug() << "update Finsh";
}

std::function<QString(const QString &)> UpdateFWDialog::fileChooser;

void UpdateFWDialog::on_pbtn_UD_FW_Browse_clicked()
{
    MainWindow *w = theMainWindow;
    if (!w)
        return;
    qDebug() << w->binFilePath;
    if (w->binFilePath.isEmpty()) {
        if (w->csvFolderPath.isEmpty())
            w->csvFolderPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        w->binFilePath = w->csvFolderPath;
    }
    qDebug().noquote() << "BinFilePath=" + w->binFilePath;
    const QString name = fileChooser
                             ? fileChooser(w->binFilePath)
                             : QFileDialog::getOpenFileName(this, tr("Open File"), w->binFilePath,
                                                            QStringLiteral("*.bin"));
    if (name.isEmpty())
        return;
    const QFileInfo info(name);
    w->binFilePath = info.absolutePath();
    qDebug().noquote() << "current_Path : " + w->binFilePath;
    qDebug() << "fileinfo size()" << info.size();
    if (info.size() > MaxImageSize) {
        plainBox(QStringLiteral("Bin file must be less than 14KB!!"));
        return;
    }
    ui->ldt_UD_FW_pathbox->setText(info.absoluteFilePath());
}

void UpdateFWDialog::on_pbtn_UD_FW_Start_clicked()
{
    MainWindow *w = theMainWindow;
    if (ending || updateRunning || !w || !w->serialPort)
        return;
    // Inert from the first click until the update ends: the waits below run
    // the event loop, and a second click would start a second update inside
    // this one. Every way out before the transfer starts makes it usable again.
    const QPointer<UpdateFWDialog> self(this);
    setUpdateRunning(true);
    auto backToIdle = qScopeGuard([this, self] {
        if (self)
            setUpdateRunning(false);
    });
    QSerialPort *port = w->serialPort;
    if (!port->isOpen()) {
        qDebug() << "uart close";
        plainBox(QStringLiteral("Please open the serial port.!!!"));
        return;
    }

    // The file is checked before the port is touched, so a bad path costs
    // the connection nothing.
    const QString path = ui->ldt_UD_FW_pathbox->text();
    if (path.isEmpty()) {
        plainBox(QStringLiteral("Please select the file(*.bin)"));
        return;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        plainBox(QStringLiteral("The selected file does not exist!!!"));
        return;
    }
    qDebug() << "file size()" << info.size();
    // A typed path gets the same limit as a browsed one.
    if (info.size() > MaxImageSize) {
        plainBox(QStringLiteral("Bin file must be less than 14KB!!"));
        return;
    }
    {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            errorBox(tr("Can not open the file: ") + QLatin1Char('"') + path +
                     QLatin1String("\".\n"));
            return;
        }
    }

    if (!reopenPort()) {
        plainBox(QStringLiteral("The COM does not exist!!!"));
        return;
    }
    MainWindow::delayMsec(100);
    if (!self || ending)
        return;
    qDebug().noquote() << port->portName() << "ok";
    qDebug() << "uart start";

    if (!attemptTimer) {
        attemptTimer = new QTimer(this);
        attemptTimer->setSingleShot(true);
        connect(attemptTimer, SIGNAL(timeout()), this, SLOT(update_timeout()));
    }

    fileThread->setfileName(path);
    fileThread->setprotocol(0);
    fileThread->settransMode(1);
    qDebug() << "set mode";

    bootModeFlag = false;
    bootTextTail.clear();
    for (int remaining = BootAttempts - 1; remaining >= 0; --remaining) {
        qDebug() << "i" << remaining;
        if (!port->isOpen()) {
            setUpdateRunning(false);
            plainBox(QStringLiteral("Incorrect COM Port"));
            return;
        }
        port->write(BootModeRequest);
        bootTimeoutFlag = false;
        attemptTimer->start(BootAttemptMs);
        // Sleeps in the event loop until the answer, the attempt's timer or
        // the end of the dialog wakes it.
        if (!bootModeFlag) {
            QEventLoop wait;
            bootWait = &wait;
            wait.exec();
            if (self)
                bootWait = nullptr;
        }
        if (!self || ending)
            return;
        if (bootModeFlag) {
            attemptTimer->stop();
            port->write("d");
            fileThread->startTrans();
            backToIdle.dismiss(); // until the transfer ends
            qDebug() << "start";
            qDebug() << "on_pbtn_UD_FW";
            return;
        }
        if (bootTimeoutFlag)
            attemptTimer->stop();
    }
    setUpdateRunning(false);
    plainBox(QStringLiteral("Please connect the Scanner"));
    qDebug() << "on_pbtn_UD_FW";
}

void UpdateFWDialog::setUpdateRunning(bool running)
{
    updateRunning = running;
    ui->pbtn_UD_FW_Start->setEnabled(!running);
}

bool UpdateFWDialog::reopenPort()
{
    MainWindow *w = theMainWindow;
    QSerialPort *port = w->serialPort;
    const QString name = w->comPortName.isEmpty() ? port->portName() : w->comPortName;
    port->close();
    port->setPortName(name);
    qDebug().noquote() << "COMName=" + name;
    port->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->setStopBits(QSerialPort::OneStop);
    if (!port->open(QIODevice::ReadWrite)) {
        qDebug().noquote() << name << "error";
        return false;
    }
    return true;
}

void UpdateFWDialog::plainBox(const QString &text)
{
    QMessageBox box;
    box.setText(text);
    box.exec();
}

void UpdateFWDialog::errorBox(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, tr("Error"), text, QMessageBox::Cancel, this);
    box.exec();
}
