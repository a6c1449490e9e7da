// CSV export and import of the tag tables, clipboard copy.
#include "app/mainwindow.h"

void MainWindow::on_pushButton_writedata_clicked()
{
    on_pushButton_ExpInstantData_clicked();
}

void MainWindow::on_pushButton_ExpInstantData_clicked() {}
void MainWindow::on_pushButton_ExpMemData_clicked() {}
void MainWindow::on_actionExport_instant_triggered() {}
void MainWindow::on_actionExport_Memory_triggered() {}
void MainWindow::on_actionopen_triggered() {}
void MainWindow::CopyRowToClipboard_Instant() {}
void MainWindow::CopyRowToClipboard_Instant_Excel() {}
void MainWindow::CopyRowToClipboard_Memory() {}
void MainWindow::CopyRowToClipboard_Memory_Excel() {}
void MainWindow::on_pushButton_CopyRow_clicked() {}
