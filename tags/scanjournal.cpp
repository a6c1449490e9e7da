#include "tags/scanjournal.h"

#include "export/csvformat.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

namespace
{

QString journalName(int instance, const char *suffix)
{
    return instance == 0
               ? QStringLiteral("scan-journal.%1").arg(QLatin1String(suffix))
               : QStringLiteral("scan-journal-%1.%2").arg(instance + 1).arg(QLatin1String(suffix));
}

} // namespace

ScanJournal::ScanJournal() = default;

ScanJournal::~ScanJournal() = default;

bool ScanJournal::isOpen() const
{
    return file && file->isOpen();
}

bool ScanJournal::open(const QString &folder)
{
    finish();
    error.clear();
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        error = QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    for (int instance = 0; instance < MaxInstances && !lock; ++instance) {
        auto candidate = std::make_unique<QLockFile>(dir.filePath(journalName(instance, "lock")));
        // Held for the whole run: only a lock whose process has died is stale, never an old one.
        candidate->setStaleLockTime(0);
        if (candidate->tryLock(0)) {
            lock = std::move(candidate);
            path = dir.filePath(journalName(instance, "csv"));
        } else if (candidate->error() != QLockFile::LockFailedError) {
            error = QStringLiteral("cannot lock the scan journal in %1")
                        .arg(QDir::toNativeSeparators(folder));
            return false;
        }
    }
    if (!lock) {
        error = QStringLiteral("%1 other instances are running").arg(MaxInstances);
        return false;
    }

    file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadWrite)) {
        error = file->errorString();
        file.reset();
        lock.reset();
        return false;
    }
    // Only whole lines count: the last one may have been cut off mid-write.
    const QByteArray bytes = file->readAll();
    leftOverBytes = bytes.lastIndexOf('\n') + 1;
    if (leftOverBytes > 0)
        leftOver = csvformat::parse(bytes.left(int(leftOverBytes))).rows;
    if (leftOverBytes < bytes.size())
        file->resize(leftOverBytes);
    file->seek(leftOverBytes);
    return true;
}

void ScanJournal::keepRecovered()
{
    leftOver.clear();
    leftOverBytes = 0;
}

void ScanJournal::discardRecovered()
{
    leftOver.clear();
    if (!isOpen() || leftOverBytes == 0)
        return;
    file->seek(leftOverBytes);
    const QByteArray since = file->readAll();
    file->resize(0);
    file->seek(0);
    file->write(since);
    file->flush();
    leftOverBytes = 0;
}

bool ScanJournal::append(const TagRowData &row)
{
    if (!isOpen())
        return false;
    QByteArray line;
    csvformat::appendRow(line, row, QByteArrayLiteral("\n"));
    // Flushed per line: a crash right after this loses nothing that was shown.
    if (file->write(line) == line.size() && file->flush())
        return true;
    error = file->errorString();
    return false;
}

void ScanJournal::clear()
{
    leftOver.clear();
    leftOverBytes = 0;
    if (!isOpen())
        return;
    file->resize(0);
    file->seek(0);
}

void ScanJournal::finish()
{
    if (file) {
        file->close();
        file->remove();
        file.reset();
    }
    lock.reset();
    leftOver.clear();
    leftOverBytes = 0;
}
