#pragma once

#include <QString>

#include <cstdio>
#include <sys/resource.h>

// One row of the benchmark table. bench/run collects every line that starts
// with "| " from all benchmarks into one table.
inline void benchRow(const char *scenario, const QString &measured, const QString &floor,
                     double ratio, const char *goal)
{
    std::printf("| %s | %s | %s | %#.3g | %s |\n", scenario, qPrintable(measured), qPrintable(floor),
                ratio, goal);
    std::fflush(stdout);
}

// CPU time (user + system) of RUSAGE_SELF, RUSAGE_THREAD or RUSAGE_CHILDREN, in seconds.
inline double cpuSeconds(int who)
{
    rusage u{};
    getrusage(who, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec +
           u.ru_stime.tv_usec / 1e6;
}

// The floor of a memory read-out: every request and reply byte at 10 bits on
// a 115200-baud line, plus the 10 ms pause after each record.
inline double readoutFloorSeconds(int records)
{
    const double requestBytes = 14, replyBytes = 44;
    return records * ((requestBytes + replyBytes) * 10 / 115200.0 + 0.010);
}
