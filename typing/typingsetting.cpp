#include "typingsetting.h"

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

const QLatin1String onKey("typing/on");
const QLatin1String formKey("typing/form");
const QLatin1String suffixKey("typing/suffix");

} // namespace

TypingSetting::TypingSetting(const QString &settingsFile) : file(settingsFile) {}

bool TypingSetting::on() const
{
    return openSettings(file)->value(onKey, false).toBool();
}

typedid::Form TypingSetting::form() const
{
    typedid::Form form = typedid::Form::Decimal;
    typedid::formFromName(openSettings(file)->value(formKey).toString(), &form);
    return form;
}

typedid::Suffix TypingSetting::suffix() const
{
    typedid::Suffix suffix = typedid::Suffix::Enter;
    typedid::suffixFromName(openSettings(file)->value(suffixKey).toString(), &suffix);
    return suffix;
}

bool TypingSetting::store(bool on, typedid::Form form, typedid::Suffix suffix, QString *error)
{
    const std::unique_ptr<QSettings> settings = openSettings(file);
    settings->setValue(onKey, on);
    settings->setValue(formKey, typedid::formName(form));
    settings->setValue(suffixKey, typedid::suffixName(suffix));
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return true;
    *error = QCoreApplication::translate("TypingSetting", "%1 cannot be written.")
                 .arg(settings->fileName());
    return false;
}
