#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// An X server of the test's own (Xvfb) on a display it picks itself, so
// tests that type keys never reach the desktop of whoever runs them and can
// run side by side. Stopped by the destructor.
class XvfbServer
{
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // False with *error when Xvfb cannot be started.
    bool start(QString *error);
    // ":N"
    QByteArray display() const { return name; }
    // setxkbmap on this display; false when it fails.
    bool setLayout(const QString &layout) const;

private:
    QProcess server;
    QByteArray name;
};
