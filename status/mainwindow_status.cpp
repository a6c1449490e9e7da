// The dispatcher of received packages and the status panel.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "link/dtcommands.h"
#include "link/dtpackage.h"

#include <QDebug>

void MainWindow::analysis_DTpackage(QString Datapackage)
{
    lastDTpackage.clear();
    const DTPackageParts parts = decomposeDTpackage(Datapackage);
    switch (parts.command) {
    case dt::CmdConnectionCheck:
        if (expectedCommand == dt::CmdConnectionCheck)
            markResponseReceived();
        qDebug() << "Check_connection_inquire";
        break;
    default:
        qDebug() << "Receive Data is ERROR!";
        break;
    }
}

bool MainWindow::GetScannerParameter()
{
    return false;
}
