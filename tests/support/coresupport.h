#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Scanner;
namespace vscan
{
class VirtualScanner;
}

// Helpers of the scanner's own tests, which run without Qt Widgets.
namespace coresupport
{
// Whether a Qt Widgets library is mapped into this process.
bool widgetsLoaded();

// A port path that does not exist, of this process alone: Qt takes a lock
// file named after the port before it finds the device missing, so two tests
// trying one such name at once could see it as busy.
QString missingPort();

// Starts the virtual scanner (if it is not running) and connects scanner to
// it with the status read, as a front end does after the port was chosen.
// False when the connect or any status query fails.
bool connectTo(Scanner &scanner, vscan::VirtualScanner &virtualScanner);

// A firmware image of size bytes with a pattern that shows misplaced blocks.
QByteArray imageOf(int size);
// What the boot loader stores of image: whole blocks, the last one padded,
// and a block of padding alone when the size is a multiple of 128.
QByteArray padded(const QByteArray &image);

// The stored-record requests (":0340...") the virtual scanner received, in order.
QStringList recordRequests(const vscan::VirtualScanner &scanner);

// packages with each run of one package written again and again counted once:
// a request and its resends. A loaded machine may resend any request whose
// answer came late; what a test proves about the order of requests holds
// whether it did or not.
QStringList withoutResends(const QStringList &packages);
} // namespace coresupport
