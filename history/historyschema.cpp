#include "historyschema.h"

#include "scanrecord.h"
#include "sqldialect.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace historyschema
{

namespace
{

const char *const MetaTable = "history_meta";

QStringList stepStatements(int toVersion, const SqlDialect &dialect)
{
    const QString pk = dialect.primaryKey();
    switch (toVersion) {
    case 1:
        return {
            QStringLiteral("CREATE TABLE history_meta (name VARCHAR(64) PRIMARY KEY, "
                           "value TEXT NOT NULL)"),
            QStringLiteral("INSERT INTO history_meta (name, value) VALUES ('schema_version', '0')"),
            QStringLiteral("CREATE TABLE scans ("
                           "id %1, "
                           "received_at BIGINT NOT NULL, "
                           "source INTEGER NOT NULL, "
                           "record TEXT NOT NULL, "
                           "tag_type TEXT NOT NULL, "
                           "tag_date TEXT NOT NULL, "
                           "tag_time TEXT NOT NULL, "
                           "id_text TEXT NOT NULL, "
                           "id_dec TEXT NOT NULL, "
                           "id_hex TEXT NOT NULL, "
                           "country_code INTEGER, "
                           "national_id BIGINT, "
                           "raw_id TEXT, "
                           "temperature_c10 INTEGER, "
                           "temperature_text TEXT NOT NULL, "
                           "scanner_name TEXT NOT NULL, "
                           "scanner_address TEXT NOT NULL)")
                .arg(pk),
            QStringLiteral("CREATE INDEX scans_received ON scans (received_at, id)"),
        };
    case 2:
        return {
            QStringLiteral("CREATE TABLE animals ("
                           "id %1, "
                           "tag_key TEXT NOT NULL UNIQUE, "
                           "tag_type TEXT NOT NULL, "
                           "id_dec TEXT NOT NULL, "
                           "id_hex TEXT NOT NULL, "
                           "seen_count BIGINT NOT NULL, "
                           "first_seen BIGINT NOT NULL, "
                           "last_seen BIGINT NOT NULL)")
                .arg(pk),
            QStringLiteral("ALTER TABLE scans ADD COLUMN animal_id BIGINT"),
            QStringLiteral("ALTER TABLE scans ADD COLUMN uid TEXT"),
            QStringLiteral("INSERT INTO animals (tag_key, tag_type, id_dec, id_hex, seen_count, "
                           "first_seen, last_seen) "
                           "SELECT tag_type || ':' || id_dec, tag_type, id_dec, MIN(id_hex), "
                           "COUNT(*), MIN(received_at), MAX(received_at) "
                           "FROM scans GROUP BY tag_type, id_dec"),
            QStringLiteral("UPDATE scans SET animal_id = (SELECT a.id FROM animals a "
                           "WHERE a.tag_key = scans.tag_type || ':' || scans.id_dec), "
                           "uid = 'v1-' || CAST(id AS TEXT)"),
            QStringLiteral("CREATE UNIQUE INDEX scans_uid ON scans (uid)"),
            QStringLiteral("CREATE INDEX scans_animal ON scans (animal_id, received_at, id)"),
        };
    case 3:
        return {
            QStringLiteral("ALTER TABLE scans ADD COLUMN run_id TEXT"),
            QStringLiteral("ALTER TABLE scans ADD COLUMN shown_index INTEGER"),
            QStringLiteral("ALTER TABLE scans ADD COLUMN unsaved INTEGER NOT NULL DEFAULT 0"),
            // Small: only the live scans of runs not yet settled are in it.
            QStringLiteral("CREATE INDEX scans_unsaved ON scans (run_id) WHERE unsaved = 1"),
        };
    case 4:
        return {
            // Only IDs that differ from their animal's (temperature tags);
            // small beside animals.
            QStringLiteral("CREATE TABLE shown_ids ("
                           "animal_id BIGINT NOT NULL, "
                           "code TEXT NOT NULL, "
                           "id_dec TEXT NOT NULL, "
                           "id_hex TEXT NOT NULL, "
                           "PRIMARY KEY (animal_id, code))"),
        };
    case 5:
        return {
            QStringLiteral("ALTER TABLE scans ADD COLUMN station TEXT NOT NULL DEFAULT ''"),
            // Serves the filter by station, and the list of stations one
            // step per name rather than a walk over every scan.
            QStringLiteral("CREATE INDEX scans_station ON scans (station, received_at, id)"),
        };
    case 6:
        return {
            // The register: one row per animal the farm names, whether or
            // not it was ever scanned; id_key is a scan's id_dec. folded is
            // the name case-folded for searches (lower() differs between
            // the engines beyond ASCII).
            QStringLiteral("CREATE TABLE animal_register ("
                           "id_key TEXT PRIMARY KEY, "
                           "id_text TEXT NOT NULL, "
                           "id_hex TEXT NOT NULL, "
                           "name TEXT NOT NULL DEFAULT '', "
                           "grp TEXT NOT NULL DEFAULT '', "
                           "notes TEXT NOT NULL DEFAULT '', "
                           "alert TEXT NOT NULL DEFAULT '', "
                           "folded TEXT NOT NULL DEFAULT '', "
                           "edited_at BIGINT NOT NULL, "
                           "edited_by TEXT NOT NULL DEFAULT '')"),
            QStringLiteral("CREATE INDEX animal_register_group ON animal_register (grp, id_key)"),
            // The register meets the scans by the animal's ID digits: who
            // of a group was seen, and the names of the history's animals.
            QStringLiteral("CREATE INDEX animals_id ON animals (id_dec, last_seen)"),
        };
    default:
        return {};
    }
}

bool exec(QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    *error = q.lastError().text() + QStringLiteral(" [") + sql.left(80) + QLatin1Char(']');
    return false;
}

bool fail(const QSqlQuery &q, QString *error)
{
    *error = q.lastError().text();
    return false;
}

// Version 3's data step: temperature tags (type code 2) get their ID without
// the temperature byte, and the animals are counted again from the scans.
// Hex to decimal is not portable SQL, so the IDs are worked out here.
bool dropTemperatureFromIds(QSqlDatabase &db, QString *error)
{
    struct Fix {
        qint64 id;
        QString dec, hex;
        qint64 national;
    };
    QVector<Fix> fixes;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT id, record, country_code FROM scans "
                                   "WHERE record LIKE '02%' AND country_code IS NOT NULL")))
            return fail(q, error);
        while (q.next()) {
            const quint64 national = ScanRecord::animalNationalId(
                2, q.value(1).toString().mid(18, 10).toULongLong(nullptr, 16));
            const qint64 country = q.value(2).toLongLong();
            fixes.append({q.value(0).toLongLong(),
                          QStringLiteral("%1%2")
                              .arg(country, 3, 10, QLatin1Char('0'))
                              .arg(national, 12, 10, QLatin1Char('0')),
                          QStringLiteral("%1%2")
                              .arg(country, 3, 16, QLatin1Char('0'))
                              .arg(national, 12, 16, QLatin1Char('0')),
                          qint64(national)});
        }
    }
    if (fixes.isEmpty())
        return true;
    QSqlQuery update(db);
    update.prepare(
        QStringLiteral("UPDATE scans SET id_dec = ?, id_hex = ?, national_id = ? WHERE id = ?"));
    for (const Fix &f : qAsConst(fixes)) {
        update.addBindValue(f.dec);
        update.addBindValue(f.hex);
        update.addBindValue(f.national);
        update.addBindValue(f.id);
        if (!update.exec())
            return fail(update, error);
    }
    update.finish();
    return exec(db, QStringLiteral("DELETE FROM animals"), error) &&
           exec(db,
                QStringLiteral("INSERT INTO animals (tag_key, tag_type, id_dec, id_hex, "
                               "seen_count, first_seen, last_seen) "
                               "SELECT tag_type || ':' || id_dec, tag_type, id_dec, MIN(id_hex), "
                               "COUNT(*), MIN(received_at), MAX(received_at) "
                               "FROM scans GROUP BY tag_type, id_dec"),
                error) &&
           exec(db,
                QStringLiteral("UPDATE scans SET animal_id = (SELECT a.id FROM animals a "
                               "WHERE a.tag_key = scans.tag_type || ':' || scans.id_dec)"),
                error);
}

