#pragma once

#include "animalentry.h"
#include "tagid.h"

#include <QByteArray>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

// Which column of a register file holds what: the ID and the fields. A field
// without a column is left as the register has it.
struct RegisterMapping {
    int id = -1; // the ID's column; -1: none
    QMap<AnimalEntry::Field, int> columns;

    bool operator==(const RegisterMapping &o) const { return id == o.id && columns == o.columns; }
};

// One readable row of a register file: the ID and the mapped fields,
// normalized (AnimalEntry::normalized) and checked.
struct RegisterRow {
    qint64 line = 0; // where the row starts in the file, from 1
    TagId id;
    AnimalEntry entry; // key and idText from id; the mapped fields
};

// A row that cannot be taken, and why.
struct RegisterProblem {
    qint64 line = 0;
    QString reason;
};

struct RegisterRows {
    QVector<RegisterRow> rows;
    QVector<RegisterProblem> problems;
};

// A table of animals as spreadsheets write it, read whole: CSV with commas,
// semicolons (spreadsheets in many European locales) or tabs, detected from
// the first line; UTF-8 with or without a byte-order mark, or Windows-1252
// ("ANSI"); standard quoting; line breaks LF, CR LF or CR. The header names
// the columns (id / tag / eid, name / visual, group / mob, notes, alert, and
// a few variants; case, blanks and punctuation do not matter); a file that
// starts with an ID has no header.
struct RegisterFile {
    QString path;
    QString error;    // set when the file cannot be used at all; nothing else is then
    QString encoding; // "UTF-8", "UTF-8 with BOM" or "Windows-1252"
    QChar delimiter = QLatin1Char(',');
    bool hasHeader = false;
    QStringList titles;         // one per column ("Column 3" where the file names none)
    QVector<QStringList> cells; // the rows below the header, as read
    QVector<qint64> lines;      // where each of those rows starts, from 1
    // The columns recognised by their titles, else by what they hold. The
    // operator may change it before the rows are taken.
    RegisterMapping proposed;
    // Said about the file as a whole (a quote that is never closed).
    QVector<RegisterProblem> notes;

    bool isUsable() const { return error.isEmpty(); }
    int columnCount() const { return titles.size(); }

    // The rows under mapping: those that can be read, and the line and
    // reason of each that cannot (no ID, an ID that is none, a name too long).
    RegisterRows rows(const RegisterMapping &mapping) const;
    // "There is no ID column" when mapping has none, else empty.
    QString mappingProblem(const RegisterMapping &mapping) const;

    static RegisterFile read(const QString &path);
    static RegisterFile parse(const QByteArray &bytes, const QString &path = QString());

    // Files larger than this are refused (a register of a million animals
    // is about 60 MB).
    static constexpr qint64 MaxBytes = 256 * 1024 * 1024;
    static constexpr int MaxRows = 1000000;
};

Q_DECLARE_METATYPE(RegisterFile)
Q_DECLARE_METATYPE(RegisterMapping)
