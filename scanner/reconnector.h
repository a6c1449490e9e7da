#pragma once

#include "sysfsserialports.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <qcoro/qcorotask.h>

#include <functional>

class Scanner;

// Brings a scanner back by itself after its port went away (a cable pulled,
// a Bluetooth link out of range, a battery swapped). Once a second it looks
// for the port the scanner was on: the same path (a /dev/serial/by-id link,
// /dev/rfcomm0), or for a USB adapter one with the same vendor, product and
// serial number, which may come back under another name. Nothing is sent to
// any other port. When it opens, the handshake and the status query run as
// on a connect. Waiting costs one timer tick a second.
class Reconnector : public QObject
{
    Q_OBJECT

public:
    // What identifies a serial port: where it is and, for a USB adapter, what it is.
    using Port = SerialPortIdentity;
    using PortLister = std::function<QVector<Port>()>;

    explicit Reconnector(Scanner &scanner, QObject *parent = nullptr);

    // Off: a lost scanner stays lost until the operator connects again.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }

    bool isWaiting() const { return waiting; }
    // Since the link was lost (0 when not waiting).
    qint64 msSinceLoss() const;
    // The port the scanner was on, as it was named on connecting.
    QString lostPort() const { return portName; }
    // The operator takes over (connects, disconnects): no more attempts.
    void stop();

    // Replaces the system's port list (tests).
    void setPortLister(PortLister lister)
    {
        listPorts = std::move(lister);
        systemLister = false;
    }
    // The system's serial ports with their USB identities.
    static QVector<Port> systemPorts();

    // Where to look this time: the scanner's own path when it is there and,
    // for a USB adapter, still the same adapter; else a port with the
    // adapter's identity; else nothing. canonical: the path with links
    // resolved, empty when it does not exist now.
    static QString candidate(const QString &path, const QString &canonical, const Port &adapter,
                             const QVector<Port> &ports);

    // "Reconnecting… 0:07 since the scanner was lost".
    static QString waitingText(qint64 msSinceLoss);

signals:
    void waitingChanged(bool waiting);
    // Once a second while waiting.
    void tick(qint64 msSinceLoss);
    // Connected again and the status read; failures as Scanner::queryStatus gives them.
    void reconnected(const QString &port, const QStringList &statusFailures);

private:
    void onConnectedChanged(bool connected);
    void onConnectionLost();
    // The port at `canonical`, with its USB identity if it has one.
    Port identify(const QString &canonical) const;
    QCoro::Task<> attempt();
    void setWaiting(bool on);

    Scanner &scanner;
    PortLister listPorts;
    bool systemLister = true;
    QTimer timer;
    QElapsedTimer sinceLoss;
    QString portName;
    Port adapter; // usb only when the port was a USB adapter with an identity
    bool enabled = true;
    bool waiting = false;
    bool attempting = false;
};
