#include "settingschange.h"

#include "dtcommands.h"

#include <QCoreApplication>

using namespace settingspackages;

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("SettingsChange", text);
}

const char *const keyNames[] = {"bluetooth",        "sound",        "memory",   "auto-off", "name",
                                "temperature-unit", "display-base", "date-time"};

// "on"/"off" in any case; null when it is neither.
QString onOff(const QString &value)
{
    const QString v = value.trimmed().toLower();
    return v == QLatin1String("on") || v == QLatin1String("off") ? v : QString();
}

// The dialog's clock form from what a command line offers: the blank may be
// a T (ISO 8601) and the seconds may be left out.
QString clockText(const QString &value)
{
    QString text = value.trimmed();
    if (text.size() > 10 && text.at(10) == QLatin1Char('T'))
        text[10] = QLatin1Char(' ');
    if (text.size() == 16)
        text += QLatin1String(":00");
    return text;
}

QString onOffStatus(const QString &value)
{
    if (value == QLatin1String("On"))
        return QStringLiteral("on");
    if (value == QLatin1String("Off"))
        return QStringLiteral("off");
    return QString();
}

} // namespace

QStringList SettingsChange::keys()
{
    QStringList out;
    for (const char *k : keyNames)
        out << QLatin1String(k);
    return out;
}

QString SettingsChange::add(const QString &assignment, const QDateTime &now)
{
    const int eq = assignment.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return tr("%1: expected KEY=VALUE, for example sound=off.").arg(assignment);
    const QString key = assignment.left(eq).trimmed().toLower();
    const QString raw = assignment.mid(eq + 1);
    const QString prefix = assignment + QLatin1String(": ");
    if (!keys().contains(key))
        return tr("%1: unknown setting; the settings are %2.")
            .arg(assignment.left(eq), keys().join(QLatin1String(", ")));
    for (const Given &g : qAsConst(given))
        if (g.key == key)
            return tr("%1 is given twice.").arg(key);

    Given g;
    g.key = key;
    if (key == QLatin1String("bluetooth") || key == QLatin1String("sound") ||
        key == QLatin1String("memory")) {
        g.value = onOff(raw);
        if (g.value.isEmpty())
            return prefix + tr("%1 takes on or off.").arg(key);
        const bool on = g.value == QLatin1String("on");
        if (key == QLatin1String("bluetooth")) {
            g.package = QLatin1String(on ? dt::SetBluetoothOn : dt::SetBluetoothOff);
            g.code = dt::CmdSetBluetooth;
        } else if (key == QLatin1String("sound")) {
            g.package = QLatin1String(on ? dt::SetSoundOn : dt::SetSoundOff);
            g.code = dt::CmdSetSound;
        } else {
            g.package = QLatin1String(on ? dt::SetWriteEnableOn : dt::SetWriteEnableOff);
            g.code = dt::CmdSetWriteEnable;
        }
    } else if (key == QLatin1String("auto-off")) {
        int seconds = 0;
        const QString problem = checkAutoOff(raw, &seconds);
        if (!problem.isEmpty())
            return prefix + problem;
        g.value = QString::number(seconds);
        g.package = autoOffPackage(seconds);
        g.code = dt::CmdSetAutoOffTimer;
    } else if (key == QLatin1String("name")) {
        const QString problem = checkDeviceName(raw);
        if (!problem.isEmpty())
            return prefix + problem;
        g.value = raw;
        g.package = deviceNamePackage(raw.toLatin1());
        g.code = dt::CmdSetDeviceName;
    } else if (key == QLatin1String("temperature-unit")) {
        const QString v = raw.trimmed().toLower();
        if (v == QLatin1String("c") || v == QLatin1String("celsius"))
            g.value = QStringLiteral("C");
        else if (v == QLatin1String("f") || v == QLatin1String("fahrenheit"))
            g.value = QStringLiteral("F");
        else
            return prefix + tr("temperature-unit takes C or F.");
        g.package = QLatin1String(g.value == QLatin1String("C") ? dt::SetUnitCelsius
                                                                : dt::SetUnitFahrenheit);
        g.code = dt::CmdSetTemperatureUnit;
    } else if (key == QLatin1String("display-base")) {
        const QString v = raw.trimmed().toLower();
        if (v != QLatin1String("dec") && v != QLatin1String("hex"))
            return prefix + tr("display-base takes dec or hex.");
        g.value = v;
        g.package = QLatin1String(v == QLatin1String("dec") ? dt::SetBaseDec : dt::SetBaseHex);
        g.code = dt::CmdSetDisplayBase;
    } else { // date-time
        if (raw.trimmed().toLower() == QLatin1String("now")) {
            g.value = now.toString(QLatin1String(ClockFormat));
            if (!checkClockText(g.value).isEmpty())
                return prefix + tr("the computer's clock shows %1, but the scanner takes only "
                                   "dates from 2000 to 2099.")
                                    .arg(g.value);
        } else {
            g.value = clockText(raw);
            const QString problem = checkClockText(g.value);
            if (!problem.isEmpty())
                return prefix + problem + QLatin1Char(' ') + tr("Or now for the computer's clock.");
        }
        g.package = dateTimePackage(g.value);
        g.code = dt::CmdSetDateTime;
    }
    if (g.package.isEmpty()) // a checked value always fits; kept as a guard
        return prefix + tr("the value cannot be sent.");
    given.append(g);
    return QString();
}

