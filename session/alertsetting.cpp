#include "alertsetting.h"

namespace
{

const QLatin1String soundKey("alerts/sound");

} // namespace

AlertSetting::AlertSetting(const QString &settingsFile) : file(settingsFile) {}

bool AlertSetting::soundOn() const
{
    return file.value(soundKey, true).toBool();
}

bool AlertSetting::storeSound(bool on, QString *error)
{
    return file.store({{soundKey, on}}, error);
}
