#include "portcatalogue.h"

#include "scannerlink.h"

#include <QCoreApplication>
#include <QSerialPortInfo>

PortCatalogue::PortCatalogue(Lister l) : lister(std::move(l)) {}

QVector<PortCatalogue::Port> PortCatalogue::systemPorts()
{
    QVector<Port> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        Port port;
        port.name = info.portName();
        port.location = info.systemLocation();
        port.description = info.description();
        port.manufacturer = info.manufacturer();
        port.serialNumber = info.serialNumber();
        if (info.hasVendorIdentifier())
            port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            port.productId = info.productIdentifier();
        ports.append(port);
    }
    return ports;
}

QStringList PortCatalogue::extraPorts()
{
    const QString value = qEnvironmentVariable("PELLORIN_EXTRA_PORTS");
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
    return value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
#else
    return value.split(QLatin1Char(':'), QString::SkipEmptyParts);
#endif
}

QVector<PortCatalogue::Port> PortCatalogue::candidates() const
{
    QVector<Port> ports = lister ? lister() : systemPorts();
    for (Port &p : ports)
        if (p.location.isEmpty())
            p.location = p.name;
    auto listed = [&ports](const QString &name) {
        for (const Port &p : qAsConst(ports)) {
            // The system names ports without /dev/; a path to the same device is the same port.
            if (p.name == name || QLatin1String("/dev/") + p.name == name)
                return true;
        }
        return false;
    };
    for (const QString &extra : extraPorts()) {
        if (listed(extra))
            continue;
        Port port;
        port.name = extra;
        port.location = extra;
        port.fromEnvironment = true;
        ports.append(port);
    }
    return ports;
}

QVector<PortCatalogue::Port> PortCatalogue::ports(bool includeUnavailable) const
{
    QVector<Port> out;
    for (Port port : candidates()) {
        probe(port);
        if (port.openable || includeUnavailable)
            out.append(port);
    }
    return out;
}

QString PortCatalogue::probe(const QString &name, bool *refused)
{
    // The link's own open, so the reason is worded as when connecting.
    ScannerLink link;
    if (refused)
        *refused = false;
    if (!link.openPort(name)) {
        if (refused)
            *refused = link.openRefused();
        const QString problem = link.openProblem();
        return problem.isEmpty()
                   ? QCoreApplication::translate("PortCatalogue", "The port cannot be opened.")
                   : problem;
    }
    link.close();
    return QString();
}

void PortCatalogue::probe(Port &port)
{
    port.problem = probe(port.name, &port.refused);
    port.openable = port.problem.isEmpty();
}
