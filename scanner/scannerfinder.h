#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <qcoro/qcorotask.h>

// Looks for scanners: tries the connect handshake on several ports at once
// (a port without a scanner costs over a second of waiting, so one after the
// other would add up). Every port has a Scanner of its own, all on the
// calling thread: their exchanges interleave in its event loop.
class ScannerFinder
{
public:
    struct Answer {
        QString port;
        bool answered = false; // a scanner echoed the handshake
        QString problem;       // why the port did not open (empty when it did)
    };

    // One answer per port, in the order given, once every port has answered
    // or given up. The ports are closed again afterwards.
    static QCoro::Task<QVector<Answer>> find(QStringList ports);
    // The ports of the answers where a scanner answered.
    static QStringList answering(const QVector<Answer> &answers);
};
