#include "groupcheckmodel.h"

#include "tagid.h"

#include <QCoreApplication>

GroupCheckModel::GroupCheckModel(QObject *parent) : QAbstractTableModel(parent) {}

void GroupCheckModel::start(const QVector<AnimalEntry> &animals)
{
    beginResetModel();
    groupCheck.start(animals);
    missingRows.clear();
    for (int i = 0; i < groupCheck.members().size(); ++i)
        missingRows << i;
    started = true;
    endResetModel();
    emit changed();
}

GroupCheck::Tick GroupCheckModel::tickRecord(const QString &record)
{
    const QString key = TagId::fromRecord(record).key();
    const GroupCheck::Tick tick = groupCheck.tickRecord(record);
    if (tick == GroupCheck::Tick::Present) {
        // The first missing row of that animal (the group lists each once).
        const QVector<AnimalEntry> &members = groupCheck.members();
        for (auto it = missingRows.begin(); it != missingRows.end(); ++it) {
            if (members.at(*it).key != key)
                continue;
            const int row = int(it - missingRows.begin());
            beginRemoveRows(QModelIndex(), row, row);
            missingRows.erase(it);
            endRemoveRows();
            break;
        }
    }
    emit changed();
    return tick;
}

int GroupCheckModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : missingRows.size();
}

int GroupCheckModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant GroupCheckModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= missingRows.size() || role != Qt::DisplayRole)
        return QVariant();
    const AnimalEntry &e = groupCheck.members().at(missingRows.at(index.row()));
    switch (index.column()) {
    case IdColumn:
        return e.idText.isEmpty() ? e.key : e.idText;
    case NameColumn:
        return e.name;
    case GroupColumn:
        return e.group;
    }
    return QVariant();
}

QVariant GroupCheckModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case IdColumn:
        return QCoreApplication::translate("GroupCheckModel", "ID");
    case NameColumn:
        return AnimalEntry::fieldTitle(AnimalEntry::Field::Name);
    case GroupColumn:
        return AnimalEntry::fieldTitle(AnimalEntry::Field::Group);
    }
    return QVariant();
}
