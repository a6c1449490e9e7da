#include "windowfixture.h"

#include "testsupport.h"

WindowFixture::WindowFixture(const vscan::ScannerState &state)
    : virtualScanner(std::make_unique<vscan::VirtualScanner>(state)),
      mainWindow(std::make_unique<MainWindow>())
{
}

// The window goes first: it closes the port before the scanner's side goes.
WindowFixture::~WindowFixture()
{
    mainWindow.reset();
    virtualScanner.reset();
}

bool WindowFixture::connect(const vscan::Faults &faults, const std::vector<std::string> &records)
{
    if (!virtualScanner->isRunning() && !virtualScanner->start())
        return false;
    if (!records.empty())
        virtualScanner->setRecords(records);
    virtualScanner->setFaults(faults);
    if (!reconnect())
        return false;
    virtualScanner->clearReceived();
    return true;
}

bool WindowFixture::reconnect()
{
    return testsupport::connectWindow(*mainWindow, port());
}
