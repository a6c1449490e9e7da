#pragma once

#include "settingsfile.h"

#include <QString>

// The name of this station (this PC) in the history: every scan records
// where it was taken, so stations that share one server, or one scanner
// moved between them, can be told apart. It is kept in the settings file
// (~/.config/pellorin/pellorin.conf, [history] station=) beside the
// database, can be overridden by PELLORIN_STATION, and is the host name
// until one is set. The window and pellorin-cli read the same setting.
class StationSetting
{
public:
    static constexpr const char *SettingsKey = "history/station";
    static constexpr const char *EnvironmentVariable = "PELLORIN_STATION";
    static constexpr int MaxLength = 64;

    // settingsFile: an INI file to keep the name in; empty: the user's
    // settings file (QSettings "pellorin"/"pellorin").
    explicit StationSetting(const QString &settingsFile = QString());

    // The name scans are recorded with: PELLORIN_STATION when set, else
    // the stored name, else the host name.
    QString name() const;
    // The name stored in the settings file; empty when none is.
    QString stored() const;
    // PELLORIN_STATION is set, so the stored name is not used.
    bool overridden() const;
    // Stores name (normalized); an empty one goes back to the host name.
    // False with *error when the file cannot be written.
    bool store(const QString &name, QString *error);

    static QString hostName();
    // Blanks at the ends dropped, runs of blanks and line breaks one blank.
    static QString normalized(const QString &typed);
    // Why name cannot be a station's name; empty when it can.
    static QString check(const QString &name);

private:
    SettingsFile file;
};
