#pragma once

#include "scanrecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QFile;

// A run's write-ahead log of the scans it records: each scan is handed to
// the system (one write(2) of one JSON line) before anything shows it, so a
// killed program loses none that the history writer, which stores in
// batches behind it, had not stored yet. Once the writer has stored every
// scan in it, the log is emptied, so it stays small. A run that did not end
// cleanly leaves its log behind; the next start stores what the history
// lacks (the scans' uids tell) before it offers the unsaved scans back.
//
// Like SQLite at synchronous=NORMAL, what a killed process wrote survives;
// a power cut may lose the last lines.
class ScanLog
{
public:
    ScanLog();
    ~ScanLog();
    ScanLog(const ScanLog &) = delete;
    ScanLog &operator=(const ScanLog &) = delete;

    // Opens path for appending (made when missing). False when it cannot be
    // written; errorString() says why.
    bool open(const QString &path);
    void close();
    bool isOpen() const;
    bool isEmpty() const { return bytes == 0; }
    qint64 size() const { return bytes; }
    QString filePath() const;
    QString errorString() const { return error; }

    bool append(const ScanRecord &scan);
    // The front end saved these scans (an export, an emptied table); they
    // may have left the log already, while the history has not yet heard.
    bool appendSaved(const QStringList &uids);
    // Every scan logged so far is stored elsewhere: the log starts empty again.
    bool clear();
    // The log holds only these scans and saved marks from now on (the rest
    // is stored elsewhere). The new file replaces the old one whole.
    bool rewrite(const QVector<ScanRecord> &scans, const QList<QStringList> &saves);
    // Removes the log at path, and what a rewrite cut off may have left.
    static void remove(const QString &path);

    // What a log holds: its scans, oldest first (those saved come back with
    // unsaved false), and the uids of every scan it says were saved. A line
    // cut off by a crash, or one that cannot be read, is left out.
    struct Contents {
        QVector<ScanRecord> scans;
        QStringList saved;
        Contents &operator+=(const Contents &other);
    };
    static Contents read(const QString &path);

private:
    bool write(const QByteArray &line);

    std::unique_ptr<QFile> file;
    qint64 bytes = 0;
    QString error;
};
