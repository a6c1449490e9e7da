// The instant and memory tables: set-up, rows, read-out and erase.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

void MainWindow::setupTables()
{
    ui->lineEdit_WriteData->hide();
    ui->textEdit_ReadData->hide();
    ui->pushButton_writedata->hide();
    ui->pushButton_CopyRow->hide();

    static const int widths[6] = {50, 80, 100, 100, 200, 110};
    for (QTableWidget *table : {ui->tableWidget_ScanData, ui->tableWidget_ScanMemory}) {
        table->horizontalHeader()->setStyleSheet(
            QStringLiteral("QHeaderView::section{background:skyblue;}"));
        for (int column = 0; column < 6; ++column)
            table->setColumnWidth(column, widths[column]);
        table->setSelectionBehavior(QAbstractItemView::SelectItems);
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        table->setStyleSheet(QStringLiteral("selection-background-color:rgb(0,128,255)"));
    }

    menuInstant = new QMenu(ui->tableWidget_ScanData);
    menuMemory = new QMenu(ui->tableWidget_ScanMemory);
    actionCopyInstantText = new QAction(tr("Copy Text Format"), this);
    actionCopyInstantExcel = new QAction(tr("Copy Excel Format"), this);
    actionCopyMemoryText = new QAction(tr("Copy Text Format"), this);
    actionCopyMemoryExcel = new QAction(tr("Copy Excel Format"), this);
    menuInstant->addAction(actionCopyInstantText);
    menuInstant->addAction(actionCopyInstantExcel);
    menuMemory->addAction(actionCopyMemoryText);
    menuMemory->addAction(actionCopyMemoryExcel);
    connect(actionCopyInstantText, SIGNAL(triggered(bool)), this,
            SLOT(CopyRowToClipboard_Instant()));
    connect(actionCopyInstantExcel, SIGNAL(triggered(bool)), this,
            SLOT(CopyRowToClipboard_Instant_Excel()));
    connect(actionCopyMemoryText, SIGNAL(triggered(bool)), this, SLOT(CopyRowToClipboard_Memory()));
    connect(actionCopyMemoryExcel, SIGNAL(triggered(bool)), this,
            SLOT(CopyRowToClipboard_Memory_Excel()));
    connect(ui->tableWidget_ScanData, SIGNAL(customContextMenuRequested(QPoint)), this,
            SLOT(TableInstant_customContextMenuRequested(QPoint)));
    connect(ui->tableWidget_ScanMemory, SIGNAL(customContextMenuRequested(QPoint)), this,
            SLOT(TableMemory_customContextMenuRequested(QPoint)));
}

void MainWindow::TableInstant_customContextMenuRequested(QPoint pos)
{
    Q_UNUSED(pos);
    menuInstant->exec(QCursor::pos());
}

void MainWindow::TableMemory_customContextMenuRequested(QPoint pos)
{
    Q_UNUSED(pos);
    menuMemory->exec(QCursor::pos());
}

void MainWindow::addTagRow(QTableWidget *table, const TagRowData &row, bool numberRows)
{
    const int n = table->rowCount();
    table->insertRow(0);
    const QString index = numberRows ? QString::number(n + 1) : row.Index;
    const QString cells[6] = {index, row.Type, row.Date, row.Time, row.ID, row.Temperature};
    for (int column = 0; column < 6; ++column)
        table->setItem(0, column, new QTableWidgetItem(cells[column]));
    TagRow.clear();
}

void MainWindow::requestMemoryRecord(int number)
{
    Q_UNUSED(number);
}

void MainWindow::on_pushButton_ReadScanMemory_clicked() {}

void MainWindow::on_actionClear_Memory_triggered() {}

void MainWindow::on_pushButton_MemDisplay_clicked()
{
    ui->tableWidget_ScanMemory->setRowCount(0);
}

void MainWindow::on_pushButton_ScanData_clicked()
{
    ui->tableWidget_ScanData->setRowCount(0);
}

void MainWindow::handleLiveScan(const QString &payload)
{
    Q_UNUSED(payload);
}

void MainWindow::handleStoredRecord(const QString &payload)
{
    Q_UNUSED(payload);
}
