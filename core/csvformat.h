#pragma once

// The CSV files of the tag tables, without any widget: rows in, bytes out and
// bytes in, rows and a list of problems out.
//
// A file holds one line per row, no header: Index, Type, Date, Time, ID,
// Temperature, every cell followed by ",". A 16-character cell (a tag ID) is
// put in double quotes so spreadsheets keep it as text. Text is UTF-8
// without a byte-order mark.

#include "tagrow.h"
#include "tagrows.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QIODevice;

namespace csvformat
{

// The line break written after every row: that of the platform's text files.
QByteArray nativeLineEnd();

// The cell in double quotes with the quotes inside it doubled, as
// spreadsheets read a quoted field.
QString quoted(const QString &cell);

// One cell as it stands in the file. A cell holding a comma, a double quote
// or a line break is quoted with inner quotes doubled, so it cannot shift the
// fields after it.
QString encodeCell(const QString &cell);

// Appends one row, ending with lineEnd.
void appendRow(QByteArray &out, const TagRowData &row, const QByteArray &lineEnd);

// Appends one line of any number of cells, written as the row cells are.
void appendCells(QByteArray &out, const QStringList &cells, const QByteArray &lineEnd);

// The whole file for rows given in file order.
QByteArray encodeRows(const QVector<TagRowData> &rows, const QByteArray &lineEnd = nativeLineEnd());
QByteArray encodeRows(const TagRows &rows, const QByteArray &lineEnd = nativeLineEnd());

struct Problem {
    qint64 line = 0; // 1-based line of the file where the row starts
    QString message;
};

struct ReadResult {
    QVector<TagRowData> rows;  // in file order (unless read into TagRows)
    QVector<Problem> problems; // the first maxListedProblems of them
    int problemCount = 0;      // all of them
    bool latin1 = false;       // the bytes were not UTF-8 and were read as Latin-1
    bool cancelled = false;
    bool readError = false;
    QString errorString;
};

// Keeps a pathological file from filling memory with messages.
constexpr int maxListedProblems = 100;
// Longest cell kept; anything longer is cut (tag cells are under 20 characters).
constexpr int maxCellLength = 1024;
// Rows beyond this are not read; the scanner itself holds 4000.
constexpr int maxRows = 1000000;

// Called with the number of bytes read so far; returning false cancels.
using Progress = std::function<bool(qint64 bytesRead)>;

// Reads a whole file in chunks. Lines may end in LF, CR LF or CR; the last
// line needs no line break; blank lines are skipped. Fields 1 to 6 fill
// Index, Type, Date, Time, ID, Temperature; missing ones stay empty, further
// ones are ignored (both are listed as problems, except the empty field after
// the final comma). UTF-8 is read; bytes that are not valid UTF-8 make the
// whole file read as Latin-1 (the device is rewound when it can be).
// With into, the rows go there (marked saved) instead of into the result,
// a few bytes each.
ReadResult read(QIODevice &in, const Progress &progress = Progress(), TagRows *into = nullptr);

// The same for bytes in memory.
ReadResult parse(const QByteArray &bytes);

} // namespace csvformat
