// In every language the program ships, each window and dialog shows its
// texts whole: no label, button or group title is cut off, nothing lies
// outside its container, and no widget covers another. In English the forms
// keep their geometry.
#include "com_select_form.h"
#include "groupcheckwindow.h"
#include "historylocation.h"
#include "historywindow.h"
#include "languagedialog.h"
#include "mainwindow.h"
#include "registereditor.h"
#include "scanner_setting_form.h"
#include "stationdialog.h"
#include "stationsetting.h"
#include "translations.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <optional>

namespace
{

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether the widget's text is shown whole in its current size; an empty
// string when it is, else what is cut off.
QString cutOff(const QWidget *w)
{
    const auto report = [w](const QString &text, int needed) {
        return QStringLiteral("%1 \"%2\" needs %3 px, has %4")
            .arg(nameOf(w), text)
            .arg(needed)
            .arg(w->width());
    };
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty())
            return QString();
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return needed <= label->height() ? QString()
                                             : QStringLiteral("%1 \"%2\" needs %3 px high, has %4")
                                                   .arg(nameOf(w), label->text())
                                                   .arg(needed)
                                                   .arg(label->height());
        }
        const int needed = label->sizeHint().width();
        return needed <= label->width() ? QString() : report(label->text(), needed);
    }
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        const auto *b = static_cast<const QAbstractButton *>(w);
        const int needed = b->sizeHint().width();
        return b->text().isEmpty() || needed <= b->width() ? QString() : report(b->text(), needed);
    }
    if (auto *b = qobject_cast<const QPushButton *>(w)) {
        // The text and a little room either side; the style's minimum width
        // for buttons is not the text's concern.
        const QString shown = QString(b->text()).remove(QLatin1Char('&'));
        const int needed = b->fontMetrics().horizontalAdvance(shown) + 8;
        return shown.isEmpty() || needed <= b->width() ? QString() : report(shown, needed);
    }
    if (auto *g = qobject_cast<const QGroupBox *>(w)) {
        const int needed = g->fontMetrics().horizontalAdvance(g->title()) + 16;
        return g->title().isEmpty() || needed <= g->width() ? QString()
                                                            : report(g->title(), needed);
    }
    if (auto *t = qobject_cast<const QTableView *>(w)) {
        const QHeaderView *header = t->horizontalHeader();
        QStringList cut;
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            const QString title = t->model()->headerData(c, Qt::Horizontal).toString();
            const int needed = header->fontMetrics().horizontalAdvance(title) + 8;
            if (needed > header->sectionSize(c))
                cut << QStringLiteral("%1 column \"%2\" needs %3 px, has %4")
                           .arg(nameOf(w), title)
                           .arg(needed)
                           .arg(header->sectionSize(c));
        }
        return cut.join(QStringLiteral("; "));
    }
    return QString();
}

// Where the form file draws each widget, by object name.
QMap<QString, QRect> drawnForm(const QString &form)
{
    QMap<QString, QRect> drawn;
    QFile file(QStringLiteral(PELLORIN_SOURCE_DIR "/") + form);
    if (!file.open(QIODevice::ReadOnly))
        return drawn;
    QXmlStreamReader xml(&file);
    QStringList names;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget")) {
            names << xml.attributes().value(QLatin1String("name")).toString();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
            names.removeLast();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("rect") &&
                   !names.isEmpty()) {
            QRect r;
            while (xml.readNextStartElement()) {
                const int v = xml.readElementText().toInt();
                if (xml.name() == QLatin1String("x"))
                    r.moveLeft(v);
                else if (xml.name() == QLatin1String("y"))
                    r.moveTop(v);
                else if (xml.name() == QLatin1String("width"))
                    r.setWidth(v);
                else if (xml.name() == QLatin1String("height"))
                    r.setHeight(v);
            }
            drawn.insert(names.last(), r);
        }
    }
    return drawn;
}

// Every visible widget placed by hand (its parent has no layout): its text
// whole, inside its parent, clear of its siblings. Where the form itself
// draws a widget across its container's edge or over a neighbour, that
// stays allowed.
QStringList problems(QWidget *top, const QMap<QString, QRect> &drawn)
{
    const auto drawnOutside = [&drawn](const QWidget *w, const QWidget *parent) {
        const QString n = w->objectName(), p = parent->objectName();
        return drawn.contains(n) && drawn.contains(p) &&
               !QRect(QPoint(), drawn.value(p).size()).contains(drawn.value(n));
    };
    // Overlapping no more than the form draws them.
    const auto asDrawn = [&drawn](const QWidget *a, const QWidget *b) {
        if (!drawn.contains(a->objectName()) || !drawn.contains(b->objectName()))
            return false;
        const QRect was = drawn.value(a->objectName()).intersected(drawn.value(b->objectName()));
        const QRect is = a->geometry().intersected(b->geometry());
        return is.width() <= was.width() && is.height() <= was.height();
    };
    QStringList found;
    QList<QWidget *> all = top->findChildren<QWidget *>();
    all.prepend(top);
    for (QWidget *w : all) {
        if (w != top && !w->isVisibleTo(top))
            continue;
        const QString cut = cutOff(w);
        if (!cut.isEmpty())
            found << cut;
        QWidget *parent = w->parentWidget();
        if (w == top || !parent || parent->layout() || w->isWindow())
            continue;
        // Qt's own compound widgets place their parts as they like.
        const QMetaObject *type = parent->metaObject();
        if (type != &QWidget::staticMetaObject && !qobject_cast<QGroupBox *>(parent) &&
            parent != top)
            continue;
        if (qobject_cast<QSizeGrip *>(w))
            continue;
        if (!parent->rect().contains(w->geometry()) && !drawnOutside(w, parent))
            found << QStringLiteral("%1 (%2) lies outside %3 (%4 x %5)")
                         .arg(nameOf(w), rectText(w->geometry()), nameOf(parent))
                         .arg(parent->width())
                         .arg(parent->height());
        for (QObject *o : parent->children()) {
            auto *sibling = qobject_cast<QWidget *>(o);
            if (!sibling || sibling <= w || !sibling->isVisibleTo(top) || sibling->isWindow() ||
                qobject_cast<QSizeGrip *>(sibling))
                continue;
            if (w->geometry().intersects(sibling->geometry()) && !asDrawn(w, sibling))
                found << QStringLiteral("%1 and %2 overlap").arg(nameOf(w), nameOf(sibling));
        }
    }
    return found;
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fits_data();
    void fits();
    void englishKeepsTheForms_data();
    void englishKeepsTheForms();

private:
    // Replaces the catalogs in use by those of one language.
    void useLanguage(const QString &language);
    QWidget *open(const QString &shown, MainWindow &window);
    QTemporaryDir dir;
};

