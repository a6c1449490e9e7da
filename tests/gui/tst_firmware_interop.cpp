// The sender against an independent XModem-CRC receiver: lrzsz's rx on the
// far side of a pseudo-terminal, behind a small stand-in for the boot request.
#include "firmwareupdate.h"
#include "rememberedfolders.h"
#include "scanner.h"
#include "testsupport.h"
#include "updatefwdialog.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

class TestFirmwareInterop : public QObject
{
    Q_OBJECT

private slots:
    void rxReceivesImageIntact_data();
    void rxReceivesImageIntact();
};

void TestFirmwareInterop::rxReceivesImageIntact_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cancelAtBlock"); // rx is stopped (SIGTERM) once this block is in
    QTest::newRow("largest image") << 14336 << 0;
    QTest::newRow("odd size") << 5000 << 0;
    QTest::newRow("rx cancels at block 20") << 14336 << 20;
}

void TestFirmwareInterop::rxReceivesImageIntact()
{
    QFETCH(int, size);
    QFETCH(int, cancelAtBlock);
    const QString rx = QStandardPaths::findExecutable(QStringLiteral("rx"));
    if (rx.isEmpty())
        QSKIP("rx from lrzsz is not installed (apt-get install lrzsz)");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 17 + i / 300) & 0xFF);
    const QString imagePath = dir.filePath(QStringLiteral("image.bin"));
    {
        QFile f(imagePath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(image);
    }

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    const QString slavePath = QString::fromLocal8Bit(ptsname(master));
    // Held open so the line does not hang up while the dialog reopens the port.
    const int keep = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    QVERIFY(keep >= 0);
    termios tio{};
    tcgetattr(keep, &tio);
    cfmakeraw(&tio);
    tcsetattr(keep, TCSANOW, &tio);

    // Takes the 18-byte boot request, answers like the boot loader, takes
    // the "d" and hands the line to rx.
    const QByteArray script = "dd bs=1 count=18 of=request 2>/dev/null; printf 'boot\\r\\n';"
                              " dd bs=1 count=1 of=d 2>/dev/null; exec " +
                              rx.toLocal8Bit() + " -X -c -b -q received.bin 2>rx.log";
    // rx talks through pipes relayed to the line: on a terminal it would
    // restore its modes on exit and flush its last ACK before we read it.
    int toRx[2], fromRx[2];
    QVERIFY(pipe(toRx) == 0 && pipe(fromRx) == 0);
    const QByteArray workDir = dir.path().toLocal8Bit();
    const pid_t child = fork();
    if (child == 0) {
        dup2(toRx[0], 0);
        dup2(fromRx[1], 1);
        for (int fd : {toRx[0], toRx[1], fromRx[0], fromRx[1], master})
            ::close(fd);
        if (chdir(workDir.constData()) != 0)
            _exit(127);
        execl("/bin/sh", "sh", "-c", script.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    ::close(toRx[0]);
    ::close(fromRx[1]);
    std::atomic<bool> stopRelay{false};
    // Boot request, "d", then whole blocks: after this many bytes rx gets
    // SIGTERM, and cancels as it does (CANs and backspaces in one write).
    const qint64 cancelAt = cancelAtBlock > 0 ? 18 + 1 + qint64(cancelAtBlock) * 133 : -1;
    std::thread relay([&] {
        char buf[512];
        qint64 relayed = 0;
        pollfd fds[2] = {{master, POLLIN, 0}, {fromRx[0], POLLIN, 0}};
        while (!stopRelay) {
            if (poll(fds, 2, 50) <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                ssize_t n = ::read(master, buf, sizeof buf);
                if (n > 0 && cancelAt >= 0)
                    n = ssize_t(std::min<qint64>(n, std::max<qint64>(0, cancelAt - relayed)));
                if (n > 0 && ::write(toRx[1], buf, size_t(n)) != n)
                    break;
                relayed += std::max<qint64>(n, 0);
                if (relayed == cancelAt) {
                    kill(child, SIGTERM);
                    relayed = cancelAt + 1; // once
                }
            }
            if (fds[1].revents & (POLLIN | POLLHUP)) {
                const ssize_t n = ::read(fromRx[0], buf, sizeof buf);
                if (n <= 0)
                    fds[1].fd = -1; // rx has gone
                else if (::write(master, buf, size_t(n)) != n)
                    break;
            }
        }
    });
    QVERIFY(child > 0);

    // The update dialog on a link of its own: no window is needed for it.
    Scanner scanner;
    MessageBoxAnswerer answerer;
    QVERIFY(scanner.link().openPort(slavePath));

    int status = -1;
    bool exited = false;
    // QTRY evaluates its condition again at the end: reap only once.
    auto reaped = [&] {
        if (!exited)
            exited = waitpid(child, &status, WNOHANG) == child;
        return exited;
    };
    // Whatever happens, the child and the line are released.
    auto releaseAll = [&] {
        if (!exited) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        stopRelay = true;
        relay.join();
        for (int fd : {keep, master, toRx[1], fromRx[0]})
            ::close(fd);
    };
    auto cleanup = qScopeGuard(releaseAll);
    {
        FirmwareUpdate update(scanner.link(), slavePath);
        RememberedFolders folders;
        UpdateFWDialog dialog(update, folders);
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("ldt_UD_FW_pathbox"))->setText(imagePath);
        dialog.findChild<QPushButton *>(QStringLiteral("pbtn_UD_FW_Start"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(reaped(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!answerer.texts.isEmpty(), 10000);
    }
    cleanup.dismiss();
    releaseAll();

    QFile log(dir.filePath(QStringLiteral("rx.log")));
    log.open(QIODevice::ReadOnly);
    if (cancelAtBlock > 0) {
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM,
                 log.readAll().constData());
        QCOMPARE(answerer.texts, QStringList{"Firmware update was cancelled by the scanner."});
        return;
    }
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, log.readAll().constData());
    QCOMPARE(answerer.texts, QStringList{"Initializing storage, please wait!!!"});
    QFile received(dir.filePath(QStringLiteral("received.bin")));
    QVERIFY(received.open(QIODevice::ReadOnly));
    QCOMPARE(received.readAll(), image + QByteArray(128 - size % 128, '\x1A'));
}

QTEST_MAIN(TestFirmwareInterop)
#include "tst_firmware_interop.moc"
