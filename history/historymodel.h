#pragma once

#include "history/historyexport.h"
#include "history/historystore.h"

#include <QAbstractTableModel>
#include <QVector>

// The history as a table, newest first, for a view. Rows are fetched a page
// at a time as the view scrolls (canFetchMore/fetchMore); the whole history
// is never loaded.
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int DefaultPageSize = 200;
    // New rows addNewer() puts on top at most; past that it starts again.
    static constexpr int MaxAdded = 2000;

    // store must be open and outlive the model; it is used on this thread.
    explicit HistoryModel(HistoryStore *store, QObject *parent = nullptr);

    void setPageSize(int rows) { pageSize = rows; }
    const HistoryFilter &filter() const { return current; }
    // Shows the scans that match filter, from the newest.
    void setFilter(const HistoryFilter &filter);
    // Reads the first page again (after a deletion).
    void refresh();
    // New scans were recorded: those that match and are newer than the
    // newest row shown are put on top (rows already shown stay as they are,
    // so a view keeps its selection), and the rows of the same animals show
    // their new counts. Returns how many rows were added.
    int addNewer(const QVector<ScanRecord> &recorded);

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

private:
    HistoryStore *store;
    HistoryFilter current;
    QVector<ScanRecord> rows;
    bool more = false;
    int pageSize = DefaultPageSize;
};
