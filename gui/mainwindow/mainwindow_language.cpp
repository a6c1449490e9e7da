// File, "Language…": the window's language, kept in the settings file and
// applied at the next start (the texts already shown stay as they are).
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "languagedialog.h"
#include "settingsfile.h"
#include "translations.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>

void MainWindow::setupLanguage()
{
    actionLanguage = new QAction(tr("Language…"), this);
    actionLanguage->setObjectName(QStringLiteral("actionLanguage"));
    // Beside Station Name, above the separator before Exit.
    const QList<QAction *> actions = ui->menuFile->actions();
    const int station = actions.indexOf(actionStationName);
    QAction *before =
        station >= 0 && station + 1 < actions.size() ? actions.at(station + 1) : ui->actionExit;
    ui->menuFile->insertAction(before, actionLanguage);
    connect(actionLanguage, &QAction::triggered, this, &MainWindow::chooseLanguage);
}

void MainWindow::chooseLanguage()
{
    const SettingsFile settings;
    const QString current = settings.value(Translations::settingsKey()).toString();
    LanguageDialog dialog(current, this);
    if (dialog.exec() != QDialog::Accepted || dialog.language() == current)
        return;
    // The desktop's language (empty) is no language kept.
    const QString chosen = dialog.language();
    QString error;
    if (!settings.store({{Translations::settingsKey(), chosen.isEmpty() ? QVariant() : chosen}},
                        &error)) {
        statusBar()->showMessage(
            tr("The language cannot be kept: %1 cannot be written.").arg(settings.fileName()),
            15000);
        return;
    }
    statusBar()->showMessage(tr("The new language shows when Pellorin is started next."), 15000);
}
