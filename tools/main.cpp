// pellorin-virtual-scanner: a scanner on a pseudo-terminal for trying the
// program by hand and for end-to-end tests run from scripts.
#include "tagrecords.h"
#include "virtualscanner.h"
#include "wire.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <getopt.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace vscan;

namespace
{

const char usage[] =
    "Usage: pellorin-virtual-scanner [options]\n"
    "A virtual RFID scanner on a pseudo-terminal. Prints\n"
    "  Virtual scanner ready on /dev/pts/N\n"
    "as its first line; open that path as the serial port.\n"
    "On a terminal, Enter or 's' pushes a live scan and 'q' quits; without\n"
    "input it runs until SIGINT or SIGTERM.\n"
    "'d' or SIGUSR1 drops the line (an unplugged cable), 'b' or SIGUSR2 brings\n"
    "the scanner back on a new pseudo-terminal (\"Virtual scanner back on ...\").\n"
    "\n"
    "Stored records and live scans:\n"
    "  --records N            generate N stored records\n"
    "  --records-file FILE    stored records, one 28-hex-digit record a line\n"
    "  --seed N               seed for generated records and random faults (1)\n"
    "  --scan-every MS        push a live scan every MS milliseconds\n"
    "  --burst N              each push sends N live scans back to back (1)\n"
    "\n"
    "Scanner state (defaults in brackets):\n"
    "  --name TEXT [ABC]          --battery PERCENT [100]\n"
    "  --bt-state 00|01|02 [01]   --bt-address HEX [001A7DDA7113]\n"
    "  --pin TEXT [123456]        --write-enable 0|1 [1]\n"
    "  --clock YYMMDDhhmmss [180508154150]\n"
    "  --firmware HEX [0105]      --build HEX [A1B2]\n"
    "  --board HEX [0100]         --rf HEX [0200]\n"
    "  --sound 0|1 [1]            --auto-off SECONDS [30]\n"
    "  --unit C|F [C]             --base dec|hex [dec]\n"
    "\n"
    "Faults (codes in hex, lists comma-separated):\n"
    "  --silent                   answer nothing\n"
    "  --ignore CODES             no answer to these codes\n"
    "  --wrong-payload CODE=HEX   answer CODE with this payload (repeatable)\n"
    "  --handshake-after N        ignore the first N handshakes\n"
    "  --refuse CODES             acknowledge these set codes with 01\n"
    "  --answer-delay MS          answer late\n"
    "  --corrupt-rate R           fraction (0..1) of packages with a bad checksum\n"
    "  --bad-checksum             every package with a bad checksum\n"
    "  --lowercase-checksum       checksum digits in lowercase\n"
    "  --split N                  write each package in N pieces\n"
    "  --merge-writes             write packages two at a time\n"
    "  --byte-writes              write every byte on its own\n"
    "  --noise                    junk bytes (NUL included) before packages\n"
    "  --pace                     limit output to 11520 bytes/s (115200 baud)\n"
    "\n"
    "Boot loader (firmware update):\n"
    "  --boot-never               never answer the boot request\n"
    "  --boot-from-try N          answer only the Nth boot request and later\n"
    "  --nak-block K[:TIMES]      NAK block K (once, or TIMES times)\n"
    "  --corrupt-ack K            reply a garbled byte instead of ACK to block K\n"
    "  --silent-at-block K        stop replying at block K\n"
    "  --can-after-block K        reply CAN to block K\n"
    "  --can-burst N              cancel with N CANs and N backspaces in one write\n"
    "  --nak-final-once           NAK the padded final block once\n"
    "  --nak-eot-once             NAK the first EOT\n"
    "  --save-image FILE          write each received image to FILE\n"
    "\n"
    "  --link PATH                keep a symbolic link PATH to the current\n"
    "                             pseudo-terminal, gone while the line is dropped\n"
    "  --verbose                  log packages and boot events to stderr\n"
    "  --help                     this text\n";

[[noreturn]] void die(const std::string &message)
{
    std::fprintf(stderr, "pellorin-virtual-scanner: %s\n", message.c_str());
    std::exit(2);
}

long number(const char *text, const char *option, long low, long high)
{
    char *end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    if (errno || end == text || *end || value < low || value > high)
        die(std::string("bad value for --") + option + ": " + text);
    return value;
}

int code(const std::string &text)
{
    char *end = nullptr;
    long value = std::strtol(text.c_str(), &end, 16);
    if (text.empty() || *end || value < 0 || value > 0xFF)
        die("bad command code: " + text);
    return int(value);
}

std::set<int> codes(const char *text)
{
    std::set<int> out;
    std::string list = text, item;
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos)
            comma = list.size();
        out.insert(code(list.substr(start, comma - start)));
        start = comma + 1;
    }
    return out;
}

