// The window as it opens: title, size, menus, hidden widgets, About, Exit,
// and the language kept for the next start.
#include "languagedialog.h"
#include "mainwindow.h"
#include "settingsfile.h"
#include "testsupport.h"
#include "translations.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startsDisconnected();
    void menusAndActions();
    void hiddenWidgetsStayHidden();
    void captionsAreReadable();
    void tablesSetUp();
    void aboutBox();
    void exitClosesWindow();
    void languageIsKept();
};

void TestMainWindow::startsDisconnected()
{
    MainWindow w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Pellorin V2.3"));
    QCOMPARE(w.size(), QSize(927, 739));
    QVERIFY(!w.windowIcon().isNull());
    QCOMPARE(w.form()->pushButton_conscanner->text(), QStringLiteral("Connect Scanner"));
    QCOMPARE(w.form()->pushButton_conscanner->styleSheet(), QString());
    QVERIFY(!w.form()->actionUpdateFW->isEnabled());
    QCOMPARE(testsupport::rowCount(w.form()->tableWidget_ScanData), 0);
    QCOMPARE(testsupport::rowCount(w.form()->tableWidget_ScanMemory), 0);
    QCOMPARE(w.form()->label_DeviceName->text(), QString());
}

void TestMainWindow::menusAndActions()
{
    MainWindow w;
    QStringList titles;
    for (QAction *a : w.form()->menuBar->actions())
        titles << a->text();
    // The animal register has a menu of its own, before Help.
    QCOMPARE(titles, (QStringList{"File", "Setting", "Animals", "Help"}));
    QCOMPARE(w.form()->menuScanner_Setting->title(), QStringLiteral("Setting"));
    auto texts = [](QMenu *m) {
        QStringList t;
        for (QAction *a : m->actions())
            t << a->text();
        return t;
    };
    // The history's entries and the language join the File menu, before Exit.
    QCOMPARE(texts(w.form()->menuFile),
             (QStringList{"Open", "Export instant", "Export Memory",
                          QString::fromUtf8("Scan History…"), QString::fromUtf8("Station Name…"),
                          QString::fromUtf8("Language…"), "", "Exit"}));
    QCOMPARE(w.scanHistoryAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    // The switch for reconnecting by itself follows, checkable.
    QCOMPARE(texts(w.form()->menuScanner_Setting),
             (QStringList{"Setting", "Clear Memory", "Reconnect by Itself"}));
    QVERIFY(w.reconnectAction()->isCheckable());
    QCOMPARE(texts(w.animalsMenu()),
             (QStringList{QString::fromUtf8("Animal Register…"),
                          QString::fromUtf8("Check a Group…"), "", "Alert Sound"}));
    QCOMPARE(texts(w.form()->menuHelp), (QStringList{"About", "Firmware Update"}));
    QCOMPARE(w.form()->actionUpdateFW->toolTip(), QStringLiteral("MCU firmware update"));
}

void TestMainWindow::hiddenWidgetsStayHidden()
{
    MainWindow w;
    w.show();
    QVERIFY(!w.form()->lineEdit_WriteData->isVisible());
    QVERIFY(!w.form()->textEdit_ReadData->isVisible());
    QVERIFY(!w.form()->pushButton_writedata->isVisible());
    QVERIFY(!w.form()->pushButton_CopyRow->isVisible());
    QVERIFY(w.form()->pushButton_ReadScanMemory->isVisible());
}

// Whatever font the system falls back to, no caption may be cut off.
void TestMainWindow::captionsAreReadable()
{
    MainWindow w;
    w.show();
    const QList<QLabel *> labels = w.form()->groupBox->findChildren<QLabel *>();
    int captions = 0;
    for (QLabel *label : labels) {
        if (!label->text().endsWith(QChar(0xFF1A)))
            continue;
        ++captions;
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
    QCOMPARE(captions, 9);
    QCOMPARE(w.form()->label_2->text(), QStringLiteral("Device_Name：")); // full-width colon
}

void TestMainWindow::tablesSetUp()
{
    MainWindow w;
    for (QTableView *t : {w.form()->tableWidget_ScanData, w.form()->tableWidget_ScanMemory}) {
        QStringList headers;
        QList<int> widths;
        for (int c = 0; c < t->model()->columnCount(); ++c) {
            headers << t->model()->headerData(c, Qt::Horizontal).toString();
            widths << t->columnWidth(c);
        }
        QCOMPARE(headers, (QStringList{"Index", "Type", "Date", "Time", "ID", "Temperature"}));
        QCOMPARE(widths, (QList<int>{50, 80, 100, 100, 200, 110}));
        QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(t->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(t->selectionBehavior(), QAbstractItemView::SelectItems);
        QCOMPARE(t->contextMenuPolicy(), Qt::CustomContextMenu);
        QVERIFY(t->alternatingRowColors());
        QVERIFY(t->verticalHeader()->isHidden());
        QCOMPARE(t->font().pixelSize(), 14);
    }
}

void TestMainWindow::aboutBox()
{
    MainWindow w;
    MessageBoxAnswerer boxes;
    w.form()->actionAbout->trigger();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("<p align='center'>Pellorin V2.3</p>")});
    QCOMPARE(boxes.titles.first(), QString());
}

void TestMainWindow::exitClosesWindow()
{
    MainWindow w;
    w.show();
    QVERIFY(w.isVisible());
    w.form()->actionExit->trigger();
    QVERIFY(!w.isVisible());
}

void TestMainWindow::languageIsKept()
{
    // The user's settings file of this test is a file of its own.
    QTemporaryDir config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    MainWindow w;
    QAction *language = nullptr;
    for (QAction *a : w.form()->menuFile->actions())
        if (a->text() == QString::fromUtf8("Language…"))
            language = a;
    QVERIFY(language);
    // Chooses in the dialog as soon as it is open.
    auto choose = [language](const QString &name) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&poll, name] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<LanguageDialog *>(top);
                if (!dialog || !dialog->isVisible())
                    continue;
                auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
                combo->setCurrentIndex(combo->findData(name));
                dialog->accept();
                poll.stop();
            }
        });
        poll.start(10);
        language->trigger();
    };
    const QString key = Translations::settingsKey();

    choose(QStringLiteral("de"));
    QCOMPARE(SettingsFile().value(key).toString(), QStringLiteral("de"));
    QCOMPARE(w.statusBar()->currentMessage(),
             QStringLiteral("The new language shows when Pellorin is started next."));
    // The desktop's language again: nothing is kept.
    choose(QString());
    QVERIFY(!SettingsFile().value(key).isValid());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
