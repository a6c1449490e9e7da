#pragma once

#include <QString>

class Scanner;
namespace vscan
{
class VirtualScanner;
}

// Helpers of the scanner's own tests, which run without Qt Widgets.
namespace coresupport
{
// CPU time (user + system) of this process in seconds.
double processCpuSeconds();

// Whether a Qt Widgets library is mapped into this process.
bool widgetsLoaded();

// Starts the virtual scanner (if it is not running) and connects scanner to
// it with the status read, as a front end does after the port was chosen.
// False when the connect or any status query fails.
bool connectTo(Scanner &scanner, vscan::VirtualScanner &virtualScanner);
} // namespace coresupport
