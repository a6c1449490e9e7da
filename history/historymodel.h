#pragma once

#include "historyexport.h"
#include "historystore.h"
#include "historyworker.h"

#include <QAbstractTableModel>
#include <QVector>

#include <functional>
#include <memory>

// The history as a table, newest first, for a view. Rows are fetched a page
// at a time as the view scrolls (canFetchMore/fetchMore); the whole history
// is never loaded. Every query runs on the worker's thread: rows come a
// moment after they are asked for (pageLoaded(), addedOnTop()).
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int DefaultPageSize = 200;
    // A time and a day as the operator's locale writes them, with seconds and
    // four-digit years; exports keep their fixed formats.
    static QString timeShown(qint64 msecsSinceEpoch);
    static QString dayShown(qint64 msecsSinceEpoch);
    // New rows addNewer() puts on top at most; past that it starts again.
    static constexpr int MaxAdded = 2000;

    // worker reads the rows for the model; it must outlive the model's queries
    // (what it answers after the model is gone is dropped).
    explicit HistoryModel(HistoryWorker *worker, QObject *parent = nullptr);

    void setPageSize(int rows) { pageSize = rows; }
    const HistoryFilter &filter() const { return current; }
    // Shows the scans that match filter, from the newest.
    void setFilter(const HistoryFilter &filter);
    // Reads the first page again (after a deletion).
    void refresh();
    // New scans were recorded: the rows of the same animals show their new
    // counts at once, and those that match and are newer than the newest
    // row shown are put on top when read (rows already shown stay as they
    // are, so a view keeps its selection); addedOnTop() says how many.
    void addNewer(const QVector<ScanRecord> &recorded);
    // A page or the newer rows are being read.
    bool isLoading() const { return fetching || fetchingNewer; }

    const ScanRecord &scanAt(int row) const { return rows.at(row); }
    historyexport::Column columnKind(int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;

signals:
    // A query failed; message says why.
    void queryFailed(const QString &message);
    // A page was read (it may have been empty).
    void pageLoaded();
    // Newer scans were put on top (rows 0 .. rows - 1).
    void addedOnTop(int rows);

private:
    struct Page {
        QVector<ScanRecord> rows;
        bool ok = false;
        QString error;
    };
    void readNewer();
    void takePending();
    // Queries on the worker's thread, for one filter and one cursor.
    static Page readPage(HistoryStore &store, const HistoryFilter &filter, int limit,
                         const HistoryCursor &after, HistoryStore::Order order);
    // The page after cursor, read on the worker's thread unless outdated by then.
    void ask(int limit, const HistoryCursor &after, HistoryStore::Order order,
             std::function<void(Page)> answer);

    HistoryWorker *worker;
    HistoryFilter current;
    QVector<ScanRecord> rows;
    bool more = false;
    int pageSize = DefaultPageSize;
    // Answers to queries asked before the last filter or refresh are
    // dropped; queries still waiting on the worker's thread by then are not run.
    HistoryWorker::Latest queries;
    bool fetching = false;
    bool fetchingNewer = false;
    // Recorded while the rows were being read: looked for when they are in.
    QVector<ScanRecord> recordedPending;
};
