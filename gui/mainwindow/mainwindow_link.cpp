// The main window's connection: the Connect/Disconnect button, the port
// dialog, the connection check before an operation and a lost port.
#include "mainwindow.h"
#include "textfit.h"
#include "ui_mainwindow.h"

#include "com_select_form.h"
#include "logging.h"
#include "reconnector.h"
#include "scanner.h"
#include "scanner_setting_form.h"

#include <QMessageBox>
#include <QPointer>

#include <qcoro/qcorotask.h>

QCoro::Task<bool> MainWindow::checkConnection()
{
    const QPointer<MainWindow> self(this);
    const bool answered = co_await core->checkConnection();
    if (!self)
        co_return false;
    if (answered)
        co_return true;
    QMessageBox::critical(this, Scanner::connectionTitle(), Scanner::disconnectText(),
                          QMessageBox::Ok);
    co_return false;
}

void MainWindow::cancelCurrentOperation()
{
    core->cancel();
}

void MainWindow::on_pushButton_conscanner_clicked()
{
    // The button says what it does; compared in the language it is shown in.
    if (ui->pushButton_conscanner->text() == tr("Connect Scanner")) {
        // The operator takes over from the waiting for a lost scanner.
        reconnector->stop();
        comSelectForm = new com_select_form(nullptr, portLister);
        // Released once it has closed and its connect slot has returned.
        comSelectForm->setAttribute(Qt::WA_DeleteOnClose);
        connect(comSelectForm, &com_select_form::connectbutton_signal, this,
                &MainWindow::openSerPort_getScanParameter);
        connect(comSelectForm, &com_select_form::connectCancelled, this,
                &MainWindow::cancelCurrentOperation);
        comSelectForm->show();
        return;
    }
    // Disconnect empties both tables: rows never saved are asked about first.
    if (!confirmUnsavedScans())
        return;
    ui->actionUpdateFW->setEnabled(false);
    core->cancel();
    core->disconnectFromScanner();
    setDisconnectedLook();
    on_pushButton_ScanData_clicked();
    on_pushButton_MemDisplay_clicked();
}

void MainWindow::showConnected(bool connected)
{
    if (!connected) {
        setDisconnectedLook();
        return;
    }
    ui->pushButton_conscanner->setText(tr("Disconnect Scanner"));
    ui->pushButton_conscanner->setStyleSheet(QStringLiteral("background-color: rgb(0,255,0)"));
    TextFit::fit(this);
    refreshControls();
}

void MainWindow::setDisconnectedLook()
{
    ui->pushButton_conscanner->setText(tr("Connect Scanner"));
    ui->pushButton_conscanner->setStyleSheet(QString());
    for (QLabel *label :
         {ui->label_DeviceName, ui->label_Batterylevel, ui->label_MemoryUse, ui->label_BTaddress,
          ui->label_BTstatus, ui->label_Firmware, ui->label_Build, ui->label_Main, ui->label_RF})
        label->setText(QString());
    refreshControls();
}

void MainWindow::openSerPort_getScanParameter(QString COMname)
{
    const QPointer<com_select_form> dialog(comSelectForm);
    QCoro::connect(connectToPort(COMname), this, [dialog](bool) {
        if (dialog)
            dialog->connectFinished();
    });
}

QCoro::Task<bool> MainWindow::connectToPort(QString COMname)
{
    BusyGuard guard = core->claim();
    if (!guard)
        co_return false;
    const QPointer<MainWindow> self(this);
    const quint64 cancelsAtStart = core->link().cancelCount();
    const bool connected = co_await core->connectTo(COMname);
    if (!self)
        co_return false;
    if (connected) {
        qCDebug(lcLink).noquote() << "Select_COM=" + COMname;
        co_await GetScannerParameter();
        if (!self)
            co_return false;
        settingForm->LoadScannerParameter();
        co_return true;
    }
    // Cancelled by the operator: the port is closed and there is nothing to tell.
    if (core->link().cancelCount() != cancelsAtStart)
        co_return false;
    QString text = Scanner::incorrectPortText();
    if (!core->openProblem().isEmpty())
        text += QLatin1Char('\n') + core->openProblem();
    QMessageBox box;
    box.setText(text);
    box.exec();
    co_return false;
}

void MainWindow::reportPortLost()
{
    // Like Disconnect, but the rows stay: the operator did not ask to discard them.
    ui->actionUpdateFW->setEnabled(false);
    setDisconnectedLook();
    QMessageBox::critical(this, Scanner::connectionTitle(), Scanner::disconnectText(),
                          QMessageBox::Ok);
}
