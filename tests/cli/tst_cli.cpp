// The built pellorin-cli program against the virtual scanner: what each
// command prints on stdout and stderr and its exit status, under faults;
// Ctrl-C and the unplug in the middle of the long commands; a read
// byte-identical to the window's export of the same records; the terminal
// behaviour (progress bar, the erase question) on a pseudo-terminal.
#include "mainwindow.h"
#include "tagrecord.h"
#include "tagrecords.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"

#include "scansession.h"
#include "tagtablemodel.h"
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <functional>

#ifndef PELLORIN_CLI_PATH
#error "PELLORIN_CLI_PATH names the built pellorin-cli"
#endif

Q_DECLARE_METATYPE(vscan::Faults)

namespace
{

// Three stored records and their rows: FDX-B, FDX-B with a temperature, Trovan.
const std::vector<std::string> threeRecords = {
    "0124031514300503E7000001E240", "0224031514300503845A00012345", "04240315143005000000075BCD15"};
const char threeCsv[] = "1,FDX-B,2024-03-15,14:30:05,\"999 000000123456\",NULL,\n"
                        "2,FDX-B,2024-03-15,14:30:05,\"900 386547131205\",33.3 \xC2\xB0"
                        "C,\n"
                        "3,Trovan,2024-03-15,14:30:05,\"000 000123456789\",NULL,\n";

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

QProcessEnvironment cliEnvironment(const QString &extraPorts = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("PELLORIN_EXTRA_PORTS"));
    // What read and watch record is taken at this station, whatever the machine.
    env.insert(QStringLiteral("PELLORIN_STATION"), QStringLiteral("Barn"));
    if (!extraPorts.isEmpty())
        env.insert(QStringLiteral("PELLORIN_EXTRA_PORTS"), extraPorts);
    return env;
}

void startCli(QProcess &process, const QStringList &args,
              const QProcessEnvironment &env = cliEnvironment())
{
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PELLORIN_CLI_PATH), args);
}

