#include "historymodel.h"

#include "historyworker.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace
{

QString fullYear(QString format)
{
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

} // namespace

QString HistoryModel::timeShown(qint64 msecsSinceEpoch)
{
    const QLocale locale;
    QString time = locale.timeFormat(QLocale::ShortFormat);
    if (!time.contains(QLatin1Char('s')))
        time.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return locale.toString(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch),
                           fullYear(locale.dateFormat(QLocale::ShortFormat)) + QLatin1Char(' ') +
                               time);
}

QString HistoryModel::dayShown(qint64 msecsSinceEpoch)
{
    const QLocale locale;
    return locale.toString(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).date(),
                           fullYear(locale.dateFormat(QLocale::ShortFormat)));
}

HistoryModel::HistoryModel(HistoryWorker *worker, QObject *parent)
    : QAbstractTableModel(parent), worker(worker)
{
}

HistoryModel::Page HistoryModel::readPage(HistoryStore &store, const HistoryFilter &filter,
                                          int limit, const HistoryCursor &after,
                                          HistoryStore::Order order)
{
    Page page;
    if (store.isOpen())
        page.rows = store.query(filter, limit, after, order);
    page.ok = store.isOpen();
    if (!page.ok)
        page.error = store.errorString();
    return page;
}

void HistoryModel::setFilter(const HistoryFilter &filter)
{
    current = filter;
    refresh();
}

void HistoryModel::ask(int limit, const HistoryCursor &after, HistoryStore::Order order,
                       std::function<void(Page)> answer)
{
    const int asked = queries.asked();
    worker->run(
        this,
        [filter = current, limit, after, order, asked,
         skipped = queries.skipped()](HistoryStore &store) {
            if (skipped(asked))
                return Page();
            return readPage(store, filter, limit, after, order);
        },
        [this, asked, answer = std::move(answer)](Page page) {
            if (queries.isLatest(asked))
                answer(std::move(page));
        });
}

void HistoryModel::refresh()
{
    queries.next();
    fetching = false;
    fetchingNewer = false;
    // The first page is read after every scan reported so far was committed.
    recordedPending.clear();
    beginResetModel();
    rows.clear();
    more = true;
    endResetModel();
    fetchMore();
}

void HistoryModel::addNewer(const QVector<ScanRecord> &recorded)
{
    if (recorded.isEmpty())
        return;
    if (fetchingNewer || (fetching && rows.isEmpty())) {
        recordedPending += recorded;
        return;
    }
    if (rows.isEmpty()) {
        refresh();
        return;
    }
    // Newest counts of each animal among the new scans.
    QHash<QString, const ScanRecord *> newestOf;
    for (const ScanRecord &r : recorded) {
        const ScanRecord *&known = newestOf[r.tagKey()];
        if (!known || r.seenCount > known->seenCount)
            known = &r;
    }
    for (int row = 0; row < rows.size(); ++row) {
        ScanRecord &shown = rows[row];
        const auto it = newestOf.constFind(shown.tagKey());
        if (it == newestOf.constEnd() || it.value()->seenCount <= shown.seenCount)
            continue;
        shown.seenCount = it.value()->seenCount;
        shown.firstSeen = it.value()->firstSeen;
        shown.lastSeen = it.value()->lastSeen;
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    readNewer();
}

void HistoryModel::readNewer()
{
    fetchingNewer = true;
    HistoryCursor after;
    after.receivedAt = rows.constFirst().receivedAt;
    after.rowId = rows.constFirst().rowId;
    ask(MaxAdded + 1, after, HistoryStore::Order::OldestFirst, [this](Page page) {
        fetchingNewer = false;
        if (!page.ok) {
            emit queryFailed(page.error);
        } else if (page.rows.size() > MaxAdded) {
            // More than a view follows row by row: start again from the newest.
            refresh();
            return;
        } else if (!page.rows.isEmpty()) {
            std::reverse(page.rows.begin(), page.rows.end());
            beginInsertRows(QModelIndex(), 0, page.rows.size() - 1);
            rows = page.rows + rows;
            endInsertRows();
            emit addedOnTop(page.rows.size());
        }
        takePending();
    });
}

void HistoryModel::takePending()
{
    if (recordedPending.isEmpty())
        return;
    QVector<ScanRecord> recorded;
    recorded.swap(recordedPending);
    addNewer(recorded);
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
    if (role == Qt::DisplayRole) {
        const ScanRecord &scan = rows.at(index.row());
        using historyexport::Column;
        switch (const Column column = columnKind(index.column())) {
        case Column::Received:
            return timeShown(scan.receivedAt);
        case Column::FirstSeen:
            return scan.seenCount > 0 ? timeShown(scan.firstSeen) : QString();
        case Column::LastSeen:
            return scan.seenCount > 0 ? timeShown(scan.lastSeen) : QString();
        case Column::Seen:
            return scan.seenCount > 0 ? QLocale().toString(scan.seenCount) : QString();
        default:
            return historyexport::text(scan, column);
        }
    }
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
    return !parent.isValid() && more && !fetching;
}

void HistoryModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !more || fetching)
        return;
    fetching = true;
    HistoryCursor after;
    if (!rows.isEmpty()) {
        after.receivedAt = rows.constLast().receivedAt;
        after.rowId = rows.constLast().rowId;
    }
    const int limit = pageSize;
    ask(limit, after, HistoryStore::Order::NewestFirst, [this, limit](Page page) {
        fetching = false;
        more = page.ok && page.rows.size() == limit;
        if (!page.ok)
            emit queryFailed(page.error);
        if (!page.rows.isEmpty()) {
            beginInsertRows(QModelIndex(), rows.size(), rows.size() + page.rows.size() - 1);
            rows += page.rows;
            endInsertRows();
        }
        emit pageLoaded();
        takePending();
    });
}
