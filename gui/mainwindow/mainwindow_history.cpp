// The scan history as the main window shows it: recording (the core's
// recorder, fed by the scanner), the File menu's "Scan History…", the
// status bar's seen-before line and session counts, the box when the history
// cannot be used, and crash restore of unsaved live scans from the history.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "historyexport.h"
#include "historymodel.h"
#include "historyrecorder.h"
#include "historyrun.h"
#include "historywindow.h"
#include "historywriter.h"
#include "livealerts.h"
#include "logging.h"
#include "scanjournal.h"
#include "scanlog.h"
#include "scanner.h"
#include "scansession.h"
#include "stationdialog.h"
#include "tagtablemodel.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

namespace
{

// A status bar line: its accessible name is what it shows, so a screen
// reader reads the line itself.
void showLine(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleName(text);
}

} // namespace

void MainWindow::setupHistory()
{
    HistoryRecorder *recorder = scanSession->historyRecorder();
    recorder->setStation(stationSetting.name());
    connect(scanSession, &ScanSession::journalingFailed, this, [this](const QString &reason) {
        statusBar()->showMessage(tr("Live scans are not journaled: %1").arg(reason), 15000);
    });
    connect(scanSession, &ScanSession::historyOpened, this, &MainWindow::showHistoryOpened);
    connect(scanSession, &ScanSession::historyUnusable, this, &MainWindow::askAboutUnusableHistory);
    connect(scanSession, &ScanSession::historyServerAway, this, [this] {
        statusBar()->showMessage(tr("The history server cannot be reached: scans wait on this "
                                    "PC and are sent when it answers."),
                                 15000);
    });
    connect(scanSession, &ScanSession::historyTurnedOff, this, &MainWindow::showHistoryOff);
    connect(scanSession, &ScanSession::historyStarted, this, &MainWindow::historyStarted);
    connect(scanSession, &ScanSession::leftBehindFound, this, [this](int scans, int runs) {
        scanSession->restoreLeftBehind(askRestore(scans, runs));
    });
    connect(scanSession, &ScanSession::scansRestored, this,
            [this](int count, const QString &journalPath) {
                statusBar()->showMessage(journalPath.isEmpty()
                                             ? tr("Restored %n scan(s)", "", count)
                                             : tr("Restored %1 from %2")
                                                   .arg(tr("%n scan(s)", "", count),
                                                        QDir::toNativeSeparators(journalPath)),
                                         15000);
            });
    connect(scanSession, &ScanSession::historyCommitted, this,
            [this](const QVector<ScanRecord> &scans) {
                if (historyView)
                    historyView->addRecorded(scans);
            });
    connect(scanSession, &ScanSession::liveScanRecorded, this, &MainWindow::showRecorded);

    actionScanHistory = new QAction(tr("Scan History…"), this);
    actionScanHistory->setObjectName(QStringLiteral("actionScanHistory"));
    actionScanHistory->setShortcut(
        QKeySequence(QStringLiteral("Ctrl+H"), QKeySequence::PortableText));
    actionScanHistory->setEnabled(false);
    actionScanHistory->setToolTip(tr("The history is off"));
    ui->menuFile->insertAction(ui->actionExit, actionScanHistory);
    connect(actionScanHistory, &QAction::triggered, this, &MainWindow::openHistoryWindow);
    actionStationName = new QAction(tr("Station Name…"), this);
    actionStationName->setObjectName(QStringLiteral("actionStationName"));
    ui->menuFile->insertAction(ui->actionExit, actionStationName);
    ui->menuFile->insertSeparator(ui->actionExit);
    connect(actionStationName, &QAction::triggered, this, &MainWindow::editStationName);

    seenBeforeLabel = new QLabel(this);
    seenBeforeLabel->setObjectName(QStringLiteral("label_SeenBefore"));
    seenBeforeLabel->setAccessibleDescription(
        tr("Whether the animal of the last live scan was seen before"));
    statusBar()->addWidget(seenBeforeLabel, 1);
    sessionLabel = new QLabel(this);
    sessionLabel->setObjectName(QStringLiteral("label_Session"));
    sessionLabel->setAccessibleDescription(tr("This session's live scans and animals"));
    statusBar()->addPermanentWidget(sessionLabel);
}

void MainWindow::setStationSetting(const StationSetting &setting)
{
    stationSetting = setting;
    scanSession->historyRecorder()->setStation(stationSetting.name());
}

QString MainWindow::stationName() const
{
    return scanSession->historyRecorder()->station();
}

