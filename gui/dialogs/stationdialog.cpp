#include "stationdialog.h"

#include "textfit.h"
#include "ui_stationdialog.h"

#include "stationsetting.h"

#include <QDialogButtonBox>

StationDialog::StationDialog(const StationSetting &setting, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::StationDialog>())
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui->lineEdit_Station->setMaxLength(StationSetting::MaxLength);
    ui->lineEdit_Station->setText(setting.stored());
    const QString host = StationSetting::hostName();
    ui->lineEdit_Station->setPlaceholderText(host);
    ui->label_Default->setText(tr("Left empty, scans are recorded as taken at \"%1\", this "
                                  "computer's name.")
                                   .arg(host));
    ui->label_Override->setVisible(setting.overridden());
    if (setting.overridden())
        ui->label_Override->setText(
            tr("PELLORIN_STATION is set: scans are recorded as taken at \"%1\" while it is.")
                .arg(setting.name()));
    TextFit::fit(this);
}

StationDialog::~StationDialog() = default;

QString StationDialog::name() const
{
    return StationSetting::normalized(ui->lineEdit_Station->text());
}
