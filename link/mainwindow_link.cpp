// The serial link of the main window: receive path, request/response waits.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "link/busyguard.h"
#include "link/dtcommands.h"
#include "portselect/com_select_form.h"
#include "settings/scanner_setting_form.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QMessageBox>
#include <QSerialPort>
#include <QThread>
#include <QTimer>

void MainWindow::readCOMdata()
{
    // The firmware dialog reads the port itself while it is open.
    if (fwUpdateDialogOpen)
        return;
    const QByteArray bytes = serialPort->readAll();
    if (bytes.isEmpty())
        return;
    qDebug().noquote() << "Receive = " + QString::fromLatin1(bytes);
    receiveBuffer.feed(bytes);
    // Each package leaves the queue before it is dispatched: the dispatcher may
    // open a modal box, and reads that arrive meanwhile must keep their order.
    while (receiveBuffer.hasFrame()) {
        const DTFramer::Frame frame = receiveBuffer.takeFrame();
        if (!frame.valid) {
            qDebug() << "check data false";
            noteDamagedPackage(frame.text);
            continue;
        }
        if (handshakeWaiting && frame.text == QLatin1String(dt::ConnectionCheck)) {
            handshakeAcknowledged = true;
            qDebug() << "check_COM_connect";
            if (handshakeWait)
                handshakeWait->quit();
            continue;
        }
        lastDTpackage = frame.text;
        emit receDTpackagesignal(lastDTpackage);
    }
}

void MainWindow::writeDTpackage(const QString &package)
{
    if (serialPort->isOpen())
        serialPort->write(package.toUtf8());
}

bool MainWindow::sendDTpackage(int expectedCode, const QString &package)
{
    // A request started from inside the wait of another one would overwrite
    // its state; the first one keeps the link.
    if (expectedCommand != -1) {
        qDebug() << "Scanner is busy";
        return false;
    }
    if (!resendTimer) {
        resendTimer = new QTimer(this);
        resendTimer->setTimerType(Qt::PreciseTimer);
        connect(resendTimer, SIGNAL(timeout()), this, SLOT(update_timeoutFlag()));
    }
    timeoutCount = 0;
    resendEnabled = 1;
    responsePending = 1;
    expectedCommand = expectedCode;

    bool firstAttempt = true;
    for (;;) {
        QCoreApplication::processEvents();
        writeDTpackage(package);
        qDebug().noquote() << "Send=" + package;
        if (firstAttempt) {
            resendTimer->start(30);
            firstAttempt = false;
        }
        tickWaiting = 1;
        // Sleeps in the event loop until the answer or the next tick wakes it.
        while (responsePending != 0 && tickWaiting != 0) {
            QEventLoop wait;
            responseWait = &wait;
            const int result = wait.exec();
            responseWait = nullptr;
            // The application is quitting: no tick will come to end the wait.
            if (result != 0) {
                resendEnabled = 0;
                break;
            }
        }
        if (resendEnabled == 0 || responsePending == 0)
            break;
    }

    resendTimer->stop();
    expectedCommand = -1;
    timeoutCount = 0;
    tickWaiting = 0;
    resendEnabled = 0;
    if (responsePending == 0)
        return true;
    responsePending = 0;
    return false;
}

void MainWindow::markResponseReceived()
{
    responsePending = 0;
    if (responseWait)
        responseWait->quit();
}

void MainWindow::update_timeoutFlag()
{
    ++timeoutCount;
    qDebug().noquote() << "Serialport_TimerCount=" + QString::number(timeoutCount);
    tickWaiting = 0;
    if (timeoutCount > 3) {
        timeoutCount = 0;
        resendEnabled = 0;
        qDebug() << "Serialport TimerCount";
    }
    if (responseWait)
        responseWait->quit();
}

void MainWindow::delayMsec(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop wait;
    QTimer::singleShot(ms, Qt::PreciseTimer, &wait, &QEventLoop::quit);
    wait.exec();
}

bool MainWindow::checkConnection()
{
    if (sendDTpackage(dt::CmdConnectionCheck, QString::fromLatin1(dt::ConnectionCheck)))
        return true;
    QMessageBox::critical(this, tr("Connection"), tr("Scanner disconnect!"), QMessageBox::Ok);
    return false;
}

void MainWindow::on_pushButton_conscanner_clicked()
{
    if (ui->pushButton_conscanner->text() == QLatin1String("Connect Scanner")) {
        comSelectForm = new com_select_form();
        // Released once it has closed and its connect slot has returned.
        comSelectForm->setAttribute(Qt::WA_DeleteOnClose);
        connect(comSelectForm, SIGNAL(connectbutton_signal(QString)), this,
                SLOT(openSerPort_getScanParameter(QString)));
        comSelectForm->show();
        return;
    }
    // Disconnect empties both tables: rows never saved are asked about first.
    if (!confirmUnsavedScans())
        return;
    ui->actionUpdateFW->setEnabled(false);
    serialPort->close();
    setDisconnectedLook();
    on_pushButton_ScanData_clicked();
    on_pushButton_MemDisplay_clicked();
}

void MainWindow::setDisconnectedLook()
{
    ui->pushButton_conscanner->setText(QStringLiteral("Connect Scanner"));
    ui->pushButton_conscanner->setStyleSheet(QString());
    for (QLabel *label :
         {ui->label_DeviceName, ui->label_Batterylevel, ui->label_MemoryUse, ui->label_BTaddress,
          ui->label_BTstatus, ui->label_Firmware, ui->label_Build, ui->label_Main, ui->label_RF})
        label->setText(QString());
    refreshControls();
}

