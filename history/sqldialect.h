#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;
class QSqlError;

// Everything that differs between SQLite and PostgreSQL for the history, in
// one place. The rest of the SQL is written to run on both: upserts use
// ON CONFLICT ... DO UPDATE with excluded (both engines), ID search compares
// lowercase columns with LIKE (case does not matter then), timestamps are
// milliseconds since the epoch in BIGINT columns, greater/lesser of two
// values are CASE expressions.
class SqlDialect
{
public:
    enum class Engine { SQLite, PostgreSQL };

    explicit SqlDialect(Engine engine) : engine(engine) {}

    bool isPostgres() const { return engine == Engine::PostgreSQL; }
    // The Qt SQL driver.
    QString driver() const;
    // An auto-numbered primary key column.
    QString primaryKey() const;
    // Starts a write transaction. SQLite takes the write lock at once, so
    // two processes never deadlock trying to upgrade a read lock.
    QString beginWrite() const;
    // Serialises schema changes between stations that start at once (run
    // right after beginWrite()); empty when the write lock already does it.
    QString migrationLock() const;
    // The column in a form the planner will not use an index for (SQLite's
    // unary plus); PostgreSQL's planner weighs that itself from statistics.
    QString withoutIndex(const QString &column) const;
    // Lists the names of the tables the connection sees.
    QString tableNames() const;
    // Statements run once after each connection is opened; they change
    // nothing in the file.
    QStringList sessionSetup() const;
    // Run once the file is known to be a history of this version: settings
    // that are kept in the file itself.
    QStringList fileSetup() const;

    // The error means the database file is not a database or is damaged.
    bool isDamage(const QSqlError &error) const;

private:
    Engine engine;
};
