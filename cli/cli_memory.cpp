// pellorin-cli read, erase and watch.
#include "cli.h"

#include "busyguard.h"
#include "csvformat.h"
#include "eraseoperation.h"
#include "historywriter.h"
#include "jsonformat.h"
#include "keyboardtyper.h"
#include "linkwaiter.h"
#include "liveanimals.h"
#include "memoryreadoperation.h"
#include "memoryreadout.h"
#include "progressbar.h"
#include "reconnector.h"
#include "registerexport.h"
#include "tagrows.h"
#include "tagxlsx.h"

#include <QQueue>
#include <QSaveFile>
#include <QSocketNotifier>

#include <qcoro/qcorosignal.h>

#include <unistd.h>

namespace
{

QByteArray encode(const TagRows &rows, bool json)
{
    if (!json)
        return csvformat::encodeRows(rows);
    QByteArray out;
    for (int i = 0; i < rows.size(); ++i)
        out += jsonformat::rowObject(rows.row(i)) + '\n';
    return out;
}

} // namespace

QCoro::Task<ExitCode> Cli::read()
{
    const bool json = commandLine.isSet(QStringLiteral("json"));
    const bool eraseAfter = commandLine.isSet(QStringLiteral("erase-after"));
    const QString fileName = commandLine.value(QStringLiteral("output"));
    const bool xlsx = registerexport::isXlsxName(fileName);
    if (xlsx && json)
        co_return usage(
            tr("--json writes JSON Lines, not a workbook: name the file without .xlsx."));

    // Written beside its final name and renamed when complete, so a nightly
    // job never leaves half a file; opened first, so a bad path costs no read.
    QSaveFile file;
    if (!fileName.isEmpty()) {
        file.setFileName(fileName);
        // A folder that takes no new files but holds a writable file still works.
        file.setDirectWriteFallback(true);
        if (!file.open(QIODevice::WriteOnly))
            co_return usage(tr("cannot write %1: %2").arg(fileName, file.errorString()));
    }
    auto abandon = [&file](ExitCode code) {
        if (file.isOpen())
            file.cancelWriting();
        return code;
    };

    MemoryReadOperation operation(scanner);
    bool reading = false;
    // Before the read-out, Ctrl-C ends the exchange in progress.
    onInterrupt = [&] {
        if (reading)
            operation.cancel();
        else
            scanner.cancel();
    };
    ExitCode code = co_await openScanner();
    // The status says how many records there are and how to decode them.
    if (code == ExitCode::Success && !interrupted) {
        const bool complete = co_await queryStatus();
        if (!complete && !interrupted) {
            const bool counted = co_await scanner.queryRecordCount();
            if (!counted)
                code = ExitCode::Failed; // the count was not said: nothing to read by
        }
    }
    if (code != ExitCode::Success || interrupted) {
        onInterrupt = nullptr;
        co_return abandon(interrupted ? ExitCode::Interrupted : code);
    }

    const int total = MemoryReadout::cappedCount(scanner.status().memoryRecordCount);
    // Held as the window's Scanner Memory table holds them, and put in order
    // and written by the same code.
    TagRows rows;
    rows.reserve(total, total * 48);
    ProgressBar bar(console, ProgressBar::styleFor(console), ProgressBar::Unit::Records,
                    QStringLiteral("read"));
    connect(&scanner, &Scanner::memoryRecord, &operation, [&](const TagRowData &row) {
        rows.append(row);
        bar.update(rows.size(), total);
    });
    reading = true;
    const MemoryReadOperation::Result result = co_await operation.run();
    reading = false;
    onInterrupt = nullptr;
    bar.finish();

    // Records asked for again arrive last; the file lists them in record order.
    rows.sortLastByNumber(rows.size());

    if (total == 0)
        console.note(eraseDetailsText(0, 0, true));
    if (result.emptyReplies > 0)
        console.note(MemoryReadOperation::noDataText());
    if (result.portLost)
        console.error(MemoryReadOperation::portLostText(result));
    else if (result.cancelled)
        console.error(tr("read interrupted: %1 of %2 records were read.")
                          .arg(result.recordsRead)
                          .arg(result.total));
    else if (!result.missing.isEmpty())
        console.error(MemoryReadOperation::missingText(result));

    if (xlsx) {
        // The opened file only proved the name writable: the workbook is
        // written under a name of its own and renamed when complete.
        file.cancelWriting();
        QString error;
        if (!tagxlsx::save(fileName, rows, &error)) {
            console.error(tr("cannot write %1: %2").arg(fileName, error));
            co_return ExitCode::Failed;
        }
    } else {
        const QByteArray data = encode(rows, json);
        if (fileName.isEmpty()) {
            if (!console.out(data)) {
                console.error(tr("cannot write the records: %1").arg(console.outputError()));
                co_return ExitCode::Failed;
            }
        } else if (file.write(data) != data.size() || !file.commit()) {
            const QString reason = file.errorString();
            abandon(ExitCode::Failed);
            console.error(tr("cannot write %1: %2").arg(fileName, reason));
            co_return ExitCode::Failed;
        }
    }

    const bool complete = !result.cancelled && !result.portLost && result.missing.isEmpty();
    if (!complete)
        co_return ExitCode::PartialRead;
    console.note(tr("read %1 of %2 records%3")
                     .arg(rows.size())
                     .arg(total)
                     .arg(fileName.isEmpty() ? QString() : tr(" into %1").arg(fileName)));
    if (!eraseAfter)
        co_return ExitCode::Success;

    // Only what was read and written may go: a scan the scanner stored since
    // the read would be lost with the erase.
    EraseOperation eraser(scanner);
    const int stored = co_await eraser.countStored();
    if (stored != total) {
        console.error(stored < 0
                          ? tr("not erased: the scanner did not report its record count.")
                          : tr("not erased: the scanner now holds %1 records, but %2 were read; "
                               "read again.")
                                .arg(stored)
                                .arg(total));
        co_return ExitCode::Failed;
    }
    const EraseOperation::Outcome outcome = co_await eraser.erase(true);
    if (outcome == EraseOperation::Outcome::Erased) {
        console.note(tr("memory erased"));
        co_return ExitCode::Success;
    }
    if (outcome == EraseOperation::Outcome::NotErased) {
        reportLost();
        co_return ExitCode::NoScanner;
    }
    console.error(eraser.outcomeText(outcome));
    co_return ExitCode::Failed;
}

