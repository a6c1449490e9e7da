#pragma once

#include "mainwindow.h"
#include "scanner.h"
#include "virtualscanner.h"

#include <QString>

#include <memory>

namespace Ui
{
class MainWindow;
}

// The set-up of the tests that drive the real windows end to end: a virtual
// scanner on a pseudo-terminal and a main window, connected to it through
// the window's own connect flow (handshake and status read-out).
class WindowFixture
{
public:
    explicit WindowFixture(const vscan::ScannerState &state = vscan::ScannerState());
    ~WindowFixture();

    // Starts the scanner with these faults (and these stored records, when
    // given), connects the
    // window and forgets what the scanner received on the way. Boxes shown
    // meanwhile must be answered by the test's MessageBoxAnswerer.
    bool connect(const vscan::Faults &faults = vscan::Faults(),
                 const std::vector<std::string> &records = {});
    // Connects the window again (to the scanner's current port).
    bool reconnect();

    vscan::VirtualScanner *scanner() const { return virtualScanner.get(); }
    MainWindow *window() const { return mainWindow.get(); }
    Ui::MainWindow *ui() const { return mainWindow->form(); }
    QString port() const { return QString::fromStdString(virtualScanner->portPath()); }

private:
    std::unique_ptr<vscan::VirtualScanner> virtualScanner;
    std::unique_ptr<MainWindow> mainWindow;
};
