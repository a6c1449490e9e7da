#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Looks for scanners: tries the connect handshake on several ports at once,
// each port on a thread of its own (a port without a scanner costs over a
// second of waiting, so one after the other would add up).
class ScannerFinder
{
public:
    struct Answer {
        QString port;
        bool answered = false; // a scanner echoed the handshake
        QString problem;       // why the port did not open (empty when it did)
    };

    // One answer per port, in the order given. Returns when every port has
    // answered or given up; the calling thread sleeps in a local event loop
    // meanwhile. The ports are closed again afterwards.
    static QVector<Answer> find(const QStringList &ports);
    // The ports of the answers where a scanner answered.
    static QStringList answering(const QVector<Answer> &answers);
};
