#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

// Writes one table as an XLSX workbook (through libxlsxwriter): a header row
// that stays in view (frozen), then the rows, each cell typed by its value:
// a QString is a text cell (an ID stays text, leading zeros and all, and no
// spreadsheet turns it into a number), a QDate, QTime or QDateTime a date
// cell shown as yyyy-mm-dd, hh:mm:ss or both, a number a number cell, a null
// QVariant an empty cell. Rows are streamed, so a long table costs little
// memory.
//
// Like the CSV exports, the file is written under a temporary name and put in
// place only when complete: a full disk or a folder that takes no files is
// one message and never leaves half a file. Where no file may be made beside
// it but the file itself may be written, it is written in place.
class XlsxTableWriter
{
public:
    // titles: the header row; widths: each column's width in characters (0
    // or missing: a width for its title).
    XlsxTableWriter(const QStringList &titles, const QVector<double> &widths = {},
                    const QString &sheetName = QStringLiteral("Sheet1"));
    ~XlsxTableWriter();
    XlsxTableWriter(const XlsxTableWriter &) = delete;
    XlsxTableWriter &operator=(const XlsxTableWriter &) = delete;

    // Starts the workbook for fileName; false (errorString()) when it cannot
    // be started.
    bool open(const QString &fileName);
    // Appends one row, a cell per column. False once the sheet is full or a
    // write failed; the file is then not written.
    bool addRow(const QVariantList &cells);
    // Completes the workbook and puts it in place. False, and nothing in
    // place of the file, when that fails.
    bool commit();
    // Abandons the file; nothing is written.
    void cancel();

    QString errorString() const { return error; }
    int rowCount() const { return rows; }

    // The rows a sheet takes below its header.
    static constexpr int MaxRows = 1048575;

private:
    struct Workbook;
    bool fail(const QString &message);

    QStringList titles;
    QVector<double> widths;
    QString sheetName;
    QString target;
    QString error;
    std::unique_ptr<Workbook> book;
    int rows = 0;
};