Run finish(QProcess &process)
{
    Run run;
    if (!process.waitForFinished(180000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

Run runCli(const QStringList &args, const QProcessEnvironment &env = cliEnvironment())
{
    QProcess process;
    startCli(process, args, env);
    return finish(process);
}

QString describe(const Run &run)
{
    return QStringLiteral("exit %1\nstdout:\n%2\nstderr:\n%3")
        .arg(run.exitCode)
        .arg(QString::fromUtf8(run.out), QString::fromUtf8(run.err));
}

int lineCount(const QByteArray &text)
{
    return text.count('\n');
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Waits until what the process has written to stderr, or to stdout, passes
// done (what it has written is kept in seen).
bool waitForOutput(QProcess &process, QByteArray &seen,
                   const std::function<bool(const QByteArray &)> &done, bool onStdout = false)
{
    QElapsedTimer wall;
    wall.start();
    while (!done(seen)) {
        if (wall.elapsed() > 60000 || process.state() == QProcess::NotRunning)
            return false;
        process.waitForReadyRead(200);
        seen += onStdout ? process.readAllStandardOutput() : process.readAllStandardError();
    }
    return true;
}

// Waits until the process has written text to stderr, or to stdout.
bool waitForOutput(QProcess &process, QByteArray &seen, const QByteArray &text,
                   bool onStdout = false)
{
    return waitForOutput(
        process, seen, [&text](const QByteArray &out) { return out.contains(text); }, onStdout);
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commands_data();
    void commands();
    void watchPrintsEachScanAtOnce();
    void watchEndsWhenTheScannerGoesAway();
    void watchReconnectKeepsEveryScan();
    void watchFollowsSeveralScanners();
    void killedWatchLosesNoPrintedScan();
    void readCutShort_data();
    void readCutShort();
    void eraseAfterKeepsAScanStoredSinceTheRead();
    void busyPortIsNamedInTheSearch();
    void ctrlCCancelsTheFirmwareTransfer();
    void readIsByteIdenticalToTheWindowsExport_data();
    void readIsByteIdenticalToTheWindowsExport();
    void terminalShowsBarAndAsks();
    void completionKnowsEveryCommandAndOption();
    void registerFromTheCommandLine();

private:
    QString port() const { return QString::fromStdString(virtualScanner->portPath()); }
    QString writeImage(int size);

    QTemporaryDir dir;
    int historyCount = 0;
    vscan::VirtualScanner *virtualScanner = nullptr;
};

void TestCli::initTestCase()
{
    // read and watch keep what they get in the history, and log it in the
    // data folder: never in the user's.
    qputenv("PELLORIN_DATABASE_URL",
            (QStringLiteral("sqlite://") + dir.filePath(QStringLiteral("history.sqlite")))
                .toLocal8Bit());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
}

void TestCli::init()
{
    QVERIFY(dir.isValid());
    virtualScanner = new vscan::VirtualScanner();
    std::string error;
    QVERIFY2(virtualScanner->start(&error), error.c_str());
}

void TestCli::cleanup()
{
    delete virtualScanner;
    virtualScanner = nullptr;
}

QString TestCli::writeImage(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 7 + 3);
    const QString path = dir.filePath(QStringLiteral("fw-%1.bin").arg(size));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != size)
        return QString();
    return path;
}

void TestCli::commands_data()
{
    QTest::addColumn<QStringList>("args"); // %PORT: the scanner; %DIR: a scratch folder
    QTest::addColumn<vscan::Faults>("faults");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // the whole of stdout, or ~ and a pattern
    QTest::addColumn<QString>("err"); // a pattern stderr must match (empty: stderr empty)
    QTest::addColumn<bool>("sendsNothing");

    const vscan::Faults none;
    auto fault = [](auto change) {
        vscan::Faults f;
        change(f);
        return f;
    };
    const QStringList p = {QStringLiteral("-p"), QStringLiteral("%PORT")};

    QTest::newRow("status") << (QStringList{"status"} + p) << none << 0
                            << "name             ABC\n"
                               "battery          100%\n"
                               "memory-use       3/4000\n"
                               "bt-address       001A7DDA7113\n"
                               "bt-status        ready\n"
                               "bt-pin           123456\n"
                               "firmware         01.05\n"
                               "build            A1B2\n"
                               "board            01.00\n"
                               "rf               02.00\n"
                               "bluetooth        on\n"
                               "sound            on\n"
                               "memory           on\n"
                               "auto-off         30\n"
                               "temperature-unit C\n"
                               "display-base     dec\n"
                               "date-time        2018-05-08 15:41:50\n"
                            << "" << false;
    QTest::newRow("status --json")
        << (QStringList{"status", "--json"} + p) << none << 0
        << R"({"name":"ABC","battery":100,"records":3,"capacity":4000,)"
           R"("bt-address":"001A7DDA7113","bt-status":"ready","bt-pin":"123456",)"
           R"("firmware":"01.05","build":"A1B2","board":"01.00","rf":"02.00","bluetooth":"on",)"
           R"("sound":"on","memory":"on","auto-off":30,"temperature-unit":"C",)"
           R"("display-base":"dec","date-time":"2018-05-08 15:41:50"})"
           "\n"
        << "" << false;
    QTest::newRow("settings get") << (QStringList{"settings", "get"} + p) << none << 0
                                  << "bluetooth=on\nsound=on\nmemory=on\nauto-off=30\nname=ABC\n"
                                     "temperature-unit=C\ndisplay-base=dec\n"
                                     "date-time=2018-05-08 15:41:50\n"
                                  << "" << false;
    QTest::newRow("read") << (QStringList{"read"} + p) << none << 0 << threeCsv
                          << "read: 3 of 3 records \\(100%\\)\n.*read 3 of 3 records\n"
                          << false;
    QTest::newRow("read --json")
        << (QStringList{"read", "--json", "-q"} + p) << none << 0
        << R"({"index":"1","type":"FDX-B","date":"2024-03-15","time":"14:30:05",)"
           R"("id":"999 000000123456","country":"999","national":"000000123456",)"
           R"("temperature":null})"
           "\n"
           R"({"index":"2","type":"FDX-B","date":"2024-03-15","time":"14:30:05",)"
           R"("id":"900 386547131205","country":"900","national":"386547131205",)"
           "\"temperature\":\"33.3 \xC2\xB0"
           "C\"}\n"
           R"({"index":"3","type":"Trovan","date":"2024-03-15","time":"14:30:05",)"
           R"("id":"000 000123456789","country":"000","national":"000123456789",)"
           R"("temperature":null})"
           "\n"
        << "" << false;
    QTest::newRow("read through checksum noise")
        << (QStringList{"read", "-q"} + p) << fault([](vscan::Faults &f) {
               f.noise = true;
               f.corruptRate = 0.1;
           })
        << 0 << threeCsv << "" << false;
    QTest::newRow("erase --yes") << (QStringList{"erase", "--yes"} + p) << none << 0 << ""
                                 << "^pellorin-cli: memory erased \\(3 records\\)\n$" << false;
    QTest::newRow("read --erase-after")
        << (QStringList{"read", "-q", "--erase-after", "-o", "%DIR/nightly.csv"} + p) << none << 0
        << ""
        << "" << false;

    QTest::newRow("silent scanner")
        << (QStringList{"status"} + p) << fault([](vscan::Faults &f) { f.silent = true; }) << 4
        << ""
        << "^pellorin-cli: Incorrect COM Port /dev/\\S+: no scanner answered.\n$" << false;
    QTest::newRow("no such port") << QStringList{"read", "-p", coresupport::missingPort()} << none
                                  << 3 << ""
                                  << "^pellorin-cli: Incorrect COM Port " +
                                         coresupport::missingPort() + ": There is no such port.\n$"
                                  << true;
    QTest::newRow("refused setting")
        << (QStringList{"settings", "set", "sound=off", "auto-off=60"} + p)
        << fault([](vscan::Faults &f) { f.refuseSetCodes = {0x24}; }) << 1 << ""
        << "^pellorin-cli: Set sound onoff status Error\n$" << false;
    QTest::newRow("settings set") << (QStringList{"settings", "set", "sound=off", "name=Barn 7"} +
                                      p)
                                  << none << 0 << ""
                                  << "^pellorin-cli: set sound=off, name=Barn 7\n$" << false;
    // An empty name is a name the scanner takes, as the settings dialog sends it.
    QTest::newRow("settings set, empty name")
        << (QStringList{"settings", "set", "name="} + p) << none << 0 << ""
        << "^pellorin-cli: set name=\n$" << false;
    QTest::newRow("value out of range")
        << (QStringList{"settings", "set", "sound=off", "auto-off=2"} + p) << none << 2 << ""
        << "^pellorin-cli: auto-off=2: Auto Off Timer must be a whole number of seconds from 3 "
           "to 255.\n$"
        << true;
    QTest::newRow("unknown key") << (QStringList{"settings", "set", "volume=3"} + p) << none << 2
                                 << ""
                                 << "^pellorin-cli: volume: unknown setting; the settings are "
                                 << true;
    QTest::newRow("firmware image too large")
        << (QStringList{"firmware", "%DIR/fw-14337.bin"} + p) << none << 2 << ""
        << "^pellorin-cli: Bin file must be less than 14KB!! \\(\\S+fw-14337.bin has 14337 "
           "bytes; at most 14336 are allowed\\)\n$"
        << true;
    QTest::newRow("firmware cancelled by the scanner")
        << (QStringList{"firmware", "-q", "%DIR/fw-3000.bin"} + p)
        << fault([](vscan::Faults &f) { f.canAfterBlock = 3; }) << 6 << ""
        << "^pellorin-cli: Firmware update was cancelled by the scanner.\n$" << false;
    QTest::newRow("firmware boot loader silent")
        << (QStringList{"firmware", "-q", "%DIR/fw-3000.bin"} + p)
        << fault([](vscan::Faults &f) { f.bootNeverAnswer = true; }) << 4 << ""
        << "^pellorin-cli: Please connect the Scanner\n$" << false;
    QTest::newRow("erase without a terminal")
        << (QStringList{"erase"} + p) << none << 2 << ""
        << "^pellorin-cli: erase asks before erasing, but there is no terminal to ask on; pass "
           "--yes to erase without asking.\n$"
        << true;
    QTest::newRow("output folder missing")
        << (QStringList{"read", "-o", "%DIR/no/such/folder/x.csv"} + p) << none << 2 << ""
        << "^pellorin-cli: cannot write \\S+x.csv: " << true;
    QTest::newRow("bad count") << (QStringList{"watch", "--count", "0"} + p) << none << 2 << ""
                               << "--count takes a whole number of scans from 1 up, not '0'.\n"
                                  "Try 'pellorin-cli watch --help'.\n$"
                               << true;
    QTest::newRow("typing options without --type")
        << (QStringList{"watch", "--type-form", "hex"} + p) << none << 2 << ""
        << "^pellorin-cli: --type-form and --type-suffix go with --type.\n"
        << true;
    QTest::newRow("bad typing form")
        << (QStringList{"watch", "--type", "--type-form", "octal"} + p) << none << 2 << ""
        << "^pellorin-cli: --type-form takes decimal, digits, hex or shown, not 'octal'.\n$"
        << true;
    // Several --port are for watch alone, each a port of its own.
    QTest::newRow("read with two ports")
        << (QStringList{"read"} + p + QStringList{"-p", "/dev/ttyUSB9"}) << none << 2 << ""
        << "^pellorin-cli: read talks to one scanner: give --port once.\n"
        << true;
    QTest::newRow("watch with auto among ports")
        << (QStringList{"watch", "-p", "auto"} + p) << none << 2 << ""
        << "^pellorin-cli: --port auto finds one scanner: name each port when watching several.\n"
        << true;
    QTest::newRow("watch with a port twice") << (QStringList{"watch"} + p + p) << none << 2 << ""
                                             << "^pellorin-cli: --port /dev/\\S+ is given twice.\n"
                                             << true;
    QTest::newRow("unknown command") << QStringList{"download"} << none << 2 << ""
                                     << "^pellorin-cli: 'download' is not a command; " << true;
    QTest::newRow("unknown option") << QStringList{"read", "--fast"} << none << 2 << ""
                                    << "^pellorin-cli: Unknown option 'fast'.\nTry 'pellorin-cli "
                                       "read --help'.\n$"
                                    << true;
    // history: each row reads the three records into a history of its own
    // first (a read records them), then asks it.
    const QString kept = QStringLiteral(",\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,Memory,ABC,"
                                        "001A7DDA7113,1,[-0-9: ]+,[-0-9: ]+,Barn,\n");
    QTest::newRow("history") << QStringList{"history"} << none << 0
                             << QStringLiteral("~^1,FDX-B,2024-03-15,14:30:05,\"999 000000123456\","
                                               "NULL") +
                                    kept +
                                    "2,FDX-B,2024-03-15,14:30:05,\"900 386547131205\",33.3 "
                                    "\xC2\xB0"
                                    "C" +
                                    kept +
                                    "3,Trovan,2024-03-15,14:30:05,\"000 000123456789\",NULL" +
                                    kept + "$"
                             << "^pellorin-cli: 3 scans\n$" << false;
    QTest::newRow("history --id --json")
        << QStringList{"history", "--id", "3E7.00000001E240", "--json", "-q"} << none << 0
        << R"(~^\{"index":"1","type":"FDX-B","date":"2024-03-15","time":"14:30:05",)"
           R"("id":"999 000000123456","temperature":null,"received":"[-0-9: ]+",)"
           R"("source":"Memory","scanner":"ABC","address":"001A7DDA7113","seen":"1",)"
           R"("first_seen":"[-0-9: ]+","last_seen":"[-0-9: ]+","station":"Barn",)"
           R"("name":null,"group":null,"alert":null\}\n$)"
        << "" << false;
    // A temperature tag is found by its ID without the temperature, shown as read.
    QTest::newRow("history, temperature tag")
        << QStringList{"history", "--id", "900 000000074565"} << none << 0
        << "~^1,FDX-B,[^\n]*900 386547131205[^\n]*\n$"
        << "^pellorin-cli: 1 scan\n$" << false;
    QTest::newRow("history --source --type")
        << QStringList{"history", "--source", "live", "--type", "trovan"} << none << 0 << ""
        << "^pellorin-cli: 0 scans\n$" << false;
    QTest::newRow("history --since --until")
        << QStringList{"history", "--since", "2026-01-01 00:00", "--until", "2026-01-02"} << none
        << 0 << ""
        << "^pellorin-cli: 0 scans\n$" << false;
    QTest::newRow("history --station")
        << QStringList{"history", "--station", "Barn"} << none << 0 << "~^(\\d,[^\n]*,Barn,\n){3}$"
        << "^pellorin-cli: 3 scans\n$" << false;
    QTest::newRow("history --station, another station")
        << QStringList{"history", "--station", "Office"} << none << 0 << ""
        << "^pellorin-cli: 0 scans\n$" << false;
    // The history row's read is run with --station "Crush 2".
    QTest::newRow("history, read recorded at another station")
        << QStringList{"history", "--station", "Crush 2", "--json", "-q"} << none << 0
        << "~^(\\{\"index\":\"\\d\"[^\n]*,\"station\":\"Crush 2\",[^\n]*\\}\n){3}$"
        << "" << false;
    QTest::newRow("read --station too long")
        << (QStringList{"read", "--station", QString(65, QLatin1Char('x'))} + p) << none << 2 << ""
        << "^pellorin-cli: --station: A station's name may be at most 64 characters long.\n$"
        << true;
    QTest::newRow("watch --station empty")
        << (QStringList{"watch", "--station", " "} + p) << none << 2 << ""
        << "^pellorin-cli: --station takes the name to record the scans with.\n$" << true;
    QTest::newRow("history, bad date")
        << QStringList{"history", "--since", "March"} << none << 2 << ""
        << "^pellorin-cli: --since takes a date as yyyy-MM-dd or "
           "\"yyyy-MM-dd hh:mm\", not 'March'.\n$"
        << true;
    QTest::newRow("history, bad ID") << QStringList{"history", "--id", "cow 7"} << none << 2 << ""
                                     << "^pellorin-cli: --id takes the digits 0-9 and a-f" << true;
    QTest::newRow("history, missing history")
        << QStringList{"history"} << none << 7 << ""
        << "^pellorin-cli: there is no scan history at \\S+history-missing.sqlite.\n$" << true;
    QTest::newRow("history, damaged history")
        << QStringList{"history"} << none << 7 << ""
        << "^pellorin-cli: the scan history cannot be read: \\S+ is not a database file\n$" << true;
    QTest::newRow("read --no-history")
        << (QStringList{"read", "-q", "--no-history"} + p) << none << 0 << threeCsv << "" << false;

    QTest::newRow("help") << QStringList{"erase", "--help"} << none << 0
                          << "~^Usage: pellorin-cli erase \\[--yes\\]\n.*\nExit status:\n"
                             "    0   success\n.*  130   interrupted"
                          << "" << true;
    QTest::newRow("version") << QStringList{"--version"} << none << 0
                             << "~^pellorin-cli \\d+\\.\\d+"
                             << "" << true;
}

void TestCli::commands()
{
    QFETCH(QStringList, args);
    QFETCH(vscan::Faults, faults);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(bool, sendsNothing);

    virtualScanner->setRecords(threeRecords);
    virtualScanner->setFaults(faults);
    QVERIFY(!writeImage(3000).isEmpty() && !writeImage(14337).isEmpty());
    for (QString &a : args)
        a.replace(QLatin1String("%PORT"), port()).replace(QLatin1String("%DIR"), dir.path());

    // Every row has a history of its own, so reads never touch the user's.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QString history = dir.filePath(QStringLiteral("history-%1.sqlite").arg(++historyCount));
    if (tag.contains(QLatin1String("missing history")))
        history = dir.filePath(QStringLiteral("history-missing.sqlite"));
    QProcessEnvironment env = cliEnvironment();
    env.insert(QStringLiteral("PELLORIN_DATABASE_URL"), QStringLiteral("sqlite://") + history);
    if (tag.contains(QLatin1String("damaged history"))) {
        QFile f(history);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database\n");
    } else if (tag.startsWith(QLatin1String("history")) &&
               !tag.contains(QLatin1String("missing"))) {
        QStringList readArgs = {QStringLiteral("read"), QStringLiteral("-q"), QStringLiteral("-p"),
                                port()};
        if (tag.contains(QLatin1String("another station")) && tag.contains(QLatin1String("read")))
            readArgs << QStringLiteral("--station") << QStringLiteral("Crush 2");
        const Run read = runCli(readArgs, env);
        QVERIFY2(read.exitCode == 0, qPrintable(describe(read)));
        virtualScanner->clearReceived();
    }

    const Run run = runCli(args, env);
    QVERIFY2(run.exitCode == exitCode, qPrintable(describe(run)));
    if (out.startsWith(QLatin1Char('~'))) {
        const QRegularExpression pattern(out.mid(1),
                                         QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(pattern.match(QString::fromUtf8(run.out)).hasMatch(), qPrintable(describe(run)));
    } else {
        QCOMPARE(QString::fromUtf8(run.out), out);
    }
    if (err.isEmpty()) {
        QCOMPARE(QString::fromUtf8(run.err), QString());
    } else {
        const QRegularExpression pattern(err, QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(pattern.match(QString::fromUtf8(run.err)).hasMatch(), qPrintable(describe(run)));
    }
    if (sendsNothing)
        QVERIFY(virtualScanner->receivedPackages().empty());

    if (tag == QLatin1String("read --no-history"))
        QVERIFY(!QFile::exists(history));
    if (tag == QLatin1String("read"))
        QVERIFY(QFile::exists(history)); // what read gets is kept
    if (tag.startsWith(QLatin1String("erase --yes")))
        QVERIFY(virtualScanner->state().records.empty());
    if (tag == QLatin1String("read --erase-after")) {
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("nightly.csv"))), QByteArray(threeCsv));
        QVERIFY(virtualScanner->state().records.empty());
    }
    if (tag == QLatin1String("settings set, empty name")) {
        QCOMPARE(virtualScanner->countReceived(":0126FFD9#"), 1);
        QCOMPARE(virtualScanner->state().name, std::string());
    }
    if (tag == QLatin1String("settings set")) {
        QVERIFY(!virtualScanner->state().sound);
        QCOMPARE(virtualScanner->state().name, std::string("Barn 7"));
        QCOMPARE(virtualScanner->state().autoOffSeconds, 30);
    }
}

// The only scanner's port is held by another program: the search says it
// could not look there, and why, with the status of a port that cannot be
// opened, as when that port is named with --port.
void TestCli::busyPortIsNamedInTheSearch()
{
    QSerialPort holder(port());
    QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
    for (const char *command : {"status", "find"}) {
        const Run run = runCli({QLatin1String(command)}, cliEnvironment(port()));
        QVERIFY2(run.exitCode == 3, qPrintable(describe(run)));
        const QRegularExpression said(
            QStringLiteral("(^|\n)pellorin-cli: %1 was not searched: The port is busy: another "
                           "program is using it.\n")
                .arg(QRegularExpression::escape(port())));
        QVERIFY2(said.match(QString::fromUtf8(run.err)).hasMatch(), qPrintable(describe(run)));
        QVERIFY(run.out.isEmpty());
    }
    QVERIFY(virtualScanner->receivedPackages().empty());
    // Let go, the same search finds the scanner there.
    holder.close();
    const Run run = runCli({QStringLiteral("find")}, cliEnvironment(port()));
    QVERIFY2(run.exitCode == 0, qPrintable(describe(run)));
    QCOMPARE(QString::fromUtf8(run.out), port() + QLatin1Char('\n'));
}

void TestCli::watchPrintsEachScanAtOnce()
{
    QProcess process;
    startCli(process, {QStringLiteral("watch"), QStringLiteral("-p"), port(),
                       QStringLiteral("--count"), QStringLiteral("2")});
    QByteArray err;
    QVERIFY(waitForOutput(process, err, "for live scans"));
    virtualScanner->pushLiveScan("0124031514300503E7000001E240");
    // The first line is out before the second scan exists.
    QTRY_VERIFY_WITH_TIMEOUT(process.bytesAvailable() > 0 || process.waitForReadyRead(100), 30000);
    QCOMPARE(process.readLine(),
             QByteArray("1,FDX-B,2024-03-15,14:30:05,\"999 000000123456\",NULL,\n"));
    virtualScanner->pushLiveScan("0224031514300503845A00012345");
    const Run run = finish(process);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("2,FDX-B,2024-03-15,14:30:05,\"900 386547131205\",33.3 \xC2\xB0"
                                 "C,\n"));
}

