// CSV export and import of the tag tables, clipboard copy.
#include "mainwindow.h"
#include "tablefilechooser.h"
#include "ui_mainwindow.h"

#include "clipboardformat.h"
#include "csvexportjob.h"
#include "csvformat.h"
#include "csvimportjob.h"
#include "logging.h"
#include "scansession.h"
#include "tagtablemodel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>

namespace
{

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

void warnCsvFailed(QWidget *parent, const QString &fileName, const QString &reason)
{
    qCWarning(lcExport).noquote() << "CSV file" << fileName << "failed:" << reason;
    QMessageBox box(QMessageBox::Warning, MainWindow::tr("Open CSV File"),
                    MainWindow::tr("Open CSV File failed"), QMessageBox::Ok, parent);
    box.setInformativeText(QDir::toNativeSeparators(fileName) + QStringLiteral("\n") + reason);
    box.exec();
}

// The first selected range of the table in the given layout; nothing
// selected leaves the clipboard as it is.
void copySelection(const QTableView *view, const TagTableModel *table,
                   clipboardformat::Layout layout, bool logCells)
{
    const QItemSelection ranges = view->selectionModel()->selection();
    if (ranges.isEmpty())
        return;
    const QItemSelectionRange range = ranges.constFirst();
    QVector<QStringList> block;
    block.reserve(range.height());
    for (int row = range.top(); row <= range.bottom(); ++row) {
        QStringList cells;
        for (int column = range.left(); column <= range.right(); ++column) {
            const QString text = table->cell(row, column);
            if (logCells) {
                qCDebug(lcExport).noquote() << "data=" + text;
                qCDebug(lcExport).noquote() << "length=" + QString::number(text.size());
            }
            cells << text;
        }
        block << cells;
    }
    QApplication::clipboard()->setText(clipboardformat::blockText(block, layout),
                                       QClipboard::Clipboard);
}

QString rowsText(int n)
{
    return MainWindow::tr("%n row(s)", "", n);
}

} // namespace

