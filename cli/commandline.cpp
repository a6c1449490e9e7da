#include "commandline.h"

#include "exitcodes.h"
#include "firmwareupdate.h"
#include "settingschange.h"

#include <QCoreApplication>

namespace
{

const QString program = QStringLiteral("pellorin-cli");
constexpr int helpWidth = 79;
constexpr int optionColumn = 28;

// Words of text wrapped to helpWidth; lines after the first start at indent.
QString wrapped(const QString &first, const QString &text, int indent)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
#else
    const QStringList words = text.split(QLatin1Char(' '), QString::SkipEmptyParts);
#endif
    QString out = first;
    QString line = first;
    if (line.size() > indent) {
        // The head is wider than its column: the text starts on the next line.
        out += QLatin1Char('\n');
        line = QString(indent, QLatin1Char(' '));
        out += line;
    } else {
        line = line.leftJustified(indent);
        out = line;
    }
    bool lineEmpty = true;
    for (const QString &word : words) {
        if (!lineEmpty && line.size() + 1 + word.size() > helpWidth) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            line = QString(indent, QLatin1Char(' '));
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += QLatin1Char(' ');
            line += QLatin1Char(' ');
        }
        out += word;
        line += word;
        lineEmpty = false;
    }
    return out + QLatin1Char('\n');
}

QString paragraphs(const QString &text)
{
    QString out;
    const QStringList parts = text.split(QStringLiteral("\n\n"));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += QLatin1Char('\n');
        // A part whose lines start with blanks is a preformatted example.
        if (parts[i].startsWith(QLatin1Char(' ')))
            out += parts[i] + QLatin1Char('\n');
        else
            out += wrapped(QString(), QString(parts[i]).replace(QLatin1Char('\n'), ' '), 0);
    }
    return out;
}

QString optionHead(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &n : option.names())
        names << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
    QString head = names.join(QStringLiteral(", "));
    // Long-only options line up with the long names of the others.
    if (option.names().constFirst().size() > 1)
        head = QStringLiteral("    ") + head;
    if (!option.valueName().isEmpty())
        head += QStringLiteral(" <%1>").arg(option.valueName());
    return QStringLiteral("  ") + head;
}

QCommandLineOption helpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              CommandLine::tr("Show this help and exit."));
}
QCommandLineOption versionOption()
{
    return QCommandLineOption(QStringLiteral("version"),
                              CommandLine::tr("Show the version and exit."));
}
QCommandLineOption quietOption()
{
    return QCommandLineOption(
        {QStringLiteral("q"), QStringLiteral("quiet")},
        CommandLine::tr("No progress and no messages on stderr except errors."));
}
QCommandLineOption verboseOption()
{
    return QCommandLineOption(
        {QStringLiteral("v"), QStringLiteral("verbose")},
        CommandLine::tr("Log what is sent to and received from the scanner on stderr."));
}
QCommandLineOption portOption()
{
    return QCommandLineOption(
        {QStringLiteral("p"), QStringLiteral("port")},
        CommandLine::tr(
            "The scanner's serial port, e.g. /dev/ttyUSB0 or /dev/rfcomm0. \"auto\" (the "
            "default) uses the one port where a scanner answers (see find)."),
        CommandLine::tr("path"), QStringLiteral("auto"));
}
QCommandLineOption jsonOption(const char *what)
{
    return QCommandLineOption(QStringLiteral("json"), CommandLine::tr(what));
}

QCommandLineOption noHistoryOption()
{
    return QCommandLineOption(QStringLiteral("no-history"),
                              CommandLine::tr("Do not record the scans in the scan history."));
}

QCommandLineOption stationOption()
{
    return QCommandLineOption(
        QStringLiteral("station"),
        CommandLine::tr(
            "Record the scans as taken at station NAME instead of this station's name "
            "(PELLORIN_STATION, else the name set in the window, File, Station Name, else the "
            "host name)."),
        CommandLine::tr("name"));
}

QList<QCommandLineOption> commonOptions(bool withPort)
{
    QList<QCommandLineOption> options;
    if (withPort)
        options << portOption();
    options << quietOption() << verboseOption() << helpOption();
    return options;
}

QString exitStatusText()
{
    QString text = CommandLine::tr("Exit status:") + QLatin1Char('\n');
    for (const auto &entry : exitcodes::entries())
        text += wrapped(QStringLiteral("  %1").arg(entry.first, 3), entry.second, 8);
    return text;
}

} // namespace

