#pragma once

// Scans for the history tests and benchmarks, made from a sequence number
// alone so another process can tell what scan n must look like.

#include "historylocation.h"
#include "scanrecord.h"

#include <QDateTime>
#include <QString>

namespace historysamples
{

// A tag record for n, read from animal n % animals; the animals' tags take
// turns among FDX-B, FDX-B with temperature, FDX-A and Trovan.
inline QString tagRecord(qint64 n, qint64 animals = 1000000)
{
    const qint64 animal = n % animals;
    const int type = int(animal % 4) + 1; // an animal keeps its tag
    const QString time = QStringLiteral("2603%1%2%3%4")
                             .arg(int(n % 28) + 1, 2, 10, QLatin1Char('0'))
                             .arg(int(n / 3600 % 24), 2, 10, QLatin1Char('0'))
                             .arg(int(n / 60 % 60), 2, 10, QLatin1Char('0'))
                             .arg(int(n % 60), 2, 10, QLatin1Char('0'));
    const QString country =
        type == 3 ? QStringLiteral("0000")
                  : QStringLiteral("%1").arg(900 + int(animal % 100), 4, 16, QLatin1Char('0'));
    const QString national =
        QStringLiteral("%1").arg(animal * 7919 + 12345, 10, 16, QLatin1Char('0'));
    return (QStringLiteral("%1").arg(type, 2, 10, QLatin1Char('0')) + time + country + national)
        .toUpper();
}

// Scan n as a scanner would have given it, received base + n seconds later
// at one of two stations.
inline ScanRecord scan(qint64 n, qint64 animals = 1000000,
                       qint64 base = QDateTime(QDate(2026, 3, 1), QTime(8, 0)).toMSecsSinceEpoch())
{
    ScanRecord r = ScanRecord::fromTagRecord(
        tagRecord(n, animals), QStringLiteral("C"),
        n % 2 ? QStringLiteral("Hex") : QStringLiteral("Dec"),
        n % 5 == 0 ? ScanRecord::Source::Memory : ScanRecord::Source::Live,
        QDateTime::fromMSecsSinceEpoch(base + n * 1000), QStringLiteral("Race %1").arg(n % 3),
        QStringLiteral("00:1A:7D:DA:71:%1").arg(int(n % 3), 2, 10, QLatin1Char('0')));
    r.uid = QStringLiteral("sample-%1").arg(n);
    r.station = QStringLiteral("Station %1").arg(n % 2);
    return r;
}

// The sequence number of a sample scan from its uid (-1 if it is none).
inline qint64 sequenceOf(const ScanRecord &r)
{
    if (!r.uid.startsWith(QLatin1String("sample-")))
        return -1;
    bool ok = false;
    const qint64 n = r.uid.mid(7).toLongLong(&ok);
    return ok ? n : -1;
}

} // namespace historysamples
