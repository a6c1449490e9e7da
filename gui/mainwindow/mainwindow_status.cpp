// The status panel: the scanner's answers shown in their labels, and the
// status query with its boxes.
#include "mainwindow.h"
#include "textfit.h"
#include "ui_mainwindow.h"

#include "dtcommands.h"
#include "plainboxes.h"
#include "scanner.h"

#include <QPointer>
#include <QTextEdit>

void MainWindow::showStatus(int code, bool applied)
{
    const ScannerStatus &s = core->status();
    QTextEdit *log = ui->textEdit_ReadData;
    switch (code) {
    case dt::CmdBattery:
        ui->label_Batterylevel->setText(s.batteryLevel);
        break;
    case dt::CmdBtStatus:
        // A state the program does not know leaves the label as it is.
        if (applied)
            ui->label_BTstatus->setText(s.btStatus);
        break;
    case dt::CmdBtAddress:
        ui->label_BTaddress->setText(s.btAddress);
        break;
    case dt::CmdBtPinCode:
        log->append(s.btPinCode);
        break;
    case dt::CmdRecordCount:
        ui->label_MemoryUse->setText(s.memoryUse + QLatin1Char('/') +
                                     QString::number(ScannerStatus::MemoryCapacity));
        break;
    case dt::CmdWriteEnable:
        log->append(s.writeEnable);
        break;
    case dt::CmdDateTime:
        log->append(s.dateTime);
        break;
    case dt::CmdFirmwareVersion:
        ui->label_Firmware->setText(s.firmwareVersion);
        ui->label_Build->setText(s.firmwareBuild);
        break;
    case dt::CmdHardwareVersion:
        ui->label_Main->setText(s.boardVersion);
        ui->label_RF->setText(s.rfVersion);
        break;
    case dt::CmdSound:
        log->append(s.soundOnOff);
        break;
    case dt::CmdAutoOffTimer:
        log->append(s.autoOffTimer);
        break;
    case dt::CmdDeviceName:
        ui->label_DeviceName->setText(s.deviceName);
        break;
    default:
        break;
    }
    // A value wider than its place pushes the captions after it along.
    TextFit::fit(this);
}

QCoro::Task<bool> MainWindow::GetScannerParameter()
{
    const QPointer<MainWindow> self(this);
    const QStringList failures = co_await core->queryStatus();
    if (!self)
        co_return false;
    showPlainBoxes(failures);
    co_return failures.isEmpty();
}
