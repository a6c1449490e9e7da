// CSV import on arbitrary bytes, and export followed by import: whatever the
// import produced, and whatever text a table may hold, comes back unchanged.
#include "fuzzsupport.h"

#include "csvformat.h"

#include <QStringList>

#include <cstdint>

namespace
{

QString describe(const TagRowData &r)
{
    return fuzzsupport::shown(
        QStringList{r.Index, r.Type, r.Date, r.Time, r.ID, r.Temperature}.join(QLatin1Char('|')));
}

void checkRoundTrip(const QVector<TagRowData> &rows, const QByteArray &lineEnd, const char *what)
{
    const QByteArray file = csvformat::encodeRows(rows, lineEnd);
    const csvformat::ReadResult back = csvformat::parse(file);
    FUZZ_CHECK(!back.latin1, QString::fromLatin1(what));
    FUZZ_CHECK(back.problemCount == 0,
               QString::fromLatin1(what) + QLatin1Char(' ') +
                   (back.problems.isEmpty() ? QString() : back.problems.first().message));
    FUZZ_CHECK(back.rows.size() == rows.size(), QStringLiteral("%1: %2 rows written, %3 read")
                                                    .arg(QString::fromLatin1(what))
                                                    .arg(rows.size())
                                                    .arg(back.rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        FUZZ_CHECK(back.rows[i] == rows[i],
                   QString::fromLatin1(what) + QStringLiteral(" row %1\n  wrote ").arg(i) +
                       describe(rows[i]) + QStringLiteral("\n  read  ") + describe(back.rows[i]));
}

// Cells made from the bytes: 0x1F ends a cell; text is UTF-8 as far as it is valid.
QVector<TagRowData> rowsFrom(const QByteArray &bytes)
{
    QVector<TagRowData> rows;
    const QList<QByteArray> cells = bytes.split('\x1F');
    for (int i = 0; i < cells.size(); i += 6) {
        TagRowData row;
        QString *fields[6] = {&row.Index, &row.Type, &row.Date,
                              &row.Time,  &row.ID,   &row.Temperature};
        for (int k = 0; k < 6 && i + k < cells.size(); ++k) {
            QString cell = QString::fromUtf8(cells[i + k]);
            if (cell.size() > csvformat::maxCellLength) {
                int cut = csvformat::maxCellLength;
                if (cell.at(cut - 1).isHighSurrogate())
                    --cut;
                cell.truncate(cut);
            }
            *fields[k] = cell;
        }
        rows << row;
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    const QByteArray lineEnd = (data[0] & 1) ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));

    const csvformat::ReadResult read = csvformat::parse(bytes);
    FUZZ_CHECK(!read.readError && !read.cancelled, read.errorString);
    FUZZ_CHECK(read.problems.size() <= csvformat::maxListedProblems &&
                   read.problems.size() <= read.problemCount,
               QString::number(read.problemCount));
    for (const csvformat::Problem &p : read.problems)
        FUZZ_CHECK(p.line >= 1 && p.line <= bytes.count('\n') + bytes.count('\r') + 1,
                   QStringLiteral("line %1: %2").arg(p.line).arg(p.message));
    for (const TagRowData &row : read.rows)
        for (const QString *cell :
             {&row.Index, &row.Type, &row.Date, &row.Time, &row.ID, &row.Temperature})
            FUZZ_CHECK(cell->size() <= csvformat::maxCellLength, QString::number(cell->size()));

    checkRoundTrip(read.rows, lineEnd, "imported rows");
    if (data[0] & 2)
        checkRoundTrip(rowsFrom(bytes), lineEnd, "rows from bytes");
    return 0;
}
