#include "scanjournal.h"

#include "csvformat.h"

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

// The scans in a journal's whole lines; the last line may have been cut
// off mid-write. Sets *wholeBytes to the length of those lines.
QVector<TagRowData> wholeLines(const QByteArray &bytes, qint64 *wholeBytes)
{
    *wholeBytes = bytes.lastIndexOf('\n') + 1;
    return *wholeBytes > 0 ? csvformat::parse(bytes.left(int(*wholeBytes))).rows
                           : QVector<TagRowData>();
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
    int ownInstance = -1;
    for (int instance = 0; instance < MaxInstances && !lock; ++instance) {
        auto candidate = std::make_unique<QLockFile>(dir.filePath(journalName(instance, "lock")));
        // Held for the whole run: only a lock whose process has died is stale, never an old one.
        candidate->setStaleLockTime(0);
        if (candidate->tryLock(0)) {
            lock = std::move(candidate);
            path = dir.filePath(journalName(instance, "csv"));
            ownInstance = instance;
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
    leftOver = wholeLines(bytes, &leftOverBytes);
    ownLeftOver = !leftOver.isEmpty();
    if (leftOverBytes < bytes.size())
        file->resize(leftOverBytes);
    file->seek(leftOverBytes);
    adoptOrphans(dir, ownInstance);
    return true;
}

void ScanJournal::adoptOrphans(const QDir &dir, int ownInstance)
{
    for (int instance = 0; instance < MaxInstances; ++instance) {
        if (instance == ownInstance)
            continue;
        const QString csv = dir.filePath(journalName(instance, "csv"));
        if (!QFile::exists(csv))
            continue;
        Orphan orphan;
        orphan.lock = std::make_unique<QLockFile>(dir.filePath(journalName(instance, "lock")));
        orphan.lock->setStaleLockTime(0);
        // Held: that instance is still running and its scans are its own.
        if (!orphan.lock->tryLock(0))
            continue;
        QFile f(csv);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        qint64 whole = 0;
        orphan.rows = wholeLines(f.readAll(), &whole);
        f.close();
        if (orphan.rows.isEmpty()) {
            QFile::remove(csv); // nothing worth offering
            continue;
        }
        orphan.path = csv;
        leftOver += orphan.rows;
        orphans.push_back(std::move(orphan));
    }
}

void ScanJournal::releaseOrphans(bool moveIntoThisJournal)
{
    for (Orphan &orphan : orphans) {
        if (moveIntoThisJournal) {
            QByteArray lines;
            for (const TagRowData &row : qAsConst(orphan.rows))
                csvformat::appendRow(lines, row, QByteArrayLiteral("\n"));
            // Kept on disk where it is until the copy here is safe.
            if (!isOpen() || file->write(lines) != lines.size() || !file->flush())
                continue;
        }
        QFile::remove(orphan.path);
    }
    orphans.clear(); // unlocks
}

int ScanJournal::recoveredRuns() const
{
    return (ownLeftOver ? 1 : 0) + int(orphans.size());
}

void ScanJournal::keepRecovered()
{
    releaseOrphans(true);
    leftOver.clear();
    leftOverBytes = 0;
    ownLeftOver = false;
}

void ScanJournal::discardRecovered()
{
    releaseOrphans(false);
    leftOver.clear();
    ownLeftOver = false;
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
    ownLeftOver = false;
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
    orphans.clear(); // unanswered: left for the next start
    leftOver.clear();
    leftOverBytes = 0;
    ownLeftOver = false;
}
