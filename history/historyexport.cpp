#include "historyexport.h"

#include "csvformat.h"
#include "jsonformat.h"
#include "registerexport.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QVariant>

#include <iterator>

namespace historyexport
{

namespace
{

// The history's columns after the six of the tag tables.
const QVector<Column> &extraColumns()
{
    static const QVector<Column> columns = {Column::Received, Column::Source, Column::Scanner,
                                            Column::Address,  Column::Seen,   Column::FirstSeen,
                                            Column::LastSeen, Column::Station};
    return columns;
}

const Column tagColumns[] = {Column::Type, Column::Date, Column::Time, Column::ID,
                             Column::Temperature};

} // namespace

const QVector<Column> &windowColumns()
{
    static const QVector<Column> columns = {
        Column::Received, Column::Type,      Column::Date,    Column::Time,
        Column::ID,       Column::Name,      Column::Group,   Column::Temperature,
        Column::Source,   Column::Station,   Column::Scanner, Column::Address,
        Column::Seen,     Column::FirstSeen, Column::LastSeen};
    return columns;
}

QString title(Column column)
{
    switch (column) {
    case Column::Received:
        return QCoreApplication::translate("History", "Received");
    case Column::Type:
        return QCoreApplication::translate("History", "Type");
    case Column::Date:
        return QCoreApplication::translate("History", "Date");
    case Column::Time:
        return QCoreApplication::translate("History", "Time");
    case Column::ID:
        return QCoreApplication::translate("History", "ID");
    case Column::Temperature:
        return QCoreApplication::translate("History", "Temperature");
    case Column::Source:
        return QCoreApplication::translate("History", "Source");
    case Column::Scanner:
        return QCoreApplication::translate("History", "Scanner");
    case Column::Address:
        return QCoreApplication::translate("History", "Bluetooth address");
    case Column::Seen:
        return QCoreApplication::translate("History", "Times seen");
    case Column::FirstSeen:
        return QCoreApplication::translate("History", "First seen");
    case Column::LastSeen:
        return QCoreApplication::translate("History", "Last seen");
    case Column::Station:
        return QCoreApplication::translate("History", "Station");
    case Column::Name:
        return QCoreApplication::translate("History", "Name");
    case Column::Group:
        return QCoreApplication::translate("History", "Group");
    case Column::Alert:
        return QCoreApplication::translate("History", "Alert");
    }
    return QString();
}

QString scansText(qint64 count)
{
    return QCoreApplication::translate("History", "%Ln scan(s)", "", int(count));
}

QString animalsText(qint64 count)
{
    return QCoreApplication::translate("History", "%Ln animal(s)", "", int(count));
}

QString timeText(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch)
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString text(const ScanRecord &scan, Column column)
{
    switch (column) {
    case Column::Received:
        return timeText(scan.receivedAt);
    case Column::Type:
        return scan.tagType;
    case Column::Date:
        return scan.tagDate;
    case Column::Time:
        return scan.tagTime;
    case Column::ID:
        return scan.idText;
    case Column::Temperature:
        return scan.temperatureText;
    case Column::Source:
        return ScanRecord::sourceText(scan.source);
    case Column::Scanner:
        return scan.scannerName;
    case Column::Address:
        return scan.scannerAddress;
    case Column::Seen:
        return scan.seenCount > 0 ? QString::number(scan.seenCount) : QString();
    case Column::FirstSeen:
        return scan.seenCount > 0 ? timeText(scan.firstSeen) : QString();
    case Column::LastSeen:
        return scan.seenCount > 0 ? timeText(scan.lastSeen) : QString();
    case Column::Station:
        return scan.station;
    case Column::Name:
        return scan.animal.name;
    case Column::Group:
        return scan.animal.group;
    case Column::Alert:
        return scan.animal.alert;
    }
    return QString();
}

QStringList exportTitles()
{
    QStringList titles{QCoreApplication::translate("History", "Index")};
    for (Column c : tagColumns)
        titles << title(c);
    for (Column c : extraColumns())
        titles << title(c);
    return titles;
}

QStringList exportCells(const ScanRecord &scan, qint64 index)
{
    QStringList cells{QString::number(index)};
    for (Column c : tagColumns)
        cells << text(scan, c);
    for (Column c : extraColumns())
        cells << text(scan, c);
    return cells;
}

QByteArray jsonObject(const ScanRecord &scan, qint64 index)
{
    static const char *const keys[] = {
        "index",  "type",    "date",    "time", "id",         "temperature", "received",
        "source", "scanner", "address", "seen", "first_seen", "last_seen",   "station"};
    const QStringList cells = exportCells(scan, index);
    QByteArray out("{");
    for (int i = 0; i < cells.size() && i < int(std::size(keys)); ++i) {
        if (i > 0)
            out += ',';
        // No temperature is null, as in the tag rows' JSON (the CSV says NULL).
        const bool none = cells.at(i).isEmpty() || (i == 5 && scan.temperatureC10 < 0);
        out += jsonformat::quoted(QLatin1String(keys[i])) + ':' +
               (none ? QByteArray("null") : jsonformat::quoted(cells.at(i)));
    }
    return registerexport::withAnimal(out + '}', scan.animal);
}

QStringList xlsxTitles()
{
    // A file's headings, the same in every language.
    return {QStringLiteral("Index"),      QStringLiteral("Type"),
            QStringLiteral("Date"),       QStringLiteral("Time"),
            QStringLiteral("ID"),         QStringLiteral("Temperature"),
            QStringLiteral("Received"),   QStringLiteral("Source"),
            QStringLiteral("Scanner"),    QStringLiteral("Bluetooth address"),
            QStringLiteral("Times seen"), QStringLiteral("First seen"),
            QStringLiteral("Last seen"),  QStringLiteral("Station"),
            QStringLiteral("Name"),       QStringLiteral("Group"),
            QStringLiteral("Alert")};
}

QVector<double> xlsxWidths()
{
    return {8, 8, 12, 10, 20, 12, 20, 8, 12, 16, 11, 20, 20, 16, 20, 14, 24};
}

QVariantList xlsxCells(const ScanRecord &scan, qint64 index)
{
    const QDate date = QDate::fromString(scan.tagDate, Qt::ISODate);
    const QTime time = QTime::fromString(scan.tagTime, QStringLiteral("hh:mm:ss"));
    auto at = [](qint64 ms) { return QVariant(QDateTime::fromMSecsSinceEpoch(ms)); };
    const bool seen = scan.seenCount > 0;
    return {qlonglong(index),
            scan.tagType,
            date.isValid() ? QVariant(date) : QVariant(scan.tagDate),
            time.isValid() ? QVariant(time) : QVariant(scan.tagTime),
            scan.idText,
            scan.temperatureText,
            at(scan.receivedAt),
            ScanRecord::sourceText(scan.source),
            scan.scannerName,
            scan.scannerAddress,
            seen ? QVariant(qlonglong(scan.seenCount)) : QVariant(),
            seen ? at(scan.firstSeen) : QVariant(),
            seen ? at(scan.lastSeen) : QVariant(),
            scan.station,
            scan.animal.name,
            scan.animal.group,
            scan.animal.alert};
}

void appendCsvRow(QByteArray &out, const ScanRecord &scan, qint64 index, const QByteArray &lineEnd)
{
    csvformat::appendCells(out, exportCells(scan, index), lineEnd);
}

} // namespace historyexport
