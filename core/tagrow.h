#pragma once

#include <QMetaType>
#include <QString>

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
};

Q_DECLARE_METATYPE(TagRowData)
