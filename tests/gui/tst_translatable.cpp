// Every text the operator sees goes through the translation system: with a
// catalog that marks every translated string "⟦", the windows, dialogs and
// message boxes must show no text without the mark. A failure names the
// widget and, where the text is found in the sources, the file and line.
#include "com_select_form.h"
#include "historylocation.h"
#include "historywindow.h"
#include "languagedialog.h"
#include "mainwindow.h"
#include "scanner.h"
#include "scanner_setting_form.h"
#include "stationdialog.h"
#include "stationsetting.h"
#include "testsupport.h"
#include "translations.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace
{

const QChar mark(0x27E6);

// Texts that are names, not words: shown the same in every language.
bool isName(const QString &text)
{
    static const QStringList names = [] {
        QStringList n = {QStringLiteral("English")};
        for (const QString &language : Translations::languages())
            n << Translations::nativeName(language);
        // Tag types and the scanner's product names.
        n << QStringLiteral("FDX-B") << QStringLiteral("FDX-A") << QStringLiteral("Trovan");
        return n;
    }();
    return names.contains(text);
}

// Marked, or nothing a translator could change: no letter before the mark.
bool translatable(const QString &text)
{
    const QString plain = QString(text).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    for (const QChar c : plain) {
        if (c == mark)
            return true;
        if (c.isLetter())
            return isName(text.trimmed());
    }
    return true;
}

// Where the text stands in the product's sources, when it stands there whole.
QString whereInSources(const QString &text)
{
    const QString root = QStringLiteral(PELLORIN_SOURCE_DIR);
    QStringList found;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                    QDir::Files, QDirIterator::Subdirectories);
    static const QStringList skipped = {QStringLiteral("/tests/"), QStringLiteral("/build"),
                                        QStringLiteral("/bench/"), QStringLiteral("/fuzz/"),
                                        QStringLiteral("/tools/")};
    const QString needle = text.left(40);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size());
        if (std::any_of(skipped.begin(), skipped.end(),
                        [&](const QString &s) { return relative.startsWith(s); }))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        int line = 0;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            ++line;
            if (QString::fromUtf8(raw).contains(needle))
                found << QStringLiteral("%1:%2").arg(relative.mid(1)).arg(line);
        }
    }
    return found.isEmpty() ? QStringLiteral("(not found whole in the sources)")
                           : found.join(QStringLiteral(", "));
}

class Collector
{
public:
    QStringList problems;

    void check(const QString &what, const QString &text)
    {
        if (!text.isEmpty() && !translatable(text))
            problems << QStringLiteral("%1: \"%2\" at %3").arg(what, text, whereInSources(text));
    }

    void action(const QString &where, QAction *a)
    {
        if (a->isSeparator())
            return;
        const QString what = where + QLatin1Char('/') + a->objectName();
        check(what + QStringLiteral(" text"), a->text());
        if (a->toolTip() != QString(a->text()).remove(QLatin1Char('&')))
            check(what + QStringLiteral(" tool tip"), a->toolTip());
        if (QMenu *menu = a->menu())
            for (QAction *sub : menu->actions())
                action(what, sub);
    }

