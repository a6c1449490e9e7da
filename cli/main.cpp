// pellorin-cli: the scanner from a terminal and from scripts.
#include "cli.h"
#include "console.h"
#include "signalwatcher.h"
#include "translations.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <qcoro/qcorotask.h>

int main(int argc, char *argv[])
{
    // Before anything starts a thread: every thread inherits the blocked mask.
    SignalWatcher::blockSignals();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pellorin-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELLORIN_VERSION));
    // The core's diagnostics stay out of the messages unless --verbose (or
    // QT_LOGGING_RULES) asks for them.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // Messages follow the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
    // never the window's choice: scripts get what their environment asks for.
    Translations::install(app);

    Console console;
    SignalWatcher signalWatcher;
    Cli cli(console, signalWatcher);
    // The command runs in the event loop; it returns once its work is done.
    return QCoro::waitFor(cli.run(QCoreApplication::arguments().mid(1)));
}
