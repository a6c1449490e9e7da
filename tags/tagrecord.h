#pragma once

#include "tags/tagrow.h"

#include <QString>

// Turns one 28-hex-digit tag record (type, YYMMDDhhmmss, country code,
// national ID) into the display texts of a table row. temperatureUnit is
// "C" or "F", displayBase "Dec" or "Hex"; anything else (e.g. not yet known)
// leaves the texts that depend on it empty. Index is left empty. Never fails:
// unreadable or missing number fields read as 0.
TagRowData decodeTagRecord(const QString &record, const QString &temperatureUnit,
                           const QString &displayBase);
