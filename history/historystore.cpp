#include "historystore.h"

#include "historyschema.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace
{

QAtomicInt connectionCounter;

QVariant nullValue(bool text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QVariant(text ? QMetaType::fromType<QString>() : QMetaType::fromType<qlonglong>());
#else
    return QVariant(text ? QVariant::String : QVariant::LongLong);
#endif
}

QVariant optionalNumber(qint64 value)
{
    return value < 0 ? nullValue(false) : QVariant(qlonglong(value));
}

// A text for a NOT NULL column: Qt binds a null QString as NULL, and a
// scanner whose name was not read yet still makes a scan worth keeping.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}

QVariant optionalText(const QString &value)
{
    return value.isEmpty() ? nullValue(true) : QVariant(value);
}

const char *const SelectColumns =
    "SELECT s.id, s.uid, s.received_at, s.source, s.record, s.tag_type, s.tag_date, s.tag_time, "
    "s.id_text, s.id_dec, s.id_hex, s.country_code, s.national_id, s.raw_id, s.temperature_c10, "
    "s.temperature_text, s.scanner_name, s.scanner_address, a.seen_count, a.first_seen, "
    "a.last_seen, s.run_id, s.shown_index, s.unsaved, s.station, r.id_key, r.id_text, r.name, "
    "r.grp, r.notes, r.alert, r.edited_at, r.edited_by "
    "FROM scans s LEFT JOIN animals a ON a.id = s.animal_id "
    "LEFT JOIN animal_register r ON r.id_key = s.id_dec";

// The register's entry of a scan's animal (bound: its idDec).
const char *const RegisterEntry =
    "SELECT id_key, id_text, name, grp, notes, alert, edited_at, edited_by "
    "FROM animal_register WHERE id_key = ?";

// Reads the register's columns from column first on (null: no entry).
AnimalEntry readAnimal(const QSqlQuery &q, int first)
{
    AnimalEntry e;
    if (q.value(first).isNull())
        return e;
    e.key = q.value(first).toString();
    e.idText = q.value(first + 1).toString();
    e.name = q.value(first + 2).toString();
    e.group = q.value(first + 3).toString();
    e.notes = q.value(first + 4).toString();
    e.alert = q.value(first + 5).toString();
    e.editedAt = q.value(first + 6).toLongLong();
    e.editedBy = q.value(first + 7).toString();
    return e;
}

ScanRecord readRow(const QSqlQuery &q)
{
    ScanRecord r;
    r.rowId = q.value(0).toLongLong();
    r.uid = q.value(1).toString();
    r.receivedAt = q.value(2).toLongLong();
    r.source = q.value(3).toInt() == int(ScanRecord::Source::Memory) ? ScanRecord::Source::Memory
                                                                     : ScanRecord::Source::Live;
    r.record = q.value(4).toString();
    r.tagType = q.value(5).toString();
    r.tagDate = q.value(6).toString();
    r.tagTime = q.value(7).toString();
    r.idText = q.value(8).toString();
    r.idDec = q.value(9).toString();
    r.idHex = q.value(10).toString();
    r.countryCode = q.value(11).isNull() ? -1 : q.value(11).toLongLong();
    r.nationalId = q.value(12).isNull() ? -1 : q.value(12).toLongLong();
    r.rawId = q.value(13).toString();
    r.temperatureC10 = q.value(14).isNull() ? -1 : q.value(14).toInt();
    r.temperatureText = q.value(15).toString();
    r.scannerName = q.value(16).toString();
    r.scannerAddress = q.value(17).toString();
    r.seenCount = q.value(18).toLongLong();
    r.firstSeen = q.value(19).toLongLong();
    r.lastSeen = q.value(20).toLongLong();
    r.runId = q.value(21).toString();
    r.shownIndex = q.value(22).toInt();
    r.unsaved = q.value(23).toInt() != 0;
    r.station = q.value(24).toString();
    r.animal = readAnimal(q, 25);
    return r;
}

QString idList(const QVector<qint64> &ids, int from, int count)
{
    QStringList parts;
    for (int i = from; i < from + count && i < ids.size(); ++i)
        parts << QString::number(ids.at(i));
    return parts.join(QLatin1Char(','));
}

constexpr int IdsPerStatement = 500;

// The animals whose ID, or an ID a table showed for one of their scans,
// matches a LIKE pattern (bound four times).
const char *const AnimalsMatching =
    "SELECT id FROM animals WHERE id_dec LIKE ? OR id_hex LIKE ? "
    "UNION SELECT animal_id FROM shown_ids WHERE id_dec LIKE ? OR id_hex LIKE ?";

} // namespace

