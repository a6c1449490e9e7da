// The Firmware Update action of the main window.
#include "app/mainwindow.h"

void MainWindow::on_actionUpdateFW_triggered() {}

void MainWindow::readUARTdata() {}
