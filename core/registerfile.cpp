#include "registerfile.h"
#include "utf8check.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <optional>

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("RegisterFile", text);
}

// Windows-1252's characters for 0x80-0x9F; 0 where it has none.
const ushort cp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Text, or the reason it is none: UTF-16 and binary files (also a
// spreadsheet's own file) are refused rather than read as garbage.
std::optional<QString> decode(const QByteArray &bytes, QString *encoding, QString *error,
                              const QString &name)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    qint64 size = bytes.size();
    const QString unknown =
        QCoreApplication::translate("RegisterFile",
                                    "%1 is in an unknown encoding: save it as CSV in UTF-8 or "
                                    "Windows-1252 (ANSI) and import that")
            .arg(name);
    if (bytes.startsWith("PK\x03\x04")) {
        *error = QCoreApplication::translate(
                     "RegisterFile",
                     "%1 is a spreadsheet file, not CSV: save it as CSV (comma or semicolon "
                     "separated) and import that")
                     .arg(name);
        return std::nullopt;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        *error = unknown;
        return std::nullopt;
    }
    bool bom = false;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bom = true;
        data += 3;
        size -= 3;
    }
    for (qint64 i = 0; i < size; ++i) {
        const uchar c = data[i];
        // Text has no control characters but its line breaks and tabs.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            *error = unknown;
            return std::nullopt;
        }
    }
    if (utf8check::isValid(data, int(size))) {
        *encoding = bom ? QStringLiteral("UTF-8 with BOM") : QStringLiteral("UTF-8");
        return QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    }
    if (bom) {
        *error = unknown;
        return std::nullopt;
    }
    QString text(int(size), Qt::Uninitialized);
    QChar *out = text.data();
    for (qint64 i = 0; i < size; ++i) {
        const uchar c = data[i];
        ushort u = c;
        if (c >= 0x80 && c < 0xA0) {
            u = cp1252High[c - 0x80];
            if (u == 0) {
                *error = unknown;
                return std::nullopt;
            }
        }
        out[i] = QChar(u);
    }
    *encoding = QStringLiteral("Windows-1252");
    return text;
}

// The delimiter the first line uses most (outside quotes): comma,
// semicolon or tab; a comma when it has none.
QChar detectDelimiter(const QString &text)
{
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    bool content = false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '"') {
            quoted = !quoted;
        } else if (!quoted && (u == '\n' || u == '\r')) {
            if (content)
                break;
        } else if (!quoted) {
            content = true;
            commas += u == ',';
            semicolons += u == ';';
            tabs += u == '\t';
        }
    }
    if (semicolons > commas && semicolons >= tabs)
        return QLatin1Char(';');
    if (tabs > commas && tabs > semicolons)
        return QLatin1Char('\t');
    return QLatin1Char(',');
}

struct Parsed {
    QVector<QStringList> rows;
    QVector<qint64> lines;
    QVector<RegisterProblem> notes;
    bool tooMany = false;
};