void TestCli::watchEndsWhenTheScannerGoesAway()
{
    QProcess process;
    startCli(process,
             {QStringLiteral("watch"), QStringLiteral("--json"), QStringLiteral("-p"), port()});
    QByteArray err;
    QVERIFY(waitForOutput(process, err, "for live scans"));
    virtualScanner->pushLiveScan("0124031514300503E7000001E240");
    QVERIFY(process.waitForReadyRead(30000));
    virtualScanner->hangUp();
    Run run = finish(process);
    run.err.prepend(err);
    QVERIFY2(run.exitCode == 4, qPrintable(describe(run)));
    QVERIFY(run.err.endsWith("pellorin-cli: Scanner disconnect!\n"));
}

// watch --reconnect: the scanner goes in the middle of a burst and comes
// back behind the same link on a new pseudo-terminal; every scan printed
// before is what it sent first, and the scans go on, numbered on, none twice.
void TestCli::watchReconnectKeepsEveryScan()
{
    const QString link = dir.filePath(QStringLiteral("usb-scanner-if00"));
    virtualScanner->hangUp();
    virtualScanner->setLink(link.toStdString());
    QVERIFY(virtualScanner->start());
    vscan::Faults paced;
    paced.pace115200 = true;
    virtualScanner->setFaults(paced);
    QProcess process;
    startCli(process, {QStringLiteral("watch"), QStringLiteral("--reconnect"),
                       QStringLiteral("--no-history"), QStringLiteral("-p"), link});
    QByteArray err, out;
    QVERIFY(waitForOutput(process, err, "for live scans"));
    virtualScanner->pushLiveScanBurst(300);
    QVERIFY(waitForOutput(
        process, out, [](const QByteArray &seen) { return seen.count('\n') >= 30; }, true));
    virtualScanner->hangUp();
    QVERIFY2(
        waitForOutput(process, err, "waiting for the scanner to come back on " + link.toUtf8()),
        err.constData());
    const std::vector<std::string> sent = virtualScanner->state().records;
    QVERIFY(virtualScanner->start());
    QVERIFY2(waitForOutput(process, err, "the scanner is back on " + link.toUtf8()),
             err.constData());
    // Every scan taken before the loss is printed by now.
    out += process.readAllStandardOutput();
    const int before = out.count('\n');
    QVERIFY(before >= 30 && before < 300);
    virtualScanner->setFaults(vscan::Faults());
    virtualScanner->pushLiveScanBurst(10);
    QVERIFY(waitForOutput(
        process, out, [before](const QByteArray &seen) { return seen.count('\n') >= before + 10; },
        true));
    ::kill(pid_t(process.processId()), SIGINT);
    Run run = finish(process);
    run.out.prepend(out);
    run.err.prepend(err);
    QVERIFY2(run.exitCode == 0, qPrintable(describe(run)));
    QVERIFY(run.err.contains("pellorin-cli: Scanner disconnect!\n"));
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size() - 1, before + 10);
    for (int i = 0; i < before + 10; ++i)
        QVERIFY2(lines[i].startsWith(QByteArray::number(i + 1) + ','), lines[i].constData());
    // The first lines are the scans the scanner sent first, in order.
    for (int i = 0; i < before; ++i) {
        const TagRowData want =
            decodeTagRecord(QString::fromStdString(sent.at(size_t(i))), "C", "Dec");
        QVERIFY2(lines[i].contains(want.ID.toUtf8()), lines[i].constData());
    }
}

