#pragma once

#include "historylocation.h"
#include "scanrecord.h"
#include "sqldialect.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <optional>

// Which scans a query wants. Empty fields do not filter.
struct HistoryFilter {
    QString idFragment; // part of an ID, typed in decimal or hex ("999 0001", "3e7.00")
    qint64 from = 0;    // received at or after (ms since the epoch); 0: no bound
    qint64 until = 0;   // received before; 0: no bound
    QString tagType;    // "FDX-B", "FDX-A", "Trovan"
    int source = -1;    // a ScanRecord::Source, or -1 for both
    // The station that took them, as recorded (an empty name: scans kept
    // before stations were recorded); unset: every station.
    std::optional<QString> station;
    // A part of an ID (as idFragment) or of the animal's name in the
    // register (any case): the search field of a window.
    QString search;

    // The fragment as the ID columns hold it: blanks, dots and dashes
    // dropped, lowercase. *valid is false when something other than hex
    // digits is left (then no ID can match).
    static QString normalizedFragment(const QString &typed, bool *valid);
    // text for a LIKE pattern escaped by backslashes: its %, _ and \ match themselves.
    static QString likeEscaped(const QString &text);
};

// The position after the last row of a page: the next page starts there.
struct HistoryCursor {
    qint64 receivedAt = 0;
    qint64 rowId = 0;
    bool isNull() const { return rowId == 0; }
};

struct HistoryCounts {
    qint64 scans = 0;
    qint64 animals = 0; // different IDs among them
};

// How often one ID has been seen, and when first and last.
struct SeenSummary {
    qint64 count = 0;
    qint64 first = 0;
    qint64 last = 0;
};

// One connection to the history database, used from one thread. Opening
// checks the file or server, refuses what it must not touch and brings the
// schema up to date; the rest are plain calls that return when done.
class HistoryStore
{
public:
    enum class Status {
        Closed,
        Open,
        Damaged,     // not a database, damaged, or not a Pellorin history: left as it is
        TooNew,      // written by a newer version: left as it is
        Unavailable, // folder not writable, server unreachable, driver missing, bad URL
    };
    enum class Order { NewestFirst, OldestFirst };

    explicit HistoryStore(const HistoryLocation &location);
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    Status open();
    void close();
    Status status() const { return state; }
    bool isOpen() const { return state == Status::Open; }
    // What went wrong last, for the operator.
    QString errorString() const { return error; }
    const HistoryLocation &location() const { return where; }
    const SqlDialect &dialect() const { return sql; }
    // False after a failed call when the server is gone (PostgreSQL): the
    // connection is closed and open() may be tried again later.
    bool connectionLost() const { return lost; }

    // Stores the scans in one transaction: all or none. Fills rowId and the
    // ID's seen count of each. With skipKnown, scans whose uid the database
    // already holds are left out (a batch resent after a lost connection).
    bool record(QVector<ScanRecord> &scans, bool skipKnown = false);

    // One page of matching scans after cursor (null: from the start), with
    // each ID's seen count, first and last time.
    QVector<ScanRecord> query(const HistoryFilter &filter, int limit,
                              const HistoryCursor &after = HistoryCursor(),
                              Order order = Order::NewestFirst);
    // Every matching scan, oldest first, a page at a time; visit returns
    // false to stop. False on a database error.
    bool forEach(const HistoryFilter &filter, const std::function<bool(const ScanRecord &)> &visit,
                 int pageSize = 1000);
    bool count(const HistoryFilter &filter, HistoryCounts *counts);
    // The station names the history holds, sorted; the empty name among
    // them when scans from before stations were recorded are kept. False
    // on a database error.
    bool stations(QStringList *names);
    // How often the ID of scan has been seen (0 when never).
    bool seen(const ScanRecord &scan, SeenSummary *summary);
    // Deletes the scans with these row ids and corrects the per-ID counts.
    // Returns how many were deleted, or -1 on an error.
    qint64 deleteScans(const QVector<qint64> &rowIds);

    // Crash restore. The live scans of these runs still unsaved (not
    // exported, not cleared), oldest first.
    QVector<ScanRecord> unsavedScans(const QStringList &runs);
    // The runs' unsaved scans are settled: no longer offered after a crash
    // (exported, cleared, declined, or the run ended cleanly).
    bool settleRuns(const QStringList &runs) { return updateUnsaved(runs, QString()); }
    // These scans (by uid) are settled.
    bool settleScans(const QStringList &uids);
    // The runs' unsaved scans were restored into run into: they are its own now.
    bool moveUnsaved(const QStringList &runs, const QString &into)
    {
        return !into.isEmpty() && updateUnsaved(runs, into);
    }

    // Moves a SQLite file that open() refused (and its -wal and -shm
    // companions) aside under a new name, so a new history can start. The
    // file is renamed, never deleted. Returns the new name or empty.
    static QString setAside(const QString &path, const QString &reason, QString *error);

    // A new connection (not yet open) named name to location, set up as the
    // store sets up its own.
    static QSqlDatabase connection(const HistoryLocation &location, const QString &name);

    // The connection, for tests that write older schemas or look inside.
    QSqlDatabase database() const { return db; }

private:
    // The register shares this connection and its handling of failures.
    friend class AnimalRegister;

    Status fail(Status status, const QString &message);
    bool checkSqliteFile();
    bool execOrFail(const QString &statement);
    // Rolls back after failed and notes why it failed.
    void abandon(class QSqlQuery &failed);
    void noteFailure(const class QSqlError &error);
    // The WHERE terms of filter; paging: for a page in received order.
    QString filterSql(const HistoryFilter &filter, QVariantList &binds, bool *impossible,
                      bool paging);
    // How many scans the animals a SELECT of their ids finds have in all.
    qint64 scansOf(const QString &animals, const QVariantList &binds);
    // "?,?,..." for texts (runs, uids), their values appended to binds.
    static QString runList(const QStringList &runs, QVariantList &binds);
    // The scans a SELECT of SelectColumns finds; a statement run with binds.
    QVector<ScanRecord> selectScans(const QString &text, const QVariantList &binds);
    bool execBound(const QString &text, const QVariantList &binds);
    // Settles the runs' unsaved scans (into empty) or moves them into a run.
    bool updateUnsaved(const QStringList &runs, const QString &into);
    static constexpr qint64 ManyScans = 20000;

    HistoryLocation where;
    SqlDialect sql;
    QString connectionName;
    QSqlDatabase db;
    Status state = Status::Closed;
    QString error;
    bool lost = false;
};

Q_DECLARE_METATYPE(HistoryStore::Status)
