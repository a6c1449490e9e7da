#pragma once

// Every request the program sends as a fixed package, and the command codes
// it exchanges with the scanner. Packages built at run time (record requests,
// clock, auto-off, name) come from buildDTpackage().

namespace dt
{

enum Command : int {
    CmdConnectionCheck = 0x00,
    CmdBattery = 0x01,
    CmdBtStatus = 0x02,
    CmdBtAddress = 0x03,
    CmdBtPinCode = 0x04,
    CmdRecordCount = 0x05,
    CmdWriteEnable = 0x06,
    CmdDateTime = 0x07,
    CmdFirmwareVersion = 0x08,
    CmdHardwareVersion = 0x09,
    CmdSound = 0x0A,
    CmdAutoOffTimer = 0x0B,
    CmdDeviceName = 0x0C,
    CmdTemperatureUnit = 0x0D,
    CmdDisplayBase = 0x0E,
    CmdSetBluetooth = 0x20,
    CmdSetUnused21 = 0x21,
    CmdSetWriteEnable = 0x22,
    CmdSetDateTime = 0x23,
    CmdSetSound = 0x24,
    CmdSetAutoOffTimer = 0x25,
    CmdSetDeviceName = 0x26,
    CmdSetTemperatureUnit = 0x27,
    CmdSetDisplayBase = 0x28,
    CmdReadRecord = 0x40,
    CmdEraseMemory = 0x42,
    CmdLiveScan = 0x73,
    CmdBootMode = 0xF0,
};

// Status queries, indexed by command code 0x00..0x0E.
constexpr int StatusQueryCount = 15;
constexpr const char *StatusQueries[StatusQueryCount] = {
    ":0100FFFF#", ":0101FFFE#", ":0102FFFD#", ":0103FFFC#", ":0104FFFB#",
    ":0105FFFA#", ":0106FFF9#", ":0107FFF8#", ":0108FFF7#", ":0109FFF6#",
    ":010AFFF5#", ":010BFFF4#", ":010CFFF3#", ":010DFFF2#", ":010EFFF1#",
};

constexpr const char *ConnectionCheck = ":0100FFFF#";
constexpr const char *EraseMemory = ":05420055AAFFFDBB#";
constexpr const char *EnterBootMode = ":05F0FFAA5500FD0D#";

constexpr const char *SetBluetoothOn = ":022001FFDD#";
constexpr const char *SetBluetoothOff = ":022000FFDE#";
constexpr const char *SetWriteEnableOn = ":022201FFDB#";
constexpr const char *SetWriteEnableOff = ":022200FFDC#";
constexpr const char *SetSoundOn = ":022401FFD9#";
constexpr const char *SetSoundOff = ":022400FFDA#";
constexpr const char *SetUnitCelsius = ":022700FFD7#";
constexpr const char *SetUnitFahrenheit = ":022701FFD6#";
constexpr const char *SetBaseHex = ":022801FFD5#";
constexpr const char *SetBaseDec = ":022800FFD6#";

// Longest possible package: length byte 0xFF gives 2*255 + 8 characters.
constexpr int MaxPackageLength = 2 * 255 + 8;

} // namespace dt
