#pragma once

#include <QString>
#include <QVector>

#include <optional>

// A serial port and, for a USB adapter, what it is.
struct SerialPortIdentity {
    QString location; // the device file, e.g. /dev/ttyUSB0
    bool usb = false;
    quint16 vendor = 0;
    quint16 product = 0;
    QString serialNumber;
    // Same adapter: vendor, product and a serial number that is not empty
    // (adapters without one cannot be told apart).
    bool sameAdapter(const SerialPortIdentity &other) const;
};

// The serial ports the kernel lists under /sys/class/tty, with the USB
// identity of those behind a USB adapter. Reading one port here takes a few
// small file reads; Qt's port listing asks udev about every tty of the
// system, which takes 20-35 ms on the thread that asks.
class SysfsSerialPorts
{
public:
    // root: where sysfs is mounted; devices: where their device files are.
    explicit SysfsSerialPorts(const QString &root = QStringLiteral("/sys"),
                              const QString &devices = QStringLiteral("/dev"));

    // Every tty with a device behind it; nothing when sysfs lists no ttys
    // (another system, a sandbox without /sys).
    std::optional<QVector<SerialPortIdentity>> ports() const;
    // The port at device file `device` (links resolved); nothing when sysfs
    // lists no ttys. A pseudo-terminal or a port sysfs does not know is
    // returned without a USB identity.
    std::optional<SerialPortIdentity> port(const QString &device) const;

private:
    bool listsTtys() const;
    SerialPortIdentity identify(const QString &name) const;

    QString root;
    QString devices;
};
