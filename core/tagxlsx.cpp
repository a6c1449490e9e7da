#include "tagxlsx.h"

#include "xlsxtablewriter.h"

#include <QDate>
#include <QTime>

namespace tagxlsx
{

QStringList titles()
{
    // A file's headings, the same in every language.
    return {QStringLiteral("Index"), QStringLiteral("Type"), QStringLiteral("Date"),
            QStringLiteral("Time"),  QStringLiteral("ID"),   QStringLiteral("Temperature")};
}

QVariantList cells(const TagRowData &row)
{
    bool numbered = false;
    const qlonglong index = row.Index.toLongLong(&numbered);
    const QDate date = QDate::fromString(row.Date, Qt::ISODate);
    const QTime time = QTime::fromString(row.Time, QStringLiteral("hh:mm:ss"));
    return {numbered ? QVariant(index) : QVariant(row.Index),
            row.Type,
            date.isValid() ? QVariant(date) : QVariant(row.Date),
            time.isValid() ? QVariant(time) : QVariant(row.Time),
            row.ID,
            row.Temperature};
}

namespace
{

template <typename Rows>
bool saveRows(const QString &fileName, int count, const Rows &rowAt, QString *error)
{
    XlsxTableWriter writer(titles(), {8, 8, 12, 10, 20, 12}, QStringLiteral("Tags"));
    bool ok = writer.open(fileName);
    for (int i = 0; ok && i < count; ++i)
        ok = writer.addRow(cells(rowAt(i)));
    ok = ok && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

} // namespace

bool save(const QString &fileName, const QVector<TagRowData> &rows, QString *error)
{
    return saveRows(
        fileName, rows.size(), [&rows](int i) { return rows.at(i); }, error);
}

bool save(const QString &fileName, const TagRows &rows, QString *error)
{
    return saveRows(
        fileName, rows.size(), [&rows](int i) { return rows.row(i); }, error);
}

} // namespace tagxlsx
