#pragma once

// The register (or a part of it, such as the animals missing from a group
// check) as CSV, JSON Lines and XLSX. The CSV has a header row and reads
// back in as a register file: ID, Name, Group, Notes, Alert, then Last seen,
// Edited and Station, which an import leaves alone.

#include "animalentry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace registerexport
{

// ID, Name, Group, Notes, Alert, Last seen, Edited, Station (in every language).
QStringList titles();
// One animal's cells as text; times as "yyyy-MM-dd hh:mm:ss", empty when none.
QStringList cells(const AnimalEntry &entry);

// The header line; one animal's line. Cells are separated by commas and
// quoted where they must be; the ID is always quoted, so a spreadsheet keeps
// it as text.
QByteArray csvHeader(const QByteArray &lineEnd);
void appendCsvRow(QByteArray &out, const AnimalEntry &entry, const QByteArray &lineEnd);

// {"id":..,"key":..,"name":..,"group":..,"notes":..,"alert":..,"last_seen":..,
// "edited":..,"station":..} without a line break; every value a string, empty
// ones null. key is the ID's digits as the history keeps them.
QByteArray jsonObject(const AnimalEntry &entry);

// A JSON object (without a line break) with the animal's name, group and
// alert from the register added as the keys name, group and alert (null
// when empty): a scan's object as watch and history print it.
QByteArray withAnimal(const QByteArray &object, const AnimalEntry &entry);

QVector<double> xlsxWidths();
// The ID as text, the times as date cells.
QVariantList xlsxCells(const AnimalEntry &entry);

// Writes entries to fileName: XLSX when it ends in .xlsx (any case), else
// CSV. Under a temporary name and renamed when complete; false and *error
// when it fails, and nothing then replaces the file.
bool save(const QString &fileName, const QVector<AnimalEntry> &entries, QString *error);
// fileName ends in .xlsx (any case).
bool isXlsxName(const QString &fileName);

} // namespace registerexport
