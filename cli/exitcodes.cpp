#include "exitcodes.h"

#include <QCoreApplication>

namespace exitcodes
{

namespace
{
struct Entry {
    ExitCode code;
    const char *meaning;
};

const Entry table[] = {
    {ExitCode::Success, QT_TRANSLATE_NOOP("exitcodes", "success")},
    {ExitCode::Failed,
     QT_TRANSLATE_NOOP("exitcodes", "the operation failed (a setting not taken, the erase not "
                                    "verified, the transfer timed out, a file that cannot be "
                                    "imported, ...); check: animals of the group are missing")},
    {ExitCode::Usage,
     QT_TRANSLATE_NOOP("exitcodes",
                       "usage error: bad option or value; nothing was sent to the scanner")},
    {ExitCode::NoPort,
     QT_TRANSLATE_NOOP("exitcodes", "no serial port, or the port cannot be opened (busy, no "
                                    "permission, no such port)")},
    {ExitCode::NoScanner,
     QT_TRANSLATE_NOOP("exitcodes", "no scanner answered, or it stopped answering")},
    {ExitCode::PartialRead,
     QT_TRANSLATE_NOOP("exitcodes", "read: some records were not read (missing, unplugged or "
                                    "Ctrl-C); the records read were written. animals import: "
                                    "some rows could not be read; the others were imported")},
    {ExitCode::CancelledByScanner,
     QT_TRANSLATE_NOOP("exitcodes", "firmware: the scanner cancelled the transfer")},
    {ExitCode::NoHistory,
     QT_TRANSLATE_NOOP("exitcodes", "history, animals, check: there is no scan history, or it "
                                    "is damaged, written by a newer version or cannot be "
                                    "reached")},
    {ExitCode::Interrupted,
     QT_TRANSLATE_NOOP("exitcodes", "interrupted by Ctrl-C or SIGTERM (the firmware transfer "
                                    "is cancelled cleanly)")},
};
} // namespace

int value(ExitCode code)
{
    return int(code);
}

QVector<QPair<int, QString>> entries()
{
    QVector<QPair<int, QString>> out;
    for (const Entry &e : table)
        out.append({int(e.code), QCoreApplication::translate("exitcodes", e.meaning)});
    return out;
}

} // namespace exitcodes
