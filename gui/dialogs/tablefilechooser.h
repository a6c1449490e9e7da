#pragma once

#include <QString>

#include <functional>

class QWidget;

// The save dialog of a table: CSV or an Excel workbook, the filter chosen
// decides, and the name gets the filter's ending when it has neither.
namespace tablefile
{

// Asks where to save; empty when cancelled. start: the folder or file
// offered first.
QString chooseSave(QWidget *parent, const QString &title, const QString &start);
// The dialog's filters: "CSV (*.csv)" and "Excel workbook (*.xlsx)".
QString filters();
// name with ".csv" or ".xlsx" added as filter says, unless it ends in either.
QString withSuffix(const QString &name, const QString &filter);

} // namespace tablefile