QString HistoryFilter::likeEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString HistoryFilter::normalizedFragment(const QString &typed, bool *valid)
{
    QString out;
    *valid = true;
    for (const QChar c : typed) {
        if (c.isSpace() || c == QLatin1Char('.') || c == QLatin1Char('-'))
            continue;
        const QChar lower = c.toLower();
        if (!((lower >= QLatin1Char('0') && lower <= QLatin1Char('9')) ||
              (lower >= QLatin1Char('a') && lower <= QLatin1Char('f'))))
            *valid = false;
        out += lower;
    }
    return out;
}

HistoryStore::HistoryStore(const HistoryLocation &location)
    : where(location),
      sql(location.engine == HistoryLocation::Engine::PostgreSQL ? SqlDialect::Engine::PostgreSQL
                                                                 : SqlDialect::Engine::SQLite),
      connectionName(
          QStringLiteral("pellorin-history-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

HistoryStore::~HistoryStore()
{
    close();
}

void HistoryStore::close()
{
    if (db.isValid()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }
    if (state == Status::Open)
        state = Status::Closed;
}

HistoryStore::Status HistoryStore::fail(Status status, const QString &message)
{
    error = message;
    state = status;
    if (db.isValid()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }
    return status;
}

bool HistoryStore::checkSqliteFile()
{
    const QFileInfo info(where.sqlitePath);
    if (!QDir().mkpath(info.absolutePath())) {
        fail(Status::Unavailable,
             QStringLiteral("the folder %1 cannot be created").arg(info.absolutePath()));
        return false;
    }
    if (!info.exists() || info.size() == 0)
        return true;
    QFile file(where.sqlitePath);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(Status::Unavailable,
             QStringLiteral("%1 cannot be read: %2").arg(where.sqlitePath, file.errorString()));
        return false;
    }
    // Checked before SQLite sees it: it must never write into a file that
    // is something else.
    if (file.read(16) != QByteArray("SQLite format 3", 16)) {
        fail(Status::Damaged, QStringLiteral("%1 is not a database file").arg(where.sqlitePath));
        return false;
    }
    return true;
}

QSqlDatabase HistoryStore::connection(const HistoryLocation &location, const QString &name)
{
    const bool pg = location.engine == HistoryLocation::Engine::PostgreSQL;
    QSqlDatabase db =
        QSqlDatabase::addDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
    if (!pg) {
        db.setDatabaseName(location.sqlitePath);
        return db;
    }
    db.setHostName(location.host);
    if (location.port > 0)
        db.setPort(location.port);
    db.setUserName(location.user);
    db.setPassword(location.password);
    db.setDatabaseName(location.database);
    QStringList options = location.options;
    bool hasTimeout = false;
    for (const QString &o : qAsConst(options))
        hasTimeout = hasTimeout || o.startsWith(QLatin1String("connect_timeout="));
    // A server that does not answer must not hold the writer for minutes.
    if (!hasTimeout)
        options << QStringLiteral("connect_timeout=5");
    db.setConnectOptions(options.join(QLatin1Char(';')));
    return db;
}

HistoryStore::Status HistoryStore::open()
{
    close();
    lost = false;
    error.clear();
    if (!where.isValid())
        return fail(Status::Unavailable, where.error);
    if (!QSqlDatabase::isDriverAvailable(sql.driver()))
        return fail(Status::Unavailable,
                    QStringLiteral("the database driver %1 is not installed (Debian package %2)")
                        .arg(sql.driver(), sql.isPostgres() ? QStringLiteral("libqt5sql5-psql")
                                                            : QStringLiteral("libqt5sql5-sqlite")));
    if (!sql.isPostgres() && !checkSqliteFile())
        return state;

    db = connection(where, connectionName);
    if (!db.open())
        return fail(Status::Unavailable, QStringLiteral("%1 cannot be opened: %2")
                                             .arg(where.displayName(), db.lastError().text()));
    for (const QString &statement : sql.sessionSetup()) {
        QSqlQuery q(db);
        if (!q.exec(statement))
            return fail(sql.isDamage(q.lastError()) ? Status::Damaged : Status::Unavailable,
                        q.lastError().text());
    }

    QString readError;
    QSqlError sqlError;
    const int version = historyschema::version(db, sql, &readError, &sqlError);
    if (version < 0) {
        if (readError.isEmpty())
            return fail(Status::Damaged, QStringLiteral("%1 holds other tables than a scan history")
                                             .arg(where.displayName()));
        return fail(sql.isDamage(sqlError) ? Status::Damaged : Status::Unavailable,
                    QStringLiteral("%1: %2").arg(where.displayName(), readError));
    }
    if (version > historyschema::CurrentVersion)
        return fail(Status::TooNew,
                    QStringLiteral("%1 was written by a newer Pellorin (history version %2, this "
                                   "one knows up to %3)")
                        .arg(where.displayName())
                        .arg(version)
                        .arg(historyschema::CurrentVersion));
    for (const QString &statement : sql.fileSetup()) {
        QSqlQuery q(db);
        if (!q.exec(statement))
            return fail(sql.isDamage(q.lastError()) ? Status::Damaged : Status::Unavailable,
                        q.lastError().text());
    }
    if (version < historyschema::CurrentVersion) {
        QString migrateError;
        switch (historyschema::migrate(db, sql, historyschema::CurrentVersion, &migrateError)) {
        case historyschema::Result::Ok:
            break;
        case historyschema::Result::TooNew:
            return fail(
                Status::TooNew,
                QStringLiteral("%1 was written by a newer Pellorin").arg(where.displayName()));
        case historyschema::Result::NotHistory:
            return fail(Status::Damaged, QStringLiteral("%1 holds other tables than a scan history")
                                             .arg(where.displayName()));
        case historyschema::Result::Failed:
            return fail(Status::Unavailable,
                        QStringLiteral("%1 could not be brought up to date: %2")
                            .arg(where.displayName(), migrateError));
        }
    }
    state = Status::Open;
    return state;
}

void HistoryStore::noteFailure(const QSqlError &sqlError)
{
    error = sqlError.text();
    if (sql.isDamage(sqlError)) {
        fail(Status::Damaged, QStringLiteral("%1 is damaged: %2").arg(where.displayName(), error));
        return;
    }
    if (sql.isPostgres()) {
        QSqlQuery probe(db);
        if (!db.isOpen() || !probe.exec(QStringLiteral("SELECT 1"))) {
            lost = true;
            fail(Status::Unavailable, QStringLiteral("the connection to %1 was lost: %2")
                                          .arg(where.displayName(), error));
        }
    }
}

void HistoryStore::abandon(QSqlQuery &failed)
{
    const QSqlError e = failed.lastError();
    failed.finish();
    if (db.isOpen()) {
        QSqlQuery rollback(db);
        rollback.exec(QStringLiteral("ROLLBACK"));
    }
    noteFailure(e);
}

bool HistoryStore::execOrFail(const QString &statement)
{
    QSqlQuery q(db);
    if (q.exec(statement))
        return true;
    abandon(q);
    return false;
}

bool HistoryStore::record(QVector<ScanRecord> &scans, bool skipKnown)
{
    if (!isOpen())
        return false;
    if (scans.isEmpty())
        return true;
    if (!execOrFail(sql.beginWrite()))
        return false;
    auto failWith = [this](QSqlQuery &q) {
        abandon(q);
        return false;
    };

    if (skipKnown) {
        QSet<QString> known;
        for (int from = 0; from < scans.size(); from += IdsPerStatement) {
            const int n = qMin(IdsPerStatement, int(scans.size()) - from);
            QStringList marks;
            for (int i = 0; i < n; ++i)
                marks << QStringLiteral("?");
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT uid FROM scans WHERE uid IN (%1)")
                          .arg(marks.join(QLatin1Char(','))));
            for (int i = 0; i < n; ++i)
                q.addBindValue(scans.at(from + i).uid);
            if (!q.exec())
                return failWith(q);
            while (q.next())
                known.insert(q.value(0).toString());
        }
        if (!known.isEmpty()) {
            scans.erase(std::remove_if(scans.begin(), scans.end(),
                                       [&](const ScanRecord &r) { return known.contains(r.uid); }),
                        scans.end());
        }
    }

    QSqlQuery animal(db);
    animal.prepare(QStringLiteral(
        "INSERT INTO animals (tag_key, tag_type, id_dec, id_hex, seen_count, first_seen, "
        "last_seen) VALUES (?, ?, ?, ?, 1, ?, ?) "
        "ON CONFLICT (tag_key) DO UPDATE SET seen_count = animals.seen_count + 1, "
        "first_seen = CASE WHEN excluded.first_seen < animals.first_seen "
        "THEN excluded.first_seen ELSE animals.first_seen END, "
        "last_seen = CASE WHEN excluded.last_seen > animals.last_seen "
        "THEN excluded.last_seen ELSE animals.last_seen END "
        "RETURNING id, seen_count, first_seen, last_seen"));
    QSqlQuery before(db);
    before.prepare(QStringLiteral("SELECT last_seen FROM animals WHERE tag_key = ?"));
    QSqlQuery shownIds(db);
    shownIds.prepare(
        QStringLiteral("INSERT INTO shown_ids (animal_id, code, id_dec, id_hex) "
                       "VALUES (?, ?, ?, ?) ON CONFLICT (animal_id, code) DO NOTHING"));
    QSqlQuery entry(db);
    entry.setForwardOnly(true);
    entry.prepare(QLatin1String(RegisterEntry));
    // Without a register (most histories) no scan asks it for its animal.
    bool hasRegister = false;
    {
        QSqlQuery any(db);
        any.setForwardOnly(true);
        if (!any.exec(QStringLiteral("SELECT 1 FROM animal_register LIMIT 1")))
            return failWith(any);
        hasRegister = any.next();
    }
    QSqlQuery scan(db);
    scan.prepare(QStringLiteral(
        "INSERT INTO scans (uid, animal_id, received_at, source, record, tag_type, tag_date, "
        "tag_time, id_text, id_dec, id_hex, country_code, national_id, raw_id, temperature_c10, "
        "temperature_text, scanner_name, scanner_address, run_id, shown_index, unsaved, station) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (ScanRecord &r : scans) {
        // The latest read before this one, for "seen before" as the scan arrives.
        before.addBindValue(r.tagKey());
        if (!before.exec())
            return failWith(before);
        r.previousSeen = before.next() ? before.value(0).toLongLong() : 0;
        before.finish();

        animal.addBindValue(r.tagKey());
        animal.addBindValue(text(r.tagType));
        animal.addBindValue(text(r.idDec));
        animal.addBindValue(text(r.idHex));
        animal.addBindValue(qlonglong(r.receivedAt));
        animal.addBindValue(qlonglong(r.receivedAt));
        if (!animal.exec() || !animal.next())
            return failWith(animal);
        const qint64 animalId = animal.value(0).toLongLong();
        r.seenCount = animal.value(1).toLongLong();
        r.firstSeen = animal.value(2).toLongLong();
        r.lastSeen = animal.value(3).toLongLong();
        animal.finish();

        ScanRecord::ShownId shown;
        if (ScanRecord::shownId(r.record, &shown)) {
            shownIds.addBindValue(qlonglong(animalId));
            shownIds.addBindValue(shown.code);
            shownIds.addBindValue(shown.dec);
            shownIds.addBindValue(shown.hex);
            if (!shownIds.exec())
                return failWith(shownIds);
        }

        scan.addBindValue(text(r.uid));
        scan.addBindValue(qlonglong(animalId));
        scan.addBindValue(qlonglong(r.receivedAt));
        scan.addBindValue(int(r.source));
        scan.addBindValue(text(r.record));
        scan.addBindValue(text(r.tagType));
        scan.addBindValue(text(r.tagDate));
        scan.addBindValue(text(r.tagTime));
        scan.addBindValue(text(r.idText));
        scan.addBindValue(text(r.idDec));
        scan.addBindValue(text(r.idHex));
        scan.addBindValue(optionalNumber(r.countryCode));
        scan.addBindValue(optionalNumber(r.nationalId));
        scan.addBindValue(optionalText(r.rawId));
        scan.addBindValue(optionalNumber(r.temperatureC10));
        scan.addBindValue(text(r.temperatureText));
        scan.addBindValue(text(r.scannerName));
        scan.addBindValue(text(r.scannerAddress));
        scan.addBindValue(optionalText(r.runId));
        scan.addBindValue(r.shownIndex > 0 ? QVariant(r.shownIndex) : nullValue(false));
        scan.addBindValue(r.unsaved ? 1 : 0);
        scan.addBindValue(text(r.station));
        if (!scan.exec())
            return failWith(scan);
        r.rowId = scan.lastInsertId().toLongLong();

        r.animal = AnimalEntry();
        if (!hasRegister)
            continue;
        entry.addBindValue(text(r.idDec));
        if (!entry.exec())
            return failWith(entry);
        if (entry.next())
            r.animal = readAnimal(entry, 0);
        entry.finish();
    }
    before.finish();
    entry.finish();
    animal.finish();
    shownIds.finish();
    scan.finish();
    return execOrFail(QStringLiteral("COMMIT"));
}

qint64 HistoryStore::scansOf(const QString &animals, const QVariantList &binds)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT SUM(seen_count) FROM animals WHERE id IN (%1)").arg(animals));
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

QString HistoryStore::filterSql(const HistoryFilter &filter, QVariantList &binds, bool *impossible,
                                bool paging)
{
    QStringList terms;
    *impossible = false;
    // Searched among the animals (one row per ID), not the scans. A few
    // animals' scans are found by animal and sorted; when the search finds
    // many, walking the scans newest first finds a page sooner than sorting
    // most of the history.
    auto byAnimals = [&](const QString &animals, const QVariantList &animalBinds) {
        QString column = QStringLiteral("s.animal_id");
        if (paging && scansOf(animals, animalBinds) > ManyScans)
            column = sql.withoutIndex(column);
        terms << QStringLiteral("%1 IN (%2)").arg(column, animals);
        binds << animalBinds;
    };
    if (!filter.idFragment.trimmed().isEmpty()) {
        bool valid = false;
        const QString fragment = HistoryFilter::normalizedFragment(filter.idFragment, &valid);
        if (!valid) {
            *impossible = true;
        } else if (!fragment.isEmpty()) {
            const QString pattern = QLatin1Char('%') + fragment + QLatin1Char('%');
            byAnimals(QLatin1String(AnimalsMatching), {pattern, pattern, pattern, pattern});
        }
    }
    const QString search = filter.search.simplified();
    if (!search.isEmpty()) {
        QStringList animals;
        QVariantList animalBinds;
        bool valid = false;
        const QString fragment = HistoryFilter::normalizedFragment(search, &valid);
        if (valid && !fragment.isEmpty()) {
            const QString pattern = QLatin1Char('%') + fragment + QLatin1Char('%');
            animals << QLatin1String(AnimalsMatching);
            animalBinds << pattern << pattern << pattern << pattern;
        }
        animals << QStringLiteral("SELECT a.id FROM animals a JOIN animal_register r ON "
                                  "r.id_key = a.id_dec WHERE r.folded LIKE ? ESCAPE '\\'");
        animalBinds << QLatin1Char('%') + HistoryFilter::likeEscaped(search.toCaseFolded()) +
                           QLatin1Char('%');
        byAnimals(animals.join(QLatin1String(" UNION ")), animalBinds);
    }
    if (filter.from > 0) {
        terms << QStringLiteral("s.received_at >= ?");
        binds << qlonglong(filter.from);
    }
    if (filter.until > 0) {
        terms << QStringLiteral("s.received_at < ?");
        binds << qlonglong(filter.until);
    }
    if (!filter.tagType.isEmpty()) {
        terms << QStringLiteral("s.tag_type = ?");
        binds << filter.tagType;
    }
    if (filter.source >= 0) {
        terms << QStringLiteral("s.source = ?");
        binds << filter.source;
    }
    if (filter.station) {
        terms << QStringLiteral("s.station = ?");
        binds << text(*filter.station);
    }
    return terms.join(QLatin1String(" AND "));
}

QVector<ScanRecord> HistoryStore::selectScans(const QString &text, const QVariantList &binds)
{
    QVector<ScanRecord> rows;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(text);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        noteFailure(q.lastError());
        return rows;
    }
    while (q.next())
        rows.append(readRow(q));
    return rows;
}

