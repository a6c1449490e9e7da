// The settings checks and the set packages built from arbitrary operator
// input: a value is refused with a message, or every package is well formed,
// within the size a package can have, and carries exactly the value given.
#include "fuzzsupport.h"

#include "dtpackage.h"
#include "settingspackages.h"

#include <QByteArray>
#include <QList>

#include <cstdint>

using namespace settingspackages;

namespace
{

// Accepted packages are exactly those the receive path would accept.
void checkPackage(const QString &package, int command, const QString &payload)
{
    const QString shown = fuzzsupport::shown(package);
    FUZZ_CHECK(!package.isEmpty(), QStringLiteral("no package for command %1").arg(command));
    FUZZ_CHECK(package.size() <= 2 * 255 + 8, shown);
    FUZZ_CHECK(checkDTpackage(package), shown);
    FUZZ_CHECK(package == package.toUpper(), shown);
    const DTPackageParts parts = decomposeDTpackage(package);
    FUZZ_CHECK(parts.command == command, shown);
    FUZZ_CHECK(package.size() == 2 * parts.length + 8, shown);
    FUZZ_CHECK(parts.payload == payload.toUpper(),
               shown + QStringLiteral(" should carry ") + payload);
}

// The validators' rules, written out plainly.
bool autoOffFits(const QString &text, int *seconds)
{
    const QString t = text.trimmed();
    // Leading zeros are fine, but not without end.
    if (t.isEmpty() || t.size() > 5)
        return false;
    int value = 0;
    for (QChar c : t) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    *seconds = value;
    return value >= 3 && value <= 255;
}

bool nameFits(const QString &name)
{
    if (name.size() > 254)
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

bool clockFits(const QString &text)
{
    if (text.size() != 19)
        return false;
    for (int i = 0; i < 19; ++i) {
        const ushort u = text.at(i).unicode();
        const char form = "dddd-dd-dd dd:dd:dd"[i];
        if (form == 'd' ? (u < '0' || u > '9') : u != ushort(form))
            return false;
    }
    auto field = [&](int pos, int len) { return text.mid(pos, len).toInt(); };
    const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
    if (year < 2000 || year > 2099 || month < 1 || month > 12 || day < 1)
        return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0; // 2000 is a leap year, 2100 is out of range
    if (day > days[month - 1] + (month == 2 && leap ? 1 : 0))
        return false;
    return field(11, 2) <= 23 && field(14, 2) <= 59 && field(17, 2) <= 59;
}

QString text(const QByteArray &bytes, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(bytes);
    // Raw UTF-16 reaches characters (and broken surrogates) UTF-8 cannot.
    return QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const uint8_t flags = data[0];
    const QList<QByteArray> fields =
        QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1)).split('\n');
    const bool utf16 = flags & 0x80;

    SettingsInput in;
    in.btOn = flags & 1;
    in.soundOn = flags & 2;
    in.writeOn = flags & 4;
    in.celsius = flags & 8;
    in.baseDec = flags & 16;
    in.clockMode = ClockMode((flags >> 5) % 3);
    in.autoOffText = fields.value(0);
    in.deviceName = text(fields.value(1), utf16);
    in.clockText = fields.value(2);
    // A long name is what matters at the length limit: repeat the field.
    if (fields.size() > 3 && !fields.at(3).isEmpty())
        in.deviceName = in.deviceName.repeated(1 + quint8(fields.at(3).at(0)) % 4);

    int seconds = -1;
    const bool autoOffOk = autoOffFits(in.autoOffText, &seconds);
    const bool nameOk = nameFits(in.deviceName);
    const bool clockOk = in.clockMode == ClockMode::NoSetting || clockFits(in.clockText);

    FUZZ_CHECK(checkAutoOff(in.autoOffText).isEmpty() == autoOffOk,
               fuzzsupport::shown(in.autoOffText));
    FUZZ_CHECK(checkDeviceName(in.deviceName).isEmpty() == nameOk,
               fuzzsupport::shown(in.deviceName));
    FUZZ_CHECK(checkClockText(in.clockText).isEmpty() == clockFits(in.clockText),
               fuzzsupport::shown(in.clockText));

    const SettingsBuild built = buildSettingsPackages(in);
    FUZZ_CHECK(built.ok() == (autoOffOk && nameOk && clockOk),
               fuzzsupport::shown(in.autoOffText + QLatin1Char('|') + in.deviceName +
                                  QLatin1Char('|') + in.clockText) +
                   QStringLiteral(" -> ") + built.message);
    if (!built.ok()) {
        FUZZ_CHECK(!built.message.isEmpty(), QStringLiteral("refused without a message"));
        return 0;
    }
    FUZZ_CHECK(built.message.isEmpty(), built.message);
    const SettingsPackages &p = built.packages;
    checkPackage(p.bt, 0x20, in.btOn ? QStringLiteral("01") : QStringLiteral("00"));
    checkPackage(p.write, 0x22, in.writeOn ? QStringLiteral("01") : QStringLiteral("00"));
    checkPackage(p.sound, 0x24, in.soundOn ? QStringLiteral("01") : QStringLiteral("00"));
    checkPackage(p.autoOff, 0x25, QStringLiteral("%1").arg(seconds, 2, 16, QLatin1Char('0')));
    checkPackage(p.deviceName, 0x26, QString::fromLatin1(in.deviceName.toLatin1().toHex()));
    checkPackage(p.tempUnit, 0x27, in.celsius ? QStringLiteral("00") : QStringLiteral("01"));
    checkPackage(p.displayBase, 0x28, in.baseDec ? QStringLiteral("00") : QStringLiteral("01"));
    if (in.clockMode == ClockMode::NoSetting) {
        FUZZ_CHECK(p.dateTime.isEmpty(), p.dateTime);
    } else {
        // Two digits of the year, then month, day, hours, minutes, seconds, as BCD.
        QString digits = in.clockText.mid(2);
        digits.remove(QLatin1Char('-')).remove(QLatin1Char(' ')).remove(QLatin1Char(':'));
        checkPackage(p.dateTime, 0x23, digits);
    }

    // The encoders refuse what does not fit instead of building a broken package.
    const int raw = int(int8_t(flags)) * 3;
    FUZZ_CHECK(autoOffPackage(raw).isEmpty() == (raw < 0 || raw > 255), QString::number(raw));
    const QByteArray nameBytes = fields.value(1).repeated(1 + flags % 8);
    const QString namePackage = deviceNamePackage(nameBytes);
    if (nameBytes.size() > 254)
        FUZZ_CHECK(namePackage.isEmpty(), QString::number(nameBytes.size()));
    else
        checkPackage(namePackage, 0x26, QString::fromLatin1(nameBytes.toHex()));
    return 0;
}
