// pellorin-cli ports and find.
#include "cli.h"

#include "portcatalogue.h"
#include "scannerfinder.h"

#include <algorithm>

namespace
{

// What the system knows of a port, e.g. "CP2102 USB to UART Bridge, USB
// 10c4:ea60, Silicon Labs, serial 0001".
QString details(const PortCatalogue::Port &p)
{
    QStringList parts;
    if (!p.description.isEmpty())
        parts << p.description;
    if (p.vendorId >= 0 || p.productId >= 0)
        parts << QStringLiteral("USB %1:%2")
                     .arg(p.vendorId < 0 ? QStringLiteral("?")
                                         : QString::asprintf("%04x", p.vendorId))
                     .arg(p.productId < 0 ? QStringLiteral("?")
                                          : QString::asprintf("%04x", p.productId));
    if (!p.manufacturer.isEmpty())
        parts << p.manufacturer;
    if (!p.serialNumber.isEmpty())
        parts << Cli::tr("serial %1").arg(p.serialNumber);
    if (p.fromEnvironment)
        parts << Cli::tr("named in PELLORIN_EXTRA_PORTS");
    return parts.join(QLatin1String(", "));
}

} // namespace

ExitCode Cli::ports()
{
    const bool all = commandLine.isSet(QStringLiteral("all"));
    const QVector<PortCatalogue::Port> ports = PortCatalogue().ports(all);
    int width = 0;
    for (const PortCatalogue::Port &p : ports)
        width = std::max(width, int(p.location.size()));
    QString text;
    for (const PortCatalogue::Port &p : ports) {
        QString line = p.location;
        QString about = details(p);
        if (!p.openable)
            about = tr("not available: %1").arg(p.problem) +
                    (about.isEmpty() ? QString() : QLatin1String(" (") + about + QLatin1Char(')'));
        if (!about.isEmpty())
            line = line.leftJustified(width) + QLatin1String("  ") + about;
        text += line + QLatin1Char('\n');
    }
    if (!console.out(text.toUtf8())) {
        console.error(tr("cannot write the list: %1").arg(console.outputError()));
        return ExitCode::Failed;
    }
    for (const PortCatalogue::Port &p : ports)
        if (p.openable)
            return ExitCode::Success;
    console.error(all ? tr("no serial port can be opened.") : noPortText());
    return ExitCode::NoPort;
}

QCoro::Task<ExitCode> Cli::find()
{
    QStringList found;
    const ExitCode code = co_await findScanners(&found);
    if (code != ExitCode::Success)
        co_return code;
    if (!console.out((found.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8())) {
        console.error(tr("cannot write the list: %1").arg(console.outputError()));
        co_return ExitCode::Failed;
    }
    co_return ExitCode::Success;
}
