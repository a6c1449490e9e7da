// The instant and memory tables: set-up, rows, and the read-out and erase
// as the operator sees them (the exchanges are the scanner's operations).
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "eraseoperation.h"
#include "memoryreadoperation.h"
#include "memoryreadout.h"
#include "repaintthrottle.h"
#include "scanjournal.h"
#include "scanner.h"

#include <QAction>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <vector>

void MainWindow::setupTables()
{
    ui->lineEdit_WriteData->hide();
    ui->textEdit_ReadData->hide();
    // The hidden log gets lines on every status read-out; keep only the latest.
    ui->textEdit_ReadData->document()->setMaximumBlockCount(100);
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
    connect(actionCopyInstantText, &QAction::triggered, this,
            &MainWindow::CopyRowToClipboard_Instant);
    connect(actionCopyInstantExcel, &QAction::triggered, this,
            &MainWindow::CopyRowToClipboard_Instant_Excel);
    connect(actionCopyMemoryText, &QAction::triggered, this,
            &MainWindow::CopyRowToClipboard_Memory);
    connect(actionCopyMemoryExcel, &QAction::triggered, this,
            &MainWindow::CopyRowToClipboard_Memory_Excel);
    connect(ui->tableWidget_ScanData, &QWidget::customContextMenuRequested, this,
            &MainWindow::TableInstant_customContextMenuRequested);
    connect(ui->tableWidget_ScanMemory, &QWidget::customContextMenuRequested, this,
            &MainWindow::TableMemory_customContextMenuRequested);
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
    RepaintThrottle::of(table)->beforeChange();
    const int n = table->rowCount();
    table->insertRow(0);
    const QString index = numberRows ? QString::number(n + 1) : row.Index;
    const QString cells[6] = {index, row.Type, row.Date, row.Time, row.ID, row.Temperature};
    for (int column = 0; column < 6; ++column)
        table->setItem(0, column, new QTableWidgetItem(cells[column]));
    if (table == ui->tableWidget_ScanMemory) {
        memoryTableExported = false;
        ++unsavedMemoryRows;
    } else if (table == ui->tableWidget_ScanData) {
        ++unsavedInstantRows;
    }
}

void MainWindow::showLiveScan(const TagRowData &row)
{
    // The history records it (the recorder, before this); the journal only
    // stands in while the history is off. Either has it before the table.
    if (scanJournal && journalTakesLiveScans) {
        TagRowData shown = row;
        shown.Index = QString::number(ui->tableWidget_ScanData->rowCount() + 1);
        if (!scanJournal->append(shown))
            statusBar()->showMessage(
                tr("Live scans are not journaled: %1").arg(scanJournal->errorString()), 15000);
    }
    addTagRow(ui->tableWidget_ScanData, row, true);
}

void MainWindow::showDamagedLiveScans(int total)
{
    // A damaged live scan is gone from the table, so the operator is told
    // (the scanner keeps it in its memory when Write Enable is on).
    statusBar()->showMessage(Scanner::damagedLiveScansText(total, core->status().writeEnable));
}

void MainWindow::showNoDataInMemory()
{
    QMessageBox::information(this, MemoryReadOperation::title(), MemoryReadOperation::noDataText(),
                             QMessageBox::Ok);
}

namespace
{

// How many of the records 1..count the memory table holds (by Index).
int memoryRecordsInTable(QTableWidget *table, int count)
{
    if (count <= 0)
        return 0;
    std::vector<bool> seen(size_t(count) + 1, false);
    int found = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, 0);
        const int n = item ? item->text().toInt() : 0;
        if (n >= 1 && n <= count && !seen[size_t(n)]) {
            seen[size_t(n)] = true;
            ++found;
        }
    }
    return found;
}

