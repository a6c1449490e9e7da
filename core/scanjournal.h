#pragma once

#include "tagrow.h"

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class QDir;
class QFile;
class QLockFile;

// An append-only record of the live scans of one run, so a crash of the
// program loses none of them. One CSV line per scan, handed to the system
// as soon as it is written. The file is removed when the run ends cleanly;
// a file found at start therefore belongs to a run that did not.
//
// Each running instance holds a lock on its own journal, so a second
// instance writes beside the first instead of taking over its file. The
// journals of other instances that are no longer running are offered too.
class ScanJournal
{
public:
    // Running instances that each get a journal of their own.
    static constexpr int MaxInstances = 8;

    ScanJournal();
    // Closes the file but leaves it in place, as a crash would: only finish()
    // marks a clean end.
    ~ScanJournal();
    ScanJournal(const ScanJournal &) = delete;
    ScanJournal &operator=(const ScanJournal &) = delete;

    // Takes the first journal in folder that no running instance holds and
    // reads what an earlier run left in it, and in the journals of other
    // instances that crashed (those stay locked until they are answered).
    // False when the folder or file cannot be written; errorString() says why.
    bool open(const QString &folder);
    bool isOpen() const;
    QString errorString() const { return error; }
    QString filePath() const { return path; }

    // Scans left by runs that did not end cleanly: this journal's first, then
    // those of other crashed instances; each oldest first. A line cut off by
    // the crash is not among them.
    const QVector<TagRowData> &recovered() const { return leftOver; }
    // How many journals the recovered scans come from.
    int recoveredRuns() const;
    // The left-over scans were restored: they stay in this journal, and
    // those of other instances move into it.
    void keepRecovered();
    // The left-over scans were declined: they leave this journal, and the
    // journals of other instances are removed; scans appended since open() stay.
    void discardRecovered();

    bool append(const TagRowData &row);
    // The operator emptied the table: nothing of it is worth restoring.
    void clear();
    // Clean end of the run: the journal is removed and its lock released.
    void finish();

private:
    // The journal of an instance that is no longer running.
    struct Orphan {
        std::unique_ptr<QLockFile> lock;
        QString path;
        QVector<TagRowData> rows;
    };
    void adoptOrphans(const QDir &dir, int ownInstance);
    // Each orphan is offered once: its file goes once it is answered.
    void releaseOrphans(bool moveIntoThisJournal);

    QString path;
    QString error;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QFile> file;
    QVector<TagRowData> leftOver;
    qint64 leftOverBytes = 0;
    bool ownLeftOver = false;
    std::vector<Orphan> orphans;
};
