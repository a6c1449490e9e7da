#include "registerexport.h"

#include "csvformat.h"
#include "jsonformat.h"
#include "xlsxtablewriter.h"

#include <QDateTime>
#include <QSaveFile>
#include <QVariant>

namespace registerexport
{

namespace
{

QString timeText(qint64 ms)
{
    return ms > 0
               ? QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
               : QString();
}

} // namespace

QStringList titles()
{
    return {QStringLiteral("ID"),     QStringLiteral("Name"),   QStringLiteral("Group"),
            QStringLiteral("Notes"),  QStringLiteral("Alert"),  QStringLiteral("Last seen"),
            QStringLiteral("Edited"), QStringLiteral("Station")};
}

QStringList cells(const AnimalEntry &e)
{
    return {
        e.idText,  e.name, e.group, e.notes, e.alert, timeText(e.lastSeen), timeText(e.editedAt),
        e.editedBy};
}

namespace
{

void appendLine(QByteArray &out, const QStringList &cells, bool quoteFirst,
                const QByteArray &lineEnd)
{
    for (int i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        out += (i == 0 && quoteFirst ? csvformat::quoted(cells.at(i))
                                     : csvformat::encodeCell(cells.at(i)))
                   .toUtf8();
    }
    out += lineEnd;
}

} // namespace

QByteArray csvHeader(const QByteArray &lineEnd)
{
    QByteArray out;
    appendLine(out, titles(), false, lineEnd);
    return out;
}

void appendCsvRow(QByteArray &out, const AnimalEntry &entry, const QByteArray &lineEnd)
{
    appendLine(out, cells(entry), true, lineEnd);
}

QByteArray jsonObject(const AnimalEntry &e)
{
    const std::pair<const char *, QString> fields[] = {{"id", e.idText},
                                                       {"key", e.key},
                                                       {"name", e.name},
                                                       {"group", e.group},
                                                       {"notes", e.notes},
                                                       {"alert", e.alert},
                                                       {"last_seen", timeText(e.lastSeen)},
                                                       {"edited", timeText(e.editedAt)},
                                                       {"station", e.editedBy}};
    QByteArray out("{");
    bool first = true;
    for (const auto &field : fields) {
        if (!first)
            out += ',';
        first = false;
        out += jsonformat::quoted(QLatin1String(field.first)) + ':' +
               (field.second.isEmpty() ? QByteArray("null") : jsonformat::quoted(field.second));
    }
    return out + '}';
}

QByteArray withAnimal(const QByteArray &object, const AnimalEntry &entry)
{
    QByteArray out = object;
    if (out.endsWith('}'))
        out.chop(1);
    const std::pair<const char *, QString> fields[] = {
        {"name", entry.name}, {"group", entry.group}, {"alert", entry.alert}};
    for (const auto &field : fields)
        out += ',' + jsonformat::quoted(QLatin1String(field.first)) + ':' +
               (field.second.isEmpty() ? QByteArray("null") : jsonformat::quoted(field.second));
    return out + '}';
}

QVector<double> xlsxWidths()
{
    return {20, 20, 14, 30, 24, 20, 20, 16};
}

QVariantList xlsxCells(const AnimalEntry &e)
{
    auto at = [](qint64 ms) {
        return ms > 0 ? QVariant(QDateTime::fromMSecsSinceEpoch(ms)) : QVariant();
    };
    return {e.idText, e.name,         e.group,        e.notes,
            e.alert,  at(e.lastSeen), at(e.editedAt), e.editedBy};
}

bool isXlsxName(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}

bool save(const QString &fileName, const QVector<AnimalEntry> &entries, QString *error)
{
    if (isXlsxName(fileName)) {
        XlsxTableWriter writer(titles(), xlsxWidths(), QStringLiteral("Animals"));
        bool ok = writer.open(fileName);
        for (int i = 0; ok && i < entries.size(); ++i)
            ok = writer.addRow(xlsxCells(entries.at(i)));
        ok = ok && writer.commit();
        if (!ok && error)
            *error = writer.errorString();
        return ok;
    }
    const QByteArray lineEnd = csvformat::nativeLineEnd();
    QByteArray bytes = csvHeader(lineEnd);
    for (const AnimalEntry &e : entries)
        appendCsvRow(bytes, e, lineEnd);
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace registerexport
