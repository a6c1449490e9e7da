#pragma once

#include <QMetaType>
#include <QString>

// The columns of the tag tables, in the order they show them and the CSV
// files list them.
enum TagColumn { IndexColumn, TypeColumn, DateColumn, TimeColumn, IdColumn, TemperatureColumn };
constexpr int TagColumnCount = 6;

// The six display texts of one tag row, in decoding order. The tables show
// them as Index, Type, Date, Time, ID, Temperature.
struct TagRowData {
    QString Index;
    QString Type;
    QString Date;
    QString Time;
    QString Temperature;
    QString ID;
    void clear() { *this = TagRowData(); }
    bool operator==(const TagRowData &o) const
    {
        return Index == o.Index && Type == o.Type && Date == o.Date && Time == o.Time &&
               Temperature == o.Temperature && ID == o.ID;
    }
    // The text of a table column (TagColumn): the one place where the
    // columns meet the fields.
    const QString &cell(int column) const { return const_cast<TagRowData *>(this)->cell(column); }
    QString &cell(int column)
    {
        switch (column) {
        case IndexColumn:
            return Index;
        case TypeColumn:
            return Type;
        case DateColumn:
            return Date;
        case TimeColumn:
            return Time;
        case IdColumn:
            return ID;
        default:
            return Temperature;
        }
    }
};

Q_DECLARE_METATYPE(TagRowData)