// Standard CSV: a field that starts with a double quote runs to the closing
// one ("" inside is one quote) and may span lines. A quote that is never
// closed was not meant as quoting: its field is read again as plain text,
// and so are quotes after it, so it cannot swallow the rest of the file.
Parsed split(const QString &text, QChar delimiter)
{
    Parsed out;
    const ushort d = delimiter.unicode();
    const int n = text.size();
    const QChar *p = text.constData();
    QStringList row;
    QString field;
    qint64 line = 1;
    qint64 rowLine = 1;
    bool anyContent = false;
    bool quoting = true;
    int i = 0;
    auto endRow = [&] {
        row << field;
        field.clear();
        bool blank = !anyContent;
        if (!blank) {
            blank = true;
            for (const QString &cell : qAsConst(row))
                if (!cell.trimmed().isEmpty())
                    blank = false;
        }
        if (!blank) {
            if (out.rows.size() >= RegisterFile::MaxRows) {
                out.tooMany = true;
            } else {
                out.rows << row;
                out.lines << rowLine;
            }
        }
        row.clear();
        anyContent = false;
    };
    while (i < n && !out.tooMany) {
        const ushort u = p[i].unicode();
        if (u == '"' && field.isEmpty() && quoting) {
            // A quoted field: find its end.
            const int start = i;
            const qint64 startLine = line;
            QString value;
            int j = i + 1;
            bool closed = false;
            while (j < n) {
                const ushort v = p[j].unicode();
                if (v == '"') {
                    if (j + 1 < n && p[j + 1].unicode() == '"') {
                        value += QLatin1Char('"');
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                if (v == '\n' || (v == '\r' && !(j + 1 < n && p[j + 1].unicode() == '\n')))
                    ++line;
                value += p[j];
                ++j;
            }
            if (!closed) {
                out.notes.append(
                    {startLine,
                     QCoreApplication::translate(
                         "RegisterFile", "a double quote is not closed; the line is read as "
                                         "it stands")});
                line = startLine;
                quoting = false;
                field += QLatin1Char('"');
                anyContent = true;
                i = start + 1;
                continue;
            }
            field += value;
            anyContent = true;
            i = j;
            continue;
        }
        if (u == d) {
            row << field;
            field.clear();
            anyContent = true;
            ++i;
            continue;
        }
        if (u == '\n' || u == '\r') {
            endRow();
            if (u == '\r' && i + 1 < n && p[i + 1].unicode() == '\n')
                ++i;
            ++i;
            ++line;
            rowLine = line;
            continue;
        }
        field += p[i];
        anyContent = true;
        ++i;
    }
    if (!out.tooMany && (anyContent || !field.isEmpty() || !row.isEmpty()))
        endRow();
    return out;
}

// A title as compared: letters and digits only, case folded.
QString titleKey(const QString &title)
{
    QString out;
    for (const QChar c : title)
        if (c.isLetterOrNumber())
            out += c.toCaseFolded();
    return out;
}

// The column a title names: 0 the ID, 1 to 4 the fields in AnimalEntry::fields
// order; -1 none.
int columnOfTitle(const QString &title)
{
    static const QVector<QSet<QString>> names = {
        {"id",
         "tag",
         "tags",
         "eid",
         "eidno",
         "eidnumber",
         "eidtag",
         "tagid",
         "tagno",
         "tagnumber",
         "tagidnumber",
         "rfid",
         "rfidtag",
         "rfidnumber",
         "chip",
         "chipid",
         "chipno",
         "chipnumber",
         "microchip",
         "microchipno",
         "microchipnumber",
         "transponder",
         "transponderid",
         "transponderno",
         "transpondernumber",
         "electronicid",
         "electronictag",
         "iso",
         "isonumber",
         "animalid"},
        {"name", "names", "visual", "visualtag", "visualid", "visualno", "visualnumber",
         "visualtagnumber", "vid", "animalname", "managementtag", "managementid", "mgmttag",
         "petname", "callname", "nickname"},
        {"group", "groups", "groupname", "mob", "mobs", "mobname", "pen", "penno", "herd", "litter",
         "flock", "paddock", "lot"},
        {"notes", "note", "comment", "comments", "remark", "remarks", "description", "info"},
        {"alert", "alerts", "alerttext", "warning", "warnings", "treatment", "action"},
    };
    const QString key = titleKey(title);
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).contains(key))
            return i;
    return -1;
}

bool parsesAsId(const QString &cell)
{
    return TagId::parse(cell).isValid();
}

} // namespace

RegisterFile RegisterFile::read(const QString &path)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    RegisterFile out;
    out.path = path;
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = tr("%1 cannot be read: %2").arg(name, file.errorString());
        return out;
    }
    if (file.size() > MaxBytes) {
        out.error = tr("%1 is too large for a register (%2 MB; at most %3 MB)")
                        .arg(name)
                        .arg(file.size() / (1024 * 1024))
                        .arg(MaxBytes / (1024 * 1024));
        return out;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        out.error = tr("%1 cannot be read: %2").arg(name, file.errorString());
        return out;
    }
    return parse(bytes, path);
}

