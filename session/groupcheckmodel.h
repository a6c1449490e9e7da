#pragma once

#include "groupcheck.h"

#include <QAbstractTableModel>
#include <QVector>

// A check of a group (GroupCheck) as a table of the animals not yet seen:
// ID, Name and Group, in the order the group was given. A scan that ticks
// an animal off takes its row out. changed() follows every tick, so a view
// can show the counts.
class GroupCheckModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { IdColumn, NameColumn, GroupColumn };
    static constexpr int ColumnCount = 3;

    explicit GroupCheckModel(QObject *parent = nullptr);

    // Starts a check of these animals; nothing is ticked off.
    void start(const QVector<AnimalEntry> &animals);
    bool isStarted() const { return started; }
    // A scan as the scanner sent it (a 28-character tag record).
    GroupCheck::Tick tickRecord(const QString &record);
    const GroupCheck &check() const { return groupCheck; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void changed();

private:
    GroupCheck groupCheck;
    QVector<int> missingRows; // positions in the group of the animals not seen, ascending
    bool started = false;
};