void MainWindow::openSerPort_getScanParameter(QString COMname)
{
    BusyGuard guard(scannerBusy, [this](bool busy) { setScannerBusy(busy); });
    if (!guard)
        return;
    QMessageBox box;
    if (openSerialPort(COMname)) {
        comPortName = COMname;
        qDebug().noquote() << "Select_COM=" + COMname;
        GetScannerParameter();
        settingForm->LoadScannerParameter();
    } else {
        QString text = tr("Incorrect COM Port");
        if (!lastOpenProblem.isEmpty())
            text += QLatin1Char('\n') + lastOpenProblem;
        box.setText(text);
        box.exec();
    }
}

// Plain words for the open failures an operator can do something about.
static QString describeOpenFailure(const QSerialPort &port)
{
    const QString detail = port.errorString();
    switch (port.error()) {
    case QSerialPort::PermissionError:
        if (detail.contains(QLatin1String("lock"), Qt::CaseInsensitive))
            return QObject::tr("The port is busy: another program is using it.");
        return QObject::tr(
            "Permission denied: add your user to the dialout group and log in again.");
    case QSerialPort::DeviceNotFoundError:
        return QObject::tr("There is no such port.");
    case QSerialPort::OpenError:
        return QObject::tr("The port is already open.");
    default:
        return detail;
    }
}

bool MainWindow::openSerialPort(QString COMName)
{
    if (!handshakeTimer) {
        handshakeTimer = new QTimer(this);
        connect(handshakeTimer, SIGNAL(timeout()), this, SLOT(mw_timeout()));
    }
    lastOpenProblem.clear();
    serialPort->setPortName(COMName);
    qDebug().noquote() << "COMName=" + COMName;
    serialPort->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    serialPort->setDataBits(QSerialPort::Data8);
    serialPort->setParity(QSerialPort::NoParity);
    serialPort->setFlowControl(QSerialPort::NoFlowControl);
    serialPort->setStopBits(QSerialPort::OneStop);

    for (int attempt = 2;; --attempt) {
        if (!serialPort->open(QIODevice::ReadWrite)) {
            lastOpenProblem = describeOpenFailure(*serialPort);
            qDebug().noquote() << "Open failed: " + lastOpenProblem;
            handshakeTimer->stop();
            handshakeWaiting = false;
            serialPort->close();
            qDebug() << "error_num" << attempt;
            QThread::msleep(10);
        } else {
            lastOpenProblem.clear();
            receiveBuffer.clear();
            QThread::msleep(10);
            handshakeWaiting = true;
            writeDTpackage(QString::fromLatin1(dt::ConnectionCheck));
            handshakeTimedOut = false;
            handshakeTimer->start(60);
            int handshakeCount = 9;
            for (;;) {
                // Sleeps until the echo or the next timer period wakes it.
                if (!handshakeAcknowledged && !handshakeTimedOut) {
                    QEventLoop wait;
                    handshakeWait = &wait;
                    const int result = wait.exec();
                    handshakeWait = nullptr;
                    if (result != 0) { // the application is quitting
                        handshakeTimedOut = true;
                        handshakeCount = 0;
                    }
                }
                if (handshakeAcknowledged) {
                    handshakeAcknowledged = false;
                    handshakeWaiting = false;
                    handshakeTimer->stop();
                    qDebug() << "COM communication successful";
                    qDebug().noquote() << COMName + "is OK";
                    ui->pushButton_conscanner->setText(QStringLiteral("Disconnect Scanner"));
                    ui->pushButton_conscanner->setStyleSheet(
                        QStringLiteral("background-color: rgb(0,255,0)"));
                    refreshControls();
                    return true;
                }
                if (handshakeTimedOut) {
                    handshakeTimer->stop();
                    qDebug().noquote()
                        << "COM communication retry " + QString::number(handshakeCount);
                    if (handshakeCount == 0)
                        break;
                    --handshakeCount;
                    handshakeTimedOut = false;
                    handshakeTimer->start(60);
                }
            }
            handshakeTimedOut = false;
            handshakeWaiting = false;
            qDebug() << "COM communication fail";
        }
        if (attempt == 0)
            break;
    }
    // Nothing answered: leave the port closed, not held open behind the message.
    serialPort->close();
    return false;
}

void MainWindow::mw_timeout()
{
    handshakeTimedOut = true;
    qDebug() << "mw_timeout";
    if (handshakeWait)
        handshakeWait->quit();
}

void MainWindow::onSerialPortError(QSerialPort::SerialPortError error)
{
    // A vanished device floods read and resource errors while the port stays
    // open; close it at the first one, then tell the operator once.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)
        return;
    if (!serialPort->isOpen())
        return;
    qDebug().noquote() << "Port lost: " + serialPort->errorString();
    serialPort->close();
    if (!isConnected())
        return;
    QMetaObject::invokeMethod(this, "reportPortLost", Qt::QueuedConnection);
}

void MainWindow::reportPortLost()
{
    if (serialPort->isOpen() || !isConnected())
        return;
    // Like Disconnect, but the rows stay: the operator did not ask to discard them.
    ui->actionUpdateFW->setEnabled(false);
    setDisconnectedLook();
    QMessageBox::critical(this, tr("Connection"), tr("Scanner disconnect!"), QMessageBox::Ok);
}
