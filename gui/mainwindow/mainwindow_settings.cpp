// The Setting action and the transfer of edited settings, as the operator
// sees them (the exchanges are the scanner's SettingsTransfer).
#include "mainwindow.h"
#include "plainboxes.h"

#include "scanner.h"
#include "scanner_setting_form.h"
#include "settingstransfer.h"

#include <QPointer>

void MainWindow::on_actionSetting_triggered()
{
    openSettings();
}

QCoro::Task<> MainWindow::openSettings()
{
    BusyGuard guard = core->claim();
    if (!guard)
        co_return;
    const QPointer<MainWindow> self(this);
    const bool connected = co_await checkConnection();
    if (!self || !connected)
        co_return;
    co_await settingForm->UpdateDisplay();
    if (!self)
        co_return;
    settingForm->show();
}

void MainWindow::SettingScannerParameter()
{
    transferSettings();
}

QCoro::Task<> MainWindow::transferSettings()
{
    BusyGuard guard = core->claim();
    if (!guard)
        co_return;
    const QPointer<MainWindow> self(this);
    // Copied now: nothing typed during the transfer can change what is sent.
    const settingspackages::SettingsPackages packages = settingForm->pendingPackages();
    settingForm->setTransferRunning(true);
    const SettingsTransfer::Result result = co_await SettingsTransfer(*core).run(packages);
    if (!self)
        co_return;
    // What the scanner now holds is on the panel; then the dialog closes and
    // each setting that was not taken is named.
    showPlainBoxes(result.readBackFailures);
    settingForm->close();
    settingForm->setTransferRunning(false);
    showPlainBoxes(result.failures);
}
