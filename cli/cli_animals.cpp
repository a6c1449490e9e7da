// pellorin-cli animals: the animal register kept with the scan history.
#include "cli.h"

#include "animalregister.h"
#include "csvformat.h"
#include "historystore.h"
#include "jsonformat.h"
#include "registerexport.h"
#include "registerfile.h"
#include "stationsetting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace
{

// "999 000000123456  Daisy  Heifers  alert: cull", the columns aligned.
QByteArray listLines(const QVector<AnimalEntry> &entries)
{
    int idWidth = 0, nameWidth = 0, groupWidth = 0;
    for (const AnimalEntry &e : entries) {
        idWidth = qMax(idWidth, int(e.idText.size()));
        nameWidth = qMax(nameWidth, int(e.name.size()));
        groupWidth = qMax(groupWidth, int(e.group.size()));
    }
    QByteArray out;
    for (const AnimalEntry &e : entries) {
        QString line = e.idText.leftJustified(idWidth);
        line += QStringLiteral("  ") + e.name.leftJustified(nameWidth);
        line += QStringLiteral("  ") + e.group.leftJustified(groupWidth);
        if (e.hasAlert())
            line +=
                QStringLiteral("  ") + QCoreApplication::translate("Cli", "alert: %1").arg(e.alert);
        out += line.trimmed().toUtf8() + '\n';
    }
    return out;
}

} // namespace

ExitCode Cli::editingStation(QString *station)
{
    *station = StationSetting().name();
    if (!commandLine.isSet(QStringLiteral("station")))
        return ExitCode::Success;
    *station = StationSetting::normalized(commandLine.value(QStringLiteral("station")));
    const QString problem = StationSetting::check(*station);
    if (!problem.isEmpty())
        return usage(QStringLiteral("--station: ") + problem);
    if (station->isEmpty())
        return usage(tr("--station takes the name to record the edits with."));
    return ExitCode::Success;
}

