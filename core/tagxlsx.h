#pragma once

// The tag tables (instant and memory) saved as XLSX: the columns of their
// CSV export under a header row, the ID as text, the date and time as date
// cells where the scanner sent a real one.

#include "tagrow.h"
#include "tagrows.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace tagxlsx
{

// Index, Type, Date, Time, ID, Temperature (in every language).
QStringList titles();
// One row's cells: the Index a number, the date and time as date cells
// (as text when they are none), the rest text as shown.
QVariantList cells(const TagRowData &row);
// rows in file order (the first scan first); false and *error on failure,
// and nothing is then in place of fileName.
bool save(const QString &fileName, const QVector<TagRowData> &rows, QString *error);
// A table's rows (a live or memory table, or a read-out) the same way.
bool save(const QString &fileName, const TagRows &rows, QString *error);

} // namespace tagxlsx