// watch on two ports: the scans of both come out as they arrive, numbered
// in one sequence, each line ending with its port; one scanner going away
// leaves the other watched, the last one ends it with 4; both scanners'
// scans are kept in the history.
void TestCli::watchFollowsSeveralScanners()
{
    vscan::VirtualScanner other;
    std::string error;
    QVERIFY2(other.start(&error), error.c_str());
    const QString first = port();
    const QString second = QString::fromStdString(other.portPath());
    QProcessEnvironment env = cliEnvironment();
    env.insert(QStringLiteral("PELLORIN_DATABASE_URL"),
               QStringLiteral("sqlite://") + dir.filePath(QStringLiteral("history-two.sqlite")));

    QProcess process;
    startCli(process,
             {QStringLiteral("watch"), QStringLiteral("-p"), first, QStringLiteral("-p"), second},
             env);
    QByteArray err, out;
    QVERIFY2(waitForOutput(process, err, "for live scans"), err.constData());
    QVERIFY2(err.contains((first + QStringLiteral(", ") + second).toUtf8()), err.constData());
    const QByteArray rowA = ",FDX-B,2024-03-15,14:30:05,\"999 000000123456\",NULL,";
    const QByteArray rowB = ",Trovan,2024-03-15,14:30:05,\"000 000123456789\",NULL,";
    // Each line is out before the next scan is taken, whichever scanner sends it.
    const struct {
        vscan::VirtualScanner *from;
        const char *record;
        QByteArray line;
    } scans[] = {
        {virtualScanner, "0124031514300503E7000001E240", "1" + rowA + first.toUtf8() + ",\n"},
        {&other, "04240315143005000000075BCD15", "2" + rowB + second.toUtf8() + ",\n"},
        {virtualScanner, "0124031514300503E7000001E240", "3" + rowA + first.toUtf8() + ",\n"},
    };
    for (const auto &scan : scans) {
        scan.from->pushLiveScan(scan.record);
        QVERIFY2(waitForOutput(process, out, scan.line, true), out.constData());
    }
    virtualScanner->hangUp();
    QVERIFY2(waitForOutput(process, err, first.toUtf8() + ": Scanner disconnect!\n"),
             err.constData());
    QCOMPARE(process.state(), QProcess::Running);
    other.pushLiveScan("04240315143005000000075BCD15");
    QVERIFY2(waitForOutput(process, out, "4" + rowB + second.toUtf8() + ",\n", true),
             out.constData());
    other.hangUp();
    Run run = finish(process);
    run.out.prepend(out);
    run.err.prepend(err);
    QVERIFY2(run.exitCode == 4, qPrintable(describe(run)));
    QCOMPARE(lineCount(run.out), 4);
    QVERIFY2(run.err.endsWith(second.toUtf8() + ": Scanner disconnect!\n"), run.err.constData());

    const Run kept = runCli({QStringLiteral("history"), QStringLiteral("--source"),
                             QStringLiteral("live"), QStringLiteral("-q")},
                            env);
    QVERIFY2(kept.exitCode == 0, qPrintable(describe(kept)));
    QCOMPARE(lineCount(kept.out), 4);

    // JSON names the port as a member of each object.
    QVERIFY(virtualScanner->start());
    QVERIFY(other.start());
    QProcess json;
    startCli(json,
             {QStringLiteral("watch"), QStringLiteral("--json"), QStringLiteral("--no-history"),
              QStringLiteral("-n"), QStringLiteral("1"), QStringLiteral("-p"), port(),
              QStringLiteral("-p"), QString::fromStdString(other.portPath())});
    err.clear();
    QVERIFY2(waitForOutput(json, err, "for live scans"), err.constData());
    other.pushLiveScan("04240315143005000000075BCD15");
    run = finish(json);
    QVERIFY2(run.exitCode == 0, qPrintable(describe(run)));
    QVERIFY2(run.out.endsWith(QByteArray(",\"port\":\"") + other.portPath().c_str() + "\"}\n"),
             run.out.constData());
}

