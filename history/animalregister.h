#pragma once

#include "animalentry.h"
#include "registerfile.h"

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class HistoryStore;
class QSqlQuery;

// Which animals of the register a listing wants. Empty fields do not filter.
struct RegisterFilter {
    std::optional<QString> group; // exactly this group ("": animals without one)
    QString search;               // part of a name (any case) or of an ID (decimal or hex)
    bool alertsOnly = false;      // animals with an alert
};

// A group of the register and how many animals it has.
struct RegisterGroup {
    QString name;
    qint64 size = 0;
};

// What an import changed, to put back: each animal the import added or
// changed, before and after.
struct RegisterUndo {
    struct Step {
        bool existed = false; // false: the import added the animal
        AnimalEntry before;   // as it was (when it existed)
        AnimalEntry after;    // as the import left it
    };
    QVector<Step> steps;
    bool isEmpty() const { return steps.isEmpty(); }
};

struct RegisterImportResult {
    QString error; // set when nothing was imported; the register is as it was
    qint64 added = 0;
    qint64 changed = 0;
    qint64 unchanged = 0;
    // Rows whose ID came again further down the file with other values;
    // the later row was taken.
    int duplicates = 0;
    // Rows that could not be read (line and reason), in file order.
    QVector<RegisterProblem> problems;
    // Said about the file (a quote never closed), with the line.
    QVector<RegisterProblem> notes;
    RegisterUndo undo;
    bool cancelled = false;

    // "12 added, 3 changed, 85 unchanged" and what else there is to say,
    // for the operator.
    QString summary() const;
};

struct RegisterUndoResult {
    QString error; // set when nothing was put back
    qint64 restored = 0;
    // Animals edited again after the import (here or on another station):
    // left as they are now.
    qint64 keptEdited = 0;
    QString summary() const;
};

// The animal register kept in the history database, through a HistoryStore's
// connection and on its thread. Each call returns when done; false (or an
// error in the result) when the database failed, with the store's
// errorString() saying why.
//
// Nothing is cached: a lookup reads the row as it is now, so an edit made on
// another station sharing the server is seen by the next scan. Edits set
// only the fields they name, so two stations editing different fields of one
// animal at once both keep theirs; for the same field the later edit wins.
class AnimalRegister
{
public:
    explicit AnimalRegister(HistoryStore &store);

    // The entry of the animal with key (a null entry when it has none).
    bool find(const QString &key, AnimalEntry *entry);
    // The entries of those keys that have one.
    bool findMany(const QStringList &keys, QHash<QString, AnimalEntry> *entries);
    // Matching entries in key order, with when each was last seen; limit
    // -1: all; after: the key the last page ended at.
    bool entries(const RegisterFilter &filter, QVector<AnimalEntry> *out, int limit = -1,
                 const QString &after = QString());
    bool count(const RegisterFilter &filter, qint64 *count);
    // The groups with their sizes, by name (animals without a group left out).
    bool groups(QVector<RegisterGroup> *groups);

    // Sets the fields of edit (an animal new to the register is added) as
    // edited at station; *after is the entry as stored. Values that are all
    // as they were change nothing, not even the time of the last edit.
    bool apply(const AnimalEdit &edit, const QString &station, AnimalEntry *after = nullptr);
    // Takes the animals out of the register; how many there were, -1 on an error.
    qint64 remove(const QStringList &keys);

    // The animals of group that the history has not seen since since (ms
    // since the epoch; 0: ever), in key order, with when each was last seen.
    bool missing(const QString &group, qint64 since, QVector<AnimalEntry> *out);

    // Imports rows (a file's readable rows, in file order): an animal new to
    // the register is added, a known one gets the fields in fields, the
    // others keep theirs. An ID as the tables showed a temperature tag (the
    // temperature byte within) is taken as that animal's when the history
    // has seen it so. A later row of the same ID wins. One transaction: on a
    // failure nothing is changed. progress(done, total) is called now and
    // then; cancelled() returning true abandons the import.
    RegisterImportResult import(const QVector<RegisterRow> &rows,
                                const QList<AnimalEntry::Field> &fields, const QString &station,
                                const std::function<void(qint64, qint64)> &progress = {},
                                const std::function<bool()> &cancelled = {});
    // Puts back what an import changed: each animal as it was before (one it
    // added is taken out), unless it was edited again since.
    RegisterUndoResult undo(const RegisterUndo &undo);

    QString errorString() const;

    // Rows per INSERT: fewer round trips to a server, and well under the
    // bound parameters either engine takes.
    static constexpr int RowsPerStatement = 100;

private:
    bool fail(QSqlQuery &query);
    bool failInTransaction(QSqlQuery &query);
    // Ends the transaction after a failure already noted.
    void rollback();
    // Reads the entries of keys into out, keyed by key (a failure is noted,
    // the transaction left to the caller).
    bool load(const QStringList &keys, QHash<QString, AnimalEntry> *out);
    // Writes entries whole (insert or replace every field); the fields of
    // an existing row beyond only are kept when only is set.
    bool write(const QVector<AnimalEntry> &entries,
               const std::optional<QList<AnimalEntry::Field>> &only);
    // Deletes the rows of keys, adding how many went to *removed (a failure
    // is noted and the transaction rolled back).
    bool erase(const QStringList &keys, qint64 *removed);
    QString filterSql(const RegisterFilter &filter, QVariantList &binds, bool *impossible) const;

    HistoryStore &store;
};

Q_DECLARE_METATYPE(RegisterImportResult)
Q_DECLARE_METATYPE(RegisterUndoResult)