bool HistoryStore::execBound(const QString &text, const QVariantList &binds)
{
    QSqlQuery q(db);
    q.prepare(text);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (q.exec())
        return true;
    noteFailure(q.lastError());
    return false;
}

QVector<ScanRecord> HistoryStore::query(const HistoryFilter &filter, int limit,
                                        const HistoryCursor &after, Order order)
{
    if (!isOpen())
        return {};
    QVariantList binds;
    bool impossible = false;
    QString where = filterSql(filter, binds, &impossible, true);
    if (impossible)
        return {};
    const bool newest = order == Order::NewestFirst;
    if (!after.isNull()) {
        const QString cmp = newest ? QStringLiteral("<") : QStringLiteral(">");
        if (!where.isEmpty())
            where += QLatin1String(" AND ");
        where +=
            QStringLiteral("(s.received_at %1 ? OR (s.received_at = ? AND s.id %1 ?))").arg(cmp);
        binds << qlonglong(after.receivedAt) << qlonglong(after.receivedAt)
              << qlonglong(after.rowId);
    }
    const QString direction = newest ? QStringLiteral("DESC") : QStringLiteral("ASC");
    QString text = QLatin1String(SelectColumns);
    if (!where.isEmpty())
        text += QLatin1String(" WHERE ") + where;
    text +=
        QStringLiteral(" ORDER BY s.received_at %1, s.id %1 LIMIT %2").arg(direction).arg(limit);
    return selectScans(text, binds);
}

