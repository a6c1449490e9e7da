#include "alertsetting.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>

namespace
{

std::unique_ptr<QSettings> openSettings(const QString &file)
{
    if (file.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("pellorin"), QStringLiteral("pellorin"));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

const QLatin1String soundKey("alerts/sound");

} // namespace

AlertSetting::AlertSetting(const QString &settingsFile) : file(settingsFile) {}

bool AlertSetting::soundOn() const
{
    return openSettings(file)->value(soundKey, true).toBool();
}

bool AlertSetting::storeSound(bool on, QString *error)
{
    const std::unique_ptr<QSettings> settings = openSettings(file);
    settings->setValue(soundKey, on);
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return true;
    *error = QCoreApplication::translate("AlertSetting", "%1 cannot be written.")
                 .arg(settings->fileName());
    return false;
}
