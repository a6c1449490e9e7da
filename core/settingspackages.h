#pragma once

#include <QByteArray>
#include <QString>

// Turning the settings the operator chose into set packages, and refusing
// values the scanner's fields cannot carry. Free of widgets so it can be
// tested directly.
namespace settingspackages
{

enum class ClockMode { NoSetting, Manual, SystemClock };

// What the settings dialog holds when Save is pressed.
struct SettingsInput {
    bool btOn = false;
    bool soundOn = false;
    bool writeOn = false;
    bool celsius = true;
    bool baseDec = false; // false sends hexadecimal, also when neither base is chosen
    QString autoOffText;
    QString deviceName;
    ClockMode clockMode = ClockMode::NoSetting;
    QString clockText; // the manual text, or the clock label for SystemClock
};

// The eight set packages of one Save; dateTime is empty for NoSetting.
struct SettingsPackages {
    QString bt, sound, write, tempUnit, autoOff, deviceName, displayBase, dateTime;
};

enum class Field { None, AutoOff, DeviceName, DateTime };

struct SettingsBuild {
    Field badField = Field::None;
    QString message; // names the field and the allowed form; empty when all is well
    SettingsPackages packages;
    bool ok() const { return badField == Field::None; }
};

// Checks every value first; on a bad one nothing is built.
SettingsBuild buildSettingsPackages(const SettingsInput &input);

constexpr int MinAutoOffSeconds = 3;
constexpr int MaxAutoOffSeconds = 255;
constexpr int MaxDeviceNameBytes = 254;
// The form of the date and time the operator types and the clock label shows.
constexpr const char *ClockFormat = "yyyy-MM-dd hh:mm:ss";

// Each returns an empty string when the value is acceptable, else the message.
QString checkAutoOff(const QString &text, int *seconds = nullptr);
QString checkDeviceName(const QString &name);
// A real date and time from 2000 to 2099 in ClockFormat.
QString checkClockText(const QString &text);

// Encoders for values already checked; an empty string when the value does
// not fit its field.
QString autoOffPackage(int seconds);
QString deviceNamePackage(const QByteArray &nameBytes);
// From "yyyy-MM-dd hh:mm:ss": six BCD bytes YY MM DD hh mm ss.
QString dateTimePackage(const QString &clockText);

} // namespace settingspackages
