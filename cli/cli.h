#pragma once

#include "commandline.h"
#include "console.h"
#include "exitcodes.h"
#include "scanner.h"
#include "typedid.h"

#include <QObject>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

class AnimalRegister;
class BusyGuard;
class HistoryRecorder;
class HistoryRun;
class HistoryStore;
class HistoryWriter;
class KeyboardTyper;
class SignalWatcher;
struct HistoryFilter;
struct HistoryLocation;

// pellorin-cli: runs one command on a Scanner and turns its outcome into
// stdout, stderr and the exit status. A front end like the window: every
// exchange goes through the scanner core; the texts for the outcomes are the
// core's, shown as "pellorin-cli: text".
//
// The commands live in cli_*.cpp, one file per group; each returns its exit
// status, those that talk to the scanner as coroutines (main awaits run()). Ctrl-C reaches
// onInterrupt, which the long commands set to stop their work cleanly; by default the program ends
// at once.
class Cli : public QObject
{
    Q_OBJECT

public:
    Cli(Console &console, SignalWatcher &signalWatcher);
    ~Cli() override;

    // arguments without the program's name; returns the exit status.
    QCoro::Task<int> run(QStringList arguments);

private:
    // --- commands ---
    ExitCode ports();
    QCoro::Task<ExitCode> find();
    QCoro::Task<ExitCode> status();
    QCoro::Task<ExitCode> read();
    QCoro::Task<ExitCode> erase();
    QCoro::Task<ExitCode> watch();
    QCoro::Task<ExitCode> settings();
    QCoro::Task<ExitCode> firmware();
    ExitCode history();
    ExitCode animals();
    ExitCode check();

    // --- shared steps ---
    // A usage error: the message, and the help hint for a mistake in the
    // command line itself (not for a refused value).
    ExitCode usage(const QString &message, bool withHint = false);
    // Finds the port (--port, or the one where a scanner answers), opens it
    // and does the handshake. Success when connected; else the outcome has
    // been said on stderr.
    QCoro::Task<ExitCode> connectScanner();
    // Tries the handshake on every port that opens; found gets the ports
    // where a scanner answered. NoPort or NoScanner (said on stderr) when none.
    QCoro::Task<ExitCode> findScanners(QStringList *found);
    static QString noPortText();
    // Opens port on one scanner and does the handshake; the outcome is
    // said on stderr unless it is Success.
    QCoro::Task<ExitCode> connectScanner(Scanner *on, QString port);
    // Connects, claims the scanner for the rest of the command and checks
    // the connection, as the window does before an operation.
    QCoro::Task<ExitCode> openScanner();
    // The connection check ("Scanner disconnect!" when it fails).
    QCoro::Task<ExitCode> checkConnection(Scanner *on);
    QCoro::Task<ExitCode> checkConnection() { return checkConnection(&scanner); }
    // "Scanner disconnect!", once per loss (and run, with one scanner);
    // with several it names the port.
    void reportLost(const Scanner *lost);
    void reportLost() { reportLost(&scanner); }
    // Asks on the terminal; true for y or yes.
    QCoro::Task<bool> confirm(QString question);
    // Reads the status; the failure texts go to stderr (after the port,
    // with several scanners). False if any failed.
    QCoro::Task<bool> queryStatus(Scanner *on);
    QCoro::Task<bool> queryStatus() { return queryStatus(&scanner); }
    // watch with --port given more than once: a scanner for each port
    // after the first. Every scanner of the command, the first first.
    void addScanners(const QStringList &ports);
    QVector<Scanner *> scanners();
    // What stderr says about one scanner: the text, after its port when
    // there are several.
    QString aboutScanner(const Scanner *on, const QString &text) const;

    void onSignal();
    // Records what the scanner hands out into the history until
    // stopRecording(), as taken at this station (--station, else the
    // setting), each scan in the run's log before it is printed; a history
    // that cannot be used is said once on stderr and the command goes on.
    // A usage error for a bad --station.
    ExitCode startRecording();
    void stopRecording();
    // watch --type: checks the typing options and, with --type, opens the
    // keyboard output; when that fails, stderr says why and onTypingFailed
    // is called. Success without --type.
    ExitCode startTyping();
    void typeScan(const TagRowData &row, const QString &record);

    // The history the window uses: PELLORIN_DATABASE_URL, else the settings
    // file, else the default file.
    static HistoryLocation configuredHistory();
    // yyyy-MM-dd or yyyy-MM-dd hh:mm[:ss], local time, as milliseconds since
    // the epoch; an end given as a day alone takes in the whole day. 0 when
    // unreadable.
    static qint64 parseDate(const QString &text, bool end);
    // Opens the configured history into store; without create a SQLite
    // history that is not there is not made. NoHistory (said on stderr)
    // when it cannot be used.
    ExitCode openHistory(HistoryStore &store, bool create);
    // Says on stderr why the animal register cannot be read; NoHistory.
    ExitCode registerUnreadable(const AnimalRegister &animals);
    // history --output: the matching scans into a file (CSV, JSON Lines or XLSX).
    ExitCode historyToFile(HistoryStore &store, const HistoryFilter &filter,
                           const QString &fileName);
    // The station edits are recorded as made at: --station, else this
    // station's name. A usage error for a bad --station.
    ExitCode editingStation(QString *station);

    Console &console;
    SignalWatcher &signalWatcher;
    CommandLine commandLine;
    Scanner scanner;
    // The scanners on the other ports of a watch, each with the recorder
    // and run (for its own log) that keep its scans.
    std::vector<std::unique_ptr<Scanner>> moreScanners;
    std::vector<std::unique_ptr<HistoryRecorder>> moreRecorders;
    std::vector<std::unique_ptr<HistoryRun>> moreRuns;
    // The command's own reaction to Ctrl-C; empty: end the program at once.
    std::function<void()> onInterrupt;
    std::unique_ptr<BusyGuard> claimed;
    std::unique_ptr<HistoryWriter> historyWriter;
    std::unique_ptr<HistoryRecorder> recorder;
    std::unique_ptr<HistoryRun> historyRun;
    std::unique_ptr<KeyboardTyper> typer;
    typedid::Form typeForm = typedid::Form::Decimal;
    typedid::Suffix typeSuffix = typedid::Suffix::Enter;
    std::function<void()> onTypingFailed;
    bool typingFailed = false;
    bool interrupted = false;
    bool lostReported = false;
    QVector<const Scanner *> lostSaid; // with several scanners: lost and said so
};
