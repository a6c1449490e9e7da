#pragma once

#include <QString>
#include <initializer_list>

// Small decoding rules of the status answers, kept free of widgets.
namespace statusdecode
{

// Base-16 value of the whole text; 0 when it is empty, not hex, or too long.
qulonglong hexNumber(const QString &hex);

// Each pair of hex digits as one character (Latin-1); an odd last digit is ignored.
QString bytesAsText(const QString &hex);

// The text for payload "00", "01", "02", ... or a null string when the payload
// is none of them (the caller then keeps its old value).
QString choice(const QString &payload, std::initializer_list<const char *> texts);

// "20YY-MM-DD hh:mm:ss" from six BCD bytes, copied digit for digit.
QString clockText(const QString &payload);

// "MM.mm" from the two bytes at pos.
QString versionText(const QString &payload, int pos);

} // namespace statusdecode
