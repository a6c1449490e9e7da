// Firmware transfer of a 14 336-byte image to the virtual scanner at real
// 115200-baud pacing in both directions. Prints the time against the line's
// floor, and the same transfer by lrzsz's sx (when installed) for reference.
//   bench_firmware [turns=9]
#include "benchtable.h"
#include "filethread.h"
#include "firmwareupdate.h"
#include "rememberedfolders.h"
#include "scanner.h"
#include "updatefwdialog.h"
#include "virtualscanner.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace
{

using Clock = std::chrono::steady_clock;
constexpr int ImageSize = 14336;
constexpr double ByteSeconds = 10.0 / 115200;

void quietHandler(QtMsgType, const QMessageLogContext &, const QString &) {}

int openRaw(const char *path)
{
    const int fd = ::open(path, O_RDWR | O_NOCTTY);
    if (fd >= 0) {
        termios tio{};
        tcgetattr(fd, &tio);
        cfmakeraw(&tio);
        tcsetattr(fd, TCSANOW, &tio);
    }
    return fd;
}

// A pseudo-terminal pair with its far side open in raw mode; returns that side's path.
QString openPty(int *master, int *slave)
{
    *master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(*master);
    unlockpt(*master);
    *slave = openRaw(ptsname(*master));
    return QString::fromLocal8Bit(ptsname(*master));
}

// Carries bytes between the sending program and the scanner. What goes to the
// scanner arrives as over a 115200-baud line (the scanner paces its own
// replies). Records when the first byte after the "d" reached the scanner
// and when the last byte came back: the transfer as seen on the line.
class PacedRelay
{
public:
    PacedRelay(int programIn, int programOut, int scannerFd)
        : in(programIn), out(programOut), scanner(scannerFd), worker([this] { run(); })
    {
    }
    ~PacedRelay()
    {
        stop = true;
        worker.join();
    }
    double transferSeconds() const
    {
        return std::chrono::duration<double>(lastBack - firstAfterD).count();
    }
    // Median time from a reply of the scanner reaching the program to the
    // program's next bytes: what the sending program adds to each block.
    double medianReplyMicroseconds() const { return medianOf(replyTimes); }
    // Median time from one chunk of the program to its next: a block's whole
    // round on the line, insensitive to the rare stall of this machine that
    // lands on one program's run and not the other's.
    double medianCycleMicroseconds() const { return medianOf(cycleTimes); }

private:
    static double medianOf(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v.empty() ? -1 : v[v.size() / 2];
    }

    void run()
    {
        char buf[512];
        Clock::time_point lineFree = Clock::now();
        pollfd fds[2] = {{in, POLLIN, 0}, {scanner, POLLIN, 0}};
        while (!stop) {
            if (poll(fds, 2, 20) <= 0)
                continue;
            if (fds[0].revents & (POLLIN | POLLHUP)) {
                const ssize_t n = ::read(in, buf, sizeof buf);
                if (n <= 0) {
                    fds[0].fd = -1;
                } else {
                    if (replied != Clock::time_point{} && sawData) {
                        replyTimes.push_back(
                            std::chrono::duration<double, std::micro>(Clock::now() - replied)
                                .count());
                    }
                    replied = {};
                    if (sawData)
                        cycleTimes.push_back(
                            std::chrono::duration<double, std::micro>(Clock::now() - lastChunk)
                                .count());
                    lastChunk = Clock::now();
                    // The last byte lands after the whole chunk has crossed the line.
                    lineFree = std::max(lineFree, Clock::now()) +
                               std::chrono::nanoseconds(long(n * ByteSeconds * 1e9));
                    std::this_thread::sleep_until(lineFree);
                    if (::write(scanner, buf, size_t(n)) != n)
                        break;
                    for (ssize_t i = 0; i < n; ++i) {
                        if (sawD && !sawData) {
                            sawData = true;
                            firstAfterD = lineFree;
                        }
                        if (buf[i] == 'd' && sawBoot)
                            sawD = true;
                    }
                }
            }
            if (fds[1].revents & POLLIN) {
                const ssize_t n = ::read(scanner, buf, sizeof buf);
                if (n > 0) {
                    if (std::string(buf, size_t(n)).find("boot") != std::string::npos)
                        sawBoot = true;
                    lastBack = Clock::now();
                    if (::write(out, buf, size_t(n)) != n)
                        break;
                    replied = Clock::now();
                }
            }
        }
    }

    int in, out, scanner;
    std::atomic<bool> stop{false};
    bool sawBoot = false, sawD = false, sawData = false;
    Clock::time_point firstAfterD{}, lastBack{}, replied{}, lastChunk{};
    std::vector<double> replyTimes, cycleTimes;
    std::thread worker;
};

vscan::VirtualScanner *newScanner()
{
    auto *s = new vscan::VirtualScanner();
    vscan::Faults f;
    f.pace115200 = true;
    s->setFaults(f);
    vscan::XModemReceiver::Timing t;
    t.firstCDelayMs = 0;
    s->setXModemTiming(t);
    if (!s->start()) {
        delete s;
        return nullptr;
    }
    return s;
}

// Ours always ends with a padded block (a block of padding alone when the
// size is a multiple of 128); sx adds none in that case.
bool imageArrived(const vscan::VirtualScanner &s, const QByteArray &image, bool extraPadBlock)
{
    const std::string got = s.firmwareImage();
    const int pad = extraPadBlock ? 128 - image.size() % 128 : (128 - image.size() % 128) % 128;
    return s.lastTransfer().outcome == vscan::TransferOutcome::Completed &&
           QByteArray(got.data(), int(got.size())) == image + QByteArray(pad, '\x1A');
}

struct Transfer {
    double seconds = -1;    // on the line, first block to last reply
    double replyMicros = 0; // median reply-to-next-block time
    double cycleMicros = 0; // median block-to-block time
};

// One transfer through the update dialog.
Transfer runOurs(const QString &imagePath, const QByteArray &image)
{
    std::unique_ptr<vscan::VirtualScanner> scanner(newScanner());
    if (!scanner)
        return Transfer();
    const int scannerFd = openRaw(scanner->portPath().c_str());
    int master, keep;
    const QString programPath = openPty(&master, &keep);
    Transfer result;
    {
        PacedRelay relay(master, master, scannerFd);
        Scanner scannerCore;
        if (scannerCore.link().openPort(programPath)) {
            FirmwareUpdate update(scannerCore.link(), programPath);
            RememberedFolders folders;
            UpdateFWDialog dialog(update, folders);
            dialog.show();
            bool done = false;
            QObject::connect(dialog.senderThread(), &FileThread::transFinsh, [&] { done = true; });
            QObject::connect(dialog.senderThread(), &FileThread::timeout, [&] { done = true; });
            QObject::connect(dialog.senderThread(), &FileThread::transFailed, [&] { done = true; });
            // The ten-second closing box is not part of the transfer.
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                        box->done(0);
            });
            closer.start(20);
            dialog.findChild<QLineEdit *>(QStringLiteral("ldt_UD_FW_pathbox"))->setText(imagePath);
            dialog.findChild<QPushButton *>(QStringLiteral("pbtn_UD_FW_Start"))->click();
            QElapsedTimer limit;
            limit.start();
            while (!done && limit.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (done && scanner->waitForTransferEnd(5000) && imageArrived(*scanner, image, true))
                result = {relay.transferSeconds(), relay.medianReplyMicroseconds(),
                          relay.medianCycleMicroseconds()};
        }
    }
    ::close(keep);
    ::close(master);
    ::close(scannerFd);
    return result;
}

