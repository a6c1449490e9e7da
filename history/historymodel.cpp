#include "history/historymodel.h"

#include <QHash>

#include <algorithm>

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

int HistoryModel::addNewer(const QVector<ScanRecord> &recorded)
{
    if (recorded.isEmpty())
        return 0;
    if (rows.isEmpty()) {
        refresh();
        return rows.size();
    }
    // Newest counts of each animal among the new scans.
    QHash<QString, const ScanRecord *> latest;
    for (const ScanRecord &r : recorded) {
        const ScanRecord *&known = latest[r.tagKey()];
        if (!known || r.seenCount > known->seenCount)
            known = &r;
    }
    for (int row = 0; row < rows.size(); ++row) {
        ScanRecord &shown = rows[row];
        const auto it = latest.constFind(shown.tagKey());
        if (it == latest.constEnd() || it.value()->seenCount <= shown.seenCount)
            continue;
        shown.seenCount = it.value()->seenCount;
        shown.firstSeen = it.value()->firstSeen;
        shown.lastSeen = it.value()->lastSeen;
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }

    HistoryCursor after;
    after.receivedAt = rows.constFirst().receivedAt;
    after.rowId = rows.constFirst().rowId;
    QVector<ScanRecord> newer =
        store->query(current, MaxAdded + 1, after, HistoryStore::Order::OldestFirst);
    if (newer.isEmpty())
        return 0;
    if (newer.size() > MaxAdded) {
        // More than a view follows row by row: start again from the newest.
        refresh();
        return rows.size();
    }
    std::reverse(newer.begin(), newer.end());
    beginInsertRows(QModelIndex(), 0, newer.size() - 1);
    rows = newer + rows;
    endInsertRows();
    return newer.size();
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
