#include "com_select_form.h"

#include "textfit.h"
#include "ui_com_select_form.h"

#include "logging.h"
#include "portcatalogue.h"

namespace
{
void setPixelSize(QWidget *w, int px)
{
    QFont f;
    f.setPixelSize(px);
    w->setFont(f);
}
} // namespace

com_select_form::com_select_form(QWidget *parent, PortLister lister)
    : QDialog(parent), ui(new Ui::com_select_form), portLister(std::move(lister))
{
    ui->setupUi(this);
    // Pseudo-terminals, rfcomm links and some adapters are never enumerated:
    // the operator can type a device path.
    ui->comboBox_portName->setEditable(true);
    ui->comboBox_portName->setInsertPolicy(QComboBox::NoInsert);
    connect(ui->pushButton_Cannel, &QPushButton::clicked, this, &com_select_form::reject);
    AvailableCOMUpdate();
    setPixelSize(ui->pushButton_ConnectScanner, 14);
    setPixelSize(ui->pushButton_Cannel, 14);
    setPixelSize(ui->comboBox_portName, 19);
    setPixelSize(ui->label_hint, 11);
    TextFit::fit(this);
}

com_select_form::~com_select_form()
{
    delete ui;
}

QVector<com_select_form::PortCandidate> com_select_form::systemPorts()
{
    QVector<PortCandidate> ports;
    for (const PortCatalogue::Port &p : PortCatalogue::systemPorts())
        ports.append({p.name, p.description, p.manufacturer, p.serialNumber});
    return ports;
}

QStringList com_select_form::extraPorts()
{
    return PortCatalogue::extraPorts();
}

void com_select_form::AvailableCOMUpdate()
{
    QVector<PortCandidate> ports = portLister ? portLister() : systemPorts();
    for (const QString &extra : extraPorts())
        ports.append({extra, QString(), QString(), QString()});

    int listed = 0;
    for (const PortCandidate &port : ports) {
        qCDebug(lcLink).noquote() << "portName    :" + port.portName;
        qCDebug(lcLink).noquote() << "Description   :" + port.description;
        qCDebug(lcLink).noquote() << "Manufacturer:" + port.manufacturer;
        qCDebug(lcLink).noquote() << "serialNumber:" + port.serialNumber;
        // Only ports that open now are offered; busy or forbidden ones are left out.
        if (PortCatalogue::probe(port.portName).isEmpty()) {
            ui->comboBox_portName->addItem(port.portName);
            ++listed;
        }
    }
    ui->label_hint->setText(
        listed == 0 ? tr("No serial port found. Ports in use by another program or without "
                         "permission (dialout group) are not listed; you can type a device path.")
                    : QString());
}

void com_select_form::reject()
{
    if (connecting) {
        setConnecting(false);
        emit connectCancelled();
    }
    QDialog::reject();
}

void com_select_form::connectFinished()
{
    if (!connecting)
        return;
    setConnecting(false);
    close();
}

void com_select_form::setConnecting(bool on)
{
    connecting = on;
    ui->pushButton_ConnectScanner->setEnabled(!on);
    ui->comboBox_portName->setEnabled(!on);
    if (on) {
        idleHint = ui->label_hint->text();
        ui->label_hint->setText(tr("Connecting…"));
        setCursor(Qt::BusyCursor);
    } else {
        ui->label_hint->setText(idleHint);
        unsetCursor();
    }
}

void com_select_form::on_pushButton_ConnectScanner_clicked()
{
    if (connecting)
        return;
    // The receiver starts the connect and calls connectFinished() when it
    // ends; Cancel meanwhile cancels it.
    setConnecting(true);
    emit connectbutton_signal(ui->comboBox_portName->currentText());
}
