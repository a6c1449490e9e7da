#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLockFile;

// The runs of the program on this PC, for crash restore from the history.
// A run leaves a marker file in the data folder when it starts and removes
// it when it ends cleanly, and holds a lock beside it while it runs. A
// marker whose lock nobody holds belongs to a run that did not end cleanly:
// its unsaved live scans are offered back. A running copy holds its lock,
// so its scans are never offered; runs on other stations of a shared
// server have their markers on their own PCs. Beside each marker is the
// run's log of its scans (ScanLog).
class HistoryRun
{
public:
    HistoryRun();
    // Leaves the marker in place, as a crash would: only finish() marks a clean end.
    ~HistoryRun();
    HistoryRun(const HistoryRun &) = delete;
    HistoryRun &operator=(const HistoryRun &) = delete;

    // A window's run offers its unsaved live scans back after a crash; a
    // run that only records (pellorin-cli) leaves nothing to offer, only its
    // log for the history.
    enum class Kind { Restorable, RecordOnly };

    // Starts a new run with its marker in folder and takes the runs that did
    // not end cleanly (their locks are held until they are answered): every
    // one for a restorable run, only those that record only for the others,
    // so a window's run waits for a window.
    bool open(const QString &folder, Kind kind = Kind::Restorable);
    bool isOpen() const { return bool(lock); }
    QString id() const { return runId; }
    QString errorString() const { return error; }

    // The runs that did not end cleanly, oldest marker first.
    QStringList leftBehind() const;
    // The log (ScanLog) of run id: this run's, or one left behind.
    QString logPath(const QString &id) const;
    // These left-behind runs are answered (restored or declined): their
    // markers and logs go, so each is offered once.
    void release(const QStringList &runs);
    // Clean end: the marker and the log are removed and the lock released.
    void finish();

private:
    struct Orphan {
        QString id;
        std::unique_ptr<QLockFile> lock;
    };
    QString markerPath(const QString &id) const;
    // The log first: a marker without a log is a run with nothing logged.
    void remove(const QString &id) const;

    QString folderPath;
    QString runId;
    QString error;
    std::unique_ptr<QLockFile> lock;
    std::vector<Orphan> orphans;
};
