// Typing a live scan's ID into another program: from the scanner sending the
// scan to the last character (Enter) arriving in a focused line edit of a
// separate program, through XTest on an X server of the benchmark's own
// (Xvfb), with the US and the French layout (where each digit needs Shift).
#include "benchtable.h"
#include "keyboardtyper.h"
#include "scanner.h"
#include "typedid.h"
#include "virtualscanner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#ifdef TYPING_TARGET
#include "coresupport.h"
#include "xvfbserver.h"

namespace
{

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The line edit's text lines, kept as they arrive.
struct Target {
    QProcess process;
    QString text;
    bool ready = false;
    qint64 changedAt = 0; // elapsed ns when text last changed
    QElapsedTimer *clock = nullptr;

    void read()
    {
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).chopped(1);
            if (line == QLatin1String("ready"))
                ready = true;
            else if (line.startsWith(QLatin1String("text "))) {
                text = line.mid(5);
                changedAt = clock->nsecsElapsed();
            }
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 21;

    XvfbServer xvfb;
    QString error;
    if (!xvfb.start(&error)) {
        std::fprintf(stderr, "bench_typing: %s\n", qPrintable(error));
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    Target target;
    target.clock = &clock;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(xvfb.display()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    target.process.setProcessEnvironment(env);
    QObject::connect(&target.process, &QProcess::readyReadStandardOutput, [&] { target.read(); });
    target.process.start(QStringLiteral(TYPING_TARGET), QStringList());
    if (!QTest::qWaitFor([&] { return target.ready; }, 30000)) {
        std::fprintf(stderr, "bench_typing: the target never got the focus\n");
        return 1;
    }

    vscan::VirtualScanner virtualScanner;
    vscan::Faults paced;
    paced.pace115200 = true;
    virtualScanner.setFaults(paced);
    Scanner scanner;
    KeyboardTyper typer;
    if (!virtualScanner.start() || !coresupport::connectTo(scanner, virtualScanner)) {
        std::fprintf(stderr, "bench_typing: no virtual scanner\n");
        return 1;
    }
    bool opened = false;
    QObject::connect(&typer, &KeyboardTyper::opened, [&](bool ok, const QString &message) {
        opened = ok;
        if (!ok)
            std::fprintf(stderr, "bench_typing: %s\n", qPrintable(message));
    });
    typer.start(KeyboardTyper::Method::X11, xvfb.display());
    if (!QTest::qWaitFor([&] { return opened; }, 10000))
        return 1;
    qint64 typedAt = 0;
    QObject::connect(&typer, &KeyboardTyper::typed, [&] { typedAt = clock.nsecsElapsed(); });
    QObject::connect(&scanner, &Scanner::liveScan, [&](const TagRowData &row, const QString &rec) {
        typer.type(typedid::text(rec, row.ID, typedid::Form::Digits, typedid::Suffix::Enter));
    });

    // The live-scan package (":0F73" + 28 + checksum + "#") on the line.
    const double floorMs = 38 * 10 / 115200.0 * 1000;
    const std::string record = "0124031514300503E7000001E240";
    for (const char *layout : {"us", "fr"}) {
        xvfb.setLayout(QString::fromLatin1(layout));
        std::vector<double> toLastKey, toTyped;
        for (int i = 0; i < runs; ++i) {
            const QString before = target.text;
            const qint64 start = clock.nsecsElapsed();
            virtualScanner.pushLiveScan(record);
            if (!QTest::qWaitFor([&] { return target.text == before + "999000000123456\\n"; },
                                 10000)) {
                std::fprintf(stderr, "bench_typing: %s: not typed (%s)\n", layout,
                             qPrintable(target.text));
                return 1;
            }
            toLastKey.push_back((target.changedAt - start) / 1e6);
            toTyped.push_back((typedAt - start) / 1e6);
            QTest::qWait(20);
        }
        const double ms = median(toLastKey);
        const QString scenario =
            QStringLiteral("scan to last key typed, 15 digits + Enter, %1 layout").arg(layout);
        benchRow(qPrintable(scenario),
                 QStringLiteral("%1 ms (median of %2; worst %3 ms; typer done %4 ms)")
                     .arg(ms, 0, 'f', 1)
                     .arg(runs)
                     .arg(*std::max_element(toLastKey.begin(), toLastKey.end()), 0, 'f', 1)
                     .arg(median(toTyped), 0, 'f', 1),
                 QStringLiteral("%1 ms line").arg(floorMs, 0, 'f', 1), ms / floorMs, "<= 100 ms");
    }
    target.process.kill();
    target.process.waitForFinished();
    return 0;
}

#else

int main()
{
    std::printf("bench_typing: needs the tests' target program (-DPELLORIN_BUILD_TESTS=ON)\n");
    return 0;
}

#endif
