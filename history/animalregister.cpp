#include "animalregister.h"

#include "historystore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("AnimalRegister", text);
}

const char *const EntryColumns = "r.id_key, r.id_text, r.name, r.grp, r.notes, r.alert, "
                                 "r.edited_at, r.edited_by";
// When the history last saw the animal: the newest of its tags' animals.
const char *const LastSeenColumn =
    "(SELECT MAX(a.last_seen) FROM animals a WHERE a.id_dec = r.id_key)";

AnimalEntry readEntry(const QSqlQuery &q, bool withLastSeen)
{
    AnimalEntry e;
    e.key = q.value(0).toString();
    e.idText = q.value(1).toString();
    e.name = q.value(2).toString();
    e.group = q.value(3).toString();
    e.notes = q.value(4).toString();
    e.alert = q.value(5).toString();
    e.editedAt = q.value(6).toLongLong();
    e.editedBy = q.value(7).toString();
    if (withLastSeen)
        e.lastSeen = q.value(8).toLongLong();
    return e;
}

QString marks(int count)
{
    QString out;
    out.reserve(count * 2);
    for (int i = 0; i < count; ++i)
        out += i ? QStringLiteral(",?") : QStringLiteral("?");
    return out;
}

QString hexOf(const AnimalEntry &e)
{
    const TagId id = TagId::parse(e.idText);
    return id.isValid() && id.key() == e.key ? id.hexKey() : e.key;
}

QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}

bool sameFields(const AnimalEntry &a, const AnimalEntry &b, const QList<AnimalEntry::Field> &fields)
{
    for (AnimalEntry::Field f : fields)
        if (a.value(f) != b.value(f))
            return false;
    return true;
}

constexpr int KeysPerStatement = 500;
constexpr int RowsPerWrite = 1000;

} // namespace

QString RegisterImportResult::summary() const
{
    if (!error.isEmpty())
        return error;
    const QLocale locale;
    QString out =
        QCoreApplication::translate("AnimalRegister", "%1 added, %2 changed, %3 unchanged")
            .arg(locale.toString(added), locale.toString(changed), locale.toString(unchanged));
    if (duplicates > 0)
        out +=
            QStringLiteral("; ") +
            QCoreApplication::translate(
                "AnimalRegister", "%Ln ID(s) came twice with other values; the later row(s) taken",
                nullptr, duplicates);
    const int unreadable = problems.size();
    if (unreadable > 0)
        out += QStringLiteral("; ") + QCoreApplication::translate("AnimalRegister",
                                                                  "%Ln row(s) could not be read",
                                                                  nullptr, unreadable);
    return out;
}

QString RegisterUndoResult::summary() const
{
    if (!error.isEmpty())
        return error;
    QString out = QCoreApplication::translate(
        "AnimalRegister", "%Ln animal(s) put back as before the import", nullptr, int(restored));
    if (keptEdited > 0)
        out += QStringLiteral("; ") + QCoreApplication::translate("AnimalRegister",
                                                                  "%Ln edited since left as it is",
                                                                  nullptr, int(keptEdited));
    return out;
}

AnimalRegister::AnimalRegister(HistoryStore &store) : store(store) {}

QString AnimalRegister::errorString() const
{
    return store.errorString();
}

bool AnimalRegister::fail(QSqlQuery &query)
{
    store.noteFailure(query.lastError());
    return false;
}

bool AnimalRegister::failInTransaction(QSqlQuery &query)
{
    store.abandon(query);
    return false;
}

void AnimalRegister::rollback()
{
    if (store.isOpen()) {
        QSqlQuery q(store.db);
        q.exec(QStringLiteral("ROLLBACK"));
    }
}

bool AnimalRegister::find(const QString &key, AnimalEntry *entry)
{
    *entry = AnimalEntry();
    if (!store.isOpen())
        return false;
    QSqlQuery q(store.db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM animal_register r WHERE r.id_key = ?")
                  .arg(QLatin1String(EntryColumns)));
    q.addBindValue(key);
    if (!q.exec())
        return fail(q);
    if (q.next())
        *entry = readEntry(q, false);
    return true;
}

