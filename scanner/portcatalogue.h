#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The serial ports a scanner may be on: what the system enumerates plus the
// ports named in PELLORIN_EXTRA_PORTS (pseudo-terminals, rfcomm links and
// adapters the system does not list), each with what is known of it and
// whether it can be opened now, or why not. The port dialog and the
// command-line tool list the same ports.
class PortCatalogue
{
public:
    struct Port {
        QString name;     // what to open: a device path, or a system port name
        QString location; // the device path (e.g. /dev/ttyUSB0 for ttyUSB0)
        QString description;
        QString manufacturer;
        QString serialNumber;
        int vendorId = -1; // USB vendor and product, -1 when unknown
        int productId = -1;
        bool fromEnvironment = false; // named in PELLORIN_EXTRA_PORTS
        // Filled by probe(): whether it opened, else why not in operator's words.
        bool openable = false;
        QString problem;
        // It is there but busy or forbidden: a scanner may be behind it.
        bool refused = false;
    };
    using Lister = std::function<QVector<Port>()>;

    // lister replaces the system enumeration (tests); empty uses the system's.
    explicit PortCatalogue(Lister lister = Lister());

    static QVector<Port> systemPorts();
    // Ports named in PELLORIN_EXTRA_PORTS (colon-separated).
    static QStringList extraPorts();

    // The enumerated ports, then the extra ones not already listed; not probed.
    QVector<Port> candidates() const;
    // Every candidate, probed; busy or forbidden ones only when includeUnavailable.
    QVector<Port> ports(bool includeUnavailable) const;

    // Opens the port and closes it again at once. Empty when it opened,
    // else why not (busy, permission, no such port); *refused tells a busy
    // or forbidden port from one that is not there.
    static QString probe(const QString &name, bool *refused = nullptr);
    static void probe(Port &port);

private:
    Lister lister;
};