// watch killed the moment it has printed the last scan of a burst at line
// rate: the next command that records stores what its log kept, so the
// history holds every printed scan, once.
void TestCli::killedWatchLosesNoPrintedScan()
{
    QProcessEnvironment env = cliEnvironment();
    env.insert(QStringLiteral("PELLORIN_DATABASE_URL"),
               QStringLiteral("sqlite://") + dir.filePath(QStringLiteral("history-killed.sqlite")));
    vscan::Faults paced;
    paced.pace115200 = true;
    virtualScanner->setFaults(paced);
    QProcess process;
    startCli(process, {QStringLiteral("watch"), QStringLiteral("-p"), port()}, env);
    QByteArray err, out;
    QVERIFY(waitForOutput(process, err, "for live scans"));
    const int burst = 200;
    virtualScanner->pushLiveScanBurst(burst);
    QVERIFY(waitForOutput(
        process, out, [burst](const QByteArray &seen) { return seen.count('\n') >= burst; }, true));
    process.kill();
    QVERIFY(process.waitForFinished(30000));
    const QList<QByteArray> printed = out.split('\n').mid(0, burst);

    virtualScanner->setFaults(vscan::Faults());
    const Run read =
        runCli({QStringLiteral("read"), QStringLiteral("-q"), QStringLiteral("-p"), port()}, env);
    QVERIFY2(read.exitCode == 0, qPrintable(describe(read)));
    const Run kept = runCli({QStringLiteral("history"), QStringLiteral("--source"),
                             QStringLiteral("live"), QStringLiteral("-q")},
                            env);
    QVERIFY2(kept.exitCode == 0, qPrintable(describe(kept)));
    const QList<QByteArray> stored = kept.out.split('\n').mid(0, kept.out.count('\n'));
    QCOMPARE(stored.size(), burst);
    // Type, date, time, ID and temperature as printed, in order.
    auto fields = [](const QByteArray &line) { return line.split(',').mid(1, 5); };
    for (int n = 0; n < burst; ++n)
        QCOMPARE(fields(stored.at(n)), fields(printed.at(n)));
    QVERIFY(
        QDir(dir.filePath(QStringLiteral("data/pellorin/runs"))).entryList(QDir::Files).isEmpty());
}

