#pragma once

#include "animalregister.h"
#include "historyworker.h"

#include <QAbstractTableModel>
#include <QVector>

// The animal register as a table for an editor: ID, Name, Group, Notes,
// Alert and Last seen, in ID order, read a page at a time as the view
// scrolls (a register of 100 000 animals is never loaded whole). The four
// register fields can be edited in place; an edit is written at once, as
// made at the station, and only the field changed is set, so two stations
// editing other fields of one animal both keep theirs. Every query runs on
// the worker's thread.
class RegisterModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { IdColumn, NameColumn, GroupColumn, NotesColumn, AlertColumn, LastSeenColumn };
    static constexpr int ColumnCount = 6;
    static constexpr int DefaultPageSize = 500;

    // worker must outlive the model's queries.
    explicit RegisterModel(HistoryWorker *worker, QObject *parent = nullptr);

    void setStation(const QString &name) { station = name; }
    void setPageSize(int rows) { pageSize = rows; }
    const RegisterFilter &filter() const { return current; }
    // Shows the animals that match filter, from the first ID.
    void setFilter(const RegisterFilter &filter);
    // Reads the first page again (after an import or its undo).
    void refresh();
    bool isLoading() const { return fetching; }
    // How many animals match the filter (known once counted()).
    qint64 matching() const { return total; }

    const AnimalEntry &entryAt(int row) const { return rows.at(row); }
    static AnimalEntry::Field field(int column);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;

signals:
    void pageLoaded();
    // The number of matching animals is known (matching()).
    void counted(qint64 total);
    // An edit was written (the row shows the animal as stored).
    void edited(const AnimalEntry &entry);
    // A query or an edit failed, or a value cannot be kept; message says why.
    // An edit that failed leaves the register as it was.
    void failed(const QString &message);

private:
    struct Page {
        QVector<AnimalEntry> rows;
        qint64 total = -1;
        bool ok = false;
        QString error;
    };
    void ask(bool first);

    HistoryWorker *worker;
    RegisterFilter current;
    QString station;
    QVector<AnimalEntry> rows;
    qint64 total = 0;
    bool more = false;
    bool fetching = false;
    int pageSize = DefaultPageSize;
    HistoryWorker::Latest queries;
};
