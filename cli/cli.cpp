#include "cli.h"

#include "busyguard.h"
#include "historyrecorder.h"
#include "historyrun.h"
#include "historywriter.h"
#include "keyboardtyper.h"
#include "portcatalogue.h"
#include "scannerfinder.h"
#include "signalwatcher.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <unistd.h>

Cli::Cli(Console &c, SignalWatcher &watcher) : console(c), signalWatcher(watcher)
{
    connect(&signalWatcher, &SignalWatcher::caught, this, &Cli::onSignal);
    connect(&scanner, &Scanner::connectionLost, this, &Cli::reportLost);
}

Cli::~Cli() = default;

int Cli::run(const QStringList &arguments)
{
    switch (commandLine.parse(arguments)) {
    case CommandLine::Outcome::Error:
        return exitcodes::value(usage(commandLine.errorText(), true));
    case CommandLine::Outcome::ShowHelp:
        return console.out(CommandLine::helpText(commandLine.command()).toUtf8())
                   ? exitcodes::value(ExitCode::Success)
                   : exitcodes::value(ExitCode::Failed);
    case CommandLine::Outcome::ShowVersion:
        return console.out(CommandLine::versionText().toUtf8())
                   ? exitcodes::value(ExitCode::Success)
                   : exitcodes::value(ExitCode::Failed);
    case CommandLine::Outcome::Run:
        break;
    }

    console.setQuiet(commandLine.isSet(QStringLiteral("quiet")));
    if (commandLine.isSet(QStringLiteral("verbose")))
        QLoggingCategory::setFilterRules(
            QStringLiteral("pellorin.*.debug=true\ndefault.debug=true"));

    // Each command of CommandLine::commands() and what runs it.
    static const struct {
        const char *name;
        ExitCode (Cli::*run)();
    } handlers[] = {
        {"ports", &Cli::ports},       {"find", &Cli::find},         {"status", &Cli::status},
        {"read", &Cli::read},         {"erase", &Cli::erase},       {"watch", &Cli::watch},
        {"settings", &Cli::settings}, {"firmware", &Cli::firmware}, {"history", &Cli::history},
        {"animals", &Cli::animals},   {"check", &Cli::check},
    };
    // What read and watch get from the scanner goes into the history too.
    const QString name = commandLine.command()->name;
    if ((name == QLatin1String("read") || name == QLatin1String("watch")) &&
        !commandLine.isSet(QStringLiteral("no-history"))) {
        const ExitCode started = startRecording();
        if (started != ExitCode::Success)
            return exitcodes::value(started);
    }
    ExitCode code = ExitCode::Usage;
    for (const auto &handler : handlers)
        if (name == QLatin1String(handler.name))
            code = (this->*handler.run)();
    stopRecording();
    claimed.reset();
    scanner.disconnectFromScanner();
    return exitcodes::value(code);
}

ExitCode Cli::usage(const QString &message, bool withHint)
{
    console.error(message);
    if (withHint)
        console.rawError(
            (CommandLine::helpHint(commandLine.command()) + QLatin1Char('\n')).toUtf8());
    return ExitCode::Usage;
}

void Cli::onSignal()
{
    // A second Ctrl-C, or one where nothing needs tidying: stop now.
    if (!onInterrupt || signalWatcher.count() > 1) {
        console.error(tr("interrupted"));
        ::_exit(exitcodes::value(ExitCode::Interrupted));
    }
    interrupted = true;
    onInterrupt();
}

ExitCode Cli::connectScanner()
{
    QString port = commandLine.value(QStringLiteral("port"));
    if (port.isEmpty() || port == QLatin1String("auto")) {
        QStringList found;
        const ExitCode code = findScanners(&found);
        if (code != ExitCode::Success)
            return code;
        if (found.size() > 1)
            return usage(tr("scanners answer on %1; choose one with --port.")
                             .arg(found.join(QLatin1String(", "))));
        port = found.constFirst();
        console.note(tr("the scanner is on %1").arg(port));
    }

    if (!scanner.connectTo(port)) {
        const QString problem = scanner.openProblem();
        if (!problem.isEmpty()) {
            console.error(Scanner::incorrectPortText() +
                          QStringLiteral(" %1: %2").arg(port, problem));
            return ExitCode::NoPort;
        }
        console.error(Scanner::incorrectPortText() + tr(" %1: no scanner answered.").arg(port));
        return ExitCode::NoScanner;
    }
    return ExitCode::Success;
}

QString Cli::noPortText()
{
    return tr("no serial port can be opened; '%1 ports --all' says why.")
        .arg(Console::programName());
}

ExitCode Cli::findScanners(QStringList *found)
{
    QStringList candidates;
    QVector<PortCatalogue::Port> refused;
    for (const PortCatalogue::Port &p : PortCatalogue().ports(true)) {
        if (p.openable)
            candidates << p.location;
        else if (p.refused)
            refused << p;
    }
    if (!candidates.isEmpty())
        *found = ScannerFinder::answering(ScannerFinder::find(candidates));
    if (!found->isEmpty())
        return ExitCode::Success;
    if (candidates.isEmpty() && refused.isEmpty()) {
        console.error(noPortText());
        return ExitCode::NoPort;
    }
    if (!candidates.isEmpty())
        console.error(tr("no scanner answered on %1.").arg(candidates.join(QLatin1String(", "))));
    if (refused.isEmpty())
        return ExitCode::NoScanner;
    // The scanner may be behind a port that could not be searched: that
    // port is what to see to, as when it is named with --port.
    for (const PortCatalogue::Port &p : qAsConst(refused))
        console.error(tr("%1 was not searched: %2").arg(p.location, p.problem));
    return ExitCode::NoPort;
}

ExitCode Cli::openScanner()
{
    const ExitCode code = connectScanner();
    if (code != ExitCode::Success)
        return code;
    claimed.reset(new BusyGuard(scanner.claim()));
    return checkConnection();
}

void Cli::reportLost()
{
    // The loss may be seen twice (the port's signal, a failed exchange): said once.
    if (!lostReported)
        console.error(Scanner::disconnectText());
    lostReported = true;
}

ExitCode Cli::checkConnection()
{
    if (scanner.checkConnection())
        return ExitCode::Success;
    reportLost();
    return ExitCode::NoScanner;
}

bool Cli::queryStatus()
{
    const QStringList failures = scanner.queryStatus();
    for (const QString &failure : failures)
        console.error(failure);
    return failures.isEmpty();
}
