#pragma once

#include "settingsfile.h"

#include <QString>

// Whether an alert scan plays its sound, kept in the settings file
// (~/.config/pellorin/pellorin.conf):
//
//     [alerts]
//     sound=true
//
// On unless switched off.
class AlertSetting
{
public:
    // settingsFile: an INI file; empty: the user's settings file.
    explicit AlertSetting(const QString &settingsFile = QString());

    bool soundOn() const;
    // False with *error when the file cannot be written.
    bool storeSound(bool on, QString *error);

private:
    SettingsFile file;
};
