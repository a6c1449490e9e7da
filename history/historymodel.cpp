#include "history/historymodel.h"

HistoryModel::HistoryModel(HistoryStore *store, QObject *parent)
    : QAbstractTableModel(parent), store(store)
{
}

void HistoryModel::setFilter(const HistoryFilter &filter)
{
    current = filter;
    refresh();
}

void HistoryModel::refresh()
{
    beginResetModel();
    rows.clear();
    more = true;
    endResetModel();
    fetchMore();
}

historyexport::Column HistoryModel::columnKind(int column) const
{
    return historyexport::windowColumns().at(column);
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows.size();
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : historyexport::windowColumns().size();
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return historyexport::text(rows.at(index.row()), columnKind(index.column()));
    if (role == Qt::TextAlignmentRole && columnKind(index.column()) == historyexport::Column::Seen)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return historyexport::title(columnKind(section));
    return section + 1;
}

bool HistoryModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && more;
}

void HistoryModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !more)
        return;
    HistoryCursor after;
    if (!rows.isEmpty()) {
        after.receivedAt = rows.constLast().receivedAt;
        after.rowId = rows.constLast().rowId;
    }
    const QVector<ScanRecord> page = store->query(current, pageSize, after);
    more = page.size() == pageSize;
    if (page.isEmpty()) {
        if (!store->isOpen())
            emit queryFailed(store->errorString());
        return;
    }
    beginInsertRows(QModelIndex(), rows.size(), rows.size() + page.size() - 1);
    rows += page;
    endInsertRows();
}
