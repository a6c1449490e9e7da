#include "settingsfile.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>

namespace
{

std::unique_ptr<QSettings> open(const QString &file)
{
    if (file.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("pellorin"), QStringLiteral("pellorin"));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

} // namespace

QVariant SettingsFile::value(const QString &key, const QVariant &fallback) const
{
    return open(file)->value(key, fallback);
}

QString SettingsFile::fileName() const
{
    return open(file)->fileName();
}

bool SettingsFile::store(std::initializer_list<std::pair<QString, QVariant>> values,
                         QString *error) const
{
    const std::unique_ptr<QSettings> settings = open(file);
    for (const auto &[key, value] : values) {
        if (!value.isValid())
            settings->remove(key);
        else
            settings->setValue(key, value);
    }
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return true;
    *error = QCoreApplication::translate("SettingsFile", "%1 cannot be written.")
                 .arg(settings->fileName());
    return false;
}
