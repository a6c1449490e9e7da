// The port selection dialog with an injected port list.
#include "portselect/com_select_form.h"
#include "virtualscanner.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

class TestPortSelect : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void placeholderWhenNothingListed();
    void listsOpenablePortsOnly();
    void extraPortsFromEnvironment();
    void connectEmitsChoiceAndCloses();
    void cancelEmitsNothing();
};

static QStringList items(const com_select_form &dialog)
{
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBox_portName"));
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

static com_select_form::PortLister listOf(const QStringList &names)
{
    return [names]() {
        QVector<com_select_form::PortCandidate> ports;
        for (const QString &n : names)
            ports.append({n, QString(), QString(), QString()});
        return ports;
    };
}

void TestPortSelect::cleanup()
{
    com_select_form::setPortLister({});
    qunsetenv("PELLORIN_EXTRA_PORTS");
}

void TestPortSelect::placeholderWhenNothingListed()
{
    com_select_form::setPortLister(listOf({QStringLiteral("/dev/pellorin-missing")}));
    com_select_form dialog;
    QCOMPARE(items(dialog), QStringList{QStringLiteral("COM Select")});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("COM Select Form"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Cannel"))->text(),
             QStringLiteral("Cannel"));
    QCOMPARE(dialog.minimumSize(), QSize(353, 202));
    QCOMPARE(dialog.maximumSize(), QSize(353, 202));
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("label_hint"))->text().isEmpty());
}

void TestPortSelect::listsOpenablePortsOnly()
{
    vscan::VirtualScanner free1, busy, free2;
    QVERIFY(free1.start() && busy.start() && free2.start());
    const QString a = QString::fromStdString(free1.portPath());
    const QString b = QString::fromStdString(busy.portPath());
    const QString c = QString::fromStdString(free2.portPath());
    QSerialPort holder;
    holder.setPortName(b);
    QVERIFY(holder.open(QIODevice::ReadWrite));

    com_select_form::setPortLister(listOf({a, b, c}));
    com_select_form dialog;
    QCOMPARE(items(dialog), (QStringList{QStringLiteral("COM Select"), a, c}));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("label_hint"))->text().isEmpty());
}

void TestPortSelect::extraPortsFromEnvironment()
{
    vscan::VirtualScanner scanner;
    QVERIFY(scanner.start());
    const QString path = QString::fromStdString(scanner.portPath());
    qputenv("PELLORIN_EXTRA_PORTS", (path + QStringLiteral(":/dev/pellorin-missing")).toUtf8());
    com_select_form::setPortLister(listOf({}));
    com_select_form dialog;
    QCOMPARE(items(dialog), (QStringList{QStringLiteral("COM Select"), path}));
}

void TestPortSelect::connectEmitsChoiceAndCloses()
{
    com_select_form::setPortLister(listOf({}));
    com_select_form dialog;
    dialog.show();
    QSignalSpy spy(&dialog, SIGNAL(connectbutton_signal(QString)));
    auto *connectButton =
        dialog.findChild<QPushButton *>(QStringLiteral("pushButton_ConnectScanner"));
    connectButton->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("COM Select"));
    QVERIFY(!dialog.isVisible());

    // A typed device path is what gets emitted.
    dialog.show();
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBox_portName"));
    QVERIFY(combo->isEditable());
    combo->setEditText(QStringLiteral("/dev/rfcomm0"));
    connectButton->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("/dev/rfcomm0"));
}

void TestPortSelect::cancelEmitsNothing()
{
    com_select_form::setPortLister(listOf({}));
    com_select_form dialog;
    dialog.show();
    QSignalSpy spy(&dialog, SIGNAL(connectbutton_signal(QString)));
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Cannel"))->click();
    QCOMPARE(spy.count(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestPortSelect)
#include "tst_portselect.moc"
