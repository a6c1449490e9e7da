// The window's "Type scanned IDs" switch: its options kept in the settings
// file, never typing into the window itself, and the one message when
// nothing can be typed.
#include "keyboardtyper.h"
#include "testsupport.h"
#include "typingpanel.h"
#include "ui_typingpanel.h"
#include "windowfixture.h"
#include "xvfbserver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

class TestTypingWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void optionsKept();
    void notIntoItsOwnWindow();
    void nothingToTypeWith();

private:
    XvfbServer xvfb;
    QTemporaryDir dir;
};

void TestTypingWindow::initTestCase()
{
    QString error;
    QVERIFY2(xvfb.start(&error), qPrintable(error));
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
}

void TestTypingWindow::optionsKept()
{
    const QString conf = dir.filePath(QStringLiteral("options.conf"));
    {
        QSettings s(conf, QSettings::IniFormat);
        s.setValue(QStringLiteral("typing/form"), QStringLiteral("hex"));
        s.setValue(QStringLiteral("typing/suffix"), QStringLiteral("tab"));
    }
    MainWindow window;
    window.setTypingSetting(TypingSetting(conf));
    Ui::TypingPanel *panel = window.typingOptions()->widgets();
    QVERIFY(!panel->checkBox_TypeIds->isChecked());
    QCOMPARE(panel->comboBox_TypeForm->currentIndex(), 2);
    QCOMPARE(panel->comboBox_TypeSuffix->currentIndex(), 1);
    QVERIFY(!window.keyboardTyper()); // nothing opened while off

    panel->comboBox_TypeForm->setCurrentIndex(1);
    panel->comboBox_TypeSuffix->setCurrentIndex(2);
    const TypingSetting kept(conf);
    QCOMPARE(kept.form(), typedid::Form::Digits);
    QCOMPARE(kept.suffix(), typedid::Suffix::Nothing);
    QCOMPARE(kept.on(), false);
}

// The window has the focus: live scans are not typed, and the status bar
// says so once.
void TestTypingWindow::notIntoItsOwnWindow()
{
    qputenv("DISPLAY", xvfb.display());
    WindowFixture fixture;
    QVERIFY(fixture.connect());
    MainWindow *window = fixture.window();
    window->setTypingSetting(TypingSetting(dir.filePath(QStringLiteral("own.conf"))));
    window->show();
    window->activateWindow();
    QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);

    window->typingOptions()->widgets()->checkBox_TypeIds->click();
    QVERIFY(TypingSetting(dir.filePath(QStringLiteral("own.conf"))).on());
    KeyboardTyper *typer = window->keyboardTyper();
    QVERIFY(typer);
    QTRY_VERIFY(typer->isOpen());
    QSignalSpy problems(typer, &KeyboardTyper::problem);
    QSignalSpy typed(typer, &KeyboardTyper::typed);
    QSignalSpy scans(&window->scanner(), &Scanner::liveScan);
    fixture.scanner()->pushLiveScanBurst(3);
    QTRY_COMPARE(scans.count(), 3);
    QTRY_COMPARE(typer->pending(), 0);
    QCOMPARE(typed.count(), 0);
    QCOMPARE(problems.count(), 1);
    QVERIFY(window->statusBar()->currentMessage().contains(QLatin1String("own window")));
}

// No X display to type into: the box says why, and the switch goes off.
void TestTypingWindow::nothingToTypeWith()
{
    qputenv("DISPLAY", ":7919");
    MessageBoxAnswerer answerer(MessageBoxAnswerer::Ok);
    MainWindow window;
    window.setTypingSetting(TypingSetting(dir.filePath(QStringLiteral("none.conf"))));
    QCheckBox *on = window.typingOptions()->widgets()->checkBox_TypeIds;
    on->click();
    QTRY_COMPARE(answerer.count(), 1);
    QVERIFY2(answerer.texts.at(0).contains(QLatin1String(":7919")),
             qPrintable(answerer.texts.at(0)));
    QTRY_VERIFY(!on->isChecked());
}

QTEST_MAIN(TestTypingWindow)
#include "tst_typingwindow.moc"
