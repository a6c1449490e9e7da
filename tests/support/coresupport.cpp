#include "coresupport.h"

#include "scanner.h"
#include "virtualscanner.h"

#include <QCoreApplication>
#include <QFile>

#include <qcoro/qcorotask.h>

namespace coresupport
{
bool widgetsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true; // cannot tell: count it as loaded so the check fails loudly
    const QByteArray text = maps.readAll();
    return text.contains("libQt5Widgets") || text.contains("libQt6Widgets");
}

bool connectTo(Scanner &scanner, vscan::VirtualScanner &virtualScanner)
{
    if (!virtualScanner.isRunning() && !virtualScanner.start())
        return false;
    if (!QCoro::waitFor(scanner.connectTo(QString::fromStdString(virtualScanner.portPath()))))
        return false;
    return QCoro::waitFor(scanner.queryStatus()).isEmpty();
}

QString missingPort()
{
    return QStringLiteral("/dev/pellorin-missing-%1").arg(QCoreApplication::applicationPid());
}

QByteArray imageOf(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + i / 128) & 0xFF);
    return data;
}

// What the receiver stores: whole blocks, the last one padded, and a block of
// padding alone when the size is a multiple of 128.
QByteArray padded(const QByteArray &image)
{
    return image + QByteArray(128 - image.size() % 128, '\x1A');
}

QStringList withoutResends(const QStringList &packages)
{
    QStringList out;
    for (const QString &p : packages)
        if (out.isEmpty() || out.last() != p)
            out << p;
    return out;
}

QStringList recordRequests(const vscan::VirtualScanner &scanner)
{
    QStringList out;
    for (const std::string &p : scanner.receivedPackages())
        if (p.rfind(":0340", 0) == 0)
            out << QString::fromStdString(p);
    return out;
}
} // namespace coresupport
