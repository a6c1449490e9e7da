// The Firmware Update action of the main window.
#include "app/mainwindow.h"

#include "firmware/updatefwdialog.h"
#include "firmware/xmodemsender.h"
#include "link/busyguard.h"

#include <QDebug>
#include <QSerialPort>

void MainWindow::on_actionUpdateFW_triggered()
{
    {
        // The update owns the link from the first request to the closing of the dialog.
        BusyGuard guard(scannerBusy, [this](bool b) { setScannerBusy(b); });
        if (!guard)
            return;
        // A new dialog each time; it is gone, with its worker joined, when exec() returns.
        UpdateFWDialog dialog;
        dialog.exec();
    }
    updateFWDialog = nullptr;

    // The dialog closed and reopened the port; if the reopening failed the
    // scanner is no longer reachable, so the window must not claim it is.
    if (!serialPort->isOpen() && isConnected()) {
        qDebug() << "port closed after firmware update";
        reportPortLost();
    }
}

void MainWindow::readUARTdata()
{
    if (!fwUpdateDialogOpen)
        return;
    const QByteArray bytes = serialPort->readAll();
    if (bytes.isEmpty() || !updateFWDialog)
        return;
    if (updateFWDialog->takeBootAnswer(bytes)) {
        qDebug() << "bootload start";
        return;
    }
    // XModem replies are single bytes; anything longer is noise or text,
    // except the receiver's cancel, which ends the transfer at once.
    if (bytes.size() == 1)
        updateFWDialog->receiveData(bytes);
    else if (XModemSender::isReceiverCancel(bytes))
        updateFWDialog->receiveData(QByteArray(1, XModemSender::CAN));
    else
        qDebug().noquote() << "dropped=" + QString::fromLatin1(bytes.toHex(' '));
}
