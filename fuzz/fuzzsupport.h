#pragma once

#include <QString>

// Shared by the fuzz targets and their replay program: a broken invariant
// aborts, so libFuzzer keeps the input and a replay in CI fails loudly.
namespace fuzzsupport
{

[[noreturn]] void fail(const char *file, int line, const char *condition, const QString &detail);

// Printable form of arbitrary text for failure messages.
QString shown(const QString &text);

} // namespace fuzzsupport

#define FUZZ_CHECK(cond, detail)                                                                   \
    do {                                                                                           \
        if (!(cond))                                                                               \
            fuzzsupport::fail(__FILE__, __LINE__, #cond, (detail));                                \
    } while (0)
