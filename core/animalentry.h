#pragma once

#include "tagid.h"

#include <QMap>
#include <QMetaType>
#include <QString>

// One animal of the register: what the farm calls it and what to do with it,
// kept beside the scan history under the animal's key (TagId::key(), the
// history's ID of the animal however its tag was shown).
struct AnimalEntry {
    enum class Field { Name, Group, Notes, Alert };

    QString key;         // TagId::key()
    QString idText;      // the ID as the tables show it in decimal (TagId::text())
    QString name;        // a visual tag or a name
    QString group;       // mob, pen, herd, litter
    QString notes;       // free text; may hold line breaks
    QString alert;       // said at the moment of a scan ("treat: footrot"); empty: none
    qint64 editedAt = 0; // last edit, milliseconds since the epoch
    QString editedBy;    // the station that made it
    // Filled by the queries that say it: when the history last saw the
    // animal (0: never). Not part of the register.
    qint64 lastSeen = 0;

    bool isNull() const { return key.isEmpty(); }
    bool hasAlert() const { return !alert.isEmpty(); }

    QString value(Field field) const;
    void setValue(Field field, const QString &value);

    // Every field, in the order of the register's columns.
    static const Field fields[4];
    // The field's name in files and on the command line: name, group, notes, alert.
    static QString fieldName(Field field);
    // Its title for the operator: "Name", "Group", "Notes", "Alert".
    static QString fieldTitle(Field field);
    // The longest value kept, in characters.
    static int maxLength(Field field);
    // The value as it is kept: trimmed; in a name, group or alert every run
    // of blanks, tabs and line breaks is one blank (notes keep their lines).
    static QString normalized(Field field, const QString &value);
    // Why a (normalized) value cannot be kept, for the operator; empty when
    // it can.
    static QString check(Field field, const QString &value);

    bool operator==(const AnimalEntry &o) const
    {
        return key == o.key && idText == o.idText && name == o.name && group == o.group &&
               notes == o.notes && alert == o.alert && editedAt == o.editedAt &&
               editedBy == o.editedBy;
    }
    bool operator!=(const AnimalEntry &o) const { return !(*this == o); }
};

// Some fields of one animal, to be set and nothing else: what an editor or
// `animals set` changes, so two stations editing other fields of one animal
// at once both keep theirs.
struct AnimalEdit {
    TagId id;
    QMap<AnimalEntry::Field, QString> values; // normalized and checked (AnimalEntry::check)
};

Q_DECLARE_METATYPE(AnimalEntry)