// The same transfer by sx behind a shell stand-in for the boot request.
Transfer runSx(const QString &sx, const QString &imagePath, const QByteArray &image)
{
    std::unique_ptr<vscan::VirtualScanner> scanner(newScanner());
    if (!scanner)
        return Transfer();
    const int scannerFd = openRaw(scanner->portPath().c_str());
    // sx gets a pseudo-terminal like the program, so both pay the same line.
    int master, slave;
    openPty(&master, &slave);
    const QByteArray script =
        "printf ':05F0FFAA5500FD0D#'; dd bs=1 count=6 of=/dev/null 2>/dev/null;"
        " printf d; exec " +
        sx.toLocal8Bit() + " -q '" + imagePath.toLocal8Bit() + "' 2>/dev/null";
    const pid_t child = fork();
    if (child == 0) {
        dup2(slave, 0);
        dup2(slave, 1);
        for (int fd : {slave, master, scannerFd})
            ::close(fd);
        execl("/bin/sh", "sh", "-c", script.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    Transfer result;
    int status = 0;
    {
        PacedRelay relay(master, master, scannerFd);
        if (scanner->waitForTransferEnd(60000) && imageArrived(*scanner, image, false))
            result = {relay.transferSeconds(), relay.medianReplyMicroseconds(),
                      relay.medianCycleMicroseconds()};
        waitpid(child, &status, 0);
    }
    ::close(slave);
    ::close(master);
    ::close(scannerFd);
    return result;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// One program's turns.
struct Series {
    std::vector<double> seconds, reply, cycle;

    bool add(const Transfer &t, const char *program, int turn)
    {
        if (t.seconds < 0) {
            std::printf("%s: transfer %d failed\n", program, turn);
            return false;
        }
        seconds.push_back(t.seconds);
        reply.push_back(t.replyMicros);
        cycle.push_back(t.cycleMicros);
        return true;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    qInstallMessageHandler(quietHandler);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    QTemporaryDir dir;
    QByteArray image(ImageSize, '\0');
    for (int i = 0; i < ImageSize; ++i)
        image[i] = char((i * 37 + i / 512) & 0xFF);
    const QString imagePath = dir.filePath(QStringLiteral("image.bin"));
    QFile f(imagePath);
    if (!f.open(QIODevice::WriteOnly) || f.write(image) != ImageSize)
        return 1;
    f.close();

    // The receiver's ACK for each block, the EOT and its ACK.
    auto lineFloor = [](int blocks) { return (blocks * 133 + blocks + 2) * ByteSeconds; };
    const int blocks = ImageSize / 128 + 1;
    const double floor = lineFloor(blocks);
    std::printf("line floor: %d blocks x 133 bytes + %d ACKs + EOT + ACK at 115200 baud = %.3f s\n",
                blocks, blocks, floor);

    const QString sx = QStandardPaths::findExecutable(QStringLiteral("sx"));
    // sx sends no padding-only block for a size that is a multiple of 128.
    const double sxFloor = lineFloor(ImageSize / 128);
    // The two programs take turns, so that a slow spell of the machine falls
    // on both; their ratio is taken run by run.
    Series ours, theirs;
    std::vector<double> ratios;
    // One untimed transfer each first: the first of a process pays for
    // loading and warming what the later ones find ready.
    if (runOurs(imagePath, image).seconds < 0) {
        std::printf("pellorin: warm-up transfer failed\n");
        return 1;
    }
    if (!sx.isEmpty())
        runSx(sx, imagePath, image);
    for (int i = 0; i < runs; ++i) {
        Transfer t, r;
        // Each goes first in every other turn.
        for (int k = 0; k < 2; ++k) {
            if ((k + i) % 2 == 0)
                t = runOurs(imagePath, image);
            else if (!sx.isEmpty())
                r = runSx(sx, imagePath, image);
        }
        if (!ours.add(t, "pellorin", i + 1))
            return 1;
        if (sx.isEmpty())
            continue;
        if (!theirs.add(r, "sx", i + 1))
            return 1;
        ratios.push_back((t.seconds / floor) / (r.seconds / sxFloor));
        std::printf("run %d: pellorin %.3f s (%.3fx), sx %.3f s (%.3fx), ratio %.3f; "
                    "round %.0f / %.0f us, reply %.0f / %.0f us\n",
                    i + 1, t.seconds, t.seconds / floor, r.seconds, r.seconds / sxFloor,
                    ratios.back(), t.cycleMicros, r.cycleMicros, t.replyMicros, r.replyMicros);
    }
    const double oursMedian = median(ours.seconds);
    benchRow("firmware 14 336 B by XModem, paced",
             QStringLiteral("%1 s (median of %2)").arg(oursMedian, 0, 'f', 3).arg(runs),
             QStringLiteral("%1 s line").arg(floor, 0, 'f', 3), oursMedian / floor, "<= 1.15x");
    if (sx.isEmpty()) {
        std::printf("sx: not installed (apt-get install lrzsz), no reference\n");
        return 0;
    }
    const double sxMedian = median(theirs.seconds);
    benchRow("same image by lrzsz sx, paced",
             QStringLiteral("%1 s (median of %2)").arg(sxMedian, 0, 'f', 3).arg(runs),
             QStringLiteral("%1 s line").arg(sxFloor, 0, 'f', 3), sxMedian / sxFloor, "reference");
    benchRow("firmware: pellorin / sx, each vs its floor",
             QStringLiteral("%1x / %2x, median of %3 turns")
                 .arg(oursMedian / floor, 0, 'f', 3)
                 .arg(sxMedian / sxFloor, 0, 'f', 3)
                 .arg(runs),
             QStringLiteral("sx"), median(ratios), "<= 1 (no slower)");
    // The median of each program's per-turn medians, pellorin against sx.
    const auto sideBySide = [](const char *scenario, const std::vector<double> &mine,
                               const std::vector<double> &sxs) {
        const double a = median(mine), b = median(sxs);
        benchRow(scenario,
                 QStringLiteral("%1 / %2 us (median)").arg(a, 0, 'f', 0).arg(b, 0, 'f', 0),
                 QStringLiteral("sx"), a / b, "<= 1 (no slower)");
    };
    sideBySide("firmware: one block's round, pellorin / sx", ours.cycle, theirs.cycle);
    sideBySide("firmware: reply to each ACK, pellorin / sx", ours.reply, theirs.reply);
    return 0;
}