const QVector<CommandEntry> &CommandLine::commands()
{
    // name, synopsis, summary, description, options, usesPort, arguments (min, max; -1: any)
    static const QVector<CommandEntry> all = [] {
        QVector<CommandEntry> c = {
            {QStringLiteral("ports"),
             QStringLiteral("[--all]"),
             tr("List the serial ports that can be opened."),
             tr("Lists the serial ports that can be opened now, one a line: the port, then what "
                "the system knows of it (description, USB vendor:product, manufacturer, serial "
                "number). Ports named in PELLORIN_EXTRA_PORTS are listed too. Ports in use by "
                "another program or without permission are left out unless --all is given; "
                "then the reason follows the port."),
             {QCommandLineOption(QStringLiteral("all"),
                                 tr("Also list the ports that cannot be opened, with the "
                                    "reason."))},
             false,
             0,
             0},
            {QStringLiteral("find"),
             QString(),
             tr("Print the port(s) where a scanner answers."),
             tr("Tries the scanner's handshake on every port that can be opened (those of "
                "ports, PELLORIN_EXTRA_PORTS included), all at once, and prints each port where "
                "a scanner answers, one a line. The exit status says whether one was found."),
             {},
             false,
             0,
             0},
            {QStringLiteral("status"),
             QStringLiteral("[--json]"),
             tr("Show the scanner's status and settings."),
             tr("Reads every status value of the scanner, as the window's status panel does, "
                "and prints them as aligned \"key value\" lines: name, battery, memory use, "
                "Bluetooth address, state and PIN code, firmware version and build, board and "
                "RF versions, and the settings (with the keys of settings set). A value the "
                "scanner did not give is left empty and named on stderr."),
             {jsonOption(QT_TRANSLATE_NOOP("CommandLine", "Print one JSON object instead."))},
             true,
             0,
             0},
            {QStringLiteral("read"),
             QStringLiteral("[--output FILE] [--json] [--erase-after]"),
             tr("Read the scanner's memory as CSV or JSON Lines."),
             tr("Reads every record stored in the scanner, as the window's Read does (records "
                "that do not answer are asked for again at the end), and writes them in record "
                "order to stdout or FILE: as the window's CSV export writes them (byte for "
                "byte), or as JSON Lines with --json (one object a line; IDs, country codes "
                "and national numbers as strings).\n\n"
                "FILE is written under a temporary name and renamed when complete; a FILE "
                "ending in .xlsx is a workbook (IDs as text, dates as dates). If some "
                "records could not be read, or the read was cut short (scanner unplugged, "
                "Ctrl-C), the records read are still written, stderr says which are missing, "
                "and the exit status is 5.\n\n"
                "The records read are also kept in the scan history, as the window keeps "
                "them (see history), with this station's name, unless --no-history is "
                "given.\n\n"
                "--erase-after erases the scanner's memory only when every record was read "
                "and written and the scanner still holds the same number of records; the "
                "erase is verified as with erase."),
             {QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                                 tr("Write to FILE instead of stdout."), tr("file")),
              jsonOption(QT_TRANSLATE_NOOP("CommandLine", "JSON Lines instead of CSV.")),
              QCommandLineOption(QStringLiteral("erase-after"),
                                 tr("Erase the memory after a complete read.")),
              noHistoryOption(), stationOption()},
             true,
             0,
             0},
            {QStringLiteral("erase"),
             QStringLiteral("[--yes]"),
             tr("Erase the scanner's memory."),
             tr("Erases every record stored in the scanner, then asks for its record count "
                "to verify the erase. Without --yes it asks first, on a terminal only; "
                "without a terminal it refuses (exit status 2)."),
             {QCommandLineOption({QStringLiteral("y"), QStringLiteral("yes")},
                                 tr("Erase without asking."))},
             true,
             0,
             0},
            {QStringLiteral("watch"),
             QStringLiteral("[--json] [--count N] [--reconnect] [--type [--type-form FORM] "
                            "[--type-suffix KEY]]"),
             tr("Print live scans as they arrive."),
             tr("Prints each tag the scanner reads, the moment it arrives, one line each (a "
                "CSV row as in an export of the instant table, or a JSON object with --json), "
                "until Ctrl-C, until the scanner goes away, or after N scans. Each line is "
                "written at once, so a pipe gets it without delay. Ctrl-C, N scans and a "
                "reader that stops reading (e.g. head) end it with status 0; the scanner "
                "going away with 4. The scans are also kept in the scan history, with this "
                "station's name, unless --no-history is given; then each line also carries "
                "the animal's name, group and alert from the animal register (the JSON keys "
                "name, group and alert; the CSV stays as it is), and an animal's alert is said "
                "on stderr (\"alert 999 000000123456 (Daisy): treat: footrot\").\n\n"
                "--type also types each scan's ID into whatever window has the keyboard focus, "
                "as the window's \"Type scanned IDs\" does: by XTest on X11, through /dev/uinput "
                "on Wayland or a console, mapped through the keyboard layout. FORM is decimal "
                "(999 000000123456), digits (999000000123456), hex (3e7.00000001e240) or shown "
                "(as the scanner's display base shows it); KEY, pressed after each ID, is "
                "enter, tab or none. Both default to the window's choice in the settings file, "
                "else decimal and enter. Scans are typed one whole ID after the other, in order; "
                "an ID the keyboard layout cannot type is not typed at all and said on stderr. "
                "When nothing can be typed (no display, /dev/uinput not writable) stderr says "
                "why and what to do, and the exit status is 1.") +
                 QStringLiteral("\n\n") +
                 tr("--reconnect keeps watching when the scanner goes away: stderr says so, and "
                    "once a second it looks for the scanner on the same port (a "
                    "/dev/serial/by-id link, /dev/rfcomm0) or, for a USB adapter, on the port "
                    "of the adapter with the same vendor, product and serial number; no other "
                    "port is sent anything. When the scanner answers again stderr says so and "
                    "the scans go on. Only Ctrl-C or N scans end it then.") +
                 QStringLiteral("\n\n") +
                 tr("--port may be given more than once, e.g. for a race reader and a handheld "
                    "at one crush: watch then connects to the scanner on each port, prints the "
                    "scans of all of them as they arrive, numbered in one sequence, and ends each "
                    "line with the port it came from (a last CSV field, or the JSON key port). "
                    "Messages about one scanner start with its port. Watching goes on while any "
                    "scanner is left; when the last one goes away it ends with 4."),
             {jsonOption(QT_TRANSLATE_NOOP("CommandLine", "JSON Lines instead of CSV.")),
              QCommandLineOption({QStringLiteral("n"), QStringLiteral("count")},
                                 tr("Stop after N scans."), tr("N")),
              noHistoryOption(), stationOption(),
              QCommandLineOption(QStringLiteral("reconnect"),
                                 tr("Wait for the scanner to come back when it goes away.")),
              QCommandLineOption(QStringLiteral("type"),
                                 tr("Type each ID into the window that has the keyboard focus.")),
              QCommandLineOption(QStringLiteral("type-form"), tr("decimal, digits, hex or shown."),
                                 tr("form")),
              QCommandLineOption(QStringLiteral("type-suffix"),
                                 tr("The key after each ID: enter, tab or none."), tr("key"))},
             true,
             0,
             0},
            {QStringLiteral("settings"),
             QStringLiteral("get [--json] | set KEY=VALUE..."),
             tr("Show or change the scanner's settings."),
             tr("settings get prints the settings as KEY=VALUE lines (or one JSON object with "
                "--json). settings set sends only the settings given, each checked first as "
                "the settings dialog checks it (a bad value stops everything before anything "
                "is sent), then reads the settings back and names every setting the scanner "
                "did not take.\n\n"
                "Keys: bluetooth, sound, memory (store each scan in the scanner) = on | off; "
                "auto-off = 3..255 seconds; name = printable ASCII, at most 254 characters; "
                "temperature-unit = C | F; display-base = dec | hex (FDX-B IDs); date-time = "
                "now | \"yyyy-MM-dd hh:mm:ss\" (2000 to 2099).\n\n"
                "    pellorin-cli settings set sound=off auto-off=60 date-time=now"),
             {jsonOption(QT_TRANSLATE_NOOP("CommandLine", "settings get: one JSON object."))},
             true,
             1,
             -1},
            {QStringLiteral("history"),
             QStringLiteral("[--id FRAGMENT] [--search TEXT] [--since DATE] [--until DATE] "
                            "[--type TYPE] [--source live|memory] [--station NAME] [--json] "
                            "[--output FILE]"),
             tr("Print the scans kept in the scan history."),
             tr("Prints the scans of the scan history that match, oldest first, with the "
                "columns of the history window's export: Index, Type, Date, Time, ID, "
                "Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First "
                "seen, Last seen, Station; as CSV lines written as that export writes them, or "
                "as JSON Lines with --json (which also carry the animal's name, group and alert "
                "from the animal register); --output FILE.xlsx writes a workbook with those as "
                "its last columns. The history is the one the window uses: "
                "PELLORIN_DATABASE_URL, else the settings file, else "
                "~/.local/share/pellorin/history.sqlite. It is only read.\n\n"
                "DATE is yyyy-MM-dd or \"yyyy-MM-dd hh:mm[:ss]\" in local time; --until takes "
                "in the whole of a day given without a time. FRAGMENT is a part of an ID as "
                "typed in decimal or hex (blanks and dots may separate the digits); a "
                "temperature tag is found by its ID without the temperature. NAME is a "
                "station's name as recorded with its scans; --station \"\" finds the scans "
                "kept before stations were recorded.\n\n"
                "    pellorin-cli history --id 999000000123456 --since 2026-03-01"),
             {QCommandLineOption(QStringLiteral("id"), tr("Scans of IDs that hold FRAGMENT."),
                                 tr("fragment")),
              QCommandLineOption(QStringLiteral("since"), tr("Scans received from DATE on."),
                                 tr("date")),
              QCommandLineOption(QStringLiteral("until"), tr("Scans received up to DATE."),
                                 tr("date")),
              QCommandLineOption(QStringLiteral("type"), tr("FDX-B, FDX-A or Trovan only."),
                                 tr("type")),
              QCommandLineOption(
                  QStringLiteral("source"),
                  tr("live (live scans) or memory (reads of the scanner's memory) only."),
                  tr("source")),
              QCommandLineOption(QStringLiteral("station"), tr("Scans taken at station NAME only."),
                                 tr("name")),
              QCommandLineOption(QStringLiteral("search"),
                                 tr("Scans of animals whose ID holds TEXT (as --id) or whose name "
                                    "in the animal register does (any case)."),
                                 tr("text")),
              QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                                 tr("Write to FILE instead of stdout; a FILE ending in .xlsx is "
                                    "a workbook (with the register's Name, Group and Alert)."),
                                 tr("file")),
              jsonOption(QT_TRANSLATE_NOOP("CommandLine", "JSON Lines instead of CSV."))},
             false,
             0,
             0},
            {QStringLiteral("animals"),
             QStringLiteral("import FILE | export [--output FILE] | list | groups | set ID "
                            "KEY=VALUE..."),
             tr("Keep the animal register: names, groups, notes and alerts."),
             tr("The animal register is kept with the scan history (the one history uses): for "
                "each animal its name or visual tag, its group (mob, pen, herd, litter), notes "
                "and an alert that watch says the moment the animal is scanned. An "
                "animal is known by its tag's ID, however it was shown; stations sharing a "
                "history server share the register.\n\n"
                "animals import FILE reads a CSV file as spreadsheets write it (comma, "
                "semicolon or tab; UTF-8 or Windows-1252) whose first row names the columns: "
                "id, tag or eid; name or visual; group or mob; notes; alert (case and blanks do "
                "not matter). IDs may be written 999 000000123456, 999000000123456, "
                "999-000000123456, in hex as the tables show them (3e7.00000001e240), or as "
                "FDX-A and Trovan IDs are shown. A new animal is added; a known one gets the "
                "file's columns, and keeps what the file has no column for. A row that cannot "
                "be read is named on stderr with its line and reason and the rest are imported "
                "(exit status 5); when an ID comes twice the later row wins. Importing the same "
                "file again changes nothing.\n\n"
                "animals export writes the register as CSV with a header row (ID, Name, Group, "
                "Notes, Alert, Last seen, Edited, Station), which reads back in with import; "
                "--output FILE.xlsx writes a workbook (IDs as text, times as dates). animals "
                "list prints one animal a line; animals groups each group and its size. Both "
                "list and export take --group, --search and --alerts, and --json for JSON "
                "Lines.\n\n"
                "animals set ID KEY=VALUE... sets the given fields of one animal (added when "
                "new): name, group, notes, alert (an empty value clears it). The other fields "
                "stay as they are, also when another station edits them at the same time.\n\n"
                "    pellorin-cli animals import herd.csv\n"
                "    pellorin-cli animals set \"999 000000123456\" alert=\"treat: footrot\"\n"
                "    pellorin-cli animals export --group Heifers --output heifers.xlsx"),
             {QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                                 tr("export: write to FILE (CSV, or a workbook when it ends in "
                                    ".xlsx) instead of stdout."),
                                 tr("file")),
              QCommandLineOption(QStringLiteral("group"), tr("Animals of group NAME only."),
                                 tr("name")),
              QCommandLineOption(QStringLiteral("search"),
                                 tr("Animals whose name (any case) or ID holds TEXT."), tr("text")),
              QCommandLineOption(QStringLiteral("alerts"), tr("Animals with an alert only.")),
              jsonOption(
                  QT_TRANSLATE_NOOP("CommandLine", "JSON Lines instead of CSV or lines of text.")),
              QCommandLineOption(QStringLiteral("station"),
                                 tr("Record the edits as made at station NAME instead of this "
                                    "station's name."),
                                 tr("name"))},
             false,
             1,
             -1},
            {QStringLiteral("check"),
             QStringLiteral("--group NAME [--since DATE] [--json] [--output FILE]"),
             tr("Print the animals of a group that have not been scanned."),
             tr("Prints the animals of the register's group NAME that the scan history has "
                "not seen (since DATE, when given), as CSV with a header row as animals export "
                "writes it, or as JSON Lines with --json; stderr says how many of the group "
                "are present. The exit status is 0 when none is missing and 1 when some are, "
                "so a script can tell. DATE is yyyy-MM-dd or \"yyyy-MM-dd hh:mm\" in local "
                "time; a scan's time is when the PC received it (a read-out of the scanner's "
                "memory counts when it was read).\n\n"
                "    pellorin-cli check --group Heifers --since \"2026-12-12 06:00\""),
             {QCommandLineOption(QStringLiteral("group"), tr("The group to check."), tr("name")),
              QCommandLineOption(QStringLiteral("since"), tr("Scans received from DATE on count."),
                                 tr("date")),
              QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                                 tr("Write the missing animals to FILE (CSV, or a workbook when "
                                    "it ends in .xlsx) instead of stdout."),
                                 tr("file")),
              jsonOption(QT_TRANSLATE_NOOP("CommandLine", "JSON Lines instead of CSV."))},
             false,
             0,
             0},
            {QStringLiteral("firmware"),
             QStringLiteral("FILE"),
             tr("Update the scanner's firmware from a .bin image."),
             tr("Updates the firmware as the update dialog does: FILE may hold at most %1 "
                "bytes; the scanner is asked up to five times, one second apart, to enter its "
                "boot loader, then the image is sent by XModem. After a complete transfer the "
                "scanner rewrites its storage; pellorin-cli waits the ten seconds this takes. "
                "Ctrl-C cancels the transfer and tells the scanner (CAN), leaving the port "
                "usable.")
                 .arg(FirmwareUpdate::MaxImageSize),
             {},
             true,
             1,
             1},
        };
        for (CommandEntry &entry : c)
            entry.options << commonOptions(entry.usesPort);
        return c;
    }();
    return all;
}