bool AnimalRegister::load(const QStringList &keys, QHash<QString, AnimalEntry> *out)
{
    for (int from = 0; from < keys.size(); from += KeysPerStatement) {
        const QStringList part = keys.mid(from, KeysPerStatement);
        QSqlQuery q(store.db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT %1 FROM animal_register r WHERE r.id_key IN (%2)")
                      .arg(QLatin1String(EntryColumns), marks(part.size())));
        for (const QString &key : part)
            q.addBindValue(key);
        if (!q.exec())
            return fail(q);
        while (q.next()) {
            const AnimalEntry e = readEntry(q, false);
            out->insert(e.key, e);
        }
    }
    return true;
}

bool AnimalRegister::findMany(const QStringList &keys, QHash<QString, AnimalEntry> *entries)
{
    entries->clear();
    if (!store.isOpen())
        return false;
    return load(keys, entries);
}

QString AnimalRegister::filterSql(const RegisterFilter &filter, QVariantList &binds,
                                  bool *impossible) const
{
    QStringList terms;
    *impossible = false;
    if (filter.group) {
        terms << QStringLiteral("r.grp = ?");
        binds << text(*filter.group);
    }
    if (filter.alertsOnly)
        terms << QStringLiteral("r.alert <> ''");
    const QString search = filter.search.simplified();
    if (!search.isEmpty()) {
        QStringList either{QStringLiteral("r.folded LIKE ? ESCAPE '\\'")};
        binds << QLatin1Char('%') + HistoryFilter::likeEscaped(search.toCaseFolded()) +
                     QLatin1Char('%');
        bool valid = false;
        const QString digits = HistoryFilter::normalizedFragment(search, &valid);
        if (valid && !digits.isEmpty()) {
            either << QStringLiteral("r.id_key LIKE ?") << QStringLiteral("r.id_hex LIKE ?");
            binds << QLatin1Char('%') + digits + QLatin1Char('%')
                  << QLatin1Char('%') + digits + QLatin1Char('%');
        }
        terms << QLatin1Char('(') + either.join(QLatin1String(" OR ")) + QLatin1Char(')');
    }
    return terms.join(QLatin1String(" AND "));
}

bool AnimalRegister::entries(const RegisterFilter &filter, QVector<AnimalEntry> *out, int limit,
                             const QString &after)
{
    out->clear();
    if (!store.isOpen())
        return false;
    QVariantList binds;
    bool impossible = false;
    QString where = filterSql(filter, binds, &impossible);
    if (impossible)
        return true;
    if (!after.isEmpty()) {
        if (!where.isEmpty())
            where += QLatin1String(" AND ");
        where += QStringLiteral("r.id_key > ?");
        binds << after;
    }
    QString sql = QStringLiteral("SELECT %1, %2 FROM animal_register r")
                      .arg(QLatin1String(EntryColumns), QLatin1String(LastSeenColumn));
    if (!where.isEmpty())
        sql += QLatin1String(" WHERE ") + where;
    sql += QLatin1String(" ORDER BY r.id_key");
    if (limit >= 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);
    QSqlQuery q(store.db);
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec())
        return fail(q);
    while (q.next())
        out->append(readEntry(q, true));
    return true;
}

bool AnimalRegister::count(const RegisterFilter &filter, qint64 *count)
{
    *count = 0;
    if (!store.isOpen())
        return false;
    QVariantList binds;
    bool impossible = false;
    const QString where = filterSql(filter, binds, &impossible);
    if (impossible)
        return true;
    QString sql = QStringLiteral("SELECT COUNT(*) FROM animal_register r");
    if (!where.isEmpty())
        sql += QLatin1String(" WHERE ") + where;
    QSqlQuery q(store.db);
    q.prepare(sql);
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return fail(q);
    *count = q.value(0).toLongLong();
    return true;
}

