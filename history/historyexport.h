#pragma once

// The columns of the scan history as the window shows them and as its CSV
// export and the command line write them.

#include "scanrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace historyexport
{

enum class Column {
    Received,
    Type,
    Date,
    Time,
    ID,
    Temperature,
    Source,
    Scanner,
    Address,
    Seen,
    FirstSeen,
    LastSeen,
    Station,
    // The animal's entry in the register (not in the CSV export, which
    // keeps the columns scripts count on).
    Name,
    Group,
    Alert,
};

// The window's columns, left to right.
const QVector<Column> &windowColumns();
QString title(Column column);
QString text(const ScanRecord &scan, Column column);
// "1 scan" / "12 scans", "1 animal" / "9 animals", digits grouped as the
// locale writes them.
QString scansText(qint64 count);
QString animalsText(qint64 count);
// A time in the history ("2026-12-12 21:31:43", local time).
QString timeText(qint64 msecsSinceEpoch);

// The export's heading names: those of the tag tables' export (Index, Type,
// Date, Time, ID, Temperature), then the history's own; the station last, as
// it came last, so scripts that count columns keep their places.
QStringList exportTitles();
// One exported row: the tag tables' six cells with index as Index, then the
// history's columns.
QStringList exportCells(const ScanRecord &scan, qint64 index);
// The row as one JSON object without a line break: the export's columns
// under plain keys (index, type, date, time, id, temperature, received,
// source, scanner, address, seen, first_seen, last_seen, station), then the
// animal's name, group and alert from the register (name, group, alert),
// every value a string (an ID keeps its leading zeros), empty ones null.
QByteArray jsonObject(const ScanRecord &scan, qint64 index);
// The headings of an XLSX export (in every language): the CSV export's
// columns, then the register's Name, Group and Alert.
QStringList xlsxTitles();
// Their widths in characters.
QVector<double> xlsxWidths();
// One row for XlsxTableWriter: the Index and Times seen as numbers, the
// dates and times as date cells (the tag's own as text when the scanner sent
// none), the ID as text.
QVariantList xlsxCells(const ScanRecord &scan, qint64 index);
// The row as a CSV line, written as the tag tables' export writes its rows.
void appendCsvRow(QByteArray &out, const ScanRecord &scan, qint64 index, const QByteArray &lineEnd);

} // namespace historyexport