// Puts the top rows of the table back in descending record order (the
// newest read-out sits on top): records fetched on a retry arrive last.
void sortTopRowsByRecord(QTableWidget *table, int rows)
{
    rows = std::min(rows, table->rowCount());
    const int columns = table->columnCount();
    std::vector<std::pair<int, std::vector<QTableWidgetItem *>>> taken;
    taken.reserve(size_t(std::max(rows, 0)));
    for (int row = 0; row < rows; ++row) {
        std::vector<QTableWidgetItem *> items;
        for (int column = 0; column < columns; ++column)
            items.push_back(table->takeItem(row, column));
        const int number = items[0] ? items[0]->text().toInt() : 0;
        taken.emplace_back(number, std::move(items));
    }
    std::stable_sort(taken.begin(), taken.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            table->setItem(row, column, taken[size_t(row)].second[size_t(column)]);
}

} // namespace

void MainWindow::on_pushButton_ReadScanMemory_clicked()
{
    BusyGuard guard = core->claim();
    if (!guard)
        return;
    if (!checkConnection())
        return;
    GetScannerParameter();
    MemoryReadOperation readOut(*core);
    const int total = MemoryReadout::cappedCount(core->status().memoryRecordCount);
    if (total <= 0)
        return;

    // Non-modal: the tables stay usable and live scans keep arriving.
    QProgressDialog progress(MemoryReadOperation::progressText(1, total, false), tr("Cancel"), 0,
                             total, this);
    progress.setWindowTitle(MemoryReadOperation::title());
    progress.setWindowModality(Qt::NonModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(500);
    progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * 40);
    progress.setValue(0);
    readOut.setCancelCheck([&progress] { return progress.wasCanceled(); });
    // Closing the window ends the read-out instead of leaving it running.
    connect(qApp, &QGuiApplication::lastWindowClosed, &progress, &QProgressDialog::cancel);

    // The label changes at most ten times a second; the last record always shows.
    QElapsedTimer sinceShown;
    connect(&readOut, &MemoryReadOperation::progress, &progress,
            [&](int number, int count, bool again) {
                const int value = again ? count - 1 : number - 1;
                if (sinceShown.isValid() && sinceShown.elapsed() < 100 && value < count)
                    return;
                sinceShown.start();
                progress.setLabelText(MemoryReadOperation::progressText(number, count, again));
                progress.setValue(value);
            });
    const MemoryReadOperation::Result result = readOut.run();
    if (result.rowsOnRetry > 0)
        sortTopRowsByRecord(ui->tableWidget_ScanMemory, result.recordsRead);
    progress.hide();

    if (result.cancelled)
        return;
    if (result.portLost) {
        QMessageBox::warning(this, MemoryReadOperation::title(),
                             MemoryReadOperation::portLostText(result));
        return;
    }
    if (result.emptyReplies > 0)
        showNoDataInMemory();
    if (!result.missing.isEmpty())
        QMessageBox::warning(this, MemoryReadOperation::title(),
                             MemoryReadOperation::missingText(result) + QLatin1Char('\n') +
                                 tr("The Scanner Memory table is incomplete; read again to "
                                    "fetch them."));
}

void MainWindow::on_actionClear_Memory_triggered()
{
    BusyGuard guard = core->claim();
    if (!guard)
        return;
    if (!checkConnection())
        return;

    // A fresh count, so the question can say what would be lost.
    EraseOperation erase(*core);
    const int stored = erase.countStored();
    const int inTable = memoryRecordsInTable(ui->tableWidget_ScanMemory, stored);
    const auto answer =
        QMessageBox::question(this, EraseOperation::questionTitle(),
                              EraseOperation::questionText(stored, inTable, memoryTableExported),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // An unplug while the question was open has already been reported.
    const EraseOperation::Outcome outcome = erase.erase(answer == QMessageBox::Yes);
    const QString text = erase.outcomeText(outcome);
    if (!text.isEmpty())
        QMessageBox::warning(this, EraseOperation::outcomeTitle(), text);
}

void MainWindow::on_pushButton_MemDisplay_clicked()
{
    ui->tableWidget_ScanMemory->setRowCount(0);
    unsavedMemoryRows = 0;
}

void MainWindow::on_pushButton_ScanData_clicked()
{
    ui->tableWidget_ScanData->setRowCount(0);
    unsavedInstantRows = 0;
    core->clearDamagedLiveScans();
    statusBar()->clearMessage();
    // Emptied on purpose: nothing of it is to come back after a crash.
    liveScansSettled();
}
