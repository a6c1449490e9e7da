#pragma once

#include "settingsfile.h"

#include <QString>

// Whether a lost scanner is brought back by itself, kept in the settings
// file (~/.config/pellorin/pellorin.conf) as
//
//     [link]
//     reconnect=true
//
// On unless the file says otherwise.
class ReconnectSetting
{
public:
    // settingsFile: an INI file; empty: the user's settings file.
    explicit ReconnectSetting(const QString &settingsFile = QString());

    bool on() const;
    // False with *error when the file cannot be written.
    bool store(bool on, QString *error);

private:
    SettingsFile file;
};
