#pragma once

#include <QByteArray>
#include <QQueue>
#include <QString>

// Cuts the received byte stream into packages. Bytes outside ":" ... "#" and
// NUL bytes are noise; a new ":" abandons an unfinished package; a run longer
// than the longest possible package is dropped, so the buffer stays bounded.
// Finished packages wait in a queue, so a caller that is re-entered while it
// hands one out (a modal box inside the dispatcher) still keeps their order.
class DTFramer
{
public:
    struct Frame {
        QString text;
        bool valid = false; // passed the checksum
    };

    void feed(const QByteArray &bytes);
    bool hasFrame() const { return !frames.isEmpty(); }
    Frame takeFrame() { return frames.dequeue(); }

    void clear();
    // The unfinished package currently held (empty, or starts with ":").
    const QByteArray &pending() const { return partial; }
    int maxPendingSeen() const { return maxPending; }

private:
    void finish(bool checkIt);

    QByteArray partial;
    QQueue<Frame> frames;
    int maxPending = 0;
};
