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
    connect(&scanner, &Scanner::connectionLost, this, [this] { reportLost(&scanner); });
}

Cli::~Cli() = default;

QCoro::Task<int> Cli::run(QStringList arguments)
{
    switch (commandLine.parse(arguments)) {
    case CommandLine::Outcome::Error:
        co_return exitcodes::value(usage(commandLine.errorText(), true));
    case CommandLine::Outcome::ShowHelp:
        co_return console.out(CommandLine::helpText(commandLine.command()).toUtf8())
            ? exitcodes::value(ExitCode::Success)
            : exitcodes::value(ExitCode::Failed);
    case CommandLine::Outcome::ShowVersion:
        co_return console.out(CommandLine::versionText().toUtf8())
            ? exitcodes::value(ExitCode::Success)
            : exitcodes::value(ExitCode::Failed);
    case CommandLine::Outcome::Run:
        break;
    }

    console.setQuiet(commandLine.isSet(QStringLiteral("quiet")));
    if (commandLine.isSet(QStringLiteral("verbose")))
        QLoggingCategory::setFilterRules(
            QStringLiteral("pellorin.*.debug=true\ndefault.debug=true"));

    // Each command of CommandLine::commands() and what runs it: those that
    // never talk to the scanner, and those that do (awaited).
    static const struct {
        const char *name;
        ExitCode (Cli::*run)();
    } handlers[] = {
        {"ports", &Cli::ports},
        {"history", &Cli::history},
        {"animals", &Cli::animals},
        {"check", &Cli::check},
    };
    static const struct {
        const char *name;
        QCoro::Task<ExitCode> (Cli::*run)();
    } scannerHandlers[] = {
        {"find", &Cli::find},         {"status", &Cli::status}, {"read", &Cli::read},
        {"erase", &Cli::erase},       {"watch", &Cli::watch},   {"settings", &Cli::settings},
        {"firmware", &Cli::firmware},
    };
    const QString name = commandLine.command()->name;
    if (name == QLatin1String("watch"))
        addScanners(commandLine.values(QStringLiteral("port")));
    // What read and watch get from the scanner goes into the history too.
    if ((name == QLatin1String("read") || name == QLatin1String("watch")) &&
        !commandLine.isSet(QStringLiteral("no-history"))) {
        const ExitCode started = startRecording();
        if (started != ExitCode::Success)
            co_return exitcodes::value(started);
    }
    ExitCode code = ExitCode::Usage;
    for (const auto &handler : handlers)
        if (name == QLatin1String(handler.name))
            code = (this->*handler.run)();
    for (const auto &handler : scannerHandlers)
        if (name == QLatin1String(handler.name))
            code = co_await (this->*handler.run)();
    stopRecording();
    claimed.reset();
    for (Scanner *s : scanners())
        s->disconnectFromScanner();
    co_return exitcodes::value(code);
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

QCoro::Task<ExitCode> Cli::connectScanner()
{
    QString port = commandLine.value(QStringLiteral("port"));
    if (port.isEmpty() || port == QLatin1String("auto")) {
        QStringList found;
        const ExitCode code = co_await findScanners(&found);
        if (interrupted)
            co_return ExitCode::Interrupted;
        if (code != ExitCode::Success)
            co_return code;
        if (found.size() > 1)
            co_return usage(tr("scanners answer on %1; choose one with --port.")
                                .arg(found.join(QLatin1String(", "))));
        port = found.constFirst();
        console.note(tr("the scanner is on %1").arg(port));
    }

    co_return co_await connectScanner(&scanner, port);
}

QCoro::Task<ExitCode> Cli::connectScanner(Scanner *on, QString port)
{
    const bool connected = co_await on->connectTo(port);
    // Ctrl-C cancelled the connect: the port is closed, nothing more to say.
    if (interrupted)
        co_return ExitCode::Interrupted;
    if (!connected) {
        const QString problem = on->openProblem();
        if (!problem.isEmpty()) {
            console.error(Scanner::incorrectPortText() +
                          QStringLiteral(" %1: %2").arg(port, problem));
            co_return ExitCode::NoPort;
        }
        console.error(Scanner::incorrectPortText() + tr(" %1: no scanner answered.").arg(port));
        co_return ExitCode::NoScanner;
    }
    co_return ExitCode::Success;
}

QString Cli::noPortText()
{
    return tr("no serial port can be opened; '%1 ports --all' says why.")
        .arg(Console::programName());
}

QCoro::Task<ExitCode> Cli::findScanners(QStringList *found)
{
    QStringList candidates;
    QVector<PortCatalogue::Port> refused;
    for (const PortCatalogue::Port &p : PortCatalogue().ports(true)) {
        if (p.openable)
            candidates << p.location;
        else if (p.refused)
            refused << p;
    }
    if (!candidates.isEmpty()) {
        const QVector<ScannerFinder::Answer> answers = co_await ScannerFinder::find(candidates);
        *found = ScannerFinder::answering(answers);
    }
    if (!found->isEmpty())
        co_return ExitCode::Success;
    if (candidates.isEmpty() && refused.isEmpty()) {
        console.error(noPortText());
        co_return ExitCode::NoPort;
    }
    if (!candidates.isEmpty())
        console.error(tr("no scanner answered on %1.").arg(candidates.join(QLatin1String(", "))));
    if (refused.isEmpty())
        co_return ExitCode::NoScanner;
    // The scanner may be behind a port that could not be searched: that
    // port is what to see to, as when it is named with --port.
    for (const PortCatalogue::Port &p : qAsConst(refused))
        console.error(tr("%1 was not searched: %2").arg(p.location, p.problem));
    co_return ExitCode::NoPort;
}

QCoro::Task<ExitCode> Cli::openScanner()
{
    const ExitCode code = co_await connectScanner();
    if (code != ExitCode::Success)
        co_return code;
    claimed.reset(new BusyGuard(scanner.claim()));
    const ExitCode checked = co_await checkConnection();
    co_return checked;
}

void Cli::reportLost(const Scanner *lost)
{
    // The loss may be seen twice (the port's signal, a failed exchange): said once.
    if (moreScanners.empty()) {
        if (!lostReported)
            console.error(Scanner::disconnectText());
        lostReported = true;
        return;
    }
    if (!lostSaid.contains(lost)) {
        console.error(aboutScanner(lost, Scanner::disconnectText()));
        lostSaid << lost;
    }
}

QCoro::Task<ExitCode> Cli::checkConnection(Scanner *on)
{
    const bool answered = co_await on->checkConnection();
    if (answered)
        co_return ExitCode::Success;
    reportLost(on);
    co_return ExitCode::NoScanner;
}

QCoro::Task<bool> Cli::queryStatus(Scanner *on)
{
    const QStringList failures = co_await on->queryStatus();
    for (const QString &failure : failures)
        console.error(aboutScanner(on, failure));
    co_return failures.isEmpty();
}

void Cli::addScanners(const QStringList &ports)
{
    for (int i = 1; i < ports.size(); ++i) {
        moreScanners.push_back(std::make_unique<Scanner>());
        Scanner *added = moreScanners.back().get();
        connect(added, &Scanner::connectionLost, this, [this, added] { reportLost(added); });
    }
}

QVector<Scanner *> Cli::scanners()
{
    QVector<Scanner *> all{&scanner};
    for (const auto &s : moreScanners)
        all << s.get();
    return all;
}

QString Cli::aboutScanner(const Scanner *on, const QString &text) const
{
    if (moreScanners.empty())
        return text;
    return tr("%1: %2", "a port, then what is said about its scanner").arg(on->portName(), text);
}