// Version 4's data step: the IDs the tables showed for the temperature tags
// already kept.
bool collectShownIds(QSqlDatabase &db, QString *error)
{
    QVector<QPair<qint64, ScanRecord::ShownId>> rows;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT animal_id, MIN(record) FROM scans "
                                   "WHERE record LIKE '02%' AND animal_id IS NOT NULL "
                                   "GROUP BY animal_id, UPPER(substr(record, 15, 14))")))
            return fail(q, error);
        while (q.next()) {
            ScanRecord::ShownId shown;
            if (ScanRecord::shownId(q.value(1).toString(), &shown))
                rows.append({q.value(0).toLongLong(), shown});
        }
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO shown_ids (animal_id, code, id_dec, id_hex) VALUES (?, ?, ?, ?)"));
    for (const auto &row : qAsConst(rows)) {
        insert.addBindValue(row.first);
        insert.addBindValue(row.second.code);
        insert.addBindValue(row.second.dec);
        insert.addBindValue(row.second.hex);
        if (!insert.exec())
            return fail(insert, error);
    }
    return true;
}

// What a step does beyond its statements.
bool dataStep(QSqlDatabase &db, int toVersion, QString *error)
{
    switch (toVersion) {
    case 3:
        return dropTemperatureFromIds(db, error);
    case 4:
        return collectShownIds(db, error);
    default:
        return true;
    }
}

} // namespace

