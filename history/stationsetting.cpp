#include "stationsetting.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSysInfo>

#include <memory>

namespace
{

std::unique_ptr<QSettings> openSettings(const QString &file)
{
    if (file.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("pellorin"), QStringLiteral("pellorin"));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

} // namespace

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
    return normalized(openSettings(file)->value(QLatin1String(SettingsKey)).toString());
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
    const std::unique_ptr<QSettings> settings = openSettings(file);
    const QString value = normalized(name);
    if (value.isEmpty())
        settings->remove(QLatin1String(SettingsKey));
    else
        settings->setValue(QLatin1String(SettingsKey), value);
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return true;
    *error = QCoreApplication::translate("StationSetting", "%1 cannot be written.")
                 .arg(settings->fileName());
    return false;
}
