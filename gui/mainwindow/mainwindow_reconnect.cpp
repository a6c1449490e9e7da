// Bringing a lost scanner back by itself: the setting in the Setting menu,
// the waiting shown in the status panel and the status read on its return.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "reconnector.h"
#include "scanner.h"
#include "scanner_setting_form.h"
#include "textfit.h"

#include <QAction>
#include <QStatusBar>

void MainWindow::setupReconnect()
{
    reconnector = new Reconnector(*core, this);
    reconnector->setEnabled(false);
    actionReconnect = new QAction(tr("Reconnect by Itself"), this);
    actionReconnect->setObjectName(QStringLiteral("actionReconnect"));
    actionReconnect->setCheckable(true);
    ui->menuScanner_Setting->addAction(actionReconnect);
    connect(actionReconnect, &QAction::toggled, this, [this](bool on) {
        reconnector->setEnabled(on);
        QString error;
        if (!reconnectSetting.store(on, &error))
            statusBar()->showMessage(error, 15000);
    });
    connect(reconnector, &Reconnector::waitingChanged, this, &MainWindow::showReconnecting);
    connect(reconnector, &Reconnector::tick, this, [this](qint64 ms) {
        ui->label_Reconnecting->setText(Reconnector::waitingText(ms));
        growReconnectingLabel();
    });
    connect(reconnector, &Reconnector::reconnected, this, &MainWindow::showReconnected);
}

void MainWindow::setReconnectSetting(const ReconnectSetting &setting)
{
    reconnectSetting = setting;
    const bool on = setting.on();
    const QSignalBlocker quiet(actionReconnect);
    actionReconnect->setChecked(on);
    reconnector->setEnabled(on);
}

void MainWindow::showReconnecting(bool waiting)
{
    ui->label_Reconnecting->setText(waiting ? Reconnector::waitingText(0) : QString());
    growReconnectingLabel();
}

// Only this label: the text changes every second while waiting, and the rest
// of the window stays as it is.
void MainWindow::growReconnectingLabel()
{
    QLabel *label = ui->label_Reconnecting;
    const int needed = TextFit::neededWidth(label);
    if (needed > label->width())
        label->resize(needed, label->height());
}

void MainWindow::showReconnected(const QString &port, const QStringList &failures)
{
    settingForm->LoadScannerParameter();
    QString text = tr("The scanner is back on %1.").arg(port);
    for (const QString &failure : failures)
        text += QLatin1Char(' ') + failure;
    statusBar()->showMessage(text, 15000);
}