const CommandEntry *CommandLine::find(const QString &name)
{
    for (const CommandEntry &c : commands())
        if (c.name == name)
            return &c;
    return nullptr;
}

QString CommandLine::helpHint(const CommandEntry *command)
{
    return command ? tr("Try '%1 %2 --help'.").arg(program, command->name)
                   : tr("Try '%1 --help'.").arg(program);
}

bool CommandLine::isSet(const QString &name) const
{
    return parser.isSet(name);
}

QString CommandLine::value(const QString &name) const
{
    return parser.value(name);
}

QStringList CommandLine::values(const QString &name) const
{
    return parser.values(name);
}

CommandLine::Outcome CommandLine::parse(const QStringList &args)
{
    // The command is the first word that is no option (nor the value of
    // --port given before it).
    int at = -1;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--")) {
            at = i + 1 < args.size() ? i + 1 : -1;
            break;
        }
        if (!a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            at = i;
            break;
        }
        if (a == QLatin1String("-p") || a == QLatin1String("--port"))
            ++i;
    }

    QStringList rest = args;
    if (at >= 0) {
        chosen = find(args.at(at));
        if (!chosen) {
            error = tr("'%1' is not a command; the commands are %2.").arg(args.at(at), [] {
                QStringList names;
                for (const CommandEntry &c : commands())
                    names << c.name;
                return names.join(QStringLiteral(", "));
            }());
            return Outcome::Error;
        }
        rest.removeAt(at);
        if (at > 0 && rest.value(at - 1) == QLatin1String("--"))
            rest.removeAt(at - 1);
    }

    QList<QCommandLineOption> options = chosen ? chosen->options : commonOptions(true);
    options << versionOption();
    parser.addOptions(options);
    if (!parser.parse(QStringList{program} + rest)) {
        error = parser.errorText();
        return Outcome::Error;
    }
    if (parser.isSet(QStringLiteral("help")))
        return Outcome::ShowHelp;
    if (parser.isSet(QStringLiteral("version")))
        return Outcome::ShowVersion;
    if (!chosen) {
        error = tr("no command given.");
        return Outcome::Error;
    }
    positional = parser.positionalArguments();
    if (positional.size() < chosen->minArguments) {
        error = tr("%1: %2 expected.").arg(chosen->name, chosen->synopsis);
        return Outcome::Error;
    }
    if (chosen->maxArguments >= 0 && positional.size() > chosen->maxArguments) {
        error = tr("%1: unexpected argument '%2'.")
                    .arg(chosen->name, positional.at(chosen->maxArguments));
        return Outcome::Error;
    }
    // Only watch follows several scanners; elsewhere a second --port would
    // silently win over the first.
    if (chosen->usesPort && parser.values(QStringLiteral("port")).size() > 1) {
        const QStringList ports = parser.values(QStringLiteral("port"));
        if (chosen->name != QLatin1String("watch")) {
            error = tr("%1 talks to one scanner: give --port once.").arg(chosen->name);
            return Outcome::Error;
        }
        for (int i = 0; i < ports.size(); ++i) {
            if (ports.at(i) == QLatin1String("auto")) {
                error = tr("--port auto finds one scanner: name each port when watching several.");
                return Outcome::Error;
            }
            if (ports.indexOf(ports.at(i)) < i) {
                error = tr("--port %1 is given twice.").arg(ports.at(i));
                return Outcome::Error;
            }
        }
    }
    return Outcome::Run;
}

