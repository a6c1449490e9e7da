#pragma once

#include <QByteArray>
#include <QString>

// The three standard streams of pellorin-cli: data on stdout, messages on
// stderr ("pellorin-cli: ..."), answers from stdin. Written with write(2),
// unbuffered, so every line is out the moment it is complete.
class Console
{
public:
    static QString programName(); // "pellorin-cli"

    void setQuiet(bool on) { quietMode = on; }
    bool quiet() const { return quietMode; }

    static bool isTerminal(int fd);
    static bool stdinIsTerminal();
    static bool stdoutIsTerminal();
    static bool stderrIsTerminal();
    // Columns of the terminal on stderr (80 when unknown).
    static int terminalWidth();

    // A message line on stderr; none with --quiet.
    void note(const QString &text);
    // An error line on stderr, also with --quiet.
    void error(const QString &text);
    // Bytes on stderr as they are (the progress bar draws with them).
    void rawError(const QByteArray &bytes);
    // The progress bar's line is on screen: the next message clears it first.
    void setStatusLineShown(bool shown) { statusLine = shown; }

    // Data on stdout. False when it could not all be written; then
    // outputError() says why and outputClosed() tells a reader that has gone.
    bool out(const QByteArray &bytes);
    QString outputError() const { return outError; }
    bool outputClosed() const { return outClosed; }

private:
    void line(const QString &text);

    bool quietMode = false;
    bool statusLine = false;
    QString outError;
    bool outClosed = false;
};
