// The Setting action and the transfer of edited settings to the scanner.
#include "app/mainwindow.h"

#include "link/busyguard.h"
#include "link/dtcommands.h"
#include "settings/scanner_setting_form.h"

#include <QDebug>
#include <QMessageBox>
#include <QSerialPort>

void MainWindow::on_actionSetting_triggered()
{
    BusyGuard guard(scannerBusy, [this](bool b) { setScannerBusy(b); });
    if (!guard)
        return;
    if (!checkConnection())
        return;
    emit updtDispSettingDialogSignal();
    settingForm->show();
}

void MainWindow::SettingScannerParameter()
{
    BusyGuard guard(scannerBusy, [this](bool b) { setScannerBusy(b); });
    if (!guard)
        return;

    struct Entry {
        int code;
        QString package;
        const char *failure;
    };
    // Copied now: nothing typed during the transfer can change what is sent.
    QVector<Entry> entries = {
        {dt::CmdSetBluetooth, setBluetoothPackage, "Set BT status Error"},
        {dt::CmdSetSound, setSoundPackage, "Set sound onoff status Error"},
        {dt::CmdSetWriteEnable, setWriteEnablePackage, "Set write Enable status Error"},
        {dt::CmdSetTemperatureUnit, setTemperatureUnitPackage,
         "Set temperature display uint Error"},
        {dt::CmdSetAutoOffTimer, setAutoOffPackage, "Set Autooff timer value Error"},
        {dt::CmdSetDeviceName, setDeviceNamePackage, "Set Device Name Error"},
        {dt::CmdSetDisplayBase, setDisplayBasePackage, "Set FDXB tag display base Error"},
    };
    if (!setDateTimePackage.isEmpty())
        entries.append({dt::CmdSetDateTime, setDateTimePackage, "Set Date and time Error"});

    settingForm->setTransferRunning(true);
    // A connection check still waiting for its echo would make the first set
    // package be refused; let it run out first.
    if (expectedCommand == dt::CmdConnectionCheck)
        delayMsec(130);

    QStringList failures;
    for (int i = 0; i < entries.size(); ++i) {
        // Once the port is gone (unplugged) every further wait is hopeless;
        // the rest is reported as not set without costing the operator time.
        if (!serialPort->isOpen() || !sendDTpackage(entries[i].code, entries[i].package)) {
            qDebug().noquote() << "i=" + QString::number(i);
            failures << tr(entries[i].failure);
        }
    }

    // Show what the scanner now holds, whatever was acknowledged; with the
    // port gone there is nothing to read and the loss was already reported.
    if (serialPort->isOpen())
        GetScannerParameter();
    settingForm->close();
    settingForm->setTransferRunning(false);

    for (const QString &text : failures) {
        QMessageBox box;
        box.setText(text);
        box.exec();
    }
}
