#include "reconnectsetting.h"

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

const QLatin1String reconnectKey("link/reconnect");

} // namespace

ReconnectSetting::ReconnectSetting(const QString &settingsFile) : file(settingsFile) {}

bool ReconnectSetting::on() const
{
    return openSettings(file)->value(reconnectKey, true).toBool();
}

bool ReconnectSetting::store(bool on, QString *error)
{
    const std::unique_ptr<QSettings> settings = openSettings(file);
    settings->setValue(reconnectKey, on);
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return true;
    *error = QCoreApplication::translate("ReconnectSetting", "%1 cannot be written.")
                 .arg(settings->fileName());
    return false;
}
