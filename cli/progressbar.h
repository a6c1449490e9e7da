#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

class Console;

// Progress of a long operation (records read, bytes sent) on stderr: a bar
// redrawn in place on a terminal, at most ten times a second, with the rate
// and the time left; a plain line at every tenth otherwise; nothing with
// --quiet.
class ProgressBar
{
    Q_DECLARE_TR_FUNCTIONS(ProgressBar)

public:
    enum class Style { None, Lines, Bar };
    enum class Unit { Records, Bytes };

    // The style for this process: Bar on a terminal, Lines otherwise.
    static Style styleFor(const Console &console);

    ProgressBar(Console &console, Style style, Unit unit, const QString &label);
    ~ProgressBar();

    void update(qint64 done, qint64 total);
    // Draws the last state and ends the bar's line.
    void finish();

    // One line of the bar for a terminal width columns wide, e.g.
    // "read [#####.....]  400/4000 records  61/s  0:58 left".
    static QString render(const QString &label, qint64 done, qint64 total, Unit unit,
                          double elapsedSeconds, int width);
    // The plain line, e.g. "read: 400 of 4000 records (10%)".
    static QString lineText(const QString &label, qint64 done, qint64 total, Unit unit);

private:
    void draw();

    Console &console;
    Style style;
    Unit unit;
    QString label;
    QElapsedTimer started;
    QElapsedTimer sinceDrawn;
    qint64 done = 0;
    qint64 total = 0;
    int lastTenth = -1;
    bool drawn = false;
    bool finished = false;
};
