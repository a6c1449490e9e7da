#pragma once

#include "typedid.h"

#include "settingsfile.h"

#include <QString>

// The window's "Type scanned IDs" switch and its options, kept in the
// settings file (~/.config/pellorin/pellorin.conf):
//
//     [typing]
//     on=true
//     form=decimal
//     suffix=enter
//
// pellorin-cli watch --type takes the form and suffix from there unless told.
// A value the file holds that is not known reads as the default.
class TypingSetting
{
public:
    // settingsFile: an INI file; empty: the user's settings file.
    explicit TypingSetting(const QString &settingsFile = QString());

    bool on() const;
    typedid::Form form() const;     // Decimal unless set
    typedid::Suffix suffix() const; // Enter unless set
    // False with *error when the file cannot be written.
    bool store(bool on, typedid::Form form, typedid::Suffix suffix, QString *error);

private:
    SettingsFile file;
};
