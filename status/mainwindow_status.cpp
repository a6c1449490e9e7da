// The dispatcher of received packages and the status panel.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "link/dtcommands.h"
#include "link/dtpackage.h"
#include "status/statusdecoder.h"

#include <QDebug>
#include <QMessageBox>

void MainWindow::analysis_DTpackage(QString Datapackage)
{
    lastDTpackage.clear();
    const DTPackageParts parts = decomposeDTpackage(Datapackage);
    const int code = parts.command;
    const QString &payload = parts.payload;

    if (code == dt::CmdConnectionCheck) {
        if (expectedCommand == dt::CmdConnectionCheck)
            markResponseReceived();
        qDebug() << "Check_connection_inquire";
    } else if (code >= dt::CmdBattery && code <= dt::CmdDisplayBase) {
        // Only answers to our own queries reach the panel.
        if (expectedCommand != code)
            return;
        applyStatusResponse(code, payload);
        markResponseReceived();
    } else if (code >= dt::CmdSetBluetooth && code <= dt::CmdSetDisplayBase) {
        if (expectedCommand == code && payload == QLatin1String("00"))
            markResponseReceived();
    } else if (code == dt::CmdReadRecord) {
        if (expectedCommand == dt::CmdReadRecord)
            markResponseReceived();
        handleStoredRecord(payload);
    } else if (code == dt::CmdLiveScan) {
        handleLiveScan(payload);
    } else if (code == dt::CmdBootMode) {
        if (expectedCommand == dt::CmdBootMode && payload == QLatin1String("00")) {
            markResponseReceived();
            qDebug() << "update start";
        }
    } else {
        qDebug() << "Receive Data is ERROR!";
    }
}

void MainWindow::applyStatusResponse(int code, const QString &payload)
{
    using namespace statusdecode;
    QTextEdit *log = ui->textEdit_ReadData;
    switch (code) {
    case dt::CmdBattery:
        batteryLevel = QString::number(hexNumber(payload)) + QLatin1Char('%');
        ui->label_Batterylevel->setText(batteryLevel);
        break;
    case dt::CmdBtStatus:
        if (const QString s = choice(payload, {"off", "ready", "connected"}); !s.isNull()) {
            btStatus = s;
            ui->label_BTstatus->setText(btStatus);
        }
        break;
    case dt::CmdBtAddress:
        btAddress = payload;
        ui->label_BTaddress->setText(btAddress);
        break;
    case dt::CmdBtPinCode:
        btPinCode = bytesAsText(payload);
        log->append(btPinCode);
        break;
    case dt::CmdRecordCount:
        memoryRecordCount = int(qMin<qulonglong>(hexNumber(payload), 0x7FFFFFFF));
        memoryUse = QString::number(memoryRecordCount);
        ui->label_MemoryUse->setText(memoryUse + QStringLiteral("/4000"));
        break;
    case dt::CmdWriteEnable:
        if (const QString s = choice(payload, {"Off", "On"}); !s.isNull())
            writeEnable = s;
        log->append(writeEnable);
        break;
    case dt::CmdDateTime:
        dateTime = clockText(payload);
        log->append(dateTime);
        break;
    case dt::CmdFirmwareVersion:
        firmwareVersion = versionText(payload, 0);
        firmwareBuild = payload.mid(4, 4);
        ui->label_Firmware->setText(firmwareVersion);
        ui->label_Build->setText(firmwareBuild);
        break;
    case dt::CmdHardwareVersion:
        boardVersion = versionText(payload, 0);
        rfVersion = versionText(payload, 4);
        ui->label_Main->setText(boardVersion);
        ui->label_RF->setText(rfVersion);
        break;
    case dt::CmdSound:
        if (const QString s = choice(payload, {"Off", "On"}); !s.isNull())
            soundOnOff = s;
        log->append(soundOnOff);
        break;
    case dt::CmdAutoOffTimer:
        autoOffTimer = QString::number(hexNumber(payload));
        log->append(autoOffTimer);
        break;
    case dt::CmdDeviceName:
        deviceName = bytesAsText(payload);
        ui->label_DeviceName->setText(deviceName);
        break;
    case dt::CmdTemperatureUnit:
        if (const QString s = choice(payload, {"C", "F"}); !s.isNull())
            temperatureUnit = s;
        break;
    case dt::CmdDisplayBase:
        if (const QString s = choice(payload, {"Dec", "Hex"}); !s.isNull())
            displayBase = s;
        break;
    default:
        break;
    }
    for (QLabel *label :
         {ui->label_DeviceName, ui->label_Batterylevel, ui->label_MemoryUse, ui->label_BTaddress,
          ui->label_BTstatus, ui->label_Firmware, ui->label_Build, ui->label_Main, ui->label_RF})
        growLabelToText(label);
}

bool MainWindow::GetScannerParameter()
{
    struct Query {
        int code;
        const char *failure;
    };
    static const Query queries[] = {
        {dt::CmdBattery, "Get Battery level Error"},
        {dt::CmdDeviceName, "Get Device Name Error"},
        {dt::CmdBtAddress, "Get BT address Error"},
        {dt::CmdBtStatus, "Get BT status Error"},
        {dt::CmdRecordCount, "Get last Error"},
        {dt::CmdFirmwareVersion, "Get Firmware version Error"},
        {dt::CmdHardwareVersion, "Get hardware version Error"},
        {dt::CmdBtPinCode, "Get BT PIN code Error"},
        {dt::CmdAutoOffTimer, "Get Autooff timer value Error"},
        {dt::CmdDateTime, "Get Date and time Error"},
        {dt::CmdTemperatureUnit, "Get temperature display uint Error"},
        {dt::CmdWriteEnable, "Get write enable status Error"},
        {dt::CmdSound, "Get sound onoff status Error"},
        {dt::CmdDisplayBase, "Get FDXB tag display base Error"},
    };

    QMessageBox box;
    QStringList failures;
    for (const Query &q : queries) {
        if (!sendDTpackage(q.code, statusQueryPackages[q.code]))
            failures << tr(q.failure);
    }
    for (const QString &text : failures) {
        box.setText(text);
        box.exec();
    }
    return failures.isEmpty();
}