void TestCli::readCutShort_data()
{
    QTest::addColumn<bool>("unplug"); // else Ctrl-C
    QTest::addColumn<QString>("message");
    QTest::newRow("unplugged") << true
                               << "The read-out stopped because the connection to the scanner "
                                  "was closed: %1 of 300 records were read.";
    QTest::newRow("Ctrl-C") << false << "read interrupted: %1 of 300 records were read.";
}

void TestCli::readCutShort()
{
    QFETCH(bool, unplug);
    QFETCH(QString, message);
    virtualScanner->setRecords(vscan::generateRecords(300, 4));
    const QString output = dir.filePath(QStringLiteral("partial.csv"));

    QProcess process;
    startCli(process,
             {QStringLiteral("read"), QStringLiteral("-p"), port(), QStringLiteral("-o"), output});
    // Record 20 has been asked for.
    QTRY_VERIFY_WITH_TIMEOUT(virtualScanner->countReceived(":03400014FFA9#") > 0, 60000);
    if (unplug)
        virtualScanner->hangUp();
    else
        ::kill(pid_t(process.processId()), SIGINT);
    const Run run = finish(process);
    QVERIFY2(run.exitCode == 5, qPrintable(describe(run)));
    // What was read is written, in record order from 1 on, and said.
    const QList<QByteArray> lines = fileBytes(output).split('\n');
    const int rows = lines.size() - 1;
    QVERIFY2(rows >= 19 && rows < 300, qPrintable(describe(run)));
    for (int i = 0; i < rows; ++i)
        QVERIFY(lines[i].startsWith(QByteArray::number(i + 1) + ','));
    QVERIFY2(run.err.contains(message.arg(rows).toUtf8()), qPrintable(describe(run)));
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("partial.csv*")}, QDir::Files),
             QStringList{QStringLiteral("partial.csv")});
}

// A tag scanned while the records were read is stored by the scanner but
// not in the file: erasing would lose it.
void TestCli::eraseAfterKeepsAScanStoredSinceTheRead()
{
    virtualScanner->setRecords(threeRecords);
    std::atomic<bool> pushed{false};
    vscan::VirtualScanner *s = virtualScanner;
    virtualScanner->setLogger([s, &pushed](const std::string &line) {
        if (line == "< :03400003FFBA#" && !pushed.exchange(true))
            s->pushLiveScan("03240315143106000000075BCD15");
    });
    const QString output = dir.filePath(QStringLiteral("before-erase.csv"));
    const Run run = runCli({QStringLiteral("read"), QStringLiteral("-q"), QStringLiteral("-p"),
                            port(), QStringLiteral("-o"), output, QStringLiteral("--erase-after")});
    virtualScanner->setLogger({});
    QVERIFY2(run.exitCode == 1, qPrintable(describe(run)));
    QCOMPARE(run.err, QByteArray("pellorin-cli: not erased: the scanner now holds 4 records, but 3 "
                                 "were read; read again.\n"));
    QCOMPARE(fileBytes(output), QByteArray(threeCsv));
    QCOMPARE(virtualScanner->state().records.size(), std::size_t(4));
}

void TestCli::ctrlCCancelsTheFirmwareTransfer()
{
    vscan::Faults pace;
    pace.pace115200 = true;
    virtualScanner->setFaults(pace);
    QProcess process;
    startCli(process,
             {QStringLiteral("firmware"), QStringLiteral("-p"), port(), writeImage(14336)});
    QByteArray err;
    // A fifth of the image or more is out; which steps are printed depends
    // on how the progress reports fall on a loaded machine.
    const QRegularExpression pastAFifth(QStringLiteral("\\([2-9][0-9]%\\)"));
    QVERIFY2(waitForOutput(process, err,
                           [&pastAFifth](const QByteArray &out) {
                               return pastAFifth.match(QString::fromUtf8(out)).hasMatch();
                           }),
             err.constData());
    ::kill(pid_t(process.processId()), SIGINT);
    Run run = finish(process);
    run.err.prepend(err);
    QVERIFY2(run.exitCode == 130, qPrintable(describe(run)));
    QVERIFY(run.err.endsWith("pellorin-cli: firmware update cancelled; the scanner was told.\n"));
    // The scanner heard the cancel, and the port is usable at once.
    QTRY_COMPARE_WITH_TIMEOUT(virtualScanner->lastTransfer().outcome,
                              vscan::TransferOutcome::CancelledBySender, 30000);
    const Run status =
        runCli({QStringLiteral("status"), QStringLiteral("-q"), QStringLiteral("-p"), port()});
    QVERIFY2(status.exitCode == 0, qPrintable(describe(status)));
}

void TestCli::readIsByteIdenticalToTheWindowsExport_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("unit");
    QTest::newRow("decimal IDs, Celsius") << 0 << 0;
    QTest::newRow("hex IDs, Fahrenheit") << 1 << 1;
}

