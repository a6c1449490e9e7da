#pragma once

#include <QDialog>

// The scanner settings dialog; lives as long as the main window.
class scanner_setting_form : public QDialog
{
    Q_OBJECT

public:
    explicit scanner_setting_form(QWidget *parent = nullptr);
    void LoadScannerParameter();

signals:
    void SettingScannerSignal();

public slots:
    void UpdateDisplay();
};
