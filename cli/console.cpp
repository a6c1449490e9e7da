#include "console.h"

#include <QString>

#include <cerrno>
#include <cstring>
#include <sys/ioctl.h>
#include <unistd.h>

namespace
{
// All of bytes to fd, across short writes and signals.
bool writeAll(int fd, const char *data, qint64 size, int *error)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}
} // namespace

QString Console::programName()
{
    return QStringLiteral("pellorin-cli");
}

bool Console::isTerminal(int fd)
{
    return ::isatty(fd) == 1;
}

bool Console::stdinIsTerminal()
{
    return isTerminal(STDIN_FILENO);
}

bool Console::stdoutIsTerminal()
{
    return isTerminal(STDOUT_FILENO);
}

bool Console::stderrIsTerminal()
{
    return isTerminal(STDERR_FILENO);
}

int Console::terminalWidth()
{
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

void Console::line(const QString &text)
{
    QByteArray bytes;
    // Clear the progress bar's line (carriage return, erase to its end).
    if (statusLine)
        bytes += "\r\x1b[K";
    statusLine = false;
    bytes += (programName() + QLatin1String(": ") + text).toUtf8();
    bytes += '\n';
    int ignored = 0;
    writeAll(STDERR_FILENO, bytes.constData(), bytes.size(), &ignored);
}

void Console::note(const QString &text)
{
    if (!quietMode)
        line(text);
}

void Console::error(const QString &text)
{
    line(text);
}

void Console::rawError(const QByteArray &bytes)
{
    int ignored = 0;
    writeAll(STDERR_FILENO, bytes.constData(), bytes.size(), &ignored);
}

bool Console::out(const QByteArray &bytes)
{
    int error = 0;
    if (writeAll(STDOUT_FILENO, bytes.constData(), bytes.size(), &error))
        return true;
    outClosed = error == EPIPE;
    outError = QString::fromLocal8Bit(std::strerror(error));
    return false;
}
