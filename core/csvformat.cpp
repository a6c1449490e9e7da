#include "csvformat.h"
#include "utf8check.h"

#include <QBuffer>
#include <QIODevice>

namespace csvformat
{

namespace
{

bool needsQuoting(const QString &cell)
{
    // Unquoted at the start of a file it would be read as a byte-order mark and dropped.
    if (cell.startsWith(QChar(0xFEFF)))
        return true;
    for (const QChar c : cell) {
        const ushort u = c.unicode();
        if (u == ',' || u == '"' || u == '\n' || u == '\r')
            return true;
    }
    return false;
}

void appendUtf8(QByteArray &out, const QString &text)
{
    // Tag cells are almost always ASCII; skip the temporary array for them.
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            out += text.toUtf8();
            return;
        }
    }
    for (const QChar c : text)
        out += char(c.unicode());
}

void appendCell(QByteArray &out, const QString &cell)
{
    if (needsQuoting(cell)) {
        appendUtf8(out, encodeCell(cell));
    } else if (cell.size() == 16) {
        out += '"';
        appendUtf8(out, cell);
        out += '"';
    } else {
        appendUtf8(out, cell);
    }
}

// Turns decoded text into rows. Fed in pieces of any size; a quoted field may
// span pieces and lines.
class RowParser
{
public:
    RowParser(ReadResult &result, TagRows *into) : out(result), store(into) {}

    bool full() const { return stopped; }

    void feed(const QChar *p, int n)
    {
        for (int i = 0; i < n && !stopped; ++i) {
            const QChar c = p[i];
            const ushort u = c.unicode();
            if (skipLF) {
                skipLF = false;
                if (u == '\n')
                    continue;
            }
            switch (state) {
            case FieldStart:
                if (u == '"') {
                    state = Quoted;
                    fieldQuoted = true;
                    raw.clear();
                    break;
                }
                state = Unquoted;
                Q_FALLTHROUGH();
            case Unquoted:
                if (u == ',') {
                    endField();
                } else if (u == '\n' || u == '\r') {
                    endField();
                    endRow();
                    ++line;
                    rowLine = line;
                    skipLF = u == '\r';
                } else {
                    // Take the run of ordinary characters in one go.
                    int j = i + 1;
                    while (j < n) {
                        const ushort v = p[j].unicode();
                        if (v == ',' || v == '\n' || v == '\r')
                            break;
                        ++j;
                    }
                    appendPlain(p + i, j - i);
                    i = j - 1;
                }
                break;
            case Quoted:
                raw += c;
                if (u == '"') {
                    state = QuoteSeen;
                } else {
                    if (u == '\n')
                        ++line;
                    field += c;
                    if (field.size() > maxCellLength)
                        unquote();
                }
                break;
            case QuoteSeen:
                if (u == '"') {
                    raw += c;
                    field += c;
                    state = Quoted;
                } else {
                    // The quoted part is over; anything up to the next comma
                    // is kept as it stands.
                    state = Unquoted;
                    --i;
                }
                break;
            }
        }
    }

    void finish()
    {
        while (state == Quoted && !stopped) {
            problem(
                QStringLiteral("a double quote is not closed; it is read as a plain character"));
            unquote();
        }
        if (stopped)
            return;
        if (state != FieldStart || fieldCount > 0) {
            endField();
            endRow();
        }
    }

private:
    enum State { FieldStart, Unquoted, Quoted, QuoteSeen };

    void appendPlain(const QChar *p, int n)
    {
        const int room = maxCellLength - field.size();
        if (n > room) {
            cellCut = true;
            n = qMax(room, 0);
            // Cut between characters: half a surrogate pair would be written back as "?".
            if (n > 0 && p[n - 1].isHighSurrogate())
                --n;
        }
        field.append(p, n);
    }

    // A quote that never closes (or encloses far more than any cell) was not
    // meant as quoting: read it and what followed as plain text, so it cannot
    // swallow the rest of the file.
    void unquote()
    {
        const QString redo = raw;
        raw.clear();
        line -= redo.count(QLatin1Char('\n'));
        field = QStringLiteral("\"");
        fieldQuoted = false;
        state = Unquoted;
        feed(redo.constData(), redo.size());
    }

    void endField()
    {
        if (fieldCount == 4 && !fieldQuoted)
            field.remove(QLatin1Char('"')); // older files may carry bare quotes in the ID
        if (fieldCount == 0)
            firstQuoted = fieldQuoted;
        if (fieldCount < 6)
            cells[fieldCount] = field;
        else if (fieldCount > 6 || !field.isEmpty())
            extraCells = true;
        rowCut = rowCut || cellCut;
        ++fieldCount;
        field.clear();
        fieldQuoted = false;
        cellCut = false;
        state = FieldStart;
    }

    void endRow()
    {
        const bool blank = fieldCount == 1 && !firstQuoted && cells[0].trimmed().isEmpty();
        if (!blank) {
            if (rows >= maxRows) {
                problem(QStringLiteral("the file has more than %1 rows; the rest is not read")
                            .arg(maxRows));
                stopped = true;
                return;
            }
            TagRowData row;
            for (int column = 0; column < TagColumnCount; ++column)
                row.cell(column) = std::move(cells[column]);
            // Rows opened from a file are saved in it.
            if (!store) {
                out.rows.append(row);
            } else if (!store->append(row, true)) {
                problem(QStringLiteral("the file holds more text than a table takes; the rest "
                                       "is not read"));
                stopped = true;
                return;
            }
            ++rows;
            if (fieldCount < 6)
                problem(QStringLiteral("%1 of 6 cells; the missing ones are left empty")
                            .arg(fieldCount));
            if (extraCells)
                problem(QStringLiteral("more than 6 cells; the extra ones are ignored"));
            if (rowCut)
                problem(
                    QStringLiteral("a cell longer than %1 characters was cut").arg(maxCellLength));
        }
        for (QString &cell : cells)
            cell.clear();
        fieldCount = 0;
        extraCells = false;
        rowCut = false;
        firstQuoted = false;
    }