void MainWindow::editStationName()
{
    StationDialog dialog(stationSetting, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    if (!stationSetting.store(dialog.name(), &error)) {
        QMessageBox::warning(this, tr("Station Name"),
                             tr("The station's name cannot be kept: %1").arg(error));
        return;
    }
    scanSession->historyRecorder()->setStation(stationSetting.name());
    statusBar()->showMessage(tr("Scans are recorded as taken at %1.").arg(stationSetting.name()),
                             15000);
}

HistoryWindow *MainWindow::historyWindow() const
{
    return historyView.data();
}

QString MainWindow::sessionText() const
{
    return sessionLabel->text();
}

void MainWindow::startHistory(const HistoryLocation &location, const QString &folder)
{
    scanSession->startHistory(location, folder);
}

bool MainWindow::isHistoryOn() const
{
    return scanSession->isHistoryOn();
}

HistoryWriter *MainWindow::historyWriter() const
{
    return scanSession->historyWriter();
}

void MainWindow::showHistoryOpened(bool parked)
{
    if (parked)
        statusBar()->showMessage(tr("The history server cannot be reached: scans wait on this PC "
                                    "and are sent when it answers."),
                                 15000);
    actionScanHistory->setEnabled(true);
    actionScanHistory->setToolTip(QString());
    actionAnimalRegister->setEnabled(true);
    actionAnimalRegister->setToolTip(QString());
    actionGroupCheck->setEnabled(true);
    actionGroupCheck->setToolTip(QString());
    showLine(sessionLabel,
             tr("Session: %1, %2").arg(historyexport::scansText(0), historyexport::animalsText(0)));
    alerts->setLocation(scanSession->historyLocation());
}

void MainWindow::askAboutUnusableHistory(HistoryStore::Status status, const QString &message)
{
    QMessageBox box(QMessageBox::Warning, tr("Scan History"),
                    tr("The scan history cannot be used."), QMessageBox::NoButton, this);
    // A file that is damaged or from a newer Pellorin is never changed: it
    // can be set aside (renamed) for a new history, or left for this run.
    const bool fileToSetAside = scanSession->canSetHistoryAside(status);
    box.setInformativeText(message + QStringLiteral("\n\n") +
                           (fileToSetAside
                                ? tr("The file is left as it is. Pellorin runs without recording "
                                     "scans until you choose, or starts a new history and keeps "
                                     "the old file beside it under a new name.")
                                : tr("Pellorin runs without recording scans.")));
    QPushButton *startNew = nullptr;
    if (fileToSetAside) {
        startNew = box.addButton(tr("Start New History"), QMessageBox::AcceptRole);
        box.setDefaultButton(box.addButton(tr("Keep History Off"), QMessageBox::RejectRole));
    } else {
        box.addButton(QMessageBox::Ok);
    }
    box.exec();
    if (startNew && box.clickedButton() == startNew) {
        QString error;
        const QString kept = scanSession->setHistoryAside(status, &error);
        if (!kept.isEmpty()) {
            statusBar()->showMessage(tr("A new history is started; the old file is kept as %1")
                                         .arg(QDir::toNativeSeparators(kept)),
                                     15000);
            scanSession->retryHistory();
            return;
        }
        QMessageBox::warning(this, tr("Scan History"), error);
    }
    scanSession->keepHistoryOff(message);
}

void MainWindow::showHistoryOff(const QString &reason, bool wasOn)
{
    alerts->stop();
    actionScanHistory->setEnabled(false);
    actionScanHistory->setToolTip(tr("The history is off: %1").arg(reason));
    actionAnimalRegister->setEnabled(false);
    actionAnimalRegister->setToolTip(tr("The history is off: %1").arg(reason));
    actionGroupCheck->setEnabled(false);
    actionGroupCheck->setToolTip(tr("The history is off: %1").arg(reason));
    showLine(sessionLabel, tr("History off"));
    showLine(seenBeforeLabel, QString());
    if (wasOn)
        statusBar()->showMessage(tr("The scan history is off: %1").arg(reason));
}

void MainWindow::showRecorded(const ScanRecord &scan)
{
    const ScanRecord *last = &scan;
    showLine(sessionLabel, tr("Session: %1, %2")
                               .arg(historyexport::scansText(scanSession->sessionScans()),
                                    historyexport::animalsText(scanSession->sessionAnimals())));
    QString id = last->idText.isEmpty() ? last->idDec : last->idText;
    // The register's name and group beside the ID, so the operator knows
    // whose animal it is without looking it up.
    QStringList known;
    if (!last->animal.name.isEmpty())
        known << last->animal.name;
    if (!last->animal.group.isEmpty())
        //: The animal's group (mob, pen, herd) in the status bar.
        known << tr("group %1").arg(last->animal.group);
    if (!known.isEmpty())
        //: %1 is the animal's ID, %2 its name and group from the register.
        id = tr("%1 (%2)").arg(id, known.join(QStringLiteral(", ")));
    const qint64 before = last->seenCount - 1;
    QString seen;
    if (before <= 0 || last->previousSeen <= 0) {
        seen = tr("New animal: %1").arg(id);
    } else {
        const QString day = HistoryModel::dayShown(last->previousSeen);
        //: %1 is the animal's ID, %2 the day it was last seen; %n counts the earlier scans.
        seen = tr("%1: seen %n time(s), last on %2", "", int(before)).arg(id, day);
    }
    // The newest scan's line comes to the front, as the status bar's
    // message it replaces did: a passing message would hide it.
    statusBar()->clearMessage();
    showLine(seenBeforeLabel, seen);
}

void MainWindow::openHistoryWindow()
{
    if (!scanSession->isHistoryOn())
        return;
    if (!historyView) {
        // A view with its own connection; new scans come from the writer.
        historyView = new HistoryWindow(scanSession->historyLocation(), this);
        historyView->setWindowFlag(Qt::Window);
        historyView->setAttribute(Qt::WA_DeleteOnClose);
        historyView->setWindowTitle(tr("Scan History"));
        connect(historyView, &HistoryWindow::animalsRequested, this,
                &MainWindow::openRegisterEditor);
        // Wide enough for every column on a common screen.
        const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
        historyView->resize(screen.isValid() ? qMin(1300, screen.width() - 40) : 1000, 600);
    }
    historyView->show();
    historyView->raise();
    historyView->activateWindow();
}
