#include "xvfbserver.h"

#include <QTest>

XvfbServer::~XvfbServer()
{
    if (server.state() == QProcess::NotRunning)
        return;
    server.terminate();
    if (!server.waitForFinished(5000))
        server.kill();
    server.waitForFinished();
}

bool XvfbServer::start(QString *error)
{
    // -displayfd: the server takes a free display and says which on stdout.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    if (!server.waitForStarted()) {
        *error = QStringLiteral("Xvfb (Debian's xvfb) cannot be started: ") + server.errorString();
        return false;
    }
    if (!QTest::qWaitFor(
            [this] { return server.canReadLine() || server.state() == QProcess::NotRunning; },
            30000) ||
        !server.canReadLine()) {
        *error = QStringLiteral("Xvfb did not say its display: ") +
                 QString::fromLocal8Bit(server.readAllStandardError());
        return false;
    }
    name = ':' + server.readLine().trimmed();
    return true;
}

bool XvfbServer::setLayout(const QString &layout) const
{
    return QProcess::execute(QStringLiteral("setxkbmap"),
                             {QStringLiteral("-display"), QString::fromLatin1(name), layout}) == 0;
}
