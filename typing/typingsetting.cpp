#include "typingsetting.h"

namespace
{

const QLatin1String onKey("typing/on");
const QLatin1String formKey("typing/form");
const QLatin1String suffixKey("typing/suffix");

} // namespace

TypingSetting::TypingSetting(const QString &settingsFile) : file(settingsFile) {}

bool TypingSetting::on() const
{
    return file.value(onKey, false).toBool();
}

typedid::Form TypingSetting::form() const
{
    typedid::Form form = typedid::Form::Decimal;
    typedid::formFromName(file.value(formKey).toString(), &form);
    return form;
}

typedid::Suffix TypingSetting::suffix() const
{
    typedid::Suffix suffix = typedid::Suffix::Enter;
    typedid::suffixFromName(file.value(suffixKey).toString(), &suffix);
    return suffix;
}

bool TypingSetting::store(bool on, typedid::Form form, typedid::Suffix suffix, QString *error)
{
    return file.store(
        {{onKey, on}, {formKey, typedid::formName(form)}, {suffixKey, typedid::suffixName(suffix)}},
        error);
}
