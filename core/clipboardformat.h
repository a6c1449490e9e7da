#pragma once

// Clipboard text of a block of table cells, without any widget.

#include <QString>
#include <QStringList>
#include <QVector>

namespace clipboardformat
{

enum class Layout {
    Text,  // whitespace removed from every cell, one blank between cells
    Excel, // cells as shown (16-character ones quoted), a tab between cells
};

// One cell in the given layout.
QString cellText(const QString &cell, Layout layout);

// The block's rows top to bottom, each row's cells left to right; every row
// ends with CR LF.
QString blockText(const QVector<QStringList> &rows, Layout layout);

// The "Copy Row" text: the cells joined by two blanks, no line break.
QString rowText(const QStringList &cells);

} // namespace clipboardformat
