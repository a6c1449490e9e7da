// pellorin-cli check: who of a group the history has not seen.
#include "cli.h"

#include "animalregister.h"
#include "csvformat.h"
#include "historystore.h"
#include "registerexport.h"

#include <QLocale>
#include <QSaveFile>

ExitCode Cli::check()
{
    QString group = commandLine.value(QStringLiteral("group")).simplified();
    if (group.isEmpty())
        return usage(tr("check takes the group to check: --group NAME."), true);
    qint64 since = 0;
    if (commandLine.isSet(QStringLiteral("since"))) {
        since = parseDate(commandLine.value(QStringLiteral("since")), false);
        if (since == 0)
            return usage(tr("--since takes a date as yyyy-MM-dd or \"yyyy-MM-dd hh:mm\", not '%1'.")
                             .arg(commandLine.value(QStringLiteral("since"))));
    }
    const bool json = commandLine.isSet(QStringLiteral("json"));
    const QString fileName = commandLine.value(QStringLiteral("output"));
    if (json && registerexport::isXlsxName(fileName))
        return usage(tr("--json writes JSON Lines, not a workbook: name the file without .xlsx."));

    HistoryStore store(configuredHistory());
    const ExitCode opened = openHistory(store, false);
    if (opened != ExitCode::Success)
        return opened;
    AnimalRegister animals(store);

    RegisterFilter members;
    members.group = group;
    qint64 size = 0;
    if (!animals.count(members, &size))
        return registerUnreadable(animals);
    if (size == 0) {
        // A group named in another case is that group, when only one fits.
        QVector<RegisterGroup> groups;
        if (!animals.groups(&groups))
            return registerUnreadable(animals);
        QStringList names;
        const RegisterGroup *fits = nullptr;
        int fitting = 0;
        for (const RegisterGroup &g : qAsConst(groups)) {
            names << QStringLiteral("%1 (%2)").arg(g.name).arg(g.size);
            if (g.name.compare(group, Qt::CaseInsensitive) == 0) {
                fits = &g;
                ++fitting;
            }
        }
        if (fitting != 1)
            return usage(
                names.isEmpty()
                    ? tr("no animal is in group '%1': the register has no groups.").arg(group)
                    : tr("no animal is in group '%1'; the groups are %2.")
                          .arg(group, names.join(QStringLiteral(", "))));
        group = fits->name;
        size = fits->size;
    }

    QVector<AnimalEntry> missing;
    if (!animals.missing(group, since, &missing))
        return registerUnreadable(animals);

    QString error;
    if (!fileName.isEmpty() && !json) {
        registerexport::save(fileName, missing, &error);
    } else {
        QByteArray out;
        if (json) {
            for (const AnimalEntry &e : qAsConst(missing))
                out += registerexport::jsonObject(e) + '\n';
        } else {
            const QByteArray lineEnd = csvformat::nativeLineEnd();
            out = registerexport::csvHeader(lineEnd);
            for (const AnimalEntry &e : qAsConst(missing))
                registerexport::appendCsvRow(out, e, lineEnd);
        }
        if (!fileName.isEmpty()) {
            QSaveFile f(fileName);
            f.setDirectWriteFallback(true);
            if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.flush() ||
                !f.commit())
                error = f.errorString();
        } else if (!console.out(out) && !console.outputClosed()) {
            error = console.outputError();
        }
    }
    if (!error.isEmpty()) {
        console.error(tr("cannot write the missing animals: %1").arg(error));
        return ExitCode::Failed;
    }
    const QLocale locale;
    console.note(tr("%1: %2 of %3 present, %4 missing")
                     .arg(group, locale.toString(size - missing.size()), locale.toString(size),
                          locale.toString(qlonglong(missing.size()))));
    return missing.isEmpty() ? ExitCode::Success : ExitCode::Failed;
}
