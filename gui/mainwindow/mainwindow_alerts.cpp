// Alerts at the moment of a live scan, as the main window shows them: the
// banner across the top, the alert colour of the row (the model's), the
// sound and its switch in the Animals menu. Whether a scan has an alert is
// LiveAlerts' to say.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "alertbanner.h"
#include "alertsound.h"
#include "groupcheckwindow.h"
#include "livealerts.h"
#include "registereditor.h"
#include "scanner.h"
#include "scansession.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

void MainWindow::setupAlerts()
{
    alerts = new LiveAlerts(scanSession->liveScans(), this);
    // Once the row is on top of the live table.
    connect(scanSession, &ScanSession::liveScanAdded, this,
            [this](const TagRowData &, const QString &record) {
                alerts->take(record, core->status().temperatureUnit, core->status().displayBase);
            });
    sound = new AlertSound(this);
    // Over the top strip, the first place the eye goes to; a click or the
    // next scan gives the strip back.
    banner = new AlertBanner(ui->centralWidget);
    connect(alerts, &LiveAlerts::scanArrived, banner, &QWidget::hide);
    connect(alerts, &LiveAlerts::alertRaised, this, &MainWindow::showAlert);
    connect(alerts, &LiveAlerts::unreadable, this, [this] {
        statusBar()->showMessage(
            tr("The animal register cannot be read: live scans show no alerts."), 15000);
    });

    menuAnimals = new QMenu(tr("Animals"), this);
    menuAnimals->setObjectName(QStringLiteral("menuAnimals"));
    menuBar()->insertMenu(ui->menuHelp->menuAction(), menuAnimals);
    actionAnimalRegister = new QAction(tr("Animal Register…"), this);
    actionAnimalRegister->setObjectName(QStringLiteral("actionAnimalRegister"));
    actionAnimalRegister->setEnabled(false);
    actionAnimalRegister->setToolTip(tr("The history is off"));
    menuAnimals->addAction(actionAnimalRegister);
    connect(actionAnimalRegister, &QAction::triggered, this, &MainWindow::openRegisterEditor);
    actionGroupCheck = new QAction(tr("Check a Group…"), this);
    actionGroupCheck->setObjectName(QStringLiteral("actionGroupCheck"));
    actionGroupCheck->setEnabled(false);
    actionGroupCheck->setToolTip(tr("The history is off"));
    menuAnimals->addAction(actionGroupCheck);
    connect(actionGroupCheck, &QAction::triggered, this, &MainWindow::openGroupCheck);
    menuAnimals->addSeparator();
    actionAlertSound = new QAction(tr("Alert Sound"), this);
    actionAlertSound->setObjectName(QStringLiteral("actionAlertSound"));
    actionAlertSound->setCheckable(true);
    actionAlertSound->setChecked(sound->isOn());
    actionAlertSound->setToolTip(tr("Play a sound when a scanned animal has an alert"));
    menuAnimals->addAction(actionAlertSound);
    connect(actionAlertSound, &QAction::toggled, this, [this](bool on) {
        sound->setOn(on);
        QString error;
        if (!alertSetting.storeSound(on, &error))
            QMessageBox::warning(this, tr("Alert Sound"),
                                 tr("The choice cannot be kept: %1").arg(error));
    });
}

void MainWindow::setAlertSetting(const AlertSetting &setting)
{
    alertSetting = setting;
    const bool on = alertSetting.soundOn();
    sound->setOn(on);
    const QSignalBlocker quiet(actionAlertSound);
    actionAlertSound->setChecked(on);
}

void MainWindow::showAlert(const AnimalEntry &animal, const QString &idText)
{
    const QString who =
        //: %1 is the animal's name from the register, %2 its ID.
        animal.name.isEmpty() ? idText : tr("%1 (%2)").arg(animal.name, idText);
    // Where the strip is now (it grows with longer words of other languages).
    banner->setGeometry(ui->groupBox_4->geometry());
    //: The banner of an alert scan: %1 names the animal, %2 is the alert text.
    banner->showAlert(tr("Alert for %1: %2").arg(who, animal.alert));
    sound->play();
}

RegisterEditor *MainWindow::registerEditor() const
{
    return registerView.data();
}

void MainWindow::openRegisterEditor()
{
    if (!scanSession->isHistoryOn())
        return;
    if (!registerView) {
        // The register lives in the history database, on a connection of its own.
        registerView = new RegisterEditor(scanSession->historyLocation(), stationName(), this);
        registerView->setWindowFlag(Qt::Window);
        registerView->setAttribute(Qt::WA_DeleteOnClose);
        registerView->setModal(false);
    }
    registerView->show();
    registerView->raise();
    registerView->activateWindow();
}

GroupCheckWindow *MainWindow::groupCheckWindow() const
{
    return groupCheckView.data();
}

void MainWindow::openGroupCheck()
{
    if (!scanSession->isHistoryOn())
        return;
    if (!groupCheckView) {
        groupCheckView = new GroupCheckWindow(scanSession->historyLocation(), this);
        groupCheckView->setWindowFlag(Qt::Window);
        groupCheckView->setAttribute(Qt::WA_DeleteOnClose);
        groupCheckView->setModal(false);
        // Every scan while it is open: live ones and a read-out's records.
        connect(core, &Scanner::liveScan, groupCheckView,
                [view = groupCheckView.data()](const TagRowData &, const QString &record) {
                    view->takeScan(record, false);
                });
        connect(core, &Scanner::memoryRecord, groupCheckView,
                [view = groupCheckView.data()](const TagRowData &, const QString &record) {
                    view->takeScan(record, true);
                });
    }
    groupCheckView->show();
    groupCheckView->raise();
    groupCheckView->activateWindow();
}
