#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The command line of pellorin-cli: git-style commands, each with its own
// options and help, parsed with QCommandLineParser. Options common to every
// command may also stand before the command's name.
//
// Adding a command: one entry in commands() (commandline.cpp) and its
// handler in Cli::run.
struct CommandEntry {
    QString name;
    QString synopsis;                  // what follows "pellorin-cli NAME", e.g. "[options] FILE"
    QString summary;                   // one line for the program's help
    QString description;               // the command's help; paragraphs separated by blank lines
    QList<QCommandLineOption> options; // besides the common ones
    bool usesPort = false;             // takes --port
    int minArguments = 0;
    int maxArguments = 0; // -1: any number
};

class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Outcome {
        Run,         // command() is set and its arguments are valid
        ShowHelp,    // of command(), or of the program when it is null
        ShowVersion, //
        Error,       // errorText() says what is wrong
    };

    // arguments without the program's name.
    Outcome parse(const QStringList &arguments);

    const CommandEntry *command() const { return chosen; }
    QString errorText() const { return error; }
    bool isSet(const QString &name) const;
    // The last value given (or the default).
    QString value(const QString &name) const;
    // Every value given, in order (or the default).
    QStringList values(const QString &name) const;
    QStringList arguments() const { return positional; }

    // The help of the command, or of the program for null.
    static QString helpText(const CommandEntry *command);
    static QString versionText();
    static const QVector<CommandEntry> &commands();
    static const CommandEntry *find(const QString &name);
    // How to get the help, for the line after a usage error.
    static QString helpHint(const CommandEntry *command);

private:
    QCommandLineParser parser;
    const CommandEntry *chosen = nullptr;
    QString error;
    QStringList positional;
};