std::string hexArg(const char *text, const char *option, std::size_t digits = 0)
{
    std::string hex = text;
    for (char &c : hex)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    if (!isUpperHex(hex) || hex.size() % 2 || (digits && hex.size() != digits))
        die(std::string("bad hex for --") + option + ": " + text);
    return hex;
}

bool flag01(const char *text, const char *option)
{
    return number(text, option, 0, 1) == 1;
}

std::vector<std::string> readRecords(const char *path)
{
    std::ifstream in(path);
    if (!in)
        die(std::string("cannot read ") + path);
    std::vector<std::string> records;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
            line.pop_back();
        if (line.empty())
            continue;
        if (!looksLikeTagRecord(line))
            die(std::string(path) + ":" + std::to_string(lineNumber) +
                ": not a 28-hex-digit tag record");
        records.push_back(line);
    }
    return records;
}

} // namespace

int main(int argc, char **argv)
{
    enum {
        oRecords = 1000,
        oRecordsFile,
        oSeed,
        oScanEvery,
        oBurst,
        oName,
        oBattery,
        oBtState,
        oBtAddress,
        oPin,
        oWriteEnable,
        oClock,
        oFirmware,
        oBuild,
        oBoard,
        oRf,
        oSound,
        oAutoOff,
        oUnit,
        oBase,
        oSilent,
        oIgnore,
        oWrongPayload,
        oHandshakeAfter,
        oRefuse,
        oAnswerDelay,
        oCorruptRate,
        oBadChecksum,
        oLowercaseChecksum,
        oSplit,
        oMergeWrites,
        oByteWrites,
        oNoise,
        oPace,
        oBootNever,
        oBootFromTry,
        oNakBlock,
        oCorruptAck,
        oSilentAtBlock,
        oCanAfterBlock,
        oCanBurst,
        oNakFinalOnce,
        oNakEotOnce,
        oSaveImage,
        oVerbose,
        oLink,
        oHelp
    };
    static const struct option options[] = {
        {"records", required_argument, nullptr, oRecords},
        {"records-file", required_argument, nullptr, oRecordsFile},
        {"seed", required_argument, nullptr, oSeed},
        {"scan-every", required_argument, nullptr, oScanEvery},
        {"burst", required_argument, nullptr, oBurst},
        {"name", required_argument, nullptr, oName},
        {"battery", required_argument, nullptr, oBattery},
        {"bt-state", required_argument, nullptr, oBtState},
        {"bt-address", required_argument, nullptr, oBtAddress},
        {"pin", required_argument, nullptr, oPin},
        {"write-enable", required_argument, nullptr, oWriteEnable},
        {"clock", required_argument, nullptr, oClock},
        {"firmware", required_argument, nullptr, oFirmware},
        {"build", required_argument, nullptr, oBuild},
        {"board", required_argument, nullptr, oBoard},
        {"rf", required_argument, nullptr, oRf},
        {"sound", required_argument, nullptr, oSound},
        {"auto-off", required_argument, nullptr, oAutoOff},
        {"unit", required_argument, nullptr, oUnit},
        {"base", required_argument, nullptr, oBase},
        {"silent", no_argument, nullptr, oSilent},
        {"ignore", required_argument, nullptr, oIgnore},
        {"wrong-payload", required_argument, nullptr, oWrongPayload},
        {"handshake-after", required_argument, nullptr, oHandshakeAfter},
        {"refuse", required_argument, nullptr, oRefuse},
        {"answer-delay", required_argument, nullptr, oAnswerDelay},
        {"corrupt-rate", required_argument, nullptr, oCorruptRate},
        {"bad-checksum", no_argument, nullptr, oBadChecksum},
        {"lowercase-checksum", no_argument, nullptr, oLowercaseChecksum},
        {"split", required_argument, nullptr, oSplit},
        {"merge-writes", no_argument, nullptr, oMergeWrites},
        {"byte-writes", no_argument, nullptr, oByteWrites},
        {"noise", no_argument, nullptr, oNoise},
        {"pace", no_argument, nullptr, oPace},
        {"boot-never", no_argument, nullptr, oBootNever},
        {"boot-from-try", required_argument, nullptr, oBootFromTry},
        {"nak-block", required_argument, nullptr, oNakBlock},
        {"corrupt-ack", required_argument, nullptr, oCorruptAck},
        {"silent-at-block", required_argument, nullptr, oSilentAtBlock},
        {"can-after-block", required_argument, nullptr, oCanAfterBlock},
        {"can-burst", required_argument, nullptr, oCanBurst},
        {"nak-final-once", no_argument, nullptr, oNakFinalOnce},
        {"nak-eot-once", no_argument, nullptr, oNakEotOnce},
        {"save-image", required_argument, nullptr, oSaveImage},
        {"verbose", no_argument, nullptr, oVerbose},
        {"link", required_argument, nullptr, oLink},
        {"help", no_argument, nullptr, oHelp},
        {nullptr, 0, nullptr, 0}};

    ScannerState state;
    Faults faults;
    int generate = 0;
    const char *recordsFile = nullptr;
    unsigned seed = 1;
    long scanEveryMs = 0;
    int burst = 1;
    std::string saveImage;
    std::string link;
    bool verbose = false;

    int option;
    while ((option = getopt_long(argc, argv, "", options, nullptr)) != -1) {
        const char *a = optarg;
        switch (option) {
        case oRecords:
            generate = int(number(a, "records", 0, 65535));
            break;
        case oRecordsFile:
            recordsFile = a;
            break;
        case oSeed:
            seed = unsigned(number(a, "seed", 0, 0x7FFFFFFF));
            break;
        case oScanEvery:
            scanEveryMs = number(a, "scan-every", 1, 86400000);
            break;
        case oBurst:
            burst = int(number(a, "burst", 1, 100000));
            break;
        case oName:
            if (std::strlen(a) > 254)
                die("--name: at most 254 bytes");
            state.name = a;
            break;
        case oBattery:
            state.battery = int(number(a, "battery", 0, 255));
            break;
        case oBtState:
            state.btState = hexArg(a, "bt-state", 2);
            break;
        case oBtAddress:
            state.btAddressHex = hexArg(a, "bt-address");
            break;
        case oPin:
            state.pin = a;
            break;
        case oWriteEnable:
            state.writeEnable = flag01(a, "write-enable");
            break;
        case oClock:
            if (std::strlen(a) != 12 || std::strspn(a, "0123456789") != 12)
                die("--clock: twelve digits YYMMDDhhmmss");
            state.clockDigits = a;
            break;
        case oFirmware:
            state.firmwareHex = hexArg(a, "firmware", 4);
            break;
        case oBuild:
            state.buildHex = hexArg(a, "build", 4);
            break;
        case oBoard:
            state.boardHex = hexArg(a, "board", 4);
            break;
        case oRf:
            state.rfHex = hexArg(a, "rf", 4);
            break;
        case oSound:
            state.sound = flag01(a, "sound");
            break;
        case oAutoOff:
            state.autoOffSeconds = int(number(a, "auto-off", 0, 255));
            break;
        case oUnit:
            if (std::strcmp(a, "C") && std::strcmp(a, "F"))
                die("--unit: C or F");
            state.unit = a[0] == 'F';
            break;
        case oBase:
            if (std::strcmp(a, "dec") && std::strcmp(a, "hex"))
                die("--base: dec or hex");
            state.base = a[0] == 'h';
            break;
        case oSilent:
            faults.silent = true;
            break;
        case oIgnore:
            faults.ignoreCodes = codes(a);
            break;
        case oWrongPayload: {
            const char *eq = std::strchr(a, '=');
            if (!eq)
                die("--wrong-payload: CODE=HEX");
            faults.wrongPayload[code(std::string(a, eq))] = hexArg(eq + 1, "wrong-payload");
            break;
        }
        case oHandshakeAfter:
            faults.handshakeAfterTries = int(number(a, "handshake-after", 0, 1000000));
            break;
        case oRefuse:
            faults.refuseSetCodes = codes(a);
            break;
        case oAnswerDelay:
            faults.answerDelayMs = int(number(a, "answer-delay", 0, 60000));
            break;
        case oCorruptRate: {
            char *end = nullptr;
            faults.corruptRate = std::strtod(a, &end);
            if (*end || faults.corruptRate < 0 || faults.corruptRate > 1)
                die("--corrupt-rate: a number from 0 to 1");
            break;
        }
        case oBadChecksum:
            faults.badChecksum = true;
            break;
        case oLowercaseChecksum:
            faults.lowercaseChecksum = true;
            break;
        case oSplit:
            faults.splitPieces = int(number(a, "split", 0, 512));
            break;
        case oByteWrites:
            faults.byteWrites = true;
            break;
        case oMergeWrites:
            faults.mergeWrites = true;
            break;
        case oNoise:
            faults.noise = true;
            break;
        case oPace:
            faults.pace115200 = true;
            break;
        case oBootNever:
            faults.bootNeverAnswer = true;
            break;
        case oBootFromTry:
            faults.bootAnswerFromTry = int(number(a, "boot-from-try", 0, 1000));
            break;
        case oNakBlock: {
            std::string text = a;
            std::size_t colon = text.find(':');
            faults.nakBlock = int(number(text.substr(0, colon).c_str(), "nak-block", 1, 1000000));
            faults.nakBlockTimes =
                colon == std::string::npos
                    ? 1
                    : int(number(text.substr(colon + 1).c_str(), "nak-block", 1, 1000000));
            break;
        }
        case oCorruptAck:
            faults.corruptAckBlock = int(number(a, "corrupt-ack", 1, 1000000));
            break;
        case oSilentAtBlock:
            faults.silentAtBlock = int(number(a, "silent-at-block", 1, 1000000));
            break;
        case oCanAfterBlock:
            faults.canAfterBlock = int(number(a, "can-after-block", 1, 1000000));
            break;
        case oCanBurst:
            faults.canBurst = int(number(a, "can-burst", 1, 64));
            break;
        case oNakFinalOnce:
            faults.nakFinalOnce = true;
            break;
        case oNakEotOnce:
            faults.nakEotOnce = true;
            break;
        case oLink:
            link = a;
            break;
        case oSaveImage:
            saveImage = a;
            break;
        case oVerbose:
            verbose = true;
            break;
        case oHelp:
            std::fputs(usage, stdout);
            return 0;
        default:
            std::fputs(usage, stderr);
            return 2;
        }
    }
    if (optind < argc)
        die(std::string("unexpected argument: ") + argv[optind]);

    if (recordsFile)
        state.records = readRecords(recordsFile);
    for (const std::string &record : generateRecords(generate, seed))
        state.records.push_back(record);
    faults.seed = seed;

    // Signals arrive through a descriptor; block them before the worker
    // thread starts so that it inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    sigaddset(&signals, SIGUSR1);
    sigaddset(&signals, SIGUSR2);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC);
    if (signalFd < 0)
        die(std::string("signalfd: ") + std::strerror(errno));

    VirtualScanner scanner(state);
    scanner.setFaults(faults);
    if (verbose)
        scanner.setLogger(
            [](const std::string &line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    scanner.setLink(link);
    std::string error;
    if (!scanner.start(&error))
        die(error);
    std::printf("Virtual scanner ready on %s\n", scanner.portPath().c_str());
    std::fflush(stdout);
    if (verbose) {
        const VirtualScanner::Priority priority = scanner.workerPriority();
        std::fprintf(stderr, "answering at %s priority\n",
                     priority == VirtualScanner::Priority::Realtime ? "realtime"
                     : priority == VirtualScanner::Priority::Raised ? "a raised"
                                                                    : "ordinary");
    }

    std::thread transfers([&scanner, &saveImage] {
        for (std::size_t seen = 0; scanner.waitForTransferEnd(-1, seen); ++seen) {
            TransferReport report = scanner.lastTransfer();
            std::printf("Firmware transfer %s: %zu bytes in %d blocks\n",
                        outcomeName(report.outcome), report.image.size(), report.blocksAccepted);
            if (!saveImage.empty() && report.outcome == TransferOutcome::Completed) {
                std::ofstream out(saveImage, std::ios::binary | std::ios::trunc);
                out.write(report.image.data(), std::streamsize(report.image.size()));
                if (!out)
                    std::fprintf(stderr, "cannot write %s\n", saveImage.c_str());
            }
            std::fflush(stdout);
        }
    });

    const bool terminal = isatty(STDIN_FILENO);
    struct termios savedTio;
    if (terminal && tcgetattr(STDIN_FILENO, &savedTio) == 0) {
        struct termios tio = savedTio;
        tio.c_lflag &= tcflag_t(~(ICANON | ECHO));
        tio.c_cc[VMIN] = 1;
        tio.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &tio);
        std::printf("Enter or 's': live scan, 'q': quit\n");
        std::fflush(stdout);
    }

    TagRecordGenerator scans(seed + 7919);
    auto pushScans = [&] {
        if (burst > 1) {
            scanner.pushLiveScanBurst(burst);
        } else {
            std::string record = scans.next();
            scanner.pushLiveScan(record);
            std::printf("Live scan %s\n", record.c_str());
            std::fflush(stdout);
        }
    };

    auto drop = [&] {
        scanner.hangUp();
        std::printf("Virtual scanner gone\n");
        std::fflush(stdout);
    };
    auto comeBack = [&] {
        std::string problem;
        if (scanner.isRunning())
            return;
        if (scanner.start(&problem))
            std::printf("Virtual scanner back on %s\n", scanner.portPath().c_str());
        else
            std::fprintf(stderr, "cannot come back: %s\n", problem.c_str());
        std::fflush(stdout);
    };

    bool stdinOpen = true;
    auto nextScan = std::chrono::steady_clock::now() + std::chrono::milliseconds(scanEveryMs);
    for (bool quit = false; !quit;) {
        struct pollfd fds[2] = {{signalFd, POLLIN, 0},
                                {STDIN_FILENO, short(stdinOpen ? POLLIN : 0), 0}};
        int timeout = -1;
        if (scanEveryMs > 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                nextScan - std::chrono::steady_clock::now());
            timeout = int(std::max<long long>(0, left.count()));
        }
        int ready = poll(fds, stdinOpen ? 2 : 1, timeout);
        if (ready < 0 && errno != EINTR)
            break;
        if (scanEveryMs > 0 && std::chrono::steady_clock::now() >= nextScan) {
            pushScans();
            nextScan += std::chrono::milliseconds(scanEveryMs);
        }
        if (ready > 0 && (fds[0].revents & POLLIN)) {
            struct signalfd_siginfo info {
            };
            const bool got = read(signalFd, &info, sizeof info) == ssize_t(sizeof info);
            if (got && info.ssi_signo == SIGUSR1)
                drop();
            else if (got && info.ssi_signo == SIGUSR2)
                comeBack();
            else
                quit = true;
        }
        if (ready > 0 && stdinOpen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[256];
            ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                stdinOpen = false; // EOF: keep serving until a signal
                continue;
            }
            for (ssize_t i = 0; i < n && !quit; ++i) {
                if (buffer[i] == 'q' || buffer[i] == 'Q')
                    quit = true;
                else if (buffer[i] == 'd' || buffer[i] == 'D')
                    drop();
                else if (buffer[i] == 'b' || buffer[i] == 'B')
                    comeBack();
                else if (buffer[i] == 's' || buffer[i] == 'S' || buffer[i] == '\n' ||
                         buffer[i] == '\r')
                    pushScans();
            }
        }
    }

    if (terminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTio);
    scanner.stop();
    transfers.join();
    close(signalFd);
    return 0;
}