bool AnimalRegister::groups(QVector<RegisterGroup> *groups)
{
    groups->clear();
    if (!store.isOpen())
        return false;
    QSqlQuery q(store.db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT grp, COUNT(*) FROM animal_register WHERE grp <> '' GROUP BY grp")))
        return fail(q);
    while (q.next())
        groups->append({q.value(0).toString(), q.value(1).toLongLong()});
    // The same order on either engine, whatever its collation.
    std::sort(groups->begin(), groups->end(), [](const RegisterGroup &a, const RegisterGroup &b) {
        const int folded = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.name < b.name;
    });
    return true;
}

bool AnimalRegister::write(const QVector<AnimalEntry> &entries,
                           const std::optional<QList<AnimalEntry::Field>> &only)
{
    QStringList sets{QStringLiteral("id_text = excluded.id_text")};
    const QList<AnimalEntry::Field> fields =
        only ? *only
             : QList<AnimalEntry::Field>{std::begin(AnimalEntry::fields),
                                         std::end(AnimalEntry::fields)};
    for (AnimalEntry::Field f : fields) {
        switch (f) {
        case AnimalEntry::Field::Name:
            sets << QStringLiteral("name = excluded.name")
                 << QStringLiteral("folded = excluded.folded");
            break;
        case AnimalEntry::Field::Group:
            sets << QStringLiteral("grp = excluded.grp");
            break;
        case AnimalEntry::Field::Notes:
            sets << QStringLiteral("notes = excluded.notes");
            break;
        case AnimalEntry::Field::Alert:
            sets << QStringLiteral("alert = excluded.alert");
            break;
        }
    }
    sets << QStringLiteral("edited_at = excluded.edited_at")
         << QStringLiteral("edited_by = excluded.edited_by");
    auto statement = [&sets](int rows) {
        QStringList values;
        for (int i = 0; i < rows; ++i)
            values << QStringLiteral("(?,?,?,?,?,?,?,?,?,?)");
        return QStringLiteral("INSERT INTO animal_register (id_key, id_text, id_hex, name, grp, "
                              "notes, alert, folded, edited_at, edited_by) VALUES %1 "
                              "ON CONFLICT (id_key) DO UPDATE SET %2")
            .arg(values.join(QLatin1Char(',')), sets.join(QStringLiteral(", ")));
    };
    QSqlQuery full(store.db);
    bool prepared = false;
    for (int from = 0; from < entries.size(); from += RowsPerStatement) {
        const int n = qMin(RowsPerStatement, int(entries.size()) - from);
        QSqlQuery part(store.db);
        QSqlQuery &q = n == RowsPerStatement ? full : part;
        if (&q == &part || !prepared) {
            if (!q.prepare(statement(n)))
                return failInTransaction(q);
            prepared = prepared || &q == &full;
        }
        for (int i = from; i < from + n; ++i) {
            const AnimalEntry &e = entries.at(i);
            q.addBindValue(e.key);
            q.addBindValue(text(e.idText));
            q.addBindValue(hexOf(e));
            q.addBindValue(text(e.name));
            q.addBindValue(text(e.group));
            q.addBindValue(text(e.notes));
            q.addBindValue(text(e.alert));
            q.addBindValue(text(e.name.toCaseFolded()));
            q.addBindValue(qlonglong(e.editedAt));
            q.addBindValue(text(e.editedBy));
        }
        if (!q.exec())
            return failInTransaction(q);
    }
    return true;
}

bool AnimalRegister::apply(const AnimalEdit &edit, const QString &station, AnimalEntry *after)
{
    AnimalEntry stored;
    if (!store.isOpen() || !edit.id.isValid())
        return false;
    if (!store.execOrFail(store.sql.beginWrite()))
        return false;
    QHash<QString, AnimalEntry> current;
    const QString key = edit.id.key();
    if (!load({key}, &current)) {
        rollback();
        return false;
    }
    AnimalEntry entry = current.value(key);
    const bool existed = !entry.isNull();
    if (!existed) {
        entry.key = key;
        entry.idText = edit.id.text();
    }
    bool changes = !existed;
    for (auto it = edit.values.constBegin(); it != edit.values.constEnd(); ++it) {
        changes = changes || entry.value(it.key()) != it.value();
        entry.setValue(it.key(), it.value());
    }
    if (changes) {
        entry.editedAt = QDateTime::currentMSecsSinceEpoch();
        entry.editedBy = station;
        current.clear();
        if (!write({entry}, edit.values.keys()))
            return false;
        if (!load({key}, &current)) {
            rollback();
            return false;
        }
        entry = current.value(key);
    }
    if (!store.execOrFail(QStringLiteral("COMMIT")))
        return false;
    if (after)
        *after = entry;
    return true;
}

qint64 AnimalRegister::remove(const QStringList &keys)
{
    if (!store.isOpen())
        return -1;
    if (keys.isEmpty())
        return 0;
    if (!store.execOrFail(store.sql.beginWrite()))
        return -1;
    qint64 removed = 0;
    if (!erase(keys, &removed) || !store.execOrFail(QStringLiteral("COMMIT")))
        return -1;
    return removed;
}

bool AnimalRegister::erase(const QStringList &keys, qint64 *removed)
{
    for (int from = 0; from < keys.size(); from += KeysPerStatement) {
        const QStringList part = keys.mid(from, KeysPerStatement);
        QSqlQuery q(store.db);
        q.prepare(QStringLiteral("DELETE FROM animal_register WHERE id_key IN (%1)")
                      .arg(marks(part.size())));
        for (const QString &key : part)
            q.addBindValue(key);
        if (!q.exec())
            return failInTransaction(q);
        *removed += q.numRowsAffected();
    }
    return true;
}

bool AnimalRegister::missing(const QString &group, qint64 since, QVector<AnimalEntry> *out)
{
    out->clear();
    if (!store.isOpen())
        return false;
    QSqlQuery q(store.db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1, %2 FROM animal_register r WHERE r.grp = ? AND NOT EXISTS "
                             "(SELECT 1 FROM animals a WHERE a.id_dec = r.id_key AND "
                             "a.last_seen >= ?) ORDER BY r.id_key")
                  .arg(QLatin1String(EntryColumns), QLatin1String(LastSeenColumn)));
    q.addBindValue(text(group));
    q.addBindValue(qlonglong(qMax<qint64>(since, 0)));
    if (!q.exec())
        return fail(q);
    while (q.next())
        out->append(readEntry(q, true));
    return true;
}

