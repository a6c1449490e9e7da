// The Firmware Update action of the main window.
#include "mainwindow.h"

#include "firmwareupdate.h"
#include "scanner.h"
#include "updatefwdialog.h"

void MainWindow::on_actionUpdateFW_triggered()
{
    {
        // The update owns the link from the first request to the closing of the dialog.
        BusyGuard guard = core->claim();
        if (!guard)
            return;
        // A new update and dialog each time; both are gone, with the worker
        // joined, when exec() returns.
        FirmwareUpdate update(core->link(), core->portName());
        UpdateFWDialog dialog(update, rememberedFolders);
        dialog.exec();
    }
    // The update closed and reopened the port; if the reopening failed the
    // scanner is no longer reachable, so the window must not claim it is.
    core->confirmPortOpen();
}
