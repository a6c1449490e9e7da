#include "dtframer.h"

#include "dtcommands.h"
#include "dtpackage.h"

void DTFramer::feed(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (c == ':') {
            if (!partial.isEmpty())
                finish(false); // cut short by the next package
            partial.append(c);
        } else if (partial.isEmpty() || c == '\0') {
            continue; // noise between packages, or line noise
        } else if (c == '#') {
            partial.append(c);
            finish(true);
        } else {
            partial.append(c);
            // "#" would make it longer than any package can be.
            if (partial.size() >= dt::MaxPackageLength)
                finish(false);
        }
        if (partial.size() > maxPending)
            maxPending = partial.size();
    }
}

void DTFramer::clear()
{
    partial.clear();
    frames.clear();
}

void DTFramer::finish(bool checkIt)
{
    Frame frame;
    frame.text = QString::fromLatin1(partial);
    frame.valid = checkIt && checkDTpackage(frame.text);
    partial.clear();
    frames.enqueue(frame);
}
