#include "xkbkeymapper.h"

#include <QTemporaryDir>
#include <QTest>

#include <xkbcommon/xkbcommon.h>

// The strokes the mapper finds, pressed on an xkbcommon state of the same
// layout, must give back each character.
class TestXkbKeymapper : public QObject
{
    Q_OBJECT

private slots:
    void strokes_data();
    void strokes();
    void refusesWhatTheLayoutLacks();
    void unknownLayout();
    void systemLayout();
};

void TestXkbKeymapper::strokes_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shifted"); // the characters that need a modifier

    QTest::newRow("us") << "us"
                        << "0123456789abcdef. \n\tABC"
                        << "ABC";
    // German: '.' unshifted, '€' on AltGr+E.
    QTest::newRow("de") << "de"
                        << "0123456789abcdef. \n\t€"
                        << "€";
    // French: the digits and '.' need Shift; a is where q is elsewhere.
    QTest::newRow("fr") << "fr"
                        << "0123456789abcdef. \n\t"
                        << "0123456789.";
}

void TestXkbKeymapper::strokes()
{
    QFETCH(QString, layout);
    QFETCH(QString, text);
    QFETCH(QString, shifted);

    XkbKeymapper mapper;
    QString error;
    QVERIFY2(mapper.load({layout, QString(), QString(), QString()}, &error), qPrintable(error));

    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    const QByteArray name = layout.toUtf8();
    xkb_rule_names rules{"evdev", "pc105", name.constData(), "", ""};
    xkb_keymap *keymap = xkb_keymap_new_from_names(context, &rules, XKB_KEYMAP_COMPILE_NO_FLAGS);
    QVERIFY(keymap);

    for (QChar c : text) {
        XkbKeymapper::Stroke stroke;
        QVERIFY2(mapper.strokeFor(c.unicode(), &stroke), qPrintable(QString(c)));
        QCOMPARE(!stroke.modifiers.isEmpty(), shifted.contains(c));
        xkb_state *state = xkb_state_new(keymap);
        for (int m : stroke.modifiers)
            xkb_state_update_key(state, xkb_keycode_t(m + 8), XKB_KEY_DOWN);
        const xkb_keysym_t sym = xkb_state_key_get_one_sym(state, xkb_keycode_t(stroke.key + 8));
        xkb_state_unref(state);
        const xkb_keysym_t expected = c == QLatin1Char('\n')   ? XKB_KEY_Return
                                      : c == QLatin1Char('\t') ? XKB_KEY_Tab
                                                               : xkb_utf32_to_keysym(c.unicode());
        QCOMPARE(sym, expected);
        if (c.isDigit() || c.isLetter())
            QVERIFY(mapper.usedKeys().contains(stroke.key));
    }
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
}

void TestXkbKeymapper::refusesWhatTheLayoutLacks()
{
    XkbKeymapper mapper;
    QString error;
    QVERIFY(mapper.load({QStringLiteral("us"), QString(), QString(), QString()}, &error));
    XkbKeymapper::Stroke stroke;
    QVERIFY(!mapper.strokeFor(U'€', &stroke));
    QVERIFY(!mapper.strokeFor(U'ß', &stroke));
}

void TestXkbKeymapper::unknownLayout()
{
    XkbKeymapper mapper;
    QString error;
    QVERIFY(
        !mapper.load({QStringLiteral("no-such-layout"), QString(), QString(), QString()}, &error));
    QVERIFY2(error.contains(QLatin1String("no-such-layout")), qPrintable(error));
    XkbKeymapper::Stroke stroke;
    QVERIFY(!mapper.strokeFor(U'1', &stroke));
}

// The environment first, then the system's keyboard setting, else us.
void TestXkbKeymapper::systemLayout()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("keyboard"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("XKBMODEL=\"pc105\"\nXKBLAYOUT=\"fr\"\nXKBVARIANT=\"oss\"\nXKBOPTIONS=\"\"\n");
    f.close();

    qunsetenv("XKB_DEFAULT_LAYOUT");
    XkbKeymapper::Layout l = XkbKeymapper::systemLayout(file);
    QCOMPARE(l.layout, QStringLiteral("fr"));
    QCOMPARE(l.variant, QStringLiteral("oss"));
    QCOMPARE(l.model, QStringLiteral("pc105"));

    QCOMPARE(XkbKeymapper::systemLayout(dir.filePath(QStringLiteral("none"))).layout,
             QStringLiteral("us"));

    qputenv("XKB_DEFAULT_LAYOUT", "de");
    qputenv("XKB_DEFAULT_VARIANT", "nodeadkeys");
    l = XkbKeymapper::systemLayout(file);
    QCOMPARE(l.layout, QStringLiteral("de"));
    QCOMPARE(l.variant, QStringLiteral("nodeadkeys"));
    qunsetenv("XKB_DEFAULT_LAYOUT");
    qunsetenv("XKB_DEFAULT_VARIANT");
}

QTEST_GUILESS_MAIN(TestXkbKeymapper)
#include "tst_xkbkeymapper.moc"
