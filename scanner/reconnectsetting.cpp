#include "reconnectsetting.h"

namespace
{

const QLatin1String reconnectKey("link/reconnect");

} // namespace

ReconnectSetting::ReconnectSetting(const QString &settingsFile) : file(settingsFile) {}

bool ReconnectSetting::on() const
{
    return file.value(reconnectKey, true).toBool();
}

bool ReconnectSetting::store(bool on, QString *error)
{
    return file.store({{reconnectKey, on}}, error);
}
