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
#include <QEventLoop>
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
    recorder = new HistoryRecorder(*core, this);
    recorder->setStation(stationSetting.name());
    // Asked before the instant table adds the row, which it numbers so.
    recorder->setLiveIndex([this] { return scanSession->liveScans()->rowCount() + 1; });
    connect(recorder, &HistoryRecorder::logFailed, this, [this](const QString &reason) {
        statusBar()->showMessage(tr("Live scans are not journaled: %1").arg(reason), 15000);
    });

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
    recorder->setStation(stationSetting.name());
}

QString MainWindow::stationName() const
{
    return recorder->station();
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
    recorder->setStation(stationSetting.name());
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

HistoryStore::Status MainWindow::waitForHistory(QString *message, bool *parking)
{
    HistoryStore::Status status = HistoryStore::Status::Closed;
    bool outboxFailed = false;
    QEventLoop wait;
    const QMetaObject::Connection failedEarly =
        connect(writer, &HistoryWriter::failed, &wait, [&outboxFailed] { outboxFailed = true; });
    connect(writer, &HistoryWriter::opened, &wait,
            [&](HistoryStore::Status s, const QString &text) {
                status = s;
                *message = text;
                wait.quit();
            });
    writer->start();
    wait.exec();
    disconnect(failedEarly);
    // A server out of reach at the start is tried again; meanwhile the
    // scans wait in the outbox on this PC, unless that cannot be written.
    *parking = status == HistoryStore::Status::Unavailable &&
               historyLocation.engine == HistoryLocation::Engine::PostgreSQL &&
               historyLocation.isValid() && !outboxFailed;
    return status;
}

bool MainWindow::startHistory(const HistoryLocation &location, const QString &folder)
{
    historyLocation = location;
    dataFolder = folder;
    // The run's marker first: the scans held while the history opens carry it.
    delete historyRun;
    historyRun = new HistoryRun;
    if (historyRun->open(folder)) {
        recorder->setRunId(historyRun->id());
        if (!recorder->setLog(historyRun->logPath(historyRun->id())))
            statusBar()->showMessage(
                tr("Live scans are not journaled: %1").arg(recorder->logError()), 15000);
    } else {
        // The scans are recorded all the same; only crash restore needs the marker.
        statusBar()->showMessage(
            tr("Live scans are not journaled: %1").arg(historyRun->errorString()), 15000);
        delete historyRun;
        historyRun = nullptr;
    }
    for (;;) {
        delete writer;
        HistoryWriter::Options options;
        // Each live scan is written as soon as the writer is free, so the
        // seen-before line follows it at once (the run's log keeps it safe
        // meanwhile); bursts still go in batches.
        options.flushMs = 0;
        writer = new HistoryWriter(location, options, this);
        recorder->setWriter(writer);
        recorder->hold();

        QString message;
        bool parking = false;
        const HistoryStore::Status status = waitForHistory(&message, &parking);
        if (status == HistoryStore::Status::Open || parking) {
            if (parking)
                statusBar()->showMessage(
                    tr("The history server cannot be reached: scans wait on this PC and are "
                       "sent when it answers."),
                    15000);
            break;
        }
        qCWarning(lcTags).noquote() << "History off:" << message;
        recorder->setWriter(nullptr);
        delete writer;
        writer = nullptr;
        if (!askAboutUnusableHistory(status, message)) {
            turnHistoryOff(message);
            return false;
        }
    }

    historyOn = true;
    connect(writer, &HistoryWriter::committed, this, &MainWindow::showCommitted);
    connect(writer, &HistoryWriter::failed, this, &MainWindow::turnHistoryOff);
    connect(writer, &HistoryWriter::parked, this, [this](int, const QString &) {
        if (serverWaitSaid)
            return;
        serverWaitSaid = true;
        statusBar()->showMessage(tr("The history server cannot be reached: scans wait on this "
                                    "PC and are sent when it answers."),
                                 15000);
    });
    actionScanHistory->setEnabled(true);
    actionScanHistory->setToolTip(QString());
    actionAnimalRegister->setEnabled(true);
    actionAnimalRegister->setToolTip(QString());
    actionGroupCheck->setEnabled(true);
    actionGroupCheck->setToolTip(QString());
    showLine(sessionLabel,
             tr("Session: %1, %2").arg(historyexport::scansText(0), historyexport::animalsText(0)));
    alerts->setLocation(location);
    recorder->release();
    offerLeftBehind();
    return true;
}

bool MainWindow::askAboutUnusableHistory(HistoryStore::Status status, const QString &message)
{
    QMessageBox box(QMessageBox::Warning, tr("Scan History"),
                    tr("The scan history cannot be used."), QMessageBox::NoButton, this);
    // A file that is damaged or from a newer Pellorin is never changed: it
    // can be set aside (renamed) for a new history, or left for this run.
    const bool fileToSetAside =
        (status == HistoryStore::Status::Damaged || status == HistoryStore::Status::TooNew) &&
        historyLocation.engine == HistoryLocation::Engine::SQLite;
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
    if (!startNew || box.clickedButton() != startNew)
        return false;
    QString error;
    const QString kept =
        HistoryStore::setAside(historyLocation.sqlitePath,
                               status == HistoryStore::Status::TooNew ? QStringLiteral("newer")
                                                                      : QStringLiteral("damaged"),
                               &error);
    if (kept.isEmpty()) {
        QMessageBox::warning(this, tr("Scan History"), error);
        return false;
    }
    statusBar()->showMessage(tr("A new history is started; the old file is kept as %1")
                                 .arg(QDir::toNativeSeparators(kept)),
                             15000);
    return true;
}

void MainWindow::turnHistoryOff(const QString &reason)
{
    const bool wasOn = historyOn;
    historyOn = false;
    recorder->drop();
    recorder->setWriter(nullptr);
    recorder->setRunId(QString());
    recorder->setLog(QString());
    alerts->stop();
    // This run's scans are the journal's now; earlier runs wait for a
    // history that can be asked.
    if (historyRun)
        historyRun->finish();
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
    // Crash safety goes on in the journal: it takes the unsaved live scans
    // shown so far and every one from now on.
    if (!scanJournal || !journalTakesLiveScans) {
        const QVector<TagRowData> unsaved = scanSession->liveScans()->rows().unsavedRows();
        if (startScanJournal(dataFolder)) {
            for (const TagRowData &row : unsaved)
                scanJournal->append(row);
        }
    }
}

void MainWindow::offerLeftBehind()
{
    // What a run of an earlier version (or one with the history off) left
    // in a scan journal is offered once too.
    auto journal = std::make_unique<ScanJournal>();
    const bool journalOpen = journal->open(dataFolder);
    const QVector<TagRowData> journalRows =
        journalOpen ? journal->recovered() : QVector<TagRowData>();

    const QStringList runs = historyRun ? historyRun->leftBehind() : QStringList();
    // What their logs kept, which the history may lack: the writer stores it first.
    ScanLog::Contents logged;
    for (const QString &run : runs)
        logged += ScanLog::read(historyRun->logPath(run));
    QVector<ScanRecord> scans;
    bool found = runs.isEmpty();
    if (!runs.isEmpty()) {
        QEventLoop wait;
        connect(writer, &HistoryWriter::unsavedFound, &wait,
                [&](const QStringList &, const QVector<ScanRecord> &unsaved, bool ok) {
                    scans = unsaved;
                    found = ok;
                    wait.quit();
                });
        writer->findUnsaved(runs, logged);
        wait.exec();
    }
    QSet<QString> runsWithScans;
    QVector<TagRowData> rows = journalRows;
    for (const ScanRecord &scan : qAsConst(scans)) {
        runsWithScans.insert(scan.runId);
        TagRowData row;
        row.Index = QString::number(scan.shownIndex);
        row.Type = scan.tagType;
        row.Date = scan.tagDate;
        row.Time = scan.tagTime;
        row.ID = scan.idText;
        row.Temperature = scan.temperatureText;
        rows << row;
    }

    bool restore = false;
    if (!rows.isEmpty())
        restore = askRestore(rows.size(),
                             (journalOpen ? journal->recoveredRuns() : 0) + runsWithScans.size());
    if (restore)
        scanSession->liveScans()->addRows(rows, false);

    // Each left-behind run is answered once; one the history could not be
    // asked about (the server is away) waits for the next start.
    if (found && historyRun) {
        if (restore) {
            writer->adopt(runs, historyRun->id());
            QStringList uids;
            for (const ScanRecord &scan : qAsConst(scans))
                uids << scan.uid;
            recorder->adoptUnsaved(uids);
        } else
            writer->settle(runs);
        historyRun->release(runs);
    }
    if (!journalOpen)
        return;
    if (restore && !journalRows.isEmpty()) {
        // Those rows exist only in the journal: it keeps them until they are
        // saved, takes no new scans, and goes at a clean end.
        journal->keepRecovered();
        delete scanJournal;
        scanJournal = journal.release();
        journalTakesLiveScans = false;
    } else {
        journal->discardRecovered();
        journal->finish();
    }
    if (restore)
        statusBar()->showMessage(tr("Restored %n scan(s)", "", int(rows.size())), 15000);
}

void MainWindow::liveScansSettled()
{
    if (scanJournal)
        scanJournal->clear();
    // Exactly the scans shown so far: those arriving meanwhile stay unsaved.
    recorder->settle();
}

void MainWindow::showCommitted(const QVector<ScanRecord> &scans)
{
    if (historyView)
        historyView->addRecorded(scans);
    const ScanRecord *last = nullptr;
    for (const ScanRecord &scan : scans) {
        if (scan.source != ScanRecord::Source::Live || scan.runId != recorder->run())
            continue;
        ++sessionScans;
        sessionAnimals.insert(scan.tagKey());
        last = &scan;
    }
    if (!last)
        return;
    showLine(sessionLabel, tr("Session: %1, %2")
                               .arg(historyexport::scansText(sessionScans),
                                    historyexport::animalsText(sessionAnimals.size())));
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
    if (!historyOn)
        return;
    if (!historyView) {
        // A view with its own connection; new scans come from the writer.
        historyView = new HistoryWindow(historyLocation, this);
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
