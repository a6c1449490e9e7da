// The instant and memory tables: set-up, rows, read-out and erase.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "link/busyguard.h"
#include "link/dtcommands.h"
#include "link/dtpackage.h"
#include "tags/memoryreadout.h"
#include "tags/repaintthrottle.h"
#include "tags/scanjournal.h"
#include "tags/tagrecord.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSerialPort>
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
    TagRow.clear();
}

void MainWindow::decodeTagRecord(const QString &record)
{
    const TagRowData decoded = ::decodeTagRecord(record, temperatureUnit, displayBase);
    TagRow.Type = decoded.Type;
    TagRow.Date = decoded.Date;
    TagRow.Time = decoded.Time;
    TagRow.Temperature = decoded.Temperature;
    TagRow.ID = decoded.ID;
}

void MainWindow::handleLiveScan(const QString &payload)
{
    TagRow.clear();
    decodeTagRecord(payload);
    TagRowData shown = TagRow;
    addTagRow(ui->tableWidget_ScanData, TagRow, true);
    if (scanJournal) {
        shown.Index = QString::number(ui->tableWidget_ScanData->rowCount());
        if (!scanJournal->append(shown))
            statusBar()->showMessage(
                tr("Live scans are not journaled: %1").arg(scanJournal->errorString()), 15000);
    }
}

void MainWindow::noteDamagedPackage(const QString &package)
{
    // A damaged answer is asked for again; a damaged live scan is gone from
    // the table, so the operator is told (the scanner keeps it in its memory
    // when Write Enable is on).
    if (package.mid(3, 2) != QLatin1String("73"))
        return;
    ++damagedLiveScans;
    const QString advice = writeEnable == QLatin1String("Off")
                               ? tr("Scan those tags again.")
                               : tr("Read the scanner memory to get them.");
    statusBar()->showMessage(tr("Live scans dropped as damaged: %1.").arg(damagedLiveScans) +
                             QLatin1Char(' ') + advice);
}

void MainWindow::handleStoredRecord(const QString &payload)
{
    // The dispatcher has already ended the wait of the request, also for "no data".
    bool ok = false;
    int number = payload.left(4).toInt(&ok, 16);
    if (!ok)
        number = 0;
    const bool hasData = payload.mid(4, 2) == QLatin1String("01");
    if (memoryReadout) {
        // A late or repeated reply must not add the same record twice, and
        // "no data" is reported once when the read-out ends.
        if (!memoryReadout->noteReply(number, hasData) || !hasData)
            return;
    }
    if (!hasData) {
        QMessageBox::information(this, tr("Scanner Memory"), tr("There is no data in memory"),
                                 QMessageBox::Ok);
        return;
    }
    TagRow.clear();
    TagRow.Index = QString::number(number);
    decodeTagRecord(payload.mid(6));
    addTagRow(ui->tableWidget_ScanMemory, TagRow, false);
}

