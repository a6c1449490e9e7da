#include "reconnector.h"

#include "logging.h"
#include "scanner.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSerialPortInfo>

Reconnector::Reconnector(Scanner &s, QObject *parent)
    : QObject(parent), scanner(s), listPorts(&Reconnector::systemPorts)
{
    // A second is what the operator waits at most; nothing finer is needed.
    timer.setInterval(1000);
    timer.setTimerType(Qt::CoarseTimer);
    connect(&timer, &QTimer::timeout, this, [this] { attempt(); });
    connect(&scanner, &Scanner::connectedChanged, this, &Reconnector::onConnectedChanged);
    connect(&scanner, &Scanner::connectionLost, this, &Reconnector::onConnectionLost);
}

QVector<Reconnector::Port> Reconnector::systemPorts()
{
    if (const auto ports = SysfsSerialPorts().ports())
        return *ports;
    // No sysfs to read: Qt's listing of every port.
    QVector<Port> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        Port p;
        p.location = info.systemLocation();
        p.usb = info.hasVendorIdentifier() && info.hasProductIdentifier();
        p.vendor = info.vendorIdentifier();
        p.product = info.productIdentifier();
        p.serialNumber = info.serialNumber();
        ports << p;
    }
    return ports;
}

Reconnector::Port Reconnector::identify(const QString &canonical) const
{
    // The one port connected to, read from sysfs: listing every port here
    // would hold up the status query that follows the connect.
    if (systemLister) {
        if (const auto port = SysfsSerialPorts().port(canonical))
            return *port;
    }
    const QVector<Port> ports = listPorts();
    for (const Port &p : ports) {
        if (p.location == canonical)
            return p;
    }
    return Port();
}

QString Reconnector::candidate(const QString &path, const QString &canonical, const Port &adapter,
                               const QVector<Port> &ports)
{
    if (!adapter.usb)
        return canonical.isEmpty() ? QString() : path;
    // A USB adapter: the path counts only while the same adapter is behind
    // it, as another device may have been given its name.
    const Port *behindPath = nullptr;
    const Port *elsewhere = nullptr;
    for (const Port &p : ports) {
        if (!canonical.isEmpty() && p.location == canonical)
            behindPath = &p;
        else if (!elsewhere && adapter.sameAdapter(p))
            elsewhere = &p;
    }
    if (behindPath &&
        (adapter.sameAdapter(*behindPath) ||
         (adapter.serialNumber.isEmpty() && behindPath->usb &&
          behindPath->vendor == adapter.vendor && behindPath->product == adapter.product)))
        return path;
    return elsewhere ? elsewhere->location : QString();
}

QString Reconnector::waitingText(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    const QString since =
        QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QCoreApplication::translate("Reconnector", "Reconnecting… %1 since the scanner was lost")
        .arg(since);
}

void Reconnector::setEnabled(bool on)
{
    enabled = on;
    if (!on)
        setWaiting(false);
}

qint64 Reconnector::msSinceLoss() const
{
    return waiting ? sinceLoss.elapsed() : 0;
}

void Reconnector::stop()
{
    setWaiting(false);
}

void Reconnector::setWaiting(bool on)
{
    if (waiting == on)
        return;
    waiting = on;
    if (on) {
        sinceLoss.start();
        timer.start();
    } else {
        timer.stop();
    }
    emit waitingChanged(on);
}

void Reconnector::onConnectedChanged(bool connected)
{
    if (!connected || attempting)
        return;
    // Whoever connected, this is now the scanner to come back to.
    setWaiting(false);
    portName = scanner.portName();
    const QString canonical = QFileInfo(portName).canonicalFilePath();
    adapter = canonical.isEmpty() ? Port() : identify(canonical);
    // Only a USB adapter's identity is looked for elsewhere.
    if (!adapter.usb)
        adapter = Port();
}

void Reconnector::onConnectionLost()
{
    if (!enabled || portName.isEmpty())
        return;
    qCDebug(lcLink).noquote() << "waiting for the scanner on" << portName;
    setWaiting(true);
}

QCoro::Task<> Reconnector::attempt()
{
    if (!waiting || attempting)
        co_return;
    emit tick(sinceLoss.elapsed());
    if (scanner.isConnected()) {
        setWaiting(false);
        co_return;
    }
    const QString canonical = QFileInfo(portName).canonicalFilePath();
    // Without a USB identity the port list is not needed: no enumeration
    // while waiting on a link or a pseudo-terminal.
    const QString port =
        candidate(portName, canonical, adapter, adapter.usb ? listPorts() : QVector<Port>());
    if (port.isEmpty())
        co_return;
    // An operation that still holds the scanner goes first.
    BusyGuard claim = scanner.claim();
    if (!claim)
        co_return;
    attempting = true;
    qCDebug(lcLink).noquote() << "trying" << port;
    // The reconnector may go while the attempt waits on the line.
    const QPointer<Reconnector> self(this);
    const bool ok = co_await scanner.connectTo(port);
    if (!self)
        co_return;
    QStringList failures;
    if (ok) {
        failures = co_await scanner.queryStatus();
        if (!self)
            co_return;
    }
    attempting = false;
    if (!ok)
        co_return;
    // Stopped while the attempt ran: the connection stays, as a connect would.
    const bool wasWaiting = waiting;
    setWaiting(false);
    if (wasWaiting && scanner.isConnected())
        emit reconnected(port, failures);
}
