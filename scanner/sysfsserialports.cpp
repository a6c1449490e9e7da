#include "sysfsserialports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool SerialPortIdentity::sameAdapter(const SerialPortIdentity &other) const
{
    return usb && other.usb && vendor == other.vendor && product == other.product &&
           !serialNumber.isEmpty() && serialNumber == other.serialNumber;
}

namespace
{

// A sysfs attribute: one line of text.
QString attribute(const QString &dir, const char *name)
{
    QFile file(dir + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(256)).trimmed();
}

} // namespace

SysfsSerialPorts::SysfsSerialPorts(const QString &r, const QString &d) : root(r), devices(d) {}

bool SysfsSerialPorts::listsTtys() const
{
    return QFileInfo(root + QStringLiteral("/class/tty")).isDir();
}

std::optional<QVector<SerialPortIdentity>> SysfsSerialPorts::ports() const
{
    if (!listsTtys())
        return std::nullopt;
    QVector<SerialPortIdentity> found;
    const QDir ttys(root + QStringLiteral("/class/tty"));
    const QStringList names = ttys.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString &name : names) {
        // Virtual consoles and pseudo-terminal masters have no device.
        if (QFileInfo::exists(ttys.filePath(name) + QStringLiteral("/device")))
            found << identify(name);
    }
    return found;
}

std::optional<SerialPortIdentity> SysfsSerialPorts::port(const QString &device) const
{
    if (!listsTtys())
        return std::nullopt;
    const QFileInfo file(device);
    SerialPortIdentity p;
    // Only ports under the device folder have a tty of that name in sysfs.
    if (file.absolutePath() == devices)
        p = identify(file.fileName());
    p.location = file.absoluteFilePath();
    return p;
}

SerialPortIdentity SysfsSerialPorts::identify(const QString &name) const
{
    SerialPortIdentity p;
    p.location = devices + QLatin1Char('/') + name;
    const QString sysfsDevices = QFileInfo(root + QStringLiteral("/devices")).canonicalFilePath();
    QString dir = QFileInfo(root + QStringLiteral("/class/tty/") + name + QStringLiteral("/device"))
                      .canonicalFilePath();
    if (dir.isEmpty() || !dir.contains(QStringLiteral("/usb")))
        return p;
    // The USB device (with its vendor and product) is the nearest folder
    // above the port's interface that has them.
    while (dir.startsWith(sysfsDevices + QLatin1Char('/'))) {
        bool ok1 = false, ok2 = false;
        const quint16 vendor = attribute(dir, "idVendor").toUShort(&ok1, 16);
        const quint16 product = attribute(dir, "idProduct").toUShort(&ok2, 16);
        if (ok1 && ok2) {
            p.usb = true;
            p.vendor = vendor;
            p.product = product;
            p.serialNumber = attribute(dir, "serial");
            break;
        }
        dir = QFileInfo(dir).path();
    }
    return p;
}
