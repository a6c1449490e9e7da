#include "settingspackages.h"

#include "dtcommands.h"
#include "dtpackage.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

namespace settingspackages
{

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("settingspackages", text);
}

bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The scanner reads the name back byte by byte as Latin-1, so anything
// beyond printable ASCII would come back changed.
bool isPrintableAscii(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
}

QString describeChar(const QString &name, int pos)
{
    const bool pair = name.at(pos).isHighSurrogate() && pos + 1 < name.size() &&
                      name.at(pos + 1).isLowSurrogate();
    const uint code =
        pair ? QChar::surrogateToUcs4(name.at(pos), name.at(pos + 1)) : name.at(pos).unicode();
    const QString hex = QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    if (QChar::isPrint(code))
        return QStringLiteral("\"%1\" (%2)").arg(name.mid(pos, pair ? 2 : 1), hex);
    return hex;
}

// Null when the text is no real date and time of the scanner's century.
QDateTime parseClock(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return QDateTime();
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid() || date.year() < 2000 || date.year() > 2099)
        return QDateTime();
    return QDateTime(date, time);
}

} // namespace

QString checkAutoOff(const QString &text, int *seconds)
{
    const QString t = text.trimmed();
    // More than three digits can only be out of range; the length cap keeps
    // toInt from overflowing on absurd input.
    const int value = allDigits(t) && t.size() <= 5 ? t.toInt() : -1;
    if (value < MinAutoOffSeconds || value > MaxAutoOffSeconds)
        return tr("Auto Off Timer must be a whole number of seconds from 3 to 255.");
    if (seconds)
        *seconds = value;
    return QString();
}

QString checkDeviceName(const QString &name)
{
    for (int i = 0; i < name.size(); ++i) {
        if (!isPrintableAscii(name.at(i)))
            return tr("Device Name may contain only printable ASCII characters (letters A-Z "
                      "and a-z, digits, space and punctuation); %1 is not one of them.")
                .arg(describeChar(name, i));
    }
    if (name.size() > MaxDeviceNameBytes)
        return tr("Device Name may be at most 254 characters long; it has %1.").arg(name.size());
    return QString();
}

QString checkClockText(const QString &text)
{
    if (parseClock(text).isValid())
        return QString();
    return tr("Date and Time must be written as yyyy-MM-dd hh:mm:ss and be a real date "
              "from 2000 to 2099, for example 2018-05-08 15:41:50.");
}

QString autoOffPackage(int seconds)
{
    if (seconds < 0 || seconds > 0xFF)
        return QString();
    return buildDTpackage(dt::CmdSetAutoOffTimer, QByteArray(1, char(seconds)));
}

QString deviceNamePackage(const QByteArray &nameBytes)
{
    if (nameBytes.size() > MaxDeviceNameBytes)
        return QString();
    return buildDTpackage(dt::CmdSetDeviceName, nameBytes);
}

QString dateTimePackage(const QString &clockText)
{
    const QDateTime when = parseClock(clockText);
    if (!when.isValid())
        return QString();
    // Each pair of decimal digits goes out as one BCD byte, so the digits are
    // copied as they stand.
    return buildDTpackage(dt::CmdSetDateTime, when.toString(QStringLiteral("yyMMddhhmmss")));
}

SettingsBuild buildSettingsPackages(const SettingsInput &input)
{
    SettingsBuild result;
    auto refuse = [&result](Field field, const QString &message) {
        result.badField = field;
        result.message = message;
        return result;
    };

    int seconds = 0;
    QString problem = checkAutoOff(input.autoOffText, &seconds);
    if (!problem.isEmpty())
        return refuse(Field::AutoOff, problem);
    problem = checkDeviceName(input.deviceName);
    if (!problem.isEmpty())
        return refuse(Field::DeviceName, problem);
    if (input.clockMode == ClockMode::Manual) {
        problem = checkClockText(input.clockText);
        if (!problem.isEmpty())
            return refuse(Field::DateTime, problem);
    } else if (input.clockMode == ClockMode::SystemClock &&
               !parseClock(input.clockText).isValid()) {
        return refuse(Field::DateTime,
                      tr("The computer's clock shows %1, but the scanner takes only dates from "
                         "2000 to 2099. Correct the computer's clock or choose Manual.")
                          .arg(input.clockText));
    }

    SettingsPackages &p = result.packages;
    p.bt = QLatin1String(input.btOn ? dt::SetBluetoothOn : dt::SetBluetoothOff);
    p.sound = QLatin1String(input.soundOn ? dt::SetSoundOn : dt::SetSoundOff);
    p.write = QLatin1String(input.writeOn ? dt::SetWriteEnableOn : dt::SetWriteEnableOff);
    p.tempUnit = QLatin1String(input.celsius ? dt::SetUnitCelsius : dt::SetUnitFahrenheit);
    p.displayBase = QLatin1String(input.baseDec ? dt::SetBaseDec : dt::SetBaseHex);
    p.autoOff = autoOffPackage(seconds);
    p.deviceName = deviceNamePackage(input.deviceName.toUtf8());
    if (input.clockMode != ClockMode::NoSetting)
        p.dateTime = dateTimePackage(input.clockText);
    return result;
}

} // namespace settingspackages