// The file dialogs, or the chooser a test has put in their place. An empty
// name means the operator cancelled.
QString MainWindow::chooseCsvFile(bool save)
{
    QString start = rememberedFolders.csv;
    if (start.isEmpty()) {
        start = documentsFolder();
        if (save)
            qCDebug(lcExport).noquote() << "MydocumentsPathOpen=" + start;
    }
    if (csvFileChooser)
        return csvFileChooser(save, start);
    // A folder that does not exist (no Documents, or removed since) would be
    // offered as a file name; start in the nearest folder that does.
    QFileInfo folder(start);
    while (!folder.isDir() && !folder.isRoot() && !folder.filePath().isEmpty())
        folder.setFile(folder.absolutePath());
    start = folder.isDir() ? folder.absoluteFilePath() : QDir::homePath();
    const QString filter = MainWindow::tr("Excel(*.csv)");
    if (!save)
        return QFileDialog::getOpenFileName(nullptr, MainWindow::tr("Open File"), start, filter);
    // CSV first, as it always was; an Excel workbook is the second filter.
    QFileDialog dialog(this, MainWindow::tr("Save File"), start,
                       filter + QStringLiteral(";;") +
                           tablefile::filters().section(QStringLiteral(";;"), 1));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without extension still gets the chosen filter's ending,
    // and the overwrite question is asked for that name.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &chosen) {
        dialog.setDefaultSuffix(chosen.contains(QLatin1String("*.xlsx")) ? QStringLiteral("xlsx")
                                                                         : QStringLiteral("csv"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void MainWindow::on_pushButton_ExpInstantData_clicked()
{
    exportTableInBackground(scanSession->liveScans());
}

void MainWindow::on_actionExport_instant_triggered()
{
    exportTableInBackground(scanSession->liveScans());
}

void MainWindow::on_pushButton_writedata_clicked()
{
    exportTableInBackground(scanSession->liveScans());
}

void MainWindow::on_pushButton_ExpMemData_clicked()
{
    exportTableInBackground(scanSession->memoryRecords());
}

void MainWindow::on_actionExport_Memory_triggered()
{
    exportTableInBackground(scanSession->memoryRecords());
}

bool MainWindow::isMemoryTableExported() const
{
    return scanSession->memoryRecords()->unsavedCount() == 0;
}

bool MainWindow::exportTableToCsv(TagTableModel *table)
{
    const QString fileName = chooseCsvFile(true);
    if (fileName.isEmpty())
        return false;
    rememberedFolders.csv = QFileInfo(fileName).absolutePath();
    return exportTableToCsv(table, fileName);
}

bool MainWindow::exportTableToCsv(TagTableModel *table, const QString &fileName)
{
    // The rows are held oldest first (the first scan, or record 1), as the file lists them.
    ScanSession::Snapshot snapshot = scanSession->snapshot(table);
    CsvExportJob job(std::move(snapshot.rows), fileName);
    if (!job.run()) {
        warnCsvFailed(this, fileName, job.errorString());
        return false;
    }
    showExported(snapshot, fileName);
    return true;
}

void MainWindow::exportTableInBackground(TagTableModel *table)
{
    const QString fileName = chooseCsvFile(true);
    if (fileName.isEmpty())
        return;
    rememberedFolders.csv = QFileInfo(fileName).absolutePath();
    startCsvExport(table, fileName);
}

void MainWindow::startCsvExport(TagTableModel *table, const QString &fileName)
{
    // The rows as they are now; those arriving while the file is written stay unsaved.
    ScanSession::Snapshot snapshot = scanSession->snapshot(table);
    auto *job = new CsvExportJob(std::move(snapshot.rows), fileName, this);
    ++csvExportsRunning;
    connect(job, &CsvExportJob::finished, this, [this, job, snapshot](bool ok) {
        --csvExportsRunning;
        job->deleteLater();
        if (ok)
            showExported(snapshot, job->fileName());
        else
            warnCsvFailed(this, job->fileName(), job->errorString());
        emit csvExportFinished(ok);
    });
    job->start();
}

void MainWindow::showExported(const ScanSession::Snapshot &written, const QString &fileName)
{
    // Saved in a file now: live scans are not to be offered after a crash.
    scanSession->markSaved(written);
    statusBar()->showMessage(
        tr("Saved %1 to %2").arg(rowsText(written.rowCount), QDir::toNativeSeparators(fileName)),
        8000);
}

void MainWindow::on_actionopen_triggered()
{
    if (csvImportJob)
        return;
    const QString fileName = chooseCsvFile(false);
    if (fileName.isEmpty())
        return; // cancelled, like a cancelled save
    rememberedFolders.csv = QFileInfo(fileName).absolutePath();
    importCsvFile(fileName);
}

bool MainWindow::importCsvFile(const QString &fileName)
{
    if (csvImportJob)
        return false;
    {
        // Checked here so the operator hears of a missing or unreadable file at once.
        QFile probe(fileName);
        if (!probe.open(QIODevice::ReadOnly)) {
            warnCsvFailed(this, fileName, probe.errorString());
            return false;
        }
    }

    auto *job = new CsvImportJob(fileName, this);
    csvImportJob = job;
    ui->actionopen->setEnabled(false);

    // Shown only when the read takes longer than a moment; the window stays usable.
    QPointer<QProgressDialog> progress = new QProgressDialog(
        tr("Reading %1").arg(QFileInfo(fileName).fileName()), tr("Cancel"), 0, 100, this);
    progress->setWindowTitle(tr("Open File"));
    progress->setWindowModality(Qt::NonModal);
    progress->setMinimumDuration(400);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setValue(0);
    connect(progress, &QProgressDialog::canceled, job, &CsvImportJob::cancel);
    connect(job, &CsvImportJob::progressed, progress, [progress](int percent) {
        if (percent < 100) {
            progress->setValue(percent);
        } else {
            // Read through; the rows are being made ready, which has no count to show.
            progress->setLabelText(tr("Adding the rows"));
            progress->setRange(0, 0);
        }
    });

    connect(job, &CsvImportJob::finished, this, [this, job, progress] {
        csvformat::ReadResult result = job->takeResult();
        // Cancel may come after the last byte was read, while the rows are prepared.
        if (progress && progress->wasCanceled())
            result.cancelled = true;
        const QString name = job->fileName();
        csvImportJob = nullptr;
        job->deleteLater();
        if (progress)
            progress->deleteLater();
        ui->actionopen->setEnabled(true);

        if (result.cancelled) {
            statusBar()->showMessage(tr("Open cancelled; nothing was added"), 8000);
            return;
        }
        if (result.readError) {
            // Half a file is not offered as if it were the whole.
            warnCsvFailed(this, name, result.errorString);
            return;
        }
        const TagRows rows = job->takeRows();
        const int added = rows.size();
        if (!scanSession->liveScans()->addRows(rows)) {
            warnCsvFailed(this, name,
                          tr("Instant Scan Data cannot take that many more rows; nothing was "
                             "added."));
            return;
        }

        for (const csvformat::Problem &p : qAsConst(result.problems))
            qCWarning(lcExport).noquote()
                << QStringLiteral("%1:%2: %3").arg(name).arg(p.line).arg(p.message);
        QString message = tr("Added %1 from %2").arg(rowsText(added), QFileInfo(name).fileName());
        if (result.latin1)
            message += tr("; the file is not UTF-8 and was read as Latin-1");
        if (!result.problems.isEmpty()) {
            const csvformat::Problem &first = result.problems.constFirst();
            message += tr("; line %1: %2").arg(first.line).arg(first.message);
            if (result.problemCount > 1)
                message += tr(" (and %1 more)").arg(result.problemCount - 1);
        }
        statusBar()->showMessage(message, 15000);
    });
    job->start();
    return true;
}

void MainWindow::CopyRowToClipboard_Instant()
{
    copySelection(ui->tableWidget_ScanData, scanSession->liveScans(), clipboardformat::Layout::Text,
                  false);
}

void MainWindow::CopyRowToClipboard_Instant_Excel()
{
    copySelection(ui->tableWidget_ScanData, scanSession->liveScans(),
                  clipboardformat::Layout::Excel, false);
}

void MainWindow::CopyRowToClipboard_Memory()
{
    copySelection(ui->tableWidget_ScanMemory, scanSession->memoryRecords(),
                  clipboardformat::Layout::Text, false);
}

void MainWindow::CopyRowToClipboard_Memory_Excel()
{
    copySelection(ui->tableWidget_ScanMemory, scanSession->memoryRecords(),
                  clipboardformat::Layout::Excel, true);
}

void MainWindow::on_pushButton_CopyRow_clicked()
{
    const TagTableModel *table = scanSession->liveScans();
    QStringList cells;
    const int row = ui->tableWidget_ScanData->currentIndex().row();
    if (row >= 0 && row < table->rowCount()) {
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->cell(row, column);
    }
    QApplication::clipboard()->setText(clipboardformat::rowText(cells), QClipboard::Clipboard);
}
