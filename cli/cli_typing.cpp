// pellorin-cli watch --type: each live scan's ID typed into the focused window.
#include "cli.h"

#include "keyboardtyper.h"
#include "typingsetting.h"

ExitCode Cli::startTyping()
{
    if (!commandLine.isSet(QStringLiteral("type"))) {
        if (commandLine.isSet(QStringLiteral("type-form")) ||
            commandLine.isSet(QStringLiteral("type-suffix")))
            return usage(tr("--type-form and --type-suffix go with --type."), true);
        return ExitCode::Success;
    }
    const TypingSetting setting;
    typeForm = setting.form();
    typeSuffix = setting.suffix();
    if (commandLine.isSet(QStringLiteral("type-form")) &&
        !typedid::formFromName(commandLine.value(QStringLiteral("type-form")), &typeForm))
        return usage(tr("--type-form takes decimal, digits, hex or shown, not '%1'.")
                         .arg(commandLine.value(QStringLiteral("type-form"))));
    if (commandLine.isSet(QStringLiteral("type-suffix")) &&
        !typedid::suffixFromName(commandLine.value(QStringLiteral("type-suffix")), &typeSuffix))
        return usage(tr("--type-suffix takes enter, tab or none, not '%1'.")
                         .arg(commandLine.value(QStringLiteral("type-suffix"))));

    typer = std::make_unique<KeyboardTyper>();
    connect(typer.get(), &KeyboardTyper::opened, this, [this](bool ok, const QString &message) {
        if (ok)
            return;
        console.error(message);
        typingFailed = true;
        if (onTypingFailed)
            onTypingFailed();
    });
    // Said once until an ID is typed again.
    connect(typer.get(), &KeyboardTyper::problem, this,
            [this](const QString &message) { console.error(message); });
    typer->start();
    return ExitCode::Success;
}

void Cli::typeScan(const TagRowData &row, const QString &record)
{
    if (typer && !typingFailed)
        typer->type(typedid::text(record, row.ID, typeForm, typeSuffix));
}
