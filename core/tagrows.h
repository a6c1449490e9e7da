#pragma once

#include "tagrow.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Tag rows held compactly, oldest first: the texts of every row in one UTF-8
// buffer, and for each row where its cells lie, its Index as a number and
// whether it is saved in a file. A table of 100 000 rows takes a few
// megabytes and two allocations; a copy shares them until either side
// changes, so a copy to write from on another thread costs nothing.
class TagRows
{
public:
    // The most text all rows together may hold.
    static constexpr int MaxTextBytes = 1 << 30;
    // The most UTF-8 bytes one cell keeps (a CSV cell is at most 1024 characters).
    static constexpr int MaxCellBytes = 0xFFFF;

    int size() const { return entries.size(); }
    bool isEmpty() const { return entries.isEmpty(); }
    void reserve(int rows, int textBytes);
    // Gives back what reserve() took beyond what the rows hold.
    void squeeze();
    void clear();

    // Appends a row with its Index as it stands (a number when it is one).
    // False, and nothing appended, when the rows would pass MaxTextBytes.
    bool append(const TagRowData &row, bool saved = false);
    // Appends a row whose Index is number, whatever row.Index says.
    bool appendNumbered(const TagRowData &row, int number, bool saved = false);
    // Appends all of other's rows after these ones, as they are marked;
    // false, and nothing appended, unless canTake(other).
    bool append(const TagRows &other);
    bool canTake(const TagRows &other) const
    {
        return qint64(text.size()) + other.text.size() <= MaxTextBytes;
    }

    TagRowData row(int i) const;
    QString cell(int i, int column) const;
    // The Index as a number (as QString::toInt reads its text; 0 when none).
    int number(int i) const { return entries.at(i).number; }

    bool isSaved(int i) const { return entries.at(i).flags & Saved; }
    int unsavedCount() const { return unsaved; }
    // Rows from..to-1 are saved in a file now.
    void markSaved(int from, int to);
    // The rows not saved, oldest first.
    QVector<TagRowData> unsavedRows() const;

    // Puts the last count rows in ascending order of their numbers, rows of
    // one number in the order they came: a read-out's records, of which
    // those asked for again arrive last.
    void sortLastByNumber(int count);
    // How many different numbers from 1 to upTo the rows hold.
    int distinctNumbers(int upTo) const;

private:
    enum Flag : quint8 { Saved = 1, IndexText = 2 };
    struct Entry {
        quint32 offset = 0; // of the first cell in text
        quint16 length[TagColumnCount] = {};
        qint32 number = 0;
        quint8 flags = 0;
    };
    bool add(const TagRowData &row, int number, bool indexAsText, bool saved);

    QByteArray text;
    QVector<Entry> entries;
    int unsaved = 0;
};
