// The serial link of the main window: receive path, request/response waits.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "link/dtcommands.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QMessageBox>
#include <QSerialPort>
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
            continue;
        }
        if (handshakeWaiting && frame.text == QLatin1String(dt::ConnectionCheck)) {
            handshakeAcknowledged = true;
            qDebug() << "check_COM_connect";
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
            wait.exec();
            responseWait = nullptr;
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

void MainWindow::on_pushButton_conscanner_clicked() {}

void MainWindow::openSerPort_getScanParameter(QString COMname)
{
    Q_UNUSED(COMname);
}

bool MainWindow::openSerialPort(QString COMName)
{
    Q_UNUSED(COMName);
    return false;
}

void MainWindow::mw_timeout()
{
    handshakeTimedOut = true;
    qDebug() << "mw_timeout";
}
