// The Setting action and the transfer of edited settings to the scanner.
#include "app/mainwindow.h"

void MainWindow::on_actionSetting_triggered() {}

void MainWindow::SettingScannerParameter() {}