QCoro::Task<bool> Cli::confirm(QString question)
{
    console.rawError((question + QLatin1String(" [y/N] ")).toUtf8());
    QByteArray answer;
    bool done = false;
    LinkWaiter waiter;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    connect(&input, &QSocketNotifier::activated, &waiter, [&] {
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n <= 0 || c == '\n') {
            done = true;
            input.setEnabled(false);
            waiter.wake(LinkWaiter::Answered);
        } else {
            answer += c;
        }
    });
    onInterrupt = [&] {
        console.rawError("\n");
        waiter.wake(LinkWaiter::Cancelled);
    };
    co_await qCoro(&waiter, &LinkWaiter::done);
    onInterrupt = nullptr;
    const QString text = QString::fromLocal8Bit(answer).trimmed().toLower();
    co_return done && !interrupted && (text == QLatin1String("y") || text == QLatin1String("yes"));
}

QCoro::Task<ExitCode> Cli::erase()
{
    const bool yes = commandLine.isSet(QStringLiteral("yes"));
    if (!yes && !(Console::stdinIsTerminal() && Console::stdoutIsTerminal()))
        co_return usage(tr("erase asks before erasing, but there is no terminal to ask on; pass "
                           "--yes to erase without asking."));

    onInterrupt = [this] { scanner.cancel(); };
    const ExitCode code = co_await openScanner();
    if (code != ExitCode::Success || interrupted) {
        onInterrupt = nullptr;
        co_return interrupted ? ExitCode::Interrupted : code;
    }

    EraseOperation eraser(scanner);
    const int stored = co_await eraser.countStored();
    onInterrupt = nullptr;
    if (interrupted)
        co_return ExitCode::Interrupted;
    // As if every record were read and saved: the question names only the count.
    bool confirmed = yes;
    if (!yes)
        confirmed = co_await confirm(EraseOperation::questionText(stored, stored, true)
                                         .replace(QLatin1String("\n\n"), QLatin1String(" ")));
    if (interrupted)
        co_return ExitCode::Interrupted;
    // Once the erase is written, it is seen through: Ctrl-C ends the program.
    const EraseOperation::Outcome outcome = co_await eraser.erase(confirmed);
    switch (outcome) {
    case EraseOperation::Outcome::Erased:
        console.note(stored > 0 ? tr("memory erased (%1 records)").arg(stored)
                                : tr("memory erased"));
        co_return ExitCode::Success;
    case EraseOperation::Outcome::NotErased:
        if (!confirmed) {
            console.note(tr("memory not erased"));
            co_return ExitCode::Failed;
        }
        reportLost();
        co_return ExitCode::NoScanner;
    default:
        console.error(eraser.outcomeText(outcome));
        co_return ExitCode::Failed;
    }
}