QString CommandLine::versionText()
{
    return program + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n');
}

QString CommandLine::helpText(const CommandEntry *command)
{
    QString text;
    auto optionList = [](const QList<QCommandLineOption> &options) {
        QString out;
        for (const QCommandLineOption &o : options) {
            QString description = o.description();
            if (!o.defaultValues().isEmpty() && o.defaultValues().constFirst() != "auto")
                description += tr(" Default: %1.").arg(o.defaultValues().constFirst());
            out += wrapped(optionHead(o), description, optionColumn);
        }
        return out;
    };

    if (command) {
        text += tr("Usage: %1 %2 %3").arg(program, command->name, command->synopsis).trimmed() +
                QStringLiteral("\n\n");
        text += command->summary + QStringLiteral("\n\n");
        text += paragraphs(command->description) + QLatin1Char('\n');
        text += tr("Options:") + QLatin1Char('\n') + optionList(command->options);
    } else {
        text += tr("Usage: %1 [options] <command> [command options]").arg(program) +
                QStringLiteral("\n\n");
        text +=
            paragraphs(tr("The RFID scanner of animal ID tags (FDX-B, FDX-A, Trovan) from a "
                          "terminal and from scripts: list its ports, read its status, download "
                          "and erase its memory, watch live reads, change its settings and update "
                          "its firmware; and the scan history with its animal register. Data goes "
                          "to stdout, messages to stderr.")) +
            QLatin1Char('\n');
        text += tr("Commands:") + QLatin1Char('\n');
        for (const CommandEntry &c : commands())
            text += wrapped(QStringLiteral("  ") + c.name, c.summary, 14);
        text += QLatin1Char('\n') + tr("Options:") + QLatin1Char('\n');
        text += optionList(commonOptions(true) << versionOption());
        text +=
            QLatin1Char('\n') +
            paragraphs(tr("Run '%1 <command> --help' for the options of a command.").arg(program));
    }
    text += QLatin1Char('\n') + exitStatusText();
    text += QLatin1Char('\n') + tr("Environment:") + QLatin1Char('\n');
    text += wrapped(QStringLiteral("  PELLORIN_EXTRA_PORTS"),
                    tr("Colon-separated ports to try besides those the system lists, e.g. "
                       "/dev/pts/5:/dev/rfcomm0."),
                    optionColumn);
    return text;
}
