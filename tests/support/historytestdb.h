#pragma once

#include "historylocation.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

// Fresh history databases for tests, on SQLite (a file in a temporary
// folder) or on the test PostgreSQL server named by
// PELLORIN_TEST_DATABASE_URL (tools/pg-cluster.sh starts one; tools/test.sh
// does it for the whole suite). Each PostgreSQL location is a database of
// its own, dropped again at the end.
class HistoryTestDatabases
{
public:
    HistoryTestDatabases();
    ~HistoryTestDatabases();

    // "sqlite" or "postgresql". Returns an invalid location (error set) when
    // that engine cannot be had here.
    HistoryLocation make(const QString &engine);
    QString folder() const { return temp.path(); }

    // Turns connections to a PostgreSQL test database off (and ends those
    // open now), as if its server had gone away, or on again.
    bool setReachable(const HistoryLocation &location, bool reachable);

    // The URL that names location (for another process).
    static QString url(const HistoryLocation &location);
    // A connection of its own to location, not through the store.
    static QSqlDatabase connect(const HistoryLocation &location, const QString &name);

    // Why PostgreSQL cannot be used here; empty when it can.
    static QString postgresMissing();

private:
    bool admin(const QString &statement, QString *error = nullptr);

    QTemporaryDir temp;
    QStringList databases;
    int counter = 0;
};

// For a test row on engine: skips it when the engine is missing on a
// developer's machine, fails it in CI (CI=true), where it must be there.
#define HISTORY_REQUIRE(location)                                                                  \
    do {                                                                                           \
        if (!(location).isValid()) {                                                               \
            if (qgetenv("CI") == "true")                                                           \
                QFAIL(qPrintable((location).error));                                               \
            QSKIP(qPrintable((location).error));                                                   \
        }                                                                                          \
    } while (false)
