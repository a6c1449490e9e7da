// The Setting action and the transfer of edited settings, as the operator
// sees them (the exchanges are the scanner's SettingsTransfer).
#include "mainwindow.h"
#include "plainboxes.h"

#include "scanner.h"
#include "scanner_setting_form.h"
#include "settingstransfer.h"

void MainWindow::on_actionSetting_triggered()
{
    BusyGuard guard = core->claim();
    if (!guard)
        return;
    if (!checkConnection())
        return;
    emit updtDispSettingDialogSignal();
    settingForm->show();
}

void MainWindow::SettingScannerParameter()
{
    BusyGuard guard = core->claim();
    if (!guard)
        return;
    // Copied now: nothing typed during the transfer can change what is sent.
    const settingspackages::SettingsPackages packages = settingForm->pendingPackages();
    settingForm->setTransferRunning(true);
    const SettingsTransfer::Result result = SettingsTransfer(*core).run(packages);
    // What the scanner now holds is on the panel; then the dialog closes and
    // each setting that was not taken is named.
    showPlainBoxes(result.readBackFailures);
    settingForm->close();
    settingForm->setTransferRunning(false);
    showPlainBoxes(result.failures);
}
