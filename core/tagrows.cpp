#include "tagrows.h"

#include <algorithm>
#include <vector>

namespace
{

// Appends the cell as UTF-8, at most TagRows::MaxCellBytes of it, cut
// between characters; returns the bytes appended.
int appendCell(QByteArray &text, const QString &cell)
{
    bool ascii = true;
    for (const QChar c : cell) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        const int n = std::min<int>(cell.size(), TagRows::MaxCellBytes);
        const int at = text.size();
        text.resize(at + n);
        char *out = text.data() + at;
        for (int i = 0; i < n; ++i)
            out[i] = char(cell.at(i).unicode());
        return n;
    }
    QByteArray utf8 = cell.toUtf8();
    if (utf8.size() > TagRows::MaxCellBytes) {
        int n = TagRows::MaxCellBytes;
        while (n > 0 && (uchar(utf8.at(n)) & 0xC0) == 0x80)
            --n; // not inside a character
        utf8.truncate(n);
    }
    text += utf8;
    return utf8.size();
}

} // namespace

void TagRows::reserve(int rows, int textBytes)
{
    entries.reserve(rows);
    text.reserve(textBytes);
}

void TagRows::squeeze()
{
    text.squeeze();
    entries.squeeze();
}

void TagRows::clear()
{
    text = QByteArray();
    entries = QVector<Entry>();
    unsaved = 0;
}

bool TagRows::append(const TagRowData &row, bool saved)
{
    const int number = row.Index.toInt();
    // A number shown as it is written keeps no text of its own.
    return add(row, number, row.Index != QString::number(number), saved);
}

bool TagRows::appendNumbered(const TagRowData &row, int number, bool saved)
{
    return add(row, number, false, saved);
}

bool TagRows::add(const TagRowData &row, int number, bool indexAsText, bool saved)
{
    const int start = text.size();
    Entry entry;
    entry.offset = quint32(start);
    entry.number = number;
    entry.flags = quint8((saved ? Saved : 0) | (indexAsText ? IndexText : 0));
    for (int column = 0; column < TagColumnCount; ++column) {
        if (column == IndexColumn && !indexAsText)
            continue;
        entry.length[column] = quint16(appendCell(text, row.cell(column)));
    }
    if (text.size() > MaxTextBytes) {
        text.truncate(start);
        return false;
    }
    entries.append(entry);
    if (!saved)
        ++unsaved;
    return true;
}

bool TagRows::append(const TagRows &other)
{
    if (other.isEmpty())
        return true;
    if (isEmpty()) {
        *this = other;
        return true;
    }
    if (!canTake(other))
        return false;
    const quint32 base = quint32(text.size());
    text += other.text;
    const int first = entries.size();
    entries += other.entries;
    for (int i = first; i < entries.size(); ++i)
        entries[i].offset += base;
    unsaved += other.unsaved;
    return true;
}

TagRowData TagRows::row(int i) const
{
    TagRowData out;
    for (int column = 0; column < TagColumnCount; ++column)
        out.cell(column) = cell(i, column);
    return out;
}

QString TagRows::cell(int i, int column) const
{
    const Entry &entry = entries.at(i);
    if (column == IndexColumn && !(entry.flags & IndexText))
        return QString::number(entry.number);
    int offset = int(entry.offset);
    for (int c = 0; c < column; ++c)
        offset += entry.length[c];
    return QString::fromUtf8(text.constData() + offset, entry.length[column]);
}

void TagRows::markSaved(int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, size());
    for (int i = from; i < to; ++i) {
        if (!(entries.at(i).flags & Saved)) {
            entries[i].flags |= Saved;
            --unsaved;
        }
    }
}

QVector<TagRowData> TagRows::unsavedRows() const
{
    QVector<TagRowData> out;
    out.reserve(unsaved);
    for (int i = 0; i < size(); ++i) {
        if (!isSaved(i))
            out.append(row(i));
    }
    return out;
}

void TagRows::sortLastByNumber(int count)
{
    count = std::min(count, size());
    if (count <= 1)
        return;
    Entry *end = entries.data() + entries.size();
    std::stable_sort(end - count, end,
                     [](const Entry &a, const Entry &b) { return a.number < b.number; });
}

int TagRows::distinctNumbers(int upTo) const
{
    if (upTo <= 0)
        return 0;
    std::vector<bool> seen(size_t(upTo) + 1, false);
    int found = 0;
    for (const Entry &entry : entries) {
        const int n = entry.number;
        if (n >= 1 && n <= upTo && !seen[size_t(n)]) {
            seen[size_t(n)] = true;
            ++found;
        }
    }
    return found;
}
