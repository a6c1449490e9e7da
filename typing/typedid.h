#pragma once

#include <QString>

// The text typed for one scan: its ID in the form the operator chose, then
// the key that follows it.
namespace typedid
{
enum class Form {
    Decimal, // "999 000000123456"
    Digits,  // "999000000123456"
    Hex,     // "3e7.00000001e240"
    Shown,   // as the instant table shows it
};
enum class Suffix { Enter, Tab, Nothing };

// record: the 28 hex digits of the scan; shownId: the ID the table shows.
// Decimal, Digits and Hex give the animal's ID: a temperature tag's
// temperature byte is left out of the national number (it would make a
// different animal's number, and 16 digits). FDX-A gives its raw code in
// every form. Shown falls back to Decimal while the table shows no ID (the
// scanner's display base not yet known). Enter is "\n", Tab "\t".
QString text(const QString &record, const QString &shownId, Form form, Suffix suffix);

// The names kept in the settings file and taken by pellorin-cli:
// decimal, digits, hex, shown; enter, tab, none.
QString formName(Form form);
QString suffixName(Suffix suffix);
bool formFromName(const QString &name, Form *form);
bool suffixFromName(const QString &name, Suffix *suffix);
} // namespace typedid
