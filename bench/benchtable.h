#pragma once

#include <QString>

#include <cstdio>

// One row of the benchmark table. bench/run collects every line that starts
// with "| " from all benchmarks into one table.
inline void benchRow(const char *scenario, const QString &measured, const QString &floor,
                     double ratio, const char *goal)
{
    std::printf("| %s | %s | %s | %.3g | %s |\n", scenario, qPrintable(measured), qPrintable(floor),
                ratio, goal);
    std::fflush(stdout);
}
