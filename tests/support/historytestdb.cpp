#include "historytestdb.h"

#include "historystore.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace
{
const char *const AdminConnection = "pellorin-test-admin";
}

HistoryTestDatabases::HistoryTestDatabases() = default;

HistoryTestDatabases::~HistoryTestDatabases()
{
    for (const QString &name : qAsConst(databases))
        admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    if (QSqlDatabase::contains(QLatin1String(AdminConnection)))
        QSqlDatabase::removeDatabase(QLatin1String(AdminConnection));
}

QString HistoryTestDatabases::postgresMissing()
{
    const QString url = qEnvironmentVariable("PELLORIN_TEST_DATABASE_URL");
    if (url.isEmpty())
        return QStringLiteral("PELLORIN_TEST_DATABASE_URL is not set: no PostgreSQL server for "
                              "the test (tools/pg-cluster.sh start DIR starts one)");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return QStringLiteral("the Qt PostgreSQL driver is not installed (libqt5sql5-psql)");
    return QString();
}

bool HistoryTestDatabases::admin(const QString &statement, QString *error)
{
    if (!QSqlDatabase::contains(QLatin1String(AdminConnection))) {
        HistoryStore::connection(
            HistoryLocation::parse(qEnvironmentVariable("PELLORIN_TEST_DATABASE_URL")),
            QLatin1String(AdminConnection));
    }
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(AdminConnection));
    if (!db.isOpen() && !db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    if (q.exec(statement))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

HistoryLocation HistoryTestDatabases::make(const QString &engine)
{
    ++counter;
    HistoryLocation location;
    if (engine == QLatin1String("sqlite")) {
        location.sqlitePath = temp.filePath(QStringLiteral("history-%1.sqlite").arg(counter));
        return location;
    }
    const QString missing = postgresMissing();
    if (!missing.isEmpty()) {
        location.error = missing;
        return location;
    }
    const QString name =
        QStringLiteral("pellorin_t%1_%2").arg(QCoreApplication::applicationPid()).arg(counter);
    QString error;
    if (!admin(QStringLiteral("CREATE DATABASE %1").arg(name), &error)) {
        location.error = QStringLiteral("the test PostgreSQL server cannot be used: ") + error;
        return location;
    }
    databases << name;
    location = HistoryLocation::parse(qEnvironmentVariable("PELLORIN_TEST_DATABASE_URL"));
    location.database = name;
    location.outboxPath = temp.filePath(QStringLiteral("outbox-%1.sqlite").arg(counter));
    return location;
}

bool HistoryTestDatabases::setReachable(const HistoryLocation &location, bool reachable)
{
    if (!admin(QStringLiteral("ALTER DATABASE %1 WITH ALLOW_CONNECTIONS %2")
                   .arg(location.database,
                        reachable ? QStringLiteral("true") : QStringLiteral("false"))))
        return false;
    if (reachable)
        return true;
    return admin(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                "WHERE datname = '%1'")
                     .arg(location.database));
}

QString HistoryTestDatabases::url(const HistoryLocation &location)
{
    if (location.engine == HistoryLocation::Engine::SQLite)
        return QStringLiteral("sqlite://") + location.sqlitePath;
    return QStringLiteral("postgresql://%1@/%2?host=%3&port=%4")
        .arg(location.user, location.database, location.host)
        .arg(location.port);
}

QSqlDatabase HistoryTestDatabases::connect(const HistoryLocation &location, const QString &name)
{
    QSqlDatabase db = HistoryStore::connection(location, name);
    db.open();
    return db;
}
