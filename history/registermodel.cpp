#include "registermodel.h"

#include "historyexport.h"

#include <QCoreApplication>

RegisterModel::RegisterModel(HistoryWorker *worker, QObject *parent)
    : QAbstractTableModel(parent), worker(worker)
{
    qRegisterMetaType<AnimalEntry>();
}

AnimalEntry::Field RegisterModel::field(int column)
{
    switch (column) {
    case GroupColumn:
        return AnimalEntry::Field::Group;
    case NotesColumn:
        return AnimalEntry::Field::Notes;
    case AlertColumn:
        return AnimalEntry::Field::Alert;
    default:
        return AnimalEntry::Field::Name;
    }
}

void RegisterModel::setFilter(const RegisterFilter &filter)
{
    current = filter;
    refresh();
}

void RegisterModel::refresh()
{
    beginResetModel();
    rows.clear();
    more = false;
    endResetModel();
    ask(true);
}

void RegisterModel::ask(bool first)
{
    fetching = true;
    const int asked = queries.next();
    const QString after = first || rows.isEmpty() ? QString() : rows.last().key;
    worker->run(
        this,
        [filter = current, limit = pageSize, after, first, asked,
         skipped = queries.skipped()](HistoryStore &store) {
            Page page;
            if (skipped(asked)) {
                page.ok = true;
                return page;
            }
            if (!store.isOpen()) {
                page.error = store.errorString();
                return page;
            }
            AnimalRegister animals(store);
            page.ok = animals.entries(filter, &page.rows, limit, after) &&
                      (!first || animals.count(filter, &page.total));
            if (!page.ok)
                page.error = animals.errorString();
            return page;
        },
        [this, asked](Page page) {
            if (!queries.isLatest(asked))
                return;
            fetching = false;
            if (!page.ok) {
                emit failed(QCoreApplication::translate("RegisterModel",
                                                        "The animal register cannot be read: %1")
                                .arg(page.error));
                return;
            }
            more = page.rows.size() >= pageSize;
            if (!page.rows.isEmpty()) {
                beginInsertRows(QModelIndex(), rows.size(), rows.size() + page.rows.size() - 1);
                rows += page.rows;
                endInsertRows();
            }
            if (page.total >= 0) {
                total = page.total;
                emit counted(total);
            }
            emit pageLoaded();
        });
}

int RegisterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows.size();
}

int RegisterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RegisterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return QVariant();
    const AnimalEntry &e = rows.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (index.column()) {
        case IdColumn:
            return e.idText;
        case LastSeenColumn:
            return e.lastSeen > 0 ? historyexport::timeText(e.lastSeen) : QString();
        default:
            // One line in the table; the editor shows the notes whole.
            return role == Qt::DisplayRole && index.column() == NotesColumn
                       ? e.notes.simplified()
                       : e.value(field(index.column()));
        }
    }
    if (role == Qt::ToolTipRole && index.column() == NotesColumn && !e.notes.isEmpty())
        return e.notes;
    return QVariant();
}

bool RegisterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rows.size() ||
        !(flags(index) & Qt::ItemIsEditable))
        return false;
    const AnimalEntry::Field f = field(index.column());
    const QString text = AnimalEntry::normalized(f, value.toString());
    const QString problem = AnimalEntry::check(f, text);
    if (!problem.isEmpty()) {
        // Said once, and the register keeps what it had.
        emit failed(problem);
        return false;
    }
    const AnimalEntry &e = rows.at(index.row());
    if (e.value(f) == text)
        return false;
    AnimalEdit edit;
    edit.id = TagId::parse(e.idText);
    if (!edit.id.isValid())
        edit.id = TagId::parse(e.key);
    edit.values.insert(f, text);
    const QString key = e.key;
    worker->run(
        this,
        [edit, by = station](HistoryStore &store) {
            Page result;
            if (!store.isOpen()) {
                result.error = store.errorString();
                return result;
            }
            AnimalRegister animals(store);
            AnimalEntry after;
            result.ok = animals.apply(edit, by, &after);
            if (result.ok)
                result.rows << after;
            else
                result.error = animals.errorString();
            return result;
        },
        [this, key](Page result) {
            if (!result.ok) {
                emit failed(
                    QCoreApplication::translate("RegisterModel", "The change was not kept: %1")
                        .arg(result.error));
                return;
            }
            for (int row = 0; row < rows.size(); ++row) {
                if (rows.at(row).key != key)
                    continue;
                AnimalEntry stored = result.rows.value(0);
                stored.lastSeen = rows.at(row).lastSeen;
                rows[row] = stored;
                emit dataChanged(this->index(row, 0), this->index(row, ColumnCount - 1));
                emit edited(stored);
                return;
            }
        });
    return true;
}

QVariant RegisterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case IdColumn:
        return QCoreApplication::translate("RegisterModel", "ID");
    case LastSeenColumn:
        return QCoreApplication::translate("RegisterModel", "Last seen");
    default:
        return AnimalEntry::fieldTitle(field(section));
    }
}

Qt::ItemFlags RegisterModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() != IdColumn && index.column() != LastSeenColumn)
        f |= Qt::ItemIsEditable;
    return f;
}

bool RegisterModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && more && !fetching;
}

void RegisterModel::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        ask(false);
}
