#include "fuzzsupport.h"

#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport
{

namespace
{

// The package checker writes debug lines on every call; millions of runs
// would spend their time printing them.
struct QuietQt {
    QuietQt() { QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false")); }
} quietQt;

} // namespace

void fail(const char *file, int line, const char *condition, const QString &detail)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n  %s\n", file, line, condition,
                 detail.toLocal8Bit().constData());
    std::fflush(stderr);
    std::abort();
}

QString shown(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != '\\')
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace fuzzsupport
