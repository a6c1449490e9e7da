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
    void cancelWhileConnectingIsRefused();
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
    com_select_form dialog(nullptr, listOf({}));
    dialog.show();
    QSignalSpy spy(&dialog, SIGNAL(connectbutton_signal(QString)));
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Cannel"))->click();
    QCOMPARE(spy.count(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The connect runs inside the dialog's Connect slot and waits in event loops;
// Cancel, Esc or the close button pressed meanwhile must not free the dialog
// under that slot (it deletes itself on close).
void TestPortSelect::cancelWhileConnectingIsRefused()
{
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

    bool acted = false, cancelEnabled = true, connectEnabled = true, stayedOpen = false;
    QString hintText;
    // While the handshake waits for an echo that never comes.
    Poller poller([&] {
        if (!window.scanner().link().isOpen() || !dialog)
            return false;
        acted = true;
        cancelEnabled = cancel->isEnabled();
        connectEnabled = connectButton->isEnabled();
        hintText = hint->text();
        QTest::mouseClick(cancel, Qt::LeftButton);
        if (dialog)
            QTest::keyClick(dialog, Qt::Key_Escape);
        if (dialog)
            dialog->close();
        // The clicks above may have queued the dialog's deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stayedOpen = dialog && dialog->isVisible();
        return true;
    });
    QTest::mouseClick(connectButton, Qt::LeftButton);

    QVERIFY(acted);
    QVERIFY(!cancelEnabled);
    QVERIFY(!connectEnabled);
    QCOMPARE(hintText, QStringLiteral("Connecting…"));
    QVERIFY(stayedOpen);
    // The attempt ran to its end and said so; then the dialog closed and went.
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Incorrect COM Port")});
    QCOMPARE(scanner.countReceived(":0100FFFF#"), 2);
    QVERIFY(!window.isConnected());
    QTRY_VERIFY(!dialog);
    QVERIFY(!openPortDialog());
}

QTEST_MAIN(TestPortSelect)
#include "tst_portselect.moc"