bool HistoryStore::forEach(const HistoryFilter &filter,
                           const std::function<bool(const ScanRecord &)> &visit, int pageSize)
{
    HistoryCursor cursor;
    for (;;) {
        const QVector<ScanRecord> page = query(filter, pageSize, cursor, Order::OldestFirst);
        if (!isOpen())
            return false;
        for (const ScanRecord &r : page) {
            if (!visit(r))
                return true;
        }
        if (page.size() < pageSize)
            return true;
        cursor.receivedAt = page.constLast().receivedAt;
        cursor.rowId = page.constLast().rowId;
    }
}

bool HistoryStore::count(const HistoryFilter &filter, HistoryCounts *counts)
{
    *counts = HistoryCounts();
    if (!isOpen())
        return false;
    QVariantList binds;
    bool impossible = false;
    const QString where = filterSql(filter, binds, &impossible, false);
    if (impossible)
        return true;
    QString text = QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT s.animal_id) FROM scans s");
    if (!where.isEmpty())
        text += QLatin1String(" WHERE ") + where;
    QSqlQuery q(db);
    q.prepare(text);
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec() || !q.next()) {
        noteFailure(q.lastError());
        return false;
    }
    counts->scans = q.value(0).toLongLong();
    counts->animals = q.value(1).toLongLong();
    return true;
}

