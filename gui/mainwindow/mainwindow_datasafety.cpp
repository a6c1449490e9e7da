// Keeping the operator's scans: the question before rows are dropped, and the
// journal that brings live scans back after a crash.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "historywindow.h"
#include "scanner.h"
#include "scansession.h"
#include "tagtablemodel.h"

#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

int MainWindow::unsavedScanCount() const
{
    return scanSession->unsavedCount();
}

bool MainWindow::confirmUnsavedScans()
{
    // Scans keep arriving while a Save File dialog is open: whatever is still
    // unsaved after the saves is asked about again rather than dropped.
    for (;;) {
        const int instant = scanSession->liveScans()->unsavedCount();
        const int memory = scanSession->memoryRecords()->unsavedCount();
        const int total = instant + memory;
        if (total == 0)
            return true;

        QMessageBox box(QMessageBox::Warning, tr("Unsaved scans"),
                        tr("%n scan(s) have not been saved.", "", total),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        QStringList where;
        if (instant > 0)
            where << tr("%1 in Instant Scan Data").arg(instant);
        if (memory > 0)
            where << tr("%1 in Scanner Memory").arg(memory);
        box.setInformativeText(where.join(tr(", ")) + QStringLiteral(".\n") +
                               tr("Save writes each table to a CSV file; Discard drops them."));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        const int answer = box.exec();
        if (answer == QMessageBox::Discard)
            return true;
        if (answer != QMessageBox::Save)
            return false;

        // One file per table; a cancelled or failed save keeps everything as it is.
        if (instant > 0) {
            statusBar()->showMessage(tr("Save Instant Scan Data"));
            if (!exportTableToCsv(scanSession->liveScans()))
                return false;
        }
        if (memory > 0) {
            statusBar()->showMessage(tr("Save Scanner Memory"));
            if (!exportTableToCsv(scanSession->memoryRecords()))
                return false;
        }
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A second close while the question is open is the same request.
    if (closeQuestionOpen) {
        event->ignore();
        return;
    }
    closeQuestionOpen = true;
    const bool goOn = confirmUnsavedScans();
    closeQuestionOpen = false;
    if (!goOn) {
        event->ignore();
        return;
    }
    // Whatever exchange runs stops sending; what it received stays.
    core->cancel();
    // A clean end: nothing of this run is to be offered at the next start.
    scanSession->endCleanly();
    if (historyView)
        historyView->close();
    event->accept();
}

bool MainWindow::startScanJournal(const QString &folder)
{
    return scanSession->startScanJournal(folder);
}

bool MainWindow::askRestore(int scans, int runs)
{
    QMessageBox box(QMessageBox::Question, tr("Restore scans"),
                    tr("Pellorin did not close normally last time."),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Several windows may have crashed together; one question covers them all.
    QString kept;
    if (runs > 1)
        kept = tr("%1 live scans of %2 Pellorin windows were kept. Restore them into Instant "
                  "Scan Data?")
                   .arg(scans)
                   .arg(runs);
    else if (scans == 1)
        kept = tr("1 live scan of that run was kept. Restore it into Instant Scan Data?");
    else
        kept = tr("%1 live scans of that run were kept. Restore them into Instant Scan Data?")
                   .arg(scans);
    box.setInformativeText(kept + QStringLiteral("\n") + tr("No discards them."));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}
