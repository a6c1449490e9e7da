#include "scannerstatus.h"

#include "dtcommands.h"
#include "statusdecoder.h"

#include <QtGlobal>

bool ScannerStatus::apply(int code, const QString &payload)
{
    using namespace statusdecode;
    auto pick = [&payload](QString &value, std::initializer_list<const char *> texts) {
        const QString s = choice(payload, texts);
        if (s.isNull())
            return false;
        value = s;
        return true;
    };
    switch (code) {
    case dt::CmdBattery:
        batteryLevel = QString::number(hexNumber(payload)) + QLatin1Char('%');
        return true;
    case dt::CmdBtStatus:
        return pick(btStatus, {"off", "ready", "connected"});
    case dt::CmdBtAddress:
        btAddress = payload;
        return true;
    case dt::CmdBtPinCode:
        btPinCode = bytesAsText(payload);
        return true;
    case dt::CmdRecordCount:
        memoryRecordCount = int(qMin<qulonglong>(hexNumber(payload), 0x7FFFFFFF));
        memoryUse = QString::number(memoryRecordCount);
        return true;
    case dt::CmdWriteEnable:
        return pick(writeEnable, {"Off", "On"});
    case dt::CmdDateTime:
        dateTime = clockText(payload);
        return true;
    case dt::CmdFirmwareVersion:
        firmwareVersion = versionText(payload, 0);
        firmwareBuild = payload.mid(4, 4);
        return true;
    case dt::CmdHardwareVersion:
        boardVersion = versionText(payload, 0);
        rfVersion = versionText(payload, 4);
        return true;
    case dt::CmdSound:
        return pick(soundOnOff, {"Off", "On"});
    case dt::CmdAutoOffTimer:
        autoOffTimer = QString::number(hexNumber(payload));
        return true;
    case dt::CmdDeviceName:
        deviceName = bytesAsText(payload);
        return true;
    case dt::CmdTemperatureUnit:
        return pick(temperatureUnit, {"C", "F"});
    case dt::CmdDisplayBase:
        return pick(displayBase, {"Dec", "Hex"});
    default:
        return false;
    }
}