void TestCli::readIsByteIdenticalToTheWindowsExport()
{
    QFETCH(int, base);
    QFETCH(int, unit);
    vscan::ScannerState state;
    state.base = base;
    state.unit = unit;
    state.records = vscan::generateRecords(120, 9);
    virtualScanner->setState(state);

    const QString windowFile = dir.filePath(QStringLiteral("window.csv"));
    {
        MainWindow window;
        MessageBoxAnswerer boxes;
        QVERIFY(testsupport::connectWindow(window, port()));
        window.form()->pushButton_ReadScanMemory->click();
        QVERIFY(testsupport::waitForOperation(window));
        QCOMPARE(testsupport::rowCount(window.form()->tableWidget_ScanMemory), 120);
        window.setCsvFileChooser([&](bool, const QString &) { return windowFile; });
        QVERIFY(window.exportTableToCsv(testsupport::model(window.form()->tableWidget_ScanMemory)));
        QCOMPARE(boxes.count(), 0);
    }
    const QString cliFile = dir.filePath(QStringLiteral("cli.csv"));
    const Run run = runCli({QStringLiteral("read"), QStringLiteral("-q"), QStringLiteral("-p"),
                            port(), QStringLiteral("-o"), cliFile});
    QVERIFY2(run.exitCode == 0, qPrintable(describe(run)));
    const QByteArray expected = fileBytes(windowFile);
    QCOMPARE(lineCount(expected), 120);
    QCOMPARE(fileBytes(cliFile), expected);
    // stdout carries the same bytes.
    const Run toStdout =
        runCli({QStringLiteral("read"), QStringLiteral("-q"), QStringLiteral("-p"), port()});
    QCOMPARE(toStdout.out, expected);
}

// On a terminal (script(1) gives the program one): the bar redrawn in place,
// and the erase question answered from the keyboard.
void TestCli::terminalShowsBarAndAsks()
{
    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    if (script.isEmpty())
        QSKIP("script(1) from util-linux is not installed");
    virtualScanner->setRecords(vscan::generateRecords(40, 2));
    auto onTerminal = [&](const QString &command, const QByteArray &input) {
        QProcess process;
        process.setProcessEnvironment(cliEnvironment());
        process.start(script, {QStringLiteral("-qec"),
                               QStringLiteral(PELLORIN_CLI_PATH) + QLatin1Char(' ') + command,
                               QStringLiteral("/dev/null")});
        process.waitForStarted();
        QByteArray shown;
        if (!input.isEmpty() && waitForOutput(process, shown, "[y/N]", true))
            process.write(input);
        Run run = finish(process);
        run.out = shown + run.out + run.err;
        return run;
    };

    const Run read = onTerminal(
        QStringLiteral("read -o %1 -p %2").arg(dir.filePath(QStringLiteral("t.csv")), port()),
        QByteArray());
    QVERIFY2(read.exitCode == 0, qPrintable(describe(read)));
    QVERIFY2(read.out.contains("\r\x1b[Kread ["), qPrintable(describe(read)));
    QVERIFY2(read.out.contains("]  40/40 records"), qPrintable(describe(read)));

    const Run erase = onTerminal(QStringLiteral("erase -p %1").arg(port()), "y\n");
    QVERIFY2(erase.exitCode == 0, qPrintable(describe(erase)));
    QVERIFY2(erase.out.contains("Do you want to clear memory? 40 records will be erased. [y/N]"),
             qPrintable(describe(erase)));
    QVERIFY(virtualScanner->state().records.empty());
}

// The bash completion is written by hand: it must offer what the help lists.
void TestCli::completionKnowsEveryCommandAndOption()
{
    auto complete = [](const QString &line) {
        // The words as bash gives them to the function.
        QProcess bash;
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("-c"),
                    QStringLiteral("source '%1'; COMP_LINE='%2'; COMP_POINT=${#COMP_LINE}; "
                                   "read -ra COMP_WORDS <<<\"$COMP_LINE \"; "
                                   "COMP_WORDS+=(\"\"); [[ $COMP_LINE == *' ' ]] || unset "
                                   "'COMP_WORDS[-1]'; COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                                   "_pellorin_cli; printf '%s\\n' \"${COMPREPLY[@]}\"")
                        .arg(QStringLiteral(PELLORIN_COMPLETION_PATH), line)});
        bash.waitForFinished(30000);
        QStringList words = QString::fromUtf8(bash.readAllStandardOutput())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        words.sort();
        return words;
    };
    auto optionsIn = [](const QByteArray &help) {
        QStringList names;
        const QString options = QString::fromUtf8(help)
                                    .section(QStringLiteral("\nOptions:\n"), 1)
                                    .section(QStringLiteral("\n\n"), 0, 0);
        QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral("(?<=^|\\n)\\s+(-\\w, )?(--[\\w-]+)"))
                .globalMatch(options);
        while (it.hasNext())
            names << it.next().captured(2);
        names.sort();
        return names;
    };

    const Run help = runCli({QStringLiteral("--help")});
    QStringList commands;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("\\n  ([a-z]+) "))
            .globalMatch(QString::fromUtf8(help.out)
                             .section(QStringLiteral("Commands:"), 1)
                             .section(QStringLiteral("\n\n"), 0, 0));
    while (it.hasNext())
        commands << it.next().captured(1);
    QCOMPARE(commands.size(), 11);
    QStringList sorted = commands;
    sorted.sort();
    QCOMPARE(complete(QStringLiteral("pellorin-cli ")), sorted);

    for (const QString &command : commands) {
        const Run commandHelp = runCli({command, QStringLiteral("--help")});
        QStringList expected = optionsIn(commandHelp.out);
        QVERIFY(expected.contains(QStringLiteral("--help")));
        QCOMPARE(complete(QStringLiteral("pellorin-cli %1 --").arg(command)), expected);
    }
}