RegisterFile RegisterFile::parse(const QByteArray &bytes, const QString &path)
{
    RegisterFile out;
    out.path = path;
    const QString name = path.isEmpty() ? tr("The file") : QFileInfo(path).fileName();
    const std::optional<QString> text = decode(bytes, &out.encoding, &out.error, name);
    if (!text)
        return out;
    out.delimiter = detectDelimiter(*text);
    Parsed parsed = split(*text, out.delimiter);
    if (parsed.tooMany) {
        out.error = tr("%1 has more than %2 rows").arg(name).arg(MaxRows);
        return out;
    }
    if (parsed.rows.isEmpty()) {
        out.error = tr("%1 holds no rows").arg(name);
        return out;
    }
    out.notes = parsed.notes;
    int columns = 0;
    for (const QStringList &row : qAsConst(parsed.rows))
        columns = qMax(columns, int(row.size()));

    // A header names at least one column the register knows; a file whose
    // first cell is an ID has none.
    const QStringList first = parsed.rows.constFirst();
    bool named = false;
    bool holdsId = false;
    for (const QString &cell : first) {
        named = named || columnOfTitle(cell) >= 0;
        holdsId = holdsId || parsesAsId(cell);
    }
    out.hasHeader = named || !holdsId;
    for (int c = 0; c < columns; ++c) {
        const QString title = out.hasHeader ? first.value(c).trimmed() : QString();
        out.titles << (title.isEmpty() ? tr("Column %1").arg(c + 1) : title);
    }
    if (out.hasHeader) {
        parsed.rows.removeFirst();
        parsed.lines.removeFirst();
        for (int c = 0; c < first.size(); ++c) {
            const int column = columnOfTitle(first.at(c));
            if (column == 0 && out.proposed.id < 0)
                out.proposed.id = c;
            else if (column > 0 && !out.proposed.columns.contains(AnimalEntry::fields[column - 1]))
                out.proposed.columns.insert(AnimalEntry::fields[column - 1], c);
        }
    }
    out.cells = parsed.rows;
    out.lines = parsed.lines;

    if (out.proposed.id < 0) {
        // No title says it: the first column whose cells are mostly IDs.
        const int sample = qMin(int(out.cells.size()), 20);
        for (int c = 0; c < columns && out.proposed.id < 0 && sample > 0; ++c) {
            if (out.proposed.columns.values().contains(c))
                continue;
            int ids = 0;
            for (int r = 0; r < sample; ++r)
                ids += parsesAsId(out.cells.at(r).value(c)) ? 1 : 0;
            if (ids * 5 >= sample * 4)
                out.proposed.id = c;
        }
    }
    return out;
}

QString RegisterFile::mappingProblem(const RegisterMapping &mapping) const
{
    if (mapping.id < 0 || mapping.id >= columnCount())
        return tr("%1 has no ID column: name it id, tag or eid in the first row (the columns "
                  "are %2)")
            .arg(path.isEmpty() ? tr("The file") : QFileInfo(path).fileName(),
                 titles.join(QStringLiteral(", ")));
    return QString();
}

RegisterRows RegisterFile::rows(const RegisterMapping &mapping) const
{
    RegisterRows out;
    if (!isUsable() || !mappingProblem(mapping).isEmpty())
        return out;
    out.rows.reserve(cells.size());
    for (int r = 0; r < cells.size(); ++r) {
        const QStringList &row = cells.at(r);
        const qint64 line = lines.at(r);
        QString problem;
        RegisterRow taken;
        taken.line = line;
        taken.id = TagId::parse(row.value(mapping.id), &problem);
        if (!taken.id.isValid()) {
            out.problems.append({line, problem});
            continue;
        }
        taken.entry.key = taken.id.key();
        taken.entry.idText = taken.id.text();
        for (auto it = mapping.columns.constBegin(); it != mapping.columns.constEnd(); ++it) {
            const QString value = AnimalEntry::normalized(it.key(), row.value(it.value()));
            problem = AnimalEntry::check(it.key(), value);
            if (!problem.isEmpty())
                break;
            taken.entry.setValue(it.key(), value);
        }
        if (!problem.isEmpty()) {
            out.problems.append({line, problem});
            continue;
        }
        out.rows.append(taken);
    }
    return out;
}
