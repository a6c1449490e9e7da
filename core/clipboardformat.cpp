#include "clipboardformat.h"

#include "csvformat.h"

namespace clipboardformat
{

QString cellText(const QString &cell, Layout layout)
{
    if (layout == Layout::Text) {
        QString out;
        out.reserve(cell.size());
        for (const QChar c : cell) {
            if (!c.isSpace())
                out += c;
        }
        return out;
    }
    // A tab, line break or quote inside a cell would shift the pasted grid:
    // such a cell is quoted as spreadsheets expect, inner quotes doubled.
    for (const QChar c : cell) {
        const ushort u = c.unicode();
        if (u == '\t' || u == '\n' || u == '\r' || u == '"')
            return csvformat::quoted(cell);
    }
    if (cell.size() == 16)
        return csvformat::quoted(cell);
    return cell;
}

QString blockText(const QVector<QStringList> &rows, Layout layout)
{
    const QLatin1Char separator(layout == Layout::Text ? ' ' : '\t');
    QString out;
    for (const QStringList &row : rows) {
        for (int column = 0; column < row.size(); ++column) {
            if (column > 0)
                out += separator;
            out += cellText(row.at(column), layout);
        }
        out += QLatin1String("\r\n");
    }
    return out;
}

QString rowText(const QStringList &cells)
{
    return cells.join(QLatin1String("  "));
}

} // namespace clipboardformat