    void problem(const QString &message)
    {
        if (out.problems.size() < maxListedProblems)
            out.problems.append(Problem{rowLine, message});
        ++out.problemCount;
    }

    ReadResult &out;
    TagRows *store;
    int rows = 0;
    State state = FieldStart;
    QString field;
    bool fieldQuoted = false;
    bool cellCut = false;
    QString raw; // what followed the opening quote, as written
    QString cells[6];
    int fieldCount = 0;
    bool firstQuoted = false;
    bool extraCells = false;
    bool rowCut = false;
    qint64 line = 1;
    qint64 rowLine = 1;
    bool skipLF = false;
    bool stopped = false;
};

enum class Pass { Done, NotUtf8 };

// One pass over the device. Without the chance to rewind, bytes that turn out
// not to be UTF-8 are read on as Latin-1 from where the fault was found.
Pass readPass(QIODevice &in, bool latin1, bool canRewind, ReadResult &result,
              const Progress &progress, TagRows *into)
{
    constexpr int chunkSize = 256 * 1024;
    RowParser parser(result, into);
    QByteArray buffer; // undecoded bytes: an incomplete sequence plus the new chunk
    qint64 done = 0;
    bool first = true;
    for (;;) {
        const int kept = buffer.size();
        buffer.resize(kept + chunkSize);
        const qint64 got = in.read(buffer.data() + kept, chunkSize);
        if (got < 0) {
            result.readError = true;
            result.errorString = in.errorString();
            return Pass::Done;
        }
        buffer.resize(kept + int(got));
        if (got == 0)
            break;
        done += got;
        int offset = 0;
        if (first && buffer.size() >= 3 && buffer.startsWith("\xEF\xBB\xBF"))
            offset = 3; // a byte-order mark that some spreadsheets write
        first = first && buffer.size() < 3;
        const uchar *bytes = reinterpret_cast<const uchar *>(buffer.constData());
        if (!latin1) {
            bool invalid = false;
            const int ok = utf8check::validPrefix(bytes + offset, buffer.size() - offset, &invalid);
            const QString text = QString::fromUtf8(buffer.constData() + offset, ok);
            parser.feed(text.constData(), text.size());
            offset += ok;
            if (invalid) {
                if (canRewind)
                    return Pass::NotUtf8;
                latin1 = true;
                result.latin1 = true;
            }
        }
        if (latin1) {
            const QString text =
                QString::fromLatin1(buffer.constData() + offset, buffer.size() - offset);
            parser.feed(text.constData(), text.size());
            offset = buffer.size();
        }
        buffer.remove(0, offset);
        if (parser.full())
            break;
        if (progress && !progress(done)) {
            result.cancelled = true;
            return Pass::Done;
        }
    }
    if (!buffer.isEmpty() && !parser.full()) {
        // A multi-byte sequence cut off by the end of the file.
        if (canRewind)
            return Pass::NotUtf8;
        result.latin1 = true;
        const QString text = QString::fromLatin1(buffer);
        parser.feed(text.constData(), text.size());
    }
    parser.finish();
    return Pass::Done;
}

} // namespace

QByteArray nativeLineEnd()
{
#ifdef Q_OS_WIN
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

QString quoted(const QString &cell)
{
    QString doubled = cell;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString encodeCell(const QString &cell)
{
    if (needsQuoting(cell) || cell.size() == 16)
        return quoted(cell);
    return cell;
}

void appendRow(QByteArray &out, const TagRowData &row, const QByteArray &lineEnd)
{
    for (int column = 0; column < TagColumnCount; ++column) {
        appendCell(out, row.cell(column));
        out += ',';
    }
    out += lineEnd;
}

void appendCells(QByteArray &out, const QStringList &cells, const QByteArray &lineEnd)
{
    for (const QString &cell : cells) {
        appendCell(out, cell);
        out += ',';
    }
    out += lineEnd;
}

QByteArray encodeRows(const QVector<TagRowData> &rows, const QByteArray &lineEnd)
{
    QByteArray out;
    out.reserve(rows.size() * 72);
    for (const TagRowData &row : rows)
        appendRow(out, row, lineEnd);
    return out;
}

QByteArray encodeRows(const TagRows &rows, const QByteArray &lineEnd)
{
    QByteArray out;
    out.reserve(rows.size() * 72);
    for (int i = 0; i < rows.size(); ++i)
        appendRow(out, rows.row(i), lineEnd);
    return out;
}

ReadResult read(QIODevice &in, const Progress &progress, TagRows *into)
{
    const bool canRewind = !in.isSequential();
    const qint64 origin = canRewind ? in.pos() : 0;
    ReadResult result;
    if (readPass(in, false, canRewind, result, progress, into) == Pass::NotUtf8) {
        result = ReadResult();
        result.latin1 = true;
        if (into)
            into->clear();
        if (!in.seek(origin)) {
            result.readError = true;
            result.errorString = in.errorString();
            return result;
        }
        readPass(in, true, false, result, progress, into);
    }
    return result;
}

ReadResult parse(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

} // namespace csvformat