ExitCode Cli::animals()
{
    const QStringList args = commandLine.arguments();
    const QString action = args.value(0);
    const bool json = commandLine.isSet(QStringLiteral("json"));
    const QString fileName = commandLine.value(QStringLiteral("output"));
    const QStringList actions = {QStringLiteral("import"), QStringLiteral("export"),
                                 QStringLiteral("list"), QStringLiteral("groups"),
                                 QStringLiteral("set")};
    if (!actions.contains(action))
        return usage(tr("animals takes import, export, list, groups or set, not '%1'.").arg(action),
                     true);
    if ((action == QLatin1String("import") && args.size() != 2) ||
        (action == QLatin1String("set") && args.size() < 3) ||
        (action != QLatin1String("import") && action != QLatin1String("set") && args.size() > 1))
        return usage(tr("animals %1: %2 expected.")
                         .arg(action, action == QLatin1String("import") ? tr("one FILE")
                                      : action == QLatin1String("set")
                                          ? tr("an ID and at least one KEY=VALUE")
                                          : tr("no further argument")),
                     true);
    if (json && registerexport::isXlsxName(fileName))
        return usage(tr("--json writes JSON Lines, not a workbook: name the file without .xlsx."));

    QString station;
    if (action == QLatin1String("import") || action == QLatin1String("set")) {
        const ExitCode checked = editingStation(&station);
        if (checked != ExitCode::Success)
            return checked;
    }

    // --- set: every value is checked before anything is stored ---
    AnimalEdit edit;
    if (action == QLatin1String("set")) {
        QString problem;
        edit.id = TagId::parse(args.at(1), &problem);
        if (!edit.id.isValid())
            return usage(problem + QLatin1Char('.'));
        QStringList names;
        for (AnimalEntry::Field f : AnimalEntry::fields)
            names << AnimalEntry::fieldName(f);
        for (const QString &pair : args.mid(2)) {
            const int eq = pair.indexOf(QLatin1Char('='));
            const QString key = pair.left(eq).trimmed().toLower();
            const int known = names.indexOf(key);
            if (eq < 0 || known < 0)
                return usage(tr("%1: unknown key; the keys are %2.")
                                 .arg(eq < 0 ? pair : key, names.join(QStringLiteral(", "))));
            const AnimalEntry::Field field = AnimalEntry::fields[known];
            const QString value = AnimalEntry::normalized(field, pair.mid(eq + 1));
            problem = AnimalEntry::check(field, value);
            if (!problem.isEmpty())
                return usage(QStringLiteral("%1: %2.").arg(key, problem));
            edit.values.insert(field, value);
        }
    }

    // --- import: the file is read and its columns found before the history is touched ---
    RegisterFile file;
    RegisterRows rows;
    if (action == QLatin1String("import")) {
        file = RegisterFile::read(args.at(1));
        if (!file.isUsable()) {
            console.error(file.error);
            return ExitCode::Failed;
        }
        const QString problem = file.mappingProblem(file.proposed);
        if (!problem.isEmpty()) {
            console.error(problem);
            return ExitCode::Failed;
        }
        QStringList columns{tr("%1 as the ID").arg(file.titles.at(file.proposed.id))};
        for (auto it = file.proposed.columns.constBegin(); it != file.proposed.columns.constEnd();
             ++it)
            columns
                << tr("%1 as %2").arg(file.titles.at(it.value()), AnimalEntry::fieldName(it.key()));
        console.note(tr("%1: %2, columns separated by \"%3\"; %4")
                         .arg(QFileInfo(file.path).fileName(), file.encoding,
                              file.delimiter == QLatin1Char('\t') ? QStringLiteral("\\t")
                                                                  : QString(file.delimiter),
                              columns.join(QStringLiteral(", "))));
        rows = file.rows(file.proposed);
        const QString name = QFileInfo(file.path).fileName();
        for (const RegisterProblem &p : qAsConst(file.notes))
            console.error(QStringLiteral("%1:%2: %3").arg(name).arg(p.line).arg(p.reason));
        for (const RegisterProblem &p : qAsConst(rows.problems))
            console.error(QStringLiteral("%1:%2: %3").arg(name).arg(p.line).arg(p.reason));
    }

    const bool writes = action == QLatin1String("import") || action == QLatin1String("set");
    HistoryStore store(configuredHistory());
    const ExitCode opened = openHistory(store, writes);
    if (opened != ExitCode::Success)
        return opened;
    AnimalRegister animals(store);

    if (action == QLatin1String("import")) {
        RegisterImportResult result =
            animals.import(rows.rows, file.proposed.columns.keys(), station);
        // Named above line by line; the summary counts them.
        result.problems = rows.problems;
        if (!result.error.isEmpty()) {
            console.error(result.error);
            return store.isOpen() ? ExitCode::Failed : ExitCode::NoHistory;
        }
        console.note(result.summary());
        return rows.problems.isEmpty() ? ExitCode::Success : ExitCode::PartialRead;
    }

    if (action == QLatin1String("set")) {
        AnimalEntry after;
        if (!animals.apply(edit, station, &after))
            return registerUnreadable(animals);
        QStringList said;
        for (auto it = edit.values.constBegin(); it != edit.values.constEnd(); ++it)
            said << AnimalEntry::fieldName(it.key()) + QLatin1Char('=') + it.value();
        console.note(tr("set %1: %2").arg(after.idText, said.join(QStringLiteral(", "))));
        return ExitCode::Success;
    }

    if (action == QLatin1String("groups")) {
        QVector<RegisterGroup> groups;
        if (!animals.groups(&groups))
            return registerUnreadable(animals);
        QByteArray out;
        for (const RegisterGroup &g : qAsConst(groups))
            out += json ? "{\"group\":" + jsonformat::quoted(g.name) +
                              ",\"animals\":" + QByteArray::number(g.size) + "}\n"
                        : g.name.toUtf8() + '\t' + QByteArray::number(g.size) + '\n';
        if (!console.out(out) && !console.outputClosed()) {
            console.error(tr("cannot write the groups: %1").arg(console.outputError()));
            return ExitCode::Failed;
        }
        return ExitCode::Success;
    }

    // --- list and export ---
    RegisterFilter filter;
    if (commandLine.isSet(QStringLiteral("group")))
        filter.group = commandLine.value(QStringLiteral("group")).simplified();
    filter.search = commandLine.value(QStringLiteral("search"));
    filter.alertsOnly = commandLine.isSet(QStringLiteral("alerts"));
    QVector<AnimalEntry> entries;
    if (!animals.entries(filter, &entries))
        return registerUnreadable(animals);
    const QString count = entries.size() == 1
                              ? tr("1 animal")
                              : tr("%1 animals").arg(QLocale().toString(qlonglong(entries.size())));
    if (!fileName.isEmpty()) {
        QString error;
        if (json) {
            QByteArray out;
            for (const AnimalEntry &e : qAsConst(entries))
                out += registerexport::jsonObject(e) + '\n';
            QSaveFile f(fileName);
            f.setDirectWriteFallback(true);
            if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.flush() ||
                !f.commit())
                error = f.errorString();
        } else {
            registerexport::save(fileName, entries, &error);
        }
        if (!error.isEmpty()) {
            console.error(tr("cannot write %1: %2").arg(fileName, error));
            return ExitCode::Failed;
        }
        console.note(tr("%1 into %2").arg(count, fileName));
        return ExitCode::Success;
    }
    QByteArray out;
    if (json) {
        for (const AnimalEntry &e : qAsConst(entries))
            out += registerexport::jsonObject(e) + '\n';
    } else if (action == QLatin1String("export")) {
        const QByteArray lineEnd = csvformat::nativeLineEnd();
        out = registerexport::csvHeader(lineEnd);
        for (const AnimalEntry &e : qAsConst(entries))
            registerexport::appendCsvRow(out, e, lineEnd);
    } else {
        out = listLines(entries);
    }
    if (!console.out(out)) {
        if (console.outputClosed())
            return ExitCode::Success;
        console.error(tr("cannot write the animals: %1").arg(console.outputError()));
        return ExitCode::Failed;
    }
    console.note(count);
    return ExitCode::Success;
}