bool MainWindow::requestMemoryRecord(int number)
{
    const QString package = buildDTpackage(dt::CmdReadRecord, QString::asprintf("%04X", number));
    // Record numbers are 16 bits; a larger one would build a malformed request.
    if (number < 0 || number > MemoryReadout::MaxRecords || package.isEmpty())
        return false;
    return sendDTpackage(dt::CmdReadRecord, package);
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
    BusyGuard guard(scannerBusy, [this](bool b) { setScannerBusy(b); });
    if (!guard)
        return;
    if (!checkConnection())
        return;
    GetScannerParameter();
    const int total = MemoryReadout::cappedCount(memoryRecordCount);
    if (total <= 0)
        return;

    MemoryReadout readout(total);
    memoryReadout = &readout;

    // Non-modal: the tables stay usable and live scans keep arriving.
    QProgressDialog progress(tr("Reading record %1 of %2").arg(1).arg(total), tr("Cancel"), 0,
                             total, this);
    progress.setWindowTitle(tr("Scanner Memory"));
    progress.setWindowModality(Qt::NonModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(500);
    progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * 40);
    progress.setValue(0);
    // Closing the window ends the read-out instead of leaving it running.
    connect(qApp, &QGuiApplication::lastWindowClosed, &progress, &QProgressDialog::cancel);

    auto linkOpen = [this] { return serialPort->isOpen() && isConnected(); };
    bool portLost = false;
    auto fetch = [&](int number) {
        // A reply for another record (late, or an answer to a resend) may have
        // ended the wait; then this record is asked for once more.
        if (requestMemoryRecord(number) && !readout.answered(number) && linkOpen())
            requestMemoryRecord(number);
        delayMsec(10);
    };
    auto stopped = [&] {
        if (progress.wasCanceled())
            return true;
        portLost = !linkOpen();
        return portLost;
    };

    QElapsedTimer sinceShown;
    auto showProgress = [&](const QString &text, int value) {
        if (sinceShown.isValid() && sinceShown.elapsed() < 100 && value < total)
            return;
        sinceShown.start();
        progress.setLabelText(text);
        progress.setValue(value);
    };
    for (int number = 1; number <= total && !stopped(); ++number) {
        showProgress(tr("Reading record %1 of %2").arg(number).arg(total), number - 1);
        fetch(number);
    }
    // Records that never answered get one more try before anything is reported.
    const int rowsBefore = ui->tableWidget_ScanMemory->rowCount();
    const QVector<int> retry = readout.unanswered(total);
    for (int i = 0; i < retry.size() && !portLost && !stopped(); ++i) {
        showProgress(tr("Reading record %1 of %2 again").arg(retry[i]).arg(total), total - 1);
        fetch(retry[i]);
    }
    memoryReadout = nullptr;
    const int retried = ui->tableWidget_ScanMemory->rowCount() - rowsBefore;
    if (retried > 0)
        sortTopRowsByRecord(ui->tableWidget_ScanMemory, readout.recordsRead());
    // Read before hiding: closing a progress dialog counts as Cancel.
    const bool cancelled = progress.wasCanceled();
    progress.hide();

    if (cancelled)
        return;
    if (portLost) {
        QMessageBox::warning(this, tr("Scanner Memory"),
                             tr("The read-out stopped because the connection to the scanner "
                                "was closed: %1 of %2 records were read.")
                                 .arg(readout.recordsRead())
                                 .arg(total));
        return;
    }
    if (readout.emptyReplies() > 0)
        QMessageBox::information(this, tr("Scanner Memory"), tr("There is no data in memory"),
                                 QMessageBox::Ok);
    const QVector<int> missing = readout.unanswered(total);
    if (!missing.isEmpty()) {
        const QString what = missing.size() == 1
                                 ? tr("1 record could not be read: %1.")
                                 : tr("%1 records could not be read: %2.").arg(missing.size());
        QMessageBox::warning(this, tr("Scanner Memory"),
                             what.arg(recordNumbersText(missing)) + QLatin1Char('\n') +
                                 tr("The Scanner Memory table is incomplete; read again to "
                                    "fetch them."));
    }
}

void MainWindow::on_actionClear_Memory_triggered()
{
    BusyGuard guard(scannerBusy, [this](bool b) { setScannerBusy(b); });
    if (!guard)
        return;
    if (!checkConnection())
        return;

    // A fresh count, so the question can say what would be lost.
    const int stored = sendDTpackage(dt::CmdRecordCount, statusQueryPackages[dt::CmdRecordCount])
                           ? memoryRecordCount
                           : -1;
    const int inTable = memoryRecordsInTable(ui->tableWidget_ScanMemory, stored);
    const QString question = tr("Do you want to clear memory?") + QStringLiteral("\n\n") +
                             eraseDetailsText(stored, inTable, memoryTableExported);
    const auto answer = QMessageBox::question(this, tr("Warnning"), question,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // An unplug while the question was open has already been reported.
    const bool erase = answer == QMessageBox::Yes && serialPort->isOpen();
    if (erase)
        writeDTpackage(eraseMemoryPackage);
    qDebug().noquote() << "EraseAllTagsData=" + eraseMemoryPackage;
    delayMsec(20);
    if (!erase)
        return;

    // The erase has no reply of its own: the record count tells whether it took.
    bool counted = false;
    for (int attempt = 0; attempt < 5 && !counted && serialPort->isOpen(); ++attempt) {
        if (attempt > 0)
            delayMsec(100);
        counted = sendDTpackage(dt::CmdRecordCount, statusQueryPackages[dt::CmdRecordCount]);
    }
    if (!counted)
        QMessageBox::warning(this, tr("Clear Memory"),
                             tr("The scanner did not report its record count after the erase; "
                                "its memory may not have been cleared."));
    else if (memoryRecordCount != 0)
        QMessageBox::warning(
            this, tr("Clear Memory"),
            (memoryRecordCount == 1
                 ? tr("The scanner still reports 1 stored record; ")
                 : tr("The scanner still reports %1 stored records; ").arg(memoryRecordCount)) +
                tr("its memory may not have been cleared."));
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
    damagedLiveScans = 0;
    statusBar()->clearMessage();
    // Emptied on purpose: nothing of it is to come back after a crash.
    if (scanJournal)
        scanJournal->clear();
}
