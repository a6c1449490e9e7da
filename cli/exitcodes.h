#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// The exit status of pellorin-cli: one number per kind of outcome. The table
// in exitcodes.cpp is the only definition; --help, the man page (made from
// --help) and the README show it.
enum class ExitCode : int {
    Success = 0,
    Failed = 1,             // failed (not acknowledged, not verified, ...); check: some missing
    Usage = 2,              // bad command line or value; nothing was sent to the scanner
    NoPort = 3,             // no serial port, or the port cannot be opened (the reason is said)
    NoScanner = 4,          // no scanner answered, or it stopped answering
    PartialRead = 5,        // some records (rows of an import) were not read; the rest were written
    CancelledByScanner = 6, // the scanner cancelled the firmware transfer
    NoHistory = 7,          // history: no history there, or it is damaged, newer or out of reach
    Interrupted = 130,      // Ctrl-C or SIGTERM (read: the partial-read status instead)
};

namespace exitcodes
{
int value(ExitCode code);
// Every code with what it means, in order, for the help texts.
QVector<QPair<int, QString>> entries();
} // namespace exitcodes
