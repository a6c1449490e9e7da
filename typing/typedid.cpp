#include "typedid.h"

#include "tagrecord.h"

#include <array>

namespace typedid
{
namespace
{

struct FormName {
    Form form;
    const char *name;
};
constexpr std::array<FormName, 4> formNames{{{Form::Decimal, "decimal"},
                                             {Form::Digits, "digits"},
                                             {Form::Hex, "hex"},
                                             {Form::Shown, "shown"}}};
struct SuffixName {
    Suffix suffix;
    const char *name;
};
constexpr std::array<SuffixName, 3> suffixNames{
    {{Suffix::Enter, "enter"}, {Suffix::Tab, "tab"}, {Suffix::Nothing, "none"}}};

QString idText(const QString &record, Form form)
{
    const TagRecordFields fields = parseTagRecord(record);
    if (fields.isFdxA())
        return fields.rawId;
    // A temperature tag carries its temperature in the national number's top byte.
    const quint64 national =
        fields.hasTemperature() ? fields.national & 0xFFFFFFFFu : fields.national;
    const int base = form == Form::Hex ? 16 : 10;
    const QString separator = form == Form::Hex      ? QStringLiteral(".")
                              : form == Form::Digits ? QString()
                                                     : QStringLiteral(" ");
    return QStringLiteral("%1%2%3")
        .arg(fields.country, 3, base, QLatin1Char('0'))
        .arg(separator)
        .arg(national, 12, base, QLatin1Char('0'));
}

} // namespace

QString text(const QString &record, const QString &shownId, Form form, Suffix suffix)
{
    QString typed = form == Form::Shown && !shownId.isEmpty()
                        ? shownId
                        : idText(record, form == Form::Shown ? Form::Decimal : form);
    if (suffix == Suffix::Enter)
        typed += QLatin1Char('\n');
    else if (suffix == Suffix::Tab)
        typed += QLatin1Char('\t');
    return typed;
}

QString formName(Form form)
{
    for (const FormName &f : formNames)
        if (f.form == form)
            return QLatin1String(f.name);
    return QString();
}

QString suffixName(Suffix suffix)
{
    for (const SuffixName &s : suffixNames)
        if (s.suffix == suffix)
            return QLatin1String(s.name);
    return QString();
}

bool formFromName(const QString &name, Form *form)
{
    for (const FormName &f : formNames)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) {
            *form = f.form;
            return true;
        }
    return false;
}

bool suffixFromName(const QString &name, Suffix *suffix)
{
    for (const SuffixName &s : suffixNames)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) {
            *suffix = s.suffix;
            return true;
        }
    return false;
}

} // namespace typedid