void TestTextFit::initTestCase()
{
    QVERIFY(dir.isValid());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
}

void TestTextFit::useLanguage(const QString &language)
{
    for (QTranslator *t :
         qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    Translations::install(*qApp, QLocale(language));
}

QWidget *TestTextFit::open(const QString &shown, MainWindow &window)
{
    if (shown == QLatin1String("port dialog"))
        return new com_select_form(&window);
    if (shown == QLatin1String("settings dialog"))
        return new scanner_setting_form(window.scanner(), &window);
    if (shown == QLatin1String("station dialog"))
        return new StationDialog(StationSetting(), &window);
    if (shown == QLatin1String("language dialog"))
        return new LanguageDialog(QString(), &window);
    const HistoryLocation history = HistoryLocation::parse(
        QStringLiteral("sqlite://") + dir.filePath(QStringLiteral("h.sqlite")));
    if (shown == QLatin1String("history window"))
        return new HistoryWindow(history, &window);
    if (shown == QLatin1String("register editor"))
        return new RegisterEditor(history, QStringLiteral("Crush"), &window);
    if (shown == QLatin1String("group check"))
        return new GroupCheckWindow(history, &window);
    return &window;
}

namespace
{
QString formOf(const QString &shown)
{
    if (shown == QLatin1String("port dialog"))
        return QStringLiteral("gui/dialogs/com_select_form.ui");
    if (shown == QLatin1String("settings dialog"))
        return QStringLiteral("gui/dialogs/scanner_setting_form.ui");
    if (shown.endsWith(QLatin1String("main window")))
        return QStringLiteral("gui/mainwindow/mainwindow.ui");
    return QString(); // laid out: nothing placed by hand
}

// The connected window shows the texts that only come with a scanner: the
// Disconnect button and the status panel's values.
const char *const shownWindows[] = {"main window",     "connected main window", "port dialog",
                                    "settings dialog", "station dialog",        "language dialog",
                                    "history window",  "register editor",       "group check"};
} // namespace

void TestTextFit::fits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QStringList languages = Translations::languages();
    languages.prepend(QStringLiteral("en"));
    for (const QString &language : languages)
        for (const char *shown : shownWindows)
            QTest::addRow("%s %s", qPrintable(language), shown)
                << language << QString::fromLatin1(shown);
}

void TestTextFit::fits()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    useLanguage(language);
    MainWindow window;
    QWidget *w = nullptr;
    std::optional<WindowFixture> connected;
    if (shown == QLatin1String("connected main window")) {
        connected.emplace();
        QVERIFY(connected->connect());
        connected->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(connected->window()));
        w = connected->window();
    } else {
        w = open(shown, window);
        if (w != &window)
            w->setWindowFlag(Qt::Window);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Texts that arrive from the history are laid out once their layout runs.
    const QMap<QString, QRect> drawn = drawnForm(formOf(shown));
    QStringList found;
    QTRY_VERIFY2((found = problems(w, drawn)).isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestTextFit::englishKeepsTheForms_data()
{
    QTest::addColumn<QString>("shown");
    for (const char *shown : {"main window", "port dialog", "settings dialog"})
        QTest::newRow(shown) << QString::fromLatin1(shown);
}

// In English the windows keep their sizes, and everything but the labels
// (which this machine's fallback fonts may draw wider) stands where the form
// puts it.
void TestTextFit::englishKeepsTheForms()
{
    QFETCH(QString, shown);
    const QMap<QString, QRect> drawn = drawnForm(formOf(shown));
    QVERIFY(!drawn.isEmpty());
    useLanguage(QStringLiteral("en"));
    MainWindow window;
    QWidget *w = open(shown, window);
    if (w != &window)
        w->setWindowFlag(Qt::Window);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QStringList moved;
    for (QWidget *child : w->findChildren<QWidget *>()) {
        if (!drawn.contains(child->objectName()) || !child->isVisibleTo(w) ||
            qobject_cast<QLabel *>(child) || !child->parentWidget() ||
            child->parentWidget()->layout())
            continue;
        if (child->geometry() != drawn.value(child->objectName()))
            moved << QStringLiteral("%1 at %2, drawn at %3")
                         .arg(nameOf(child), rectText(child->geometry()),
                              rectText(drawn.value(child->objectName())));
    }
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1Char('\n'))));
    QCOMPARE(w->size(), w == &window ? QSize(927, 739) : drawn.value(w->objectName()).size());
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
