#pragma once

#include <QDialog>
#include <QString>

class MainWindow;
class QTimer;

namespace Ui
{
class scanner_setting_form;
}

// The scanner settings dialog; lives, hidden between openings, as long as the
// main window.
class scanner_setting_form : public QDialog
{
    Q_OBJECT

public:
    explicit scanner_setting_form(QWidget *parent = nullptr);
    ~scanner_setting_form() override;

    // Copies the main window's status values the dialog shows.
    void LoadScannerParameter();
    // Save stays greyed out while a transfer runs, so a second Save cannot
    // rebuild the packages the first one is still sending.
    void setTransferRunning(bool running);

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
    void UpdateDisplay();
    // Fills the main window's pending set packages from the controls. False,
    // after telling the operator which field is wrong, when a value cannot be
    // sent; the pending packages are then left as they were.
    bool UpdateSettingPara();

private slots:
    void timerUpDate();
    void on_pushButton_setting_clicked();

private:
    MainWindow *mainWindow() const;
    void setupInputHints();

    QTimer *clockTimer = nullptr;
};