int version(QSqlDatabase &db, const SqlDialect &dialect, QString *error, QSqlError *sqlError)
{
    QStringList tables;
    {
        QSqlQuery q(db);
        if (!q.exec(dialect.tableNames())) {
            *error = q.lastError().text();
            if (sqlError)
                *sqlError = q.lastError();
            return -1;
        }
        while (q.next())
            tables << q.value(0).toString();
    }
    if (!tables.contains(QLatin1String(MetaTable)))
        return tables.isEmpty() ? 0 : -1;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT value FROM history_meta WHERE name = 'schema_version'")) ||
        !q.next()) {
        *error = q.lastError().isValid() ? q.lastError().text()
                                         : QStringLiteral("the history holds no schema version");
        if (sqlError)
            *sqlError = q.lastError();
        return -1;
    }
    bool ok = false;
    const int v = q.value(0).toString().toInt(&ok);
    if (!ok || v < 1) {
        *error = QStringLiteral("the history's schema version is unreadable");
        return -1;
    }
    return v;
}

Result migrate(QSqlDatabase &db, const SqlDialect &dialect, int target, QString *error)
{
    QString readError;
    int current = version(db, dialect, &readError);
    if (current >= target)
        return current > CurrentVersion ? Result::TooNew : Result::Ok;
    if (current < 0 && readError.isEmpty())
        return Result::NotHistory;
    if (!exec(db, dialect.beginWrite(), error))
        return Result::Failed;
    const QString lock = dialect.migrationLock();
    if (!lock.isEmpty() && !exec(db, lock, error)) {
        exec(db, QStringLiteral("ROLLBACK"), &readError);
        return Result::Failed;
    }
    // Another process may have done it while this one waited for the lock.
    readError.clear();
    current = version(db, dialect, &readError);
    Result result = Result::Ok;
    if (current < 0)
        result = readError.isEmpty() ? Result::NotHistory : Result::Failed;
    else if (current > CurrentVersion)
        result = Result::TooNew;
    if (result != Result::Ok) {
        if (result == Result::Failed)
            *error = readError;
        QString ignored;
        exec(db, QStringLiteral("ROLLBACK"), &ignored);
        return result;
    }
    for (int v = current + 1; v <= target; ++v) {
        QStringList statements = stepStatements(v, dialect);
        statements << QStringLiteral("UPDATE history_meta SET value = '%1' "
                                     "WHERE name = 'schema_version'")
                          .arg(v);
        for (const QString &sql : qAsConst(statements)) {
            if (!exec(db, sql, error)) {
                QString ignored;
                exec(db, QStringLiteral("ROLLBACK"), &ignored);
                return Result::Failed;
            }
        }
        if (!dataStep(db, v, error)) {
            QString ignored;
            exec(db, QStringLiteral("ROLLBACK"), &ignored);
            return Result::Failed;
        }
    }
    if (!exec(db, QStringLiteral("COMMIT"), error)) {
        QString ignored;
        exec(db, QStringLiteral("ROLLBACK"), &ignored);
        return Result::Failed;
    }
    return Result::Ok;
}

} // namespace historyschema
