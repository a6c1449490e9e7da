// The instant and memory tables: set-up, rows, and the read-out and erase
// as the operator sees them (the exchanges are the scanner's operations).
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "eraseoperation.h"
#include "memoryreadoperation.h"
#include "memoryreadout.h"
#include "repaintthrottle.h"
#include "scanner.h"
#include "scansession.h"
#include "tagtablemodel.h"

#include <QAction>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>

void MainWindow::setupTables()
{
    ui->lineEdit_WriteData->hide();
    ui->textEdit_ReadData->hide();
    // The hidden log gets lines on every status read-out; keep only the latest.
    ui->textEdit_ReadData->document()->setMaximumBlockCount(100);
    ui->pushButton_writedata->hide();
    ui->pushButton_CopyRow->hide();

    const std::pair<QTableView *, TagTableModel *> tables[] = {
        {ui->tableWidget_ScanData, scanSession->liveScans()},
        {ui->tableWidget_ScanMemory, scanSession->memoryRecords()}};
    for (const auto &[table, model] : tables) {
        table->setModel(model);
        // Rows arriving every few milliseconds paint at most every 50 ms.
        RepaintThrottle *throttle = RepaintThrottle::of(table);
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, throttle,
                &RepaintThrottle::beforeChange);
        table->horizontalHeader()->setStyleSheet(
            QStringLiteral("QHeaderView::section{background:skyblue;}"));
        for (int column = 0; column < model->columnCount(); ++column)
            table->setColumnWidth(column, TagTableModel::columnWidth(column));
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

void MainWindow::on_pushButton_ReadScanMemory_clicked()
{
    readScanMemory();
}

QCoro::Task<> MainWindow::readScanMemory()
{
    BusyGuard guard = core->claim();
    if (!guard)
        co_return;
    const QPointer<MainWindow> self(this);
    const bool connected = co_await checkConnection();
    if (!self || !connected)
        co_return;
    co_await GetScannerParameter();
    if (!self)
        co_return;
    MemoryReadOperation readOut(*core);
    const int total = MemoryReadout::cappedCount(core->status().memoryRecordCount);
    // A read-out the loss of the scanner cut short goes on where it stopped;
    // the records it read are in the table already.
    const QVector<int> resume = scanSession->readoutResume(total);
    if (!resume.isEmpty() && total > 0) {
        const auto answer = QMessageBox::question(
            this, MemoryReadOperation::title(), MemoryReadOperation::resumeText(resume.first()),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (!self || answer == QMessageBox::Cancel)
            co_return;
        if (answer == QMessageBox::Yes)
            readOut.setRecords(resume);
    }
    scanSession->forgetReadoutCut();
    if (total <= 0)
        co_return;

    // Non-modal: the tables stay usable and live scans keep arriving.
    // The window deletes the box should it close while the read-out waits.
    const QPointer<QProgressDialog> progressBox = new QProgressDialog(
        MemoryReadOperation::progressText(1, total, false), tr("Cancel"), 0, total, this);
    const auto dropBox = qScopeGuard([&progressBox] { delete progressBox.data(); });
    QProgressDialog &progress = *progressBox;
    progress.setWindowTitle(MemoryReadOperation::title());
    progress.setWindowModality(Qt::NonModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(500);
    progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * 40);
    progress.setValue(0);
    connect(&progress, &QProgressDialog::canceled, &readOut, &MemoryReadOperation::cancel);
    // Closing the window ends the read-out instead of leaving it running.
    connect(qApp, &QGuiApplication::lastWindowClosed, &readOut, &MemoryReadOperation::cancel);

    // The label changes at most ten times a second; the last record always shows.
    QElapsedTimer sinceShown;
    connect(&readOut, &MemoryReadOperation::progress, &progress,
            [&](int number, int count, bool again) {
                // Cancelled without its signal (cancel() called on the box).
                if (progress.wasCanceled()) {
                    readOut.cancel();
                    return;
                }
                const int value = again ? count - 1 : number - 1;
                if (sinceShown.isValid() && sinceShown.elapsed() < 100 && value < count)
                    return;
                sinceShown.start();
                progress.setLabelText(MemoryReadOperation::progressText(number, count, again));
                progress.setValue(value);
            });
    const MemoryReadOperation::Result result = co_await readOut.run();
    if (!self)
        co_return;
    if (result.rowsOnRetry > 0)
        scanSession->memoryRecords()->sortNewestByNumber(result.recordsRead);
    progress.hide();

    if (result.cancelled)
        co_return;
    if (result.portLost) {
        scanSession->noteReadoutCut(result.missing, result.total);
        QString text = MemoryReadOperation::portLostText(result);
        if (!result.missing.isEmpty())
            text += QLatin1Char('\n') +
                    tr("Read offers to go on from record %1 once the scanner is back.")
                        .arg(result.missing.first());
        QMessageBox::warning(this, MemoryReadOperation::title(), text);
        co_return;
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
    clearMemory();
}

QCoro::Task<> MainWindow::clearMemory()
{
    BusyGuard guard = core->claim();
    if (!guard)
        co_return;
    const QPointer<MainWindow> self(this);
    const bool connected = co_await checkConnection();
    if (!self || !connected)
        co_return;

    // A fresh count, so the question can say what would be lost.
    EraseOperation erase(*core);
    const int stored = co_await erase.countStored();
    if (!self)
        co_return;
    const int inTable = scanSession->memoryRecords()->recordsHeld(stored);
    const auto answer = QMessageBox::question(
        this, EraseOperation::questionTitle(),
        EraseOperation::questionText(stored, inTable, isMemoryTableExported()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // An unplug while the question was open has already been reported.
    const EraseOperation::Outcome outcome = co_await erase.erase(answer == QMessageBox::Yes);
    if (!self)
        co_return;
    if (answer == QMessageBox::Yes)
        scanSession->forgetReadoutCut();
    const QString text = erase.outcomeText(outcome);
    if (!text.isEmpty())
        QMessageBox::warning(this, EraseOperation::outcomeTitle(), text);
}

void MainWindow::on_pushButton_MemDisplay_clicked()
{
    // What a read-out cut short read is gone with it: Read starts afresh.
    scanSession->memoryRecords()->clear();
}

void MainWindow::on_pushButton_ScanData_clicked()
{
    // Emptied on purpose: nothing of it is to come back after a crash.
    scanSession->clearLiveScans();
    core->clearDamagedLiveScans();
    statusBar()->clearMessage();
}
