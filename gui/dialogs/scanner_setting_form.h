#pragma once

#include "settingspackages.h"

#include <QDialog>
#include <QString>

#include <qcoro/qcorotask.h>

class QTimer;
class Scanner;

namespace Ui
{
class scanner_setting_form;
}

// The scanner settings dialog: shows the scanner's settings as last read and
// builds the set packages of a Save; lives, hidden between openings, as long
// as the main window. The transfer itself is the main window's to run.
class scanner_setting_form : public QDialog
{
    Q_OBJECT

public:
    scanner_setting_form(Scanner &scanner, QWidget *parent = nullptr);
    ~scanner_setting_form() override;

    // Copies the scanner's status values the dialog shows.
    void LoadScannerParameter();
    // The set packages the last Save built (dateTime empty for No Setting).
    const settingspackages::SettingsPackages &pendingPackages() const { return pending; }
    // Save stays greyed out while a transfer runs, so a second Save cannot
    // rebuild the packages the first one is still sending.
    void setTransferRunning(bool running);
    // Reads every value again from the scanner, then shows them.
    QCoro::Task<> UpdateDisplay();

    // The scanner's values as last loaded; all empty until the first read.
    struct ParameterSnapshot {
        QString btStatus, btPinCode, soundOnOff, writeEnable, autoOffTimer, deviceName,
            temperatureUnit, dateTime, displayBase;
    };
    ParameterSnapshot parameterSnapshot;

    Ui::scanner_setting_form *ui;

signals:
    void SettingScannerSignal();

public slots:
    // Builds the pending set packages from the controls. False, after telling
    // the operator which field is wrong, when a value cannot be sent; the
    // pending packages are then left as they were.
    bool UpdateSettingPara();

private slots:
    void timerUpDate();
    void on_pushButton_setting_clicked();

private:
    void setupInputHints();

    Scanner &scanner;
    settingspackages::SettingsPackages pending;
    QTimer *clockTimer = nullptr;
};
