#include "stationsetting.h"

#include <QCoreApplication>
#include <QSysInfo>

StationSetting::StationSetting(const QString &settingsFile) : file(settingsFile) {}

QString StationSetting::hostName()
{
    return QSysInfo::machineHostName();
}

QString StationSetting::normalized(const QString &typed)
{
    return typed.simplified();
}

QString StationSetting::check(const QString &name)
{
    if (normalized(name).size() > MaxLength)
        return QCoreApplication::translate("StationSetting",
                                           "A station's name may be at most %1 characters long.")
            .arg(MaxLength);
    return QString();
}

bool StationSetting::overridden() const
{
    return !normalized(qEnvironmentVariable(EnvironmentVariable)).isEmpty();
}

QString StationSetting::stored() const
{
    return normalized(file.value(QLatin1String(SettingsKey)).toString());
}

QString StationSetting::name() const
{
    const QString fromEnvironment = normalized(qEnvironmentVariable(EnvironmentVariable));
    if (!fromEnvironment.isEmpty())
        return fromEnvironment.left(MaxLength);
    const QString kept = stored();
    return kept.isEmpty() ? hostName() : kept.left(MaxLength);
}

bool StationSetting::store(const QString &name, QString *error)
{
    // An empty name goes back to the host name: the key goes.
    const QString value = normalized(name);
    return file.store({{QLatin1String(SettingsKey), value.isEmpty() ? QVariant() : value}}, error);
}