RegisterImportResult AnimalRegister::import(const QVector<RegisterRow> &rows,
                                            const QList<AnimalEntry::Field> &fields,
                                            const QString &station,
                                            const std::function<void(qint64, qint64)> &progress,
                                            const std::function<bool()> &cancelled)
{
    RegisterImportResult out;
    if (!store.isOpen()) {
        out.error = store.errorString();
        return out;
    }
    if (rows.isEmpty())
        return out;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    auto failed = [&]() {
        out.error = tr("the register could not be written: %1").arg(store.errorString());
        out.added = out.changed = out.unchanged = 0;
        out.undo = RegisterUndo();
        return out;
    };
    if (!store.execOrFail(store.sql.beginWrite()))
        return failed();

    // The IDs the tables showed for temperature tags, and their animals' (few).
    QHash<QString, QString> shown;
    {
        QSqlQuery q(store.db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT s.id_dec, a.id_dec FROM shown_ids s "
                                   "JOIN animals a ON a.id = s.animal_id"))) {
            failInTransaction(q);
            return failed();
        }
        while (q.next())
            shown.insert(q.value(0).toString(), q.value(1).toString());
    }
    QSqlQuery known(store.db);
    known.prepare(QStringLiteral("SELECT 1 FROM animals WHERE id_dec = ?"));

    QVector<AnimalEntry> unique;
    QHash<QString, int> position;
    unique.reserve(rows.size());
    position.reserve(rows.size());
    for (const RegisterRow &row : rows) {
        AnimalEntry e = row.entry;
        if (shown.contains(e.key)) {
            // Shown with its temperature byte, unless a tag has that very ID.
            known.addBindValue(e.key);
            if (!known.exec()) {
                failInTransaction(known);
                return failed();
            }
            const bool itself = known.next();
            known.finish();
            if (!itself) {
                TagId id = row.id;
                id.national = animalNationalId(2, id.national);
                e.key = id.key();
                e.idText = id.text();
            }
        }
        const auto it = position.constFind(e.key);
        if (it == position.constEnd()) {
            position.insert(e.key, unique.size());
            unique.append(e);
        } else {
            if (!sameFields(unique.at(it.value()), e, fields))
                ++out.duplicates;
            unique[it.value()] = e;
        }
    }
    // Written in key order: two stations importing at once lock their rows
    // in the same order and never wait on each other in a circle.
    std::sort(unique.begin(), unique.end(),
              [](const AnimalEntry &a, const AnimalEntry &b) { return a.key < b.key; });
    QStringList keys;
    keys.reserve(unique.size());
    for (const AnimalEntry &e : qAsConst(unique))
        keys << e.key;
    QHash<QString, AnimalEntry> existing;
    existing.reserve(unique.size());
    if (!load(keys, &existing)) {
        rollback();
        return failed();
    }

    QVector<AnimalEntry> changes;
    for (AnimalEntry &e : unique) {
        const auto it = existing.constFind(e.key);
        RegisterUndo::Step step;
        if (it != existing.constEnd()) {
            AnimalEntry merged = it.value();
            if (sameFields(merged, e, fields)) {
                ++out.unchanged;
                continue;
            }
            for (AnimalEntry::Field f : fields)
                merged.setValue(f, e.value(f));
            merged.editedAt = now;
            merged.editedBy = station;
            step.existed = true;
            step.before = it.value();
            step.after = merged;
            ++out.changed;
        } else {
            e.editedAt = now;
            e.editedBy = station;
            step.after = e;
            ++out.added;
        }
        changes << step.after;
        out.undo.steps << step;
    }
    const qint64 total = changes.size();
    if (progress)
        progress(0, total);
    for (int from = 0; from < changes.size(); from += RowsPerWrite) {
        if (cancelled && cancelled()) {
            rollback();
            RegisterImportResult none;
            none.cancelled = true;
            return none;
        }
        if (!write(changes.mid(from, RowsPerWrite), fields))
            return failed();
        if (progress)
            progress(qMin<qint64>(from + RowsPerWrite, total), total);
    }
    if (!store.execOrFail(QStringLiteral("COMMIT")))
        return failed();
    return out;
}

