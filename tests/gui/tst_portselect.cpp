// The port selection dialog with an injected port list.
#include "com_select_form.h"
#include "mainwindow.h"
#include "poller.h"
#include "scanner.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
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
    void cancelWhileConnectingCancelsIt_data();
    void cancelWhileConnectingCancelsIt();
};

static QStringList items(const com_select_form &dialog)
{
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBox_portName"));
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// The port dialog the window has open, if any.
static com_select_form *openPortDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<com_select_form *>(w))
            return d;
    return nullptr;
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
    qunsetenv("PELLORIN_EXTRA_PORTS");
}

void TestPortSelect::placeholderWhenNothingListed()
{
    com_select_form dialog(nullptr, listOf({coresupport::missingPort()}));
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

    com_select_form dialog(nullptr, listOf({a, b, c}));
    QCOMPARE(items(dialog), (QStringList{QStringLiteral("COM Select"), a, c}));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("label_hint"))->text().isEmpty());
}

void TestPortSelect::extraPortsFromEnvironment()
{
    vscan::VirtualScanner scanner;
    QVERIFY(scanner.start());
    const QString path = QString::fromStdString(scanner.portPath());
    qputenv("PELLORIN_EXTRA_PORTS",
            (path + QLatin1Char(':') + coresupport::missingPort()).toUtf8());
    com_select_form dialog(nullptr, listOf({}));
    QCOMPARE(items(dialog), (QStringList{QStringLiteral("COM Select"), path}));
}

void TestPortSelect::connectEmitsChoiceAndCloses()
{
    com_select_form dialog(nullptr, listOf({}));
    dialog.show();
    QSignalSpy spy(&dialog, SIGNAL(connectbutton_signal(QString)));
    auto *connectButton =
        dialog.findChild<QPushButton *>(QStringLiteral("pushButton_ConnectScanner"));
    connectButton->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("COM Select"));
    // Open, greyed, until the receiver says the attempt is over.
    QVERIFY(dialog.isVisible());
    QVERIFY(!connectButton->isEnabled());
    dialog.connectFinished();
    QVERIFY(!dialog.isVisible());
    QVERIFY(connectButton->isEnabled());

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
    com_select_form dialog(nullptr, listOf({}));
    dialog.show();
    QSignalSpy spy(&dialog, SIGNAL(connectbutton_signal(QString)));
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Cannel"))->click();
    QCOMPARE(spy.count(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestPortSelect::cancelWhileConnectingCancelsIt_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("close button") << "close";
}

// Cancel, Esc or the close button during a connect cancel the connect: the
// port is closed, the window stays disconnected, nothing is said.
void TestPortSelect::cancelWhileConnectingCancelsIt()
{
    QFETCH(QString, how);
    vscan::VirtualScanner scanner;
    QVERIFY(scanner.start());
    vscan::Faults silent;
    silent.silent = true;
    scanner.setFaults(silent);
    const QString path = QString::fromStdString(scanner.portPath());
    MainWindow window;
    window.setPortLister(listOf({path}));
    MessageBoxAnswerer boxes;
    window.form()->pushButton_conscanner->click();
    QPointer<com_select_form> dialog(openPortDialog());
    QVERIFY(dialog && dialog->isVisible());
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_portName"));
    auto *connectButton =
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ConnectScanner"));
    auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Cannel"));
    auto *hint = dialog->findChild<QLabel *>(QStringLiteral("label_hint"));
    combo->setCurrentIndex(combo->findText(path));

    QTest::mouseClick(connectButton, Qt::LeftButton);
    // While the handshake waits for an echo that never comes.
    QVERIFY(QTest::qWaitFor([&] { return scanner.countReceived(":0100FFFF#") >= 1; }, 30000));
    QVERIFY(window.scanner().link().isOpen());
    QVERIFY(cancel->isEnabled());
    QVERIFY(!connectButton->isEnabled());
    QCOMPARE(hint->text(), QStringLiteral("Connecting…"));
    if (how == "button")
        QTest::mouseClick(cancel, Qt::LeftButton);
    else if (how == "escape")
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();

    QVERIFY(testsupport::waitForOperation(window));
    QVERIFY(!window.scanner().link().isOpen());
    const int checks = scanner.countReceived(":0100FFFF#");
    QTest::qWait(200);
    // No second attempt, no box; the window shows no connection.
    QCOMPARE(scanner.countReceived(":0100FFFF#"), checks);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!window.isConnected());
    QCOMPARE(window.form()->pushButton_conscanner->text(), QStringLiteral("Connect Scanner"));
    QTRY_VERIFY(!dialog);
    QVERIFY(!openPortDialog());

    // The port is free again: a new connect works.
    scanner.setFaults(vscan::Faults());
    QVERIFY(testsupport::connectWindow(window, path));
}

QTEST_MAIN(TestPortSelect)
#include "tst_portselect.moc"
