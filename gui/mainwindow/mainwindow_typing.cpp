// Typing each live scan's ID into the window that has the keyboard focus:
// the switch and its options at the top of the window, kept in the settings
// file, and the keyboard output they start and stop.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "keyboardtyper.h"
#include "scanner.h"
#include "typingpanel.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QStatusBar>

void MainWindow::setupTyping()
{
    // In the top strip, right of Connect Scanner.
    typingPanel = new TypingPanel(ui->groupBox_4);
    typingPanel->setObjectName(QStringLiteral("typingPanel"));
    typingPanel->setGeometry(200, 10, 680, 41);
    connect(typingPanel, &TypingPanel::changed, this, [this](bool switched) {
        QString error;
        if (!typingSetting.store(typingPanel->isOn(), typingPanel->form(), typingPanel->suffix(),
                                 &error))
            statusBar()->showMessage(error, 15000);
        if (switched)
            applyTypingSwitch(true);
    });
    connect(core, &Scanner::liveScan, this, &MainWindow::typeLiveScan);
    // Never into this program's own windows.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (typer)
                    typer->setOwnWindowActive(state == Qt::ApplicationActive);
            });
}

void MainWindow::setTypingSetting(const TypingSetting &setting)
{
    typingSetting = setting;
    typingPanel->showChoices(setting.on(), setting.form(), setting.suffix());
    applyTypingSwitch(false);
}

void MainWindow::applyTypingSwitch(bool byHand)
{
    if (!typingPanel->isOn()) {
        if (typer)
            typer->stop();
        return;
    }
    if (!typer) {
        typer = new KeyboardTyper(this);
        connect(typer, &KeyboardTyper::opened, this, [this](bool ok, const QString &message) {
            if (ok) {
                statusBar()->showMessage(
                    tr("Scanned IDs are typed into the window that has the keyboard focus."),
                    15000);
                return;
            }
            // Off again, as it cannot type; the setting stays for the next start.
            typingPanel->showChoices(false, typingPanel->form(), typingPanel->suffix());
            if (typingSwitchedByHand)
                QMessageBox::warning(this, tr("Type scanned IDs"), message);
            else
                statusBar()->showMessage(message);
        });
        // Said once until an ID is typed again.
        connect(typer, &KeyboardTyper::problem, this,
                [this](const QString &message) { statusBar()->showMessage(message, 15000); });
    }
    typingSwitchedByHand = byHand;
    typer->setOwnWindowActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    typer->start();
}

void MainWindow::typeLiveScan(const TagRowData &row, const QString &record)
{
    if (typer && typingPanel->isOn())
        typer->type(typedid::text(record, row.ID, typingPanel->form(), typingPanel->suffix()));
}
