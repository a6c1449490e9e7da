#include "progressbar.h"

#include "console.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace
{

QString amount(qint64 done, qint64 total, ProgressBar::Unit unit)
{
    if (unit == ProgressBar::Unit::Bytes)
        return QStringLiteral("%1/%2 B").arg(done).arg(total);
    return QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(ProgressBar::tr("records"));
}

QString rateText(double perSecond, ProgressBar::Unit unit)
{
    if (unit == ProgressBar::Unit::Bytes) {
        if (perSecond >= 1000)
            return QStringLiteral("%1 kB/s").arg(perSecond / 1000, 0, 'f', 1);
        return QStringLiteral("%1 B/s").arg(perSecond, 0, 'f', 0);
    }
    return QStringLiteral("%1/s").arg(perSecond, 0, 'f', perSecond < 10 ? 1 : 0);
}

QString duration(double seconds)
{
    const qint64 s = qint64(std::ceil(seconds));
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(s / 3600)
            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

ProgressBar::Style ProgressBar::styleFor(const Console &console)
{
    if (console.quiet())
        return Style::None;
    return Console::stderrIsTerminal() ? Style::Bar : Style::Lines;
}

ProgressBar::ProgressBar(Console &c, Style s, Unit u, const QString &l)
    : console(c), style(s), unit(u), label(l)
{
    started.start();
}

ProgressBar::~ProgressBar()
{
    finish();
}

QString ProgressBar::render(const QString &label, qint64 done, qint64 total, Unit unit,
                            double elapsedSeconds, int width)
{
    QString tail = QStringLiteral("  ") + amount(done, total, unit);
    if (elapsedSeconds > 0 && done > 0) {
        const double rate = done / elapsedSeconds;
        tail += QStringLiteral("  ") + rateText(rate, unit);
        if (done < total)
            tail += QStringLiteral("  ") + tr("%1 left").arg(duration((total - done) / rate));
    }
    const QString head = label + QLatin1Char(' ');
    // The bar takes what is left of the line, but never under ten cells.
    const int cells = std::max(10, width - 1 - int(head.size() + tail.size()) - 2);
    const double fraction = total > 0 ? std::min(1.0, double(done) / double(total)) : 0.0;
    const int full = int(fraction * cells);
    QString bar = head + QLatin1Char('[') + QString(full, QLatin1Char('#')) +
                  QString(cells - full, QLatin1Char('.')) + QLatin1Char(']') + tail;
    if (bar.size() > width - 1)
        bar.truncate(std::max(0, width - 1));
    return bar;
}

QString ProgressBar::lineText(const QString &label, qint64 done, qint64 total, Unit unit)
{
    const int percent = total > 0 ? int(done * 100 / total) : 0;
    const QString what = unit == Unit::Bytes ? tr("bytes") : tr("records");
    return tr("%1: %2 of %3 %4 (%5%)").arg(label).arg(done).arg(total).arg(what).arg(percent);
}

void ProgressBar::update(qint64 d, qint64 t)
{
    done = d;
    total = t;
    if (style == Style::Lines) {
        const int tenth = total > 0 ? int(done * 10 / total) : 0;
        if (tenth != lastTenth && done > 0) {
            lastTenth = tenth;
            console.note(lineText(label, done, total, unit));
        }
        return;
    }
    if (style == Style::Bar && (!sinceDrawn.isValid() || sinceDrawn.elapsed() >= 100))
        draw();
}

void ProgressBar::draw()
{
    sinceDrawn.start();
    const QString text =
        render(label, done, total, unit, started.elapsed() / 1000.0, Console::terminalWidth());
    console.rawError("\r\x1b[K" + text.toUtf8());
    console.setStatusLineShown(true);
    drawn = true;
}

void ProgressBar::finish()
{
    if (finished)
        return;
    finished = true;
    if (style != Style::Bar || !drawn)
        return;
    draw();
    console.rawError("\n");
    console.setStatusLineShown(false);
}
