#include "historyrun.h"

#include "scanlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

HistoryRun::HistoryRun() = default;

HistoryRun::~HistoryRun() = default;

QString HistoryRun::markerPath(const QString &id) const
{
    return QDir(folderPath).filePath(id + QStringLiteral(".run"));
}

QString HistoryRun::logPath(const QString &id) const
{
    return QDir(folderPath).filePath(id + QStringLiteral(".scans"));
}

void HistoryRun::remove(const QString &id) const
{
    ScanLog::remove(logPath(id));
    QFile::remove(markerPath(id));
}

namespace
{
const QByteArray RecordOnlyMark("record-only\n");

bool recordsOnly(const QString &marker)
{
    QFile f(marker);
    return f.open(QIODevice::ReadOnly) && f.read(RecordOnlyMark.size()) == RecordOnlyMark;
}
} // namespace

bool HistoryRun::open(const QString &folder, Kind kind)
{
    finish();
    error.clear();
    folderPath = QDir(folder).filePath(QStringLiteral("runs"));
    QDir dir(folderPath);
    if (!dir.mkpath(QStringLiteral("."))) {
        error =
            QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folderPath));
        return false;
    }

    // The markers of earlier runs whose lock nobody holds any more.
    QFileInfoList markers =
        dir.entryInfoList({QStringLiteral("*.run")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &marker : qAsConst(markers)) {
        if (kind == Kind::RecordOnly && !recordsOnly(marker.filePath()))
            continue;
        Orphan orphan;
        orphan.id = marker.completeBaseName();
        orphan.lock =
            std::make_unique<QLockFile>(dir.filePath(orphan.id + QStringLiteral(".lock")));
        // Held for a whole run: only a lock whose process has died is stale.
        orphan.lock->setStaleLockTime(0);
        if (orphan.lock->tryLock(0))
            orphans.push_back(std::move(orphan));
    }

    runId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    lock = std::make_unique<QLockFile>(dir.filePath(runId + QStringLiteral(".lock")));
    lock->setStaleLockTime(0);
    QFile marker(markerPath(runId));
    if (!lock->tryLock(0) || !marker.open(QIODevice::WriteOnly) ||
        (kind == Kind::RecordOnly && marker.write(RecordOnlyMark) != RecordOnlyMark.size())) {
        error = marker.errorString().isEmpty() ? QStringLiteral("cannot lock %1").arg(folderPath)
                                               : marker.errorString();
        lock.reset();
        orphans.clear();
        runId.clear();
        return false;
    }
    return true;
}

QStringList HistoryRun::leftBehind() const
{
    QStringList ids;
    for (const Orphan &orphan : orphans)
        ids << orphan.id;
    return ids;
}

void HistoryRun::release(const QStringList &runs)
{
    for (auto it = orphans.begin(); it != orphans.end();) {
        if (runs.contains(it->id)) {
            remove(it->id);
            it = orphans.erase(it); // unlocks, removing the lock file
        } else {
            ++it;
        }
    }
}

void HistoryRun::finish()
{
    if (lock && !runId.isEmpty())
        remove(runId);
    lock.reset();
    orphans.clear(); // unanswered: left for the next start
    runId.clear();
}