QVector<QPair<QString, QString>> SettingsChange::values() const
{
    QVector<QPair<QString, QString>> out;
    for (const QString &key : keys())
        for (const Given &g : given)
            if (g.key == key)
                out.append({g.key, g.value});
    return out;
}

SettingsPackages SettingsChange::packages() const
{
    SettingsPackages p;
    for (const Given &g : given) {
        if (g.key == QLatin1String("bluetooth"))
            p.bt = g.package;
        else if (g.key == QLatin1String("sound"))
            p.sound = g.package;
        else if (g.key == QLatin1String("memory"))
            p.write = g.package;
        else if (g.key == QLatin1String("auto-off"))
            p.autoOff = g.package;
        else if (g.key == QLatin1String("name"))
            p.deviceName = g.package;
        else if (g.key == QLatin1String("temperature-unit"))
            p.tempUnit = g.package;
        else if (g.key == QLatin1String("display-base"))
            p.displayBase = g.package;
        else if (g.key == QLatin1String("date-time"))
            p.dateTime = g.package;
    }
    return p;
}

QStringList SettingsChange::notTaken(const ScannerStatus &readBack,
                                     const QVector<int> &notAcknowledged) const
{
    const QVector<QPair<QString, QString>> now = current(readBack);
    QStringList out;
    for (const QString &key : keys()) {
        for (const Given &g : given) {
            if (g.key != key || g.code == dt::CmdSetDateTime || notAcknowledged.contains(g.code))
                continue;
            for (const auto &c : now)
                if (c.first == g.key && c.second != g.value)
                    out << g.key;
        }
    }
    return out;
}

QVector<QPair<QString, QString>> SettingsChange::current(const ScannerStatus &s)
{
    // Bluetooth "ready" and "connected" both mean switched on.
    const QString bluetooth = s.btStatus.isEmpty()                 ? QString()
                              : s.btStatus == QLatin1String("off") ? QStringLiteral("off")
                                                                   : QStringLiteral("on");
    return {
        {QStringLiteral("bluetooth"), bluetooth},
        {QStringLiteral("sound"), onOffStatus(s.soundOnOff)},
        {QStringLiteral("memory"), onOffStatus(s.writeEnable)},
        {QStringLiteral("auto-off"), s.autoOffTimer},
        {QStringLiteral("name"), s.deviceName},
        {QStringLiteral("temperature-unit"), s.temperatureUnit},
        {QStringLiteral("display-base"), s.displayBase.toLower()},
        {QStringLiteral("date-time"), s.dateTime},
    };
}
