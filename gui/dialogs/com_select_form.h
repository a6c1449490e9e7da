#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

#include <functional>

namespace Ui
{
class com_select_form;
}

// Lists the serial ports that can be opened now and hands the chosen name
// to the main window, which opens it.
class com_select_form : public QDialog
{
    Q_OBJECT

public:
    struct PortCandidate {
        QString portName;
        QString description;
        QString manufacturer;
        QString serialNumber;
    };
    using PortLister = std::function<QVector<PortCandidate>()>;

    // lister replaces the system enumeration (tests, or hosts without real
    // ports); empty: the system's.
    explicit com_select_form(QWidget *parent = nullptr, PortLister lister = {});
    ~com_select_form() override;

    static QVector<PortCandidate> systemPorts();
    // Ports named in PELLORIN_EXTRA_PORTS (colon-separated).
    static QStringList extraPorts();

    // During a connect: cancels it (connectCancelled) and closes.
    void reject() override;
    // The connect started by connectbutton_signal has ended: closes.
    void connectFinished();

signals:
    void connectbutton_signal(QString COMName);
    // Cancel, Esc or the close button while a connect runs.
    void connectCancelled();

private slots:
    void AvailableCOMUpdate();
    void on_pushButton_ConnectScanner_clicked();

private:
    void setConnecting(bool on);

    Ui::com_select_form *ui;
    PortLister portLister;
    bool connecting = false;
    QString idleHint;
};
