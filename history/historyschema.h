#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;
class SqlDialect;

// The tables of the history and the steps from one version to the next.
// Every database, new or old, is brought up by the same steps in order, so
// the path an older file takes is the path every new file takes too.
//
// Version 1: scans, one row per read, with its decoded fields.
// Version 2: animals, one row per ID with how often and when it was seen
//            (served to searches and "seen before"); every scan gets a uid
//            so a batch sent twice after a lost connection is stored once.
// Version 3: a temperature tag's ID without its temperature byte (the same
//            animal at two temperatures was two animals); live scans carry
//            the run that recorded them, their Index in the instant table
//            and whether they are still unsaved (crash restore).
// Version 4: shown_ids, the IDs the tables showed for an animal when they
//            are not its ID (a temperature tag's, with the temperature
//            byte), so a search for an ID copied from a table finds it.
// Version 5: the station (PC) each scan was taken at; scans kept before
//            have an empty one.
// Version 6: animal_register, the farm's names, groups, notes and alerts
//            per animal, and an index of the animals by their ID digits.
namespace historyschema
{

constexpr int CurrentVersion = 6;

enum class Result { Ok, TooNew, NotHistory, Failed };

// The version recorded in db; 0 for a database without tables, -1 when it
// holds tables but none of the history's or cannot be read; *error (and
// *sqlError) say why in the latter case.
int version(QSqlDatabase &db, const SqlDialect &dialect, QString *error,
            QSqlError *sqlError = nullptr);

// Brings db up to target (CurrentVersion in use; tests build older files
// with a lower one). Runs in one write transaction; a second station or
// process doing the same waits and then finds nothing to do.
Result migrate(QSqlDatabase &db, const SqlDialect &dialect, int target, QString *error);

} // namespace historyschema
