#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui
{
class StationDialog;
}
class StationSetting;

// File, "Station Name…": the name this station records with every scan.
// Left empty, the host name is used. When PELLORIN_STATION overrides it,
// the dialog says so and the stored name can still be changed for later.
class StationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StationDialog(const StationSetting &setting, QWidget *parent = nullptr);
    ~StationDialog() override;

    // The name typed, blanks tidied; empty for the host name.
    QString name() const;

private:
    std::unique_ptr<Ui::StationDialog> ui;
};