bool HistoryStore::stations(QStringList *names)
{
    names->clear();
    if (!isOpen())
        return false;
    // One step through the station index per name, however many scans each has.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "WITH RECURSIVE st (name) AS (SELECT MIN(station) FROM scans UNION ALL "
            "SELECT (SELECT MIN(station) FROM scans WHERE station > st.name) FROM st "
            "WHERE st.name IS NOT NULL) "
            "SELECT name FROM st WHERE name IS NOT NULL"))) {
        noteFailure(q.lastError());
        return false;
    }
    while (q.next())
        *names << q.value(0).toString();
    return true;
}

bool HistoryStore::seen(const ScanRecord &scan, SeenSummary *summary)
{
    *summary = SeenSummary();
    if (!isOpen())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT seen_count, first_seen, last_seen FROM animals "
                             "WHERE tag_key = ?"));
    q.addBindValue(scan.tagKey());
    if (!q.exec()) {
        noteFailure(q.lastError());
        return false;
    }
    if (q.next()) {
        summary->count = q.value(0).toLongLong();
        summary->first = q.value(1).toLongLong();
        summary->last = q.value(2).toLongLong();
    }
    return true;
}

qint64 HistoryStore::deleteScans(const QVector<qint64> &rowIds)
{
    if (!isOpen())
        return -1;
    if (rowIds.isEmpty())
        return 0;
    if (!execOrFail(sql.beginWrite()))
        return -1;
    auto abort = [this](QSqlQuery &q) {
        abandon(q);
        return qint64(-1);
    };
    qint64 deleted = 0;
    QSet<qint64> affectedSet;
    for (int from = 0; from < rowIds.size(); from += IdsPerStatement) {
        const QString ids = idList(rowIds, from, IdsPerStatement);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(
                QStringLiteral("SELECT DISTINCT animal_id FROM scans WHERE id IN (%1)").arg(ids)))
            return abort(q);
        while (q.next())
            affectedSet.insert(q.value(0).toLongLong());
        if (!q.exec(QStringLiteral("DELETE FROM scans WHERE id IN (%1)").arg(ids)))
            return abort(q);
        deleted += q.numRowsAffected();
    }
    const QVector<qint64> affected(affectedSet.begin(), affectedSet.end());
    for (int from = 0; from < affected.size(); from += IdsPerStatement) {
        const QString ids = idList(affected, from, IdsPerStatement);
        if (!execOrFail(QStringLiteral("DELETE FROM animals WHERE id IN (%1) AND NOT EXISTS "
                                       "(SELECT 1 FROM scans WHERE scans.animal_id = animals.id)")
                            .arg(ids)) ||
            // An ID no scan left shows finds the animal no more.
            !execOrFail(QStringLiteral("DELETE FROM shown_ids WHERE animal_id IN (%1) AND NOT "
                                       "EXISTS (SELECT 1 FROM scans WHERE scans.animal_id = "
                                       "shown_ids.animal_id AND "
                                       "UPPER(substr(scans.record, 15, 14)) = shown_ids.code)")
                            .arg(ids)) ||
            !execOrFail(
                QStringLiteral(
                    "UPDATE animals SET "
                    "seen_count = (SELECT COUNT(*) FROM scans WHERE scans.animal_id = animals.id), "
                    "first_seen = (SELECT MIN(received_at) FROM scans WHERE scans.animal_id = "
                    "animals.id), "
                    "last_seen = (SELECT MAX(received_at) FROM scans WHERE scans.animal_id = "
                    "animals.id) "
                    "WHERE id IN (%1)")
                    .arg(ids)))
            return -1;
    }
    if (!execOrFail(QStringLiteral("COMMIT")))
        return -1;
    return deleted;
}