QCoro::Task<ExitCode> Cli::watch()
{
    const bool json = commandLine.isSet(QStringLiteral("json"));
    int limit = 0;
    if (commandLine.isSet(QStringLiteral("count"))) {
        bool ok = false;
        limit = commandLine.value(QStringLiteral("count")).toInt(&ok);
        if (!ok || limit < 1)
            co_return usage(tr("--count takes a whole number of scans from 1 up, not '%1'.")
                                .arg(commandLine.value(QStringLiteral("count"))),
                            true);
    }

    if (const ExitCode typing = startTyping(); typing != ExitCode::Success)
        co_return typing;

    // One scanner, or one on each --port given: their scans interleave as
    // they arrive, each line ending with its port when there are several.
    const QVector<Scanner *> watched = scanners();
    const bool several = watched.size() > 1;
    const QStringList ports = commandLine.values(QStringLiteral("port"));

    // Woken once, when watching ends (perhaps before it is awaited).
    LinkWaiter wait;
    auto stop = [&wait] { wait.wake(LinkWaiter::Answered); };
    // Ctrl-C is the usual way to stop watching; during the connect it ends that.
    onInterrupt = [&] {
        for (Scanner *s : watched)
            s->cancel();
        stop();
    };
    // Before connecting: each learns its scanner's port from the connect.
    std::vector<std::unique_ptr<Reconnector>> reconnectors;
    if (commandLine.isSet(QStringLiteral("reconnect")))
        for (Scanner *s : watched)
            reconnectors.push_back(std::make_unique<Reconnector>(*s));
    // The claim on each scanner for as long as it is watched (the first
    // scanner's is the one every command holds).
    std::vector<std::unique_ptr<BusyGuard>> moreClaims(watched.size());
    auto claimOf = [&](int i) -> std::unique_ptr<BusyGuard> & {
        return i == 0 ? claimed : moreClaims[i];
    };
    ExitCode code = ExitCode::Success;
    if (!several) {
        code = co_await openScanner();
    } else {
        for (int i = 0; i < watched.size() && code == ExitCode::Success && !interrupted; ++i) {
            code = co_await connectScanner(watched[i], ports.at(i));
            if (code == ExitCode::Success) {
                claimOf(i).reset(new BusyGuard(watched[i]->claim()));
                code = co_await checkConnection(watched[i]);
            }
        }
    }
    // The IDs being typed are typed to their end before watch ends.
    bool finishing = false;
    auto finish = [&] {
        finishing = true;
        if (!typer || typer->pending() == 0)
            stop();
    };
    if (typer) {
        onTypingFailed = [&] {
            code = ExitCode::Failed;
            stop();
        };
        connect(typer.get(), &KeyboardTyper::idle, &wait, [&] {
            if (finishing)
                stop();
        });
        if (typingFailed)
            code = ExitCode::Failed;
    }
    if (code != ExitCode::Success || interrupted) {
        onInterrupt = nullptr;
        onTypingFailed = nullptr;
        co_return interrupted ? ExitCode::Success : code;
    }
    // The unit and the display base decide how the scans are decoded.
    for (Scanner *s : watched)
        co_await queryStatus(s);

    // Each scan is printed with its animal's name, group and alert from the
    // register of the history it is recorded in.
    LiveAnimals animals(historyWriter ? std::optional<HistoryLocation>(historyWriter->location())
                                      : std::nullopt);
    // The port of each scan waiting for its animal, in the order taken
    // (the order they come out in).
    QQueue<QString> portsWaiting;
    // Ctrl-C prints the scans still waiting for their entry without it.
    onInterrupt = [&] {
        animals.flush();
        stop();
    };
    int scans = 0;
    int printed = 0;
    bool ending = false;
    int watching = watched.size();
    for (int i = 0; i < watched.size(); ++i) {
        Scanner *s = watched[i];
        connect(s, &Scanner::liveScan, &wait, [&, s, i](TagRowData row, const QString &record) {
            if (limit > 0 && scans >= limit)
                return;
            typeScan(row, record);
            row.Index = QString::number(++scans);
            portsWaiting.enqueue(several ? ports.at(i) : QString());
            animals.take(row, record, s->status());
        });
        // --reconnect: a lost scanner is waited for on its port, and
        // watching goes on once it is back.
        if (!reconnectors.empty()) {
            connect(reconnectors[i].get(), &Reconnector::reconnected, &wait,
                    [&, s, i](const QString &back, const QStringList &failures) {
                        for (const QString &failure : failures)
                            console.error(aboutScanner(s, failure));
                        console.error(tr("the scanner is back on %1; watching again").arg(back));
                        lostReported = false;
                        lostSaid.removeAll(s);
                        claimOf(i).reset(new BusyGuard(s->claim()));
                    });
        }
        connect(s, &Scanner::connectionLost, &wait, [&, i] {
            if (!reconnectors.empty() && reconnectors[i]->isEnabled()) {
                console.error(tr("waiting for the scanner to come back on %1; Ctrl-C stops")
                                  .arg(reconnectors[i]->lostPort()));
                // The waiting takes the scanner when it is back.
                claimOf(i).reset();
                return;
            }
            // With several, watching goes on while any scanner is left.
            if (--watching > 0)
                return;
            code = ExitCode::NoScanner;
            // The scans already taken are printed first.
            ending = true;
            if (animals.pending() == 0)
                finish();
        });
        connect(s, &Scanner::damagedLiveScan, &wait, [this, s](int total) {
            console.error(
                aboutScanner(s, Scanner::damagedLiveScansText(total, s->status().writeEnable)));
        });
    }
    connect(&animals, &LiveAnimals::ready, &wait,
            [&](const TagRowData &row, const AnimalEntry &animal) {
                const QString port = portsWaiting.isEmpty() ? QString() : portsWaiting.dequeue();
                QByteArray line;
                if (json) {
                    line = registerexport::withAnimal(jsonformat::rowObject(row), animal);
                    if (several)
                        line = jsonformat::withMember(line, "port", port);
                    line += '\n';
                } else if (several) {
                    csvformat::appendRow(line, row, QByteArray());
                    csvformat::appendCells(line, {port}, csvformat::nativeLineEnd());
                } else {
                    csvformat::appendRow(line, row, csvformat::nativeLineEnd());
                }
                ++printed;
                if (!console.out(line)) {
                    // A reader that has gone (e.g. head) is done with the scans.
                    if (!console.outputClosed()) {
                        console.error(tr("cannot write the scans: %1").arg(console.outputError()));
                        code = ExitCode::Failed;
                    }
                    finish();
                    return;
                }
                if (animal.hasAlert())
                    console.error(
                        animal.name.isEmpty()
                            ? tr("alert %1: %2").arg(row.ID, animal.alert)
                            : tr("alert %1 (%2): %3").arg(row.ID, animal.name, animal.alert));
                if ((limit > 0 && printed >= limit) || (ending && animals.pending() == 0))
                    finish();
            });
    connect(&animals, &LiveAnimals::unreadable, &wait, [this] {
        console.error(tr("the animal register cannot be read; scans are printed without names"));
    });
    QStringList names;
    for (Scanner *s : watched)
        names << s->portName();
    console.note(
        tr("watching %1 for live scans; Ctrl-C stops").arg(names.join(QLatin1String(", "))));
    bool allConnected = true;
    for (Scanner *s : watched)
        allConnected = allConnected && s->isConnected();
    if (!allConnected)
        code = ExitCode::NoScanner;
    else if (!interrupted && !wait.isWoken())
        co_await qCoro(&wait, &LinkWaiter::done);
    onInterrupt = nullptr;
    onTypingFailed = nullptr;
    co_return code;
}
