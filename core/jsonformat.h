#pragma once

// Tag rows as JSON Lines: one object per row on one line, for scripts.
// Every value is a string (or null), so that no tool reads an ID, a country
// code or a national number as a number and drops its leading zeros or
// rounds its digits.

#include "tagrow.h"

#include <QByteArray>
#include <QString>

namespace jsonformat
{

// The text as a JSON string literal, quotes included (UTF-8).
QByteArray quoted(const QString &text);

// {"index":..,"type":..,"date":..,"time":..,"id":..,"country":..,"national":..,
// "temperature":..} without a line break. country and national are the two
// parts of an FDX-B or Trovan ID as shown (decimal or hex), null when the ID
// has no such parts (FDX-A, or not decoded); temperature is null when the
// tag carries none.
QByteArray rowObject(const TagRowData &row);

// The object with one more string member at its end.
QByteArray withMember(const QByteArray &object, const char *key, const QString &value);

} // namespace jsonformat
