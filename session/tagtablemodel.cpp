#include "tagtablemodel.h"

#include <QColor>

TagTableModel::TagTableModel(QObject *parent) : QAbstractTableModel(parent) {}

QString TagTableModel::columnTitle(int column)
{
    switch (column) {
    case IndexColumn:
        return tr("Index");
    case TypeColumn:
        return tr("Type");
    case DateColumn:
        return tr("Date");
    case TimeColumn:
        return tr("Time");
    case IdColumn:
        return tr("ID");
    case TemperatureColumn:
        return tr("Temperature");
    }
    return QString();
}

int TagTableModel::columnWidth(int column)
{
    static const int widths[TagColumnCount] = {50, 80, 100, 100, 200, 110};
    return column >= 0 && column < TagColumnCount ? widths[column] : 100;
}

int TagTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : store.size();
}

int TagTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : TagColumnCount;
}

QVariant TagTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= store.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell(index.row(), index.column());
    case AlertRole:
        return alert(index.row());
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::ToolTipRole: {
        if (alerts.isEmpty())
            return QVariant();
        const auto found = alerts.constFind(stored(index.row()));
        if (found == alerts.constEnd())
            return QVariant();
        if (role == Qt::ToolTipRole)
            return *found;
        return role == Qt::BackgroundRole ? alertBackground() : alertForeground();
    }
    }
    return QVariant();
}

void TagTableModel::setAlert(int row, const QString &text)
{
    if (row < 0 || row >= store.size())
        return;
    if (text.isEmpty())
        alerts.remove(stored(row));
    else
        alerts.insert(stored(row), text);
    emit dataChanged(index(row, 0), index(row, TagColumnCount - 1),
                     {AlertRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole});
}

QColor TagTableModel::alertBackground()
{
    return QColor(0xd3, 0x2f, 0x2f);
}

QColor TagTableModel::alertForeground()
{
    return QColor(Qt::white);
}

QVariant TagTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TagTableModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QString TagTableModel::cell(int row, int column) const
{
    return store.cell(stored(row), column);
}

TagRowData TagTableModel::rowData(int row) const
{
    return store.row(stored(row));
}

int TagTableModel::number(int row) const
{
    return store.number(stored(row));
}

bool TagTableModel::addRow(const TagRowData &row, bool numbered)
{
    // Appended to a copy first: a table too full for the row stays as it was.
    TagRows one;
    const bool made = numbered ? one.appendNumbered(row, store.size() + 1) : one.append(row);
    return made && addRows(one);
}

bool TagTableModel::addRows(const QVector<TagRowData> &rows, bool numbered)
{
    TagRows batch;
    batch.reserve(rows.size(), rows.size() * 48);
    for (int i = 0; i < rows.size(); ++i) {
        const bool made = numbered ? batch.appendNumbered(rows.at(i), store.size() + 1 + i)
                                   : batch.append(rows.at(i));
        if (!made)
            return false;
    }
    return addRows(batch);
}

bool TagTableModel::addRows(const TagRows &rows)
{
    if (rows.isEmpty())
        return true;
    if (!store.canTake(rows))
        return false;
    // Held oldest first and shown newest first: the batch goes on top.
    beginInsertRows(QModelIndex(), 0, rows.size() - 1);
    store.append(rows);
    endInsertRows();
    return true;
}

void TagTableModel::clear()
{
    if (store.isEmpty())
        return;
    beginResetModel();
    store.clear();
    alerts.clear();
    ++clears;
    endResetModel();
}

void TagTableModel::markSaved(int count)
{
    store.markSaved(0, count);
}

void TagTableModel::sortNewestByNumber(int count)
{
    count = qMin(count, store.size());
    if (count <= 1)
        return;
    store.sortLastByNumber(count);
    // The rows keep their places; what they show changes.
    emit dataChanged(index(0, 0), index(count - 1, TagColumnCount - 1), {Qt::DisplayRole});
}