QString HistoryStore::runList(const QStringList &runs, QVariantList &binds)
{
    QStringList marks;
    for (const QString &run : runs) {
        marks << QStringLiteral("?");
        binds << run;
    }
    return marks.join(QLatin1Char(','));
}

QVector<ScanRecord> HistoryStore::unsavedScans(const QStringList &runs)
{
    if (!isOpen() || runs.isEmpty())
        return {};
    QVariantList binds;
    const QString text =
        QLatin1String(SelectColumns) + QStringLiteral(" WHERE s.unsaved = 1 AND s.run_id IN (%1) "
                                                      "ORDER BY s.received_at, s.id")
                                           .arg(runList(runs, binds));
    return selectScans(text, binds);
}

bool HistoryStore::updateUnsaved(const QStringList &runs, const QString &into)
{
    if (!isOpen())
        return false;
    if (runs.isEmpty())
        return true;
    QVariantList binds;
    if (!into.isEmpty())
        binds << into;
    const QString list = runList(runs, binds);
    return execBound(
        into.isEmpty()
            ? QStringLiteral("UPDATE scans SET unsaved = 0 WHERE unsaved = 1 AND run_id IN (%1)")
                  .arg(list)
            : QStringLiteral("UPDATE scans SET run_id = ? WHERE unsaved = 1 AND run_id IN (%1)")
                  .arg(list),
        binds);
}

bool HistoryStore::settleScans(const QStringList &uids)
{
    if (!isOpen())
        return false;
    for (int from = 0; from < uids.size(); from += IdsPerStatement) {
        QVariantList binds;
        const QString list = runList(uids.mid(from, IdsPerStatement), binds);
        if (!execBound(
                QStringLiteral("UPDATE scans SET unsaved = 0 WHERE unsaved = 1 AND uid IN (%1)")
                    .arg(list),
                binds))
            return false;
    }
    return true;
}

QString HistoryStore::setAside(const QString &path, const QString &reason, QString *error)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = QStringLiteral("%1.%2-%3").arg(path, reason, stamp);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QStringLiteral("%1.%2-%3-%4").arg(path, reason, stamp).arg(n);
    if (!QFile::rename(path, target)) {
        *error = QStringLiteral("%1 could not be renamed to %2").arg(path, target);
        return QString();
    }
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString companion = path + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            QFile::rename(companion, target + QLatin1String(suffix));
    }
    return target;
}