    void widget(QWidget *top)
    {
        const QString name = top->objectName().isEmpty()
                                 ? QString::fromLatin1(top->metaObject()->className())
                                 : top->objectName();
        check(name + QStringLiteral(" title"), top->windowTitle());
        QList<QWidget *> all = top->findChildren<QWidget *>();
        all.prepend(top);
        for (QWidget *w : all) {
            if (w != top && !w->isVisibleTo(top))
                continue;
            const QString what =
                name + QLatin1Char('/') +
                (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                           : w->objectName());
            check(what + QStringLiteral(" tool tip"), w->toolTip());
            if (auto *label = qobject_cast<QLabel *>(w))
                check(what, label->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                // Standard buttons are Qt's own words, from Qt's catalog.
                auto *box = qobject_cast<QDialogButtonBox *>(button->parentWidget());
                if (!box || box->standardButton(button) == QDialogButtonBox::NoButton)
                    check(what, button->text());
            } else if (auto *group = qobject_cast<QGroupBox *>(w))
                check(what, group->title());
            else if (auto *combo = qobject_cast<QComboBox *>(w);
                     combo && combo->objectName() != QLatin1String("comboBox_portName")) {
                // (The port list holds the system's names of ports.)
                for (int i = 0; i < combo->count(); ++i)
                    check(what + QStringLiteral(" item"), combo->itemText(i));
            } else if (auto *table = qobject_cast<QTableView *>(w)) {
                if (QAbstractItemModel *model = table->model())
                    for (int c = 0; c < model->columnCount(); ++c)
                        if (!table->isColumnHidden(c))
                            check(what + QStringLiteral(" header"),
                                  model->headerData(c, Qt::Horizontal).toString());
            } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
                for (QAction *a : bar->actions())
                    action(what, a);
            } else if (auto *status = qobject_cast<QStatusBar *>(w))
                check(what, status->currentMessage());
        }
        for (QAction *a : top->actions())
            action(name, a);
    }
};

} // namespace

class TestTranslatable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsAndDialogs_data();
    void windowsAndDialogs();
    void messageBoxes_data();
    void messageBoxes();

private:
    QTemporaryDir dir;
};

void TestTranslatable::initTestCase()
{
    QVERIFY(dir.isValid());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    auto *pseudo = new QTranslator(this);
    QVERIFY2(pseudo->load(Translations::folder() + QStringLiteral("/pellorin_pseudo.qm")),
             qPrintable(Translations::folder()));
    QCoreApplication::installTranslator(pseudo);
}

void TestTranslatable::windowsAndDialogs_data()
{
    QTest::addColumn<QString>("shown");
    for (const char *name : {"main window", "port dialog", "settings dialog", "station dialog",
                             "language dialog", "history window"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestTranslatable::windowsAndDialogs()
{
    QFETCH(QString, shown);
    MainWindow window;
    QWidget *w = &window;
    if (shown == QLatin1String("port dialog"))
        w = new com_select_form(&window);
    else if (shown == QLatin1String("settings dialog"))
        w = new scanner_setting_form(window.scanner(), &window);
    else if (shown == QLatin1String("station dialog"))
        w = new StationDialog(StationSetting(), &window);
    else if (shown == QLatin1String("language dialog"))
        w = new LanguageDialog(QString(), &window);
    else if (shown == QLatin1String("history window"))
        w = new HistoryWindow(HistoryLocation::parse(QStringLiteral("sqlite://") +
                                                     dir.filePath(QStringLiteral("h.sqlite"))),
                              &window);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Collector collector;
    collector.widget(w);
    QVERIFY2(collector.problems.isEmpty(), qPrintable(collector.problems.join(QLatin1Char('\n'))));
}

void TestTranslatable::messageBoxes_data()
{
    QTest::addColumn<QString>("action");
    // Without a scanner each of these answers with a box.
    QTest::newRow("about") << QStringLiteral("actionAbout");
    QTest::newRow("settings") << QStringLiteral("actionSetting");
    QTest::newRow("clear memory") << QStringLiteral("actionClear_Memory");
}

void TestTranslatable::messageBoxes()
{
    QFETCH(QString, action);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Collector collector;
    MessageBoxAnswerer answerer;
    answerer.setInspector([&collector](QMessageBox *box) {
        collector.check(QStringLiteral("box title"), box->windowTitle());
        collector.check(QStringLiteral("box text"), box->text());
        collector.check(QStringLiteral("box details"), box->informativeText());
        collector.widget(box);
    });
    auto *a = window.findChild<QAction *>(action);
    QVERIFY(a);
    a->trigger();
    QTRY_VERIFY(answerer.count() > 0);
    QVERIFY2(collector.problems.isEmpty(), qPrintable(collector.problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslatable)
#include "tst_translatable.moc"