RegisterUndoResult AnimalRegister::undo(const RegisterUndo &undo)
{
    RegisterUndoResult out;
    if (!store.isOpen()) {
        out.error = store.errorString();
        return out;
    }
    auto failed = [&]() {
        out.error = tr("the register could not be written: %1").arg(store.errorString());
        out.restored = out.keptEdited = 0;
        return out;
    };
    if (undo.isEmpty())
        return out;
    if (!store.execOrFail(store.sql.beginWrite()))
        return failed();
    QStringList keys;
    for (const RegisterUndo::Step &s : undo.steps)
        keys << s.after.key;
    QHash<QString, AnimalEntry> current;
    if (!load(keys, &current)) {
        rollback();
        return failed();
    }
    QVector<AnimalEntry> restore;
    QStringList drop;
    for (const RegisterUndo::Step &s : undo.steps) {
        const AnimalEntry now = current.value(s.after.key);
        if (now.isNull() && !s.existed) {
            ++out.restored; // taken out since: as before the import
            continue;
        }
        if (now != s.after) {
            ++out.keptEdited;
            continue;
        }
        if (s.existed)
            restore << s.before;
        else
            drop << s.after.key;
        ++out.restored;
    }
    for (int from = 0; from < restore.size(); from += RowsPerWrite)
        if (!write(restore.mid(from, RowsPerWrite), std::nullopt))
            return failed();
    qint64 dropped = 0;
    if (!erase(drop, &dropped))
        return failed();
    if (!store.execOrFail(QStringLiteral("COMMIT")))
        return failed();
    return out;
}
