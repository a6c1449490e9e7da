#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

// One of the program's settings files: the user's (QSettings
// "pellorin"/"pellorin", ~/.config/pellorin/pellorin.conf) or an INI file of
// its own, as tests give. Every read opens the file afresh, so that what
// another window or pellorin-cli stored since is seen.
class SettingsFile
{
public:
    // iniFile: an INI file; empty: the user's settings file.
    explicit SettingsFile(const QString &iniFile = QString()) : file(iniFile) {}

    QVariant value(const QString &key, const QVariant &fallback = QVariant()) const;
    // Writes the pairs together; a QVariant() removes its key. False with
    // *error ("… cannot be written.") when the file cannot be written.
    bool store(std::initializer_list<std::pair<QString, QVariant>> values, QString *error) const;
    // Where the values are kept, for messages.
    QString fileName() const;

private:
    QString file;
};
