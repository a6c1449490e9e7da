#pragma once

#include "tagrows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QVector>

// One tag table (the live scans, or the records read from the scanner's
// memory): the rows with Index, Type, Date, Time, ID and Temperature, the
// newest at the top. The rows are held oldest first (TagRows), so a new row
// is an append and the export writes them in the order they are held.
class TagTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // A row's alert text from the animal register (a QString, empty when none).
    static constexpr int AlertRole = Qt::UserRole + 1;

    explicit TagTableModel(QObject *parent = nullptr);

    // The header and width in pixels of a column (TagColumn).
    static QString columnTitle(int column);
    static int columnWidth(int column);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // A row as shown: row 0 is the top (newest) one.
    QString cell(int row, int column) const;
    TagRowData rowData(int row) const;
    // The row's Index as a number (0 when its text is none).
    int number(int row) const;

    // The one way a row enters: at the top, numbered from the rows already
    // there (their count + 1) or with its own Index. It is unsaved.
    bool addRow(const TagRowData &row, bool numbered);
    // Rows in file order in one batch, ending as adding them one by one
    // would (the last on top); unsaved.
    bool addRows(const QVector<TagRowData> &rows, bool numbered);
    // Rows made ready elsewhere (a file read on a worker), in one batch and
    // marked as they are. False when the table cannot take that much text.
    bool addRows(const TagRows &rows);
    void clear();
    // How often the table was emptied: rows counted before a change are the
    // same rows only while this stays.
    int clearCount() const { return clears; }

    // Every row, oldest first: what an export writes.
    const TagRows &rows() const { return store; }
    int unsavedCount() const { return store.unsavedCount(); }
    // The oldest count rows are saved in a file now.
    void markSaved(int count);

    // The animal of the row (row 0 is the top one) has this alert: the row
    // is shown in the alert colours with the text as its tool tip. Not part
    // of the row's data, so exports and copies stay as they are.
    void setAlert(int row, const QString &text);
    QString alert(int row) const { return alerts.value(stored(row)); }
    // The alert row's colours: a red that reads on light and dark palettes
    // alike, with the text colour set to match.
    static QColor alertBackground();
    static QColor alertForeground();

    // After a read-out: its count newest rows in record order (records
    // asked for again arrive last), the highest number on top.
    void sortNewestByNumber(int count);
    // How many of the records 1..upTo the table holds.
    int recordsHeld(int upTo) const { return store.distinctNumbers(upTo); }

private:
    int stored(int row) const { return store.size() - 1 - row; }

    TagRows store;
    QHash<int, QString> alerts; // by stored position
    int clears = 0;
};
