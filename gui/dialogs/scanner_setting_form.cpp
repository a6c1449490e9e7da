#include "scanner_setting_form.h"

#include "textfit.h"
#include "ui_scanner_setting_form.h"

#include "logging.h"
#include "plainboxes.h"
#include "scanner.h"

#include <QDateTime>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>

scanner_setting_form::scanner_setting_form(Scanner &s, QWidget *parent)
    : QDialog(parent), ui(new Ui::scanner_setting_form), scanner(s)
{
    ui->setupUi(this);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &QDialog::reject);

    // The clock runs from start-up on, shown or hidden, so System Clock
    // always has the current time at hand.
    clockTimer = new QTimer(this);
    connect(clockTimer, &QTimer::timeout, this, &scanner_setting_form::timerUpDate);
    clockTimer->start(1000);

    QFont font;
    font.setPixelSize(12);
    ui->groupBox_6->setFont(font);

    setupInputHints();
    TextFit::fit(this);
}

scanner_setting_form::~scanner_setting_form()
{
    delete ui;
}

// Catch mistakes while typing; the checks at Save remain the safety net.
void scanner_setting_form::setupInputHints()
{
    using namespace settingspackages;
    // Whole numbers up to 255: one byte. Too small a value can still be typed
    // on the way to a larger one; Save refuses it.
    ui->lineEdit_AutoOffTimer->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5]")),
        ui->lineEdit_AutoOffTimer));
    ui->lineEdit_AutoOffTimer->setPlaceholderText(tr("3-255"));
    ui->lineEdit_AutoOffTimer->setToolTip(
        tr("Seconds without a read before the scanner switches itself off, 3 to 255."));

    ui->lineEdit_deviceName->setMaxLength(MaxDeviceNameBytes);
    ui->lineEdit_deviceName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[ -~]*")), ui->lineEdit_deviceName));
    ui->lineEdit_deviceName->setToolTip(
        tr("Up to 254 characters: letters A-Z and a-z, digits, space and punctuation."));

    ui->lineEdit_date_time->setPlaceholderText(QLatin1String(ClockFormat));
    ui->lineEdit_date_time->setToolTip(
        tr("Date and time for Manual, as yyyy-MM-dd hh:mm:ss, from 2000 to 2099."));
    // Typing a date only makes sense for Manual; choose it for the operator.
    connect(ui->lineEdit_date_time, &QLineEdit::textEdited, ui->radioButton_DTmanual,
            [this] { ui->radioButton_DTmanual->setChecked(true); });

    ui->lineEdit_BTpinCode->setToolTip(tr("The PIN code is shown only; it cannot be changed."));
}

void scanner_setting_form::timerUpDate()
{
    ui->label_timedis->setText(
        QDateTime::currentDateTime().toString(QLatin1String(settingspackages::ClockFormat)));
}

void scanner_setting_form::LoadScannerParameter()
{
    const ScannerStatus &status = scanner.status();
    ParameterSnapshot &s = parameterSnapshot;
    s.btStatus = status.btStatus;
    s.btPinCode = status.btPinCode;
    s.soundOnOff = status.soundOnOff;
    s.writeEnable = status.writeEnable;
    s.autoOffTimer = status.autoOffTimer;
    s.deviceName = status.deviceName;
    s.temperatureUnit = status.temperatureUnit;
    s.dateTime = status.dateTime;
    s.displayBase = status.displayBase;
}

QCoro::Task<> scanner_setting_form::UpdateDisplay()
{
    const QPointer<scanner_setting_form> self(this);
    // Every value read again, one box per value not answered, as after a connect.
    const QStringList failures = co_await scanner.queryStatus();
    if (!self)
        co_return;
    showPlainBoxes(failures);
    LoadScannerParameter();

    const ParameterSnapshot &s = parameterSnapshot;
    ui->lineEdit_BTpinCode->setText(s.btPinCode);
    ui->lineEdit_AutoOffTimer->setText(s.autoOffTimer);
    ui->lineEdit_deviceName->setText(s.deviceName);
    ui->lineEdit_date_time->setText(s.dateTime);

    // Only "off" means off: a scanner that is ready or connected has it on.
    if (s.btStatus == QLatin1String("off"))
        ui->radioButton_BToff->setChecked(true);
    else
        ui->radioButton_BTon->setChecked(true);

    // A pair whose value is not understood keeps what it shows.
    auto choose = [](const QString &value, const char *first, QAbstractButton *firstButton,
                     const char *second, QAbstractButton *secondButton) {
        if (value == QLatin1String(first))
            firstButton->setChecked(true);
        else if (value == QLatin1String(second))
            secondButton->setChecked(true);
    };
    choose(s.writeEnable, "On", ui->radioButton_writeOn, "Off", ui->radioButton_writeOff);
    choose(s.soundOnOff, "On", ui->radioButton_soundOn, "Off", ui->radioButton_soundOff);
    choose(s.temperatureUnit, "C", ui->radioButton_tempertureC, "F", ui->radioButton_temperatureF);
    choose(s.displayBase, "Hex", ui->radioButton_FDXB_Tag_Hex, "Dec", ui->radioButton_FDXB_Tag_Dec);

    ui->radioButton_DTnosetting->setChecked(true);
}

bool scanner_setting_form::UpdateSettingPara()
{
    using namespace settingspackages;

    SettingsInput input;
    input.btOn = ui->radioButton_BTon->isChecked();
    input.soundOn = ui->radioButton_soundOn->isChecked();
    input.writeOn = ui->radioButton_writeOn->isChecked();
    input.celsius = ui->radioButton_tempertureC->isChecked();
    input.baseDec = ui->radioButton_FDXB_Tag_Dec->isChecked();
    input.autoOffText = ui->lineEdit_AutoOffTimer->text();
    input.deviceName = ui->lineEdit_deviceName->text();
    if (ui->radioButton_DTmanual->isChecked()) {
        input.clockMode = ClockMode::Manual;
        input.clockText = ui->lineEdit_date_time->text();
    } else if (ui->radioButton_DTsysclock->isChecked()) {
        // Take the computer's clock now rather than at the last tick.
        timerUpDate();
        input.clockMode = ClockMode::SystemClock;
        input.clockText = ui->label_timedis->text();
    }

    const SettingsBuild build = buildSettingsPackages(input);
    if (!build.ok()) {
        QLineEdit *field = build.badField == Field::AutoOff      ? ui->lineEdit_AutoOffTimer
                           : build.badField == Field::DeviceName ? ui->lineEdit_deviceName
                                                                 : ui->lineEdit_date_time;
        QMessageBox::warning(this, windowTitle(), build.message, QMessageBox::Ok);
        field->setFocus();
        field->selectAll();
        return false;
    }

    pending = build.packages;
    if (!pending.dateTime.isEmpty())
        qCDebug(lcSettings).noquote() << "SetDateTime=" + pending.dateTime;
    return true;
}

void scanner_setting_form::on_pushButton_setting_clicked()
{
    // A transfer in progress is still reading the pending packages.
    if (scanner.isBusy()) {
        qCDebug(lcSettings) << "Scanner is busy";
        return;
    }
    if (!UpdateSettingPara())
        return;
    emit SettingScannerSignal();
}

void scanner_setting_form::setTransferRunning(bool running)
{
    ui->pushButton_setting->setEnabled(!running);
}