// The animal register from the command line, one history for every step:
// what an import, an edit and a check leave is what the next step sees.
void TestCli::registerFromTheCommandLine()
{
    virtualScanner->setRecords(threeRecords);
    const QString history = dir.filePath(QStringLiteral("register.sqlite"));
    QProcessEnvironment env = cliEnvironment();
    env.insert(QStringLiteral("PELLORIN_DATABASE_URL"), QStringLiteral("sqlite://") + history);
    auto write = [this](const char *name, const QByteArray &bytes) {
        QFile f(dir.filePath(QLatin1String(name)));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    // As a spreadsheet in a European locale saves it: semicolons, CR LF,
    // Windows-1252 (B\xE4rbel), an ID turned into a number, a name too long.
    QVERIFY(write("herd.csv", "EID;Visual;Mob;Alert\r\n"
                              "999 000000123456;Daisy;Heifers;treat: footrot\r\n"
                              "900-000000074565;B\xE4rbel;Heifers;\r\n"
                              "9.99E+14;Lost;Heifers;\r\n"
                              "0123456789;Flo;Calves;\r\n"
                              "999000000000001;" +
                                  QByteArray(10000, 'x') +
                                  ";Heifers;\r\n"
                                  "999000000000002;Ann;Heifers;\r\n"));
    QVERIFY(write("utf16.csv", QByteArray("\xFF\xFEi\0d\0\n\0", 8)));
    QVERIFY(write("noid.csv", "name,group\nDaisy,Heifers\n"));

    struct Step {
        QStringList args;
        int exitCode;
        QString out; // ~ and a pattern, or the whole of stdout
        QString err; // a pattern
    };
    const QString export_ = dir.filePath(QStringLiteral("herd.xlsx"));
    const QList<Step> steps = {
        {{"animals", "import", "%DIR/herd.csv"},
         5,
         "",
         "^pellorin-cli: herd.csv: Windows-1252, columns separated by \";\"; EID as the ID, "
         "Visual as name, Mob as group, Alert as alert\n"
         "pellorin-cli: herd.csv:4: 9.99E\\+14 is not an ID: a spreadsheet turned it into a "
         "number[^\n]*\n"
         "pellorin-cli: herd.csv:6: the name has 10.?000 characters; a name may have at most 200\n"
         "pellorin-cli: 4 added, 0 changed, 0 unchanged; 2 rows could not be read\n$"},
        // Nothing changes the second time.
        {{"animals", "import", "%DIR/herd.csv"},
         5,
         "",
         "\n[^\n]*0 added, 0 changed, 4 unchanged; 2 rows could not be read\n$"},
        {{"animals", "import", "%DIR/utf16.csv"},
         1,
         "",
         "^pellorin-cli: utf16.csv is in an unknown encoding: [^\n]*\n$"},
        {{"animals", "import", "%DIR/noid.csv"},
         1,
         "",
         "^pellorin-cli: noid.csv has no ID column: [^\n]*\n$"},
        {{"animals", "set", "0123456789", "group=Heifers", "notes=left ear"},
         0,
         "",
         "^pellorin-cli: set 0123456789: group=Heifers, notes=left ear\n$"},
        {{"animals", "set", "999000000000002", "colour=red"},
         2,
         "",
         "^pellorin-cli: colour: unknown key; the keys are name, group, notes, alert.\n"},
        {{"animals", "list", "--group", "Heifers"},
         0,
         "0123456789        Flo     Heifers\n"
         "900 000000074565  B\u00E4rbel  Heifers\n"
         "999 000000000002  Ann     Heifers\n"
         "999 000000123456  Daisy   Heifers  alert: treat: footrot\n",
         "^pellorin-cli: 4 animals\n$"},
        {{"animals", "list", "--search", "B\u00C4R", "--json", "-q"},
         0,
         "~^\\{\"id\":\"900 000000074565\",\"key\":\"900000000074565\",\"name\":\"B\u00E4rbel\","
         "\"group\":\"Heifers\",\"notes\":null,\"alert\":null,\"last_seen\":null,[^\n]*\\}\n$",
         ""},
        {{"animals", "export", "-q", "--output", export_}, 0, "", ""},
        // The three records of the scanner: Daisy and the warm tag are seen.
        {{"read", "-q", "-o", "%DIR/read.xlsx", "-p", "%PORT"}, 0, "", ""},
        {{"check", "--group", "heifers"},
         1,
         "~^ID,Name,Group,Notes,Alert,Last seen,Edited,Station\r?\n"
         "\"0123456789\",Flo,Heifers,left ear,,,[-0-9: ]+,Barn\r?\n"
         "\"999 000000000002\",Ann,Heifers,,,,[-0-9: ]+,Barn\r?\n$",
         "^pellorin-cli: Heifers: 2 of 4 present, 2 missing\n$"},
        {{"check", "--group", "Calves"},
         2,
         "",
         "^pellorin-cli: no animal is in group 'Calves'; the groups are Heifers \\(4\\).\n"},
        {{"history", "--id", "3e7.00000001e240", "--json", "-q"},
         0,
         "~^\\{\"index\":\"1\"[^\n]*,\"name\":\"Daisy\",\"group\":\"Heifers\","
         "\"alert\":\"treat: footrot\"\\}\n$",
         ""},
    };
    for (const Step &step : steps) {
        QStringList args = step.args;
        for (QString &a : args)
            a.replace(QLatin1String("%PORT"), port()).replace(QLatin1String("%DIR"), dir.path());
        const Run run = runCli(args, env);
        const QString what = args.join(QLatin1Char(' ')) + QLatin1Char('\n') + describe(run);
        QVERIFY2(run.exitCode == step.exitCode, qPrintable(what));
        if (step.out.startsWith(QLatin1Char('~')))
            QVERIFY2(
                QRegularExpression(step.out.mid(1)).match(QString::fromUtf8(run.out)).hasMatch(),
                qPrintable(what));
        else
            QVERIFY2(QString::fromUtf8(run.out) == step.out, qPrintable(what));
        QVERIFY2(QRegularExpression(step.err).match(QString::fromUtf8(run.err)).hasMatch() ||
                     (step.err.isEmpty() && run.err.isEmpty()),
                 qPrintable(what));
    }
    // The workbooks are whole and in place.
    QVERIFY(fileBytes(export_).startsWith("PK\x03\x04"));
    QVERIFY(fileBytes(dir.filePath(QStringLiteral("read.xlsx"))).startsWith("PK\x03\x04"));

    // watch names the animal on its JSON line and says the alert on stderr.
    QProcess process;
    startCli(process,
             {QStringLiteral("watch"), QStringLiteral("--json"), QStringLiteral("-p"), port(),
              QStringLiteral("--count"), QStringLiteral("2")},
             env);
    QByteArray err;
    QVERIFY(waitForOutput(process, err, "for live scans"));
    virtualScanner->pushLiveScan("0124031514300503E7000001E240");
    virtualScanner->pushLiveScan("0324031514300500000123456789");
    Run run = finish(process);
    run.err.prepend(err);
    QVERIFY2(run.exitCode == 0, qPrintable(describe(run)));
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).endsWith(
                 ",\"name\":\"Daisy\",\"group\":\"Heifers\",\"alert\":\"treat: footrot\"}"),
             lines.at(0).constData());
    QVERIFY2(lines.at(1).endsWith(",\"name\":\"Flo\",\"group\":\"Heifers\",\"alert\":null}"),
             lines.at(1).constData());
    QVERIFY2(run.err.contains("pellorin-cli: alert 999 000000123456 (Daisy): treat: footrot\n"),
             run.err.constData());
    QCOMPARE(run.err.count("alert"), 1);
}

QTEST_MAIN(TestCli)
#include "tst_cli.moc"
