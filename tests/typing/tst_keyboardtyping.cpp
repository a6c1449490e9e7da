// Live scans from the virtual scanner typed by XTest into another program's
// focused line edit, on an X server of the test's own (Xvfb), with US,
// German and French keyboard layouts.
#include "coresupport.h"
#include "keyboardtyper.h"
#include "scanner.h"
#include "typedid.h"
#include "uinputkeyboard.h"
#include "virtualscanner.h"
#include "xtestkeyboard.h"
#include "xvfbserver.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using typedid::Form;
using typedid::Suffix;
Q_DECLARE_METATYPE(typedid::Form)
Q_DECLARE_METATYPE(typedid::Suffix)

class TestKeyboardTyping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void typesLiveScans_data();
    void typesLiveScans();
    void notIntoItsOwnWindow();
    void refusesWhatTheLayoutLacks();
    void watchTypes();
    void noOutput();

private:
    bool setLayout(const QString &layout);
    // Everything the line edit received so far ("\n" Enter, "\t" Tab).
    QString received() const { return targetText; }
    void readTarget();

    XvfbServer xvfb;
    QProcess target;
    QByteArray display;
    QString targetText;
    bool targetReady = false;
    vscan::VirtualScanner virtualScanner;
    std::unique_ptr<Scanner> scanner;
    std::unique_ptr<KeyboardTyper> typer;
};

namespace
{
const std::string fdxb = "0124031514300503E7000001E240";
const std::string warm = "0224031514300503845A00012345"; // 33.3 °C; animal 900 000000074565
const std::string fdxa = "0324031514300500000123456789";
const std::string small = "0124031514300500010000000002"; // 001 000000000002
} // namespace

Q_DECLARE_METATYPE(std::vector<std::string>)

void TestKeyboardTyping::initTestCase()
{
    QString error;
    QVERIFY2(xvfb.start(&error), qPrintable(error));
    display = xvfb.display();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    target.setProcessEnvironment(env);
    target.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&target, &QProcess::readyReadStandardOutput, this, &TestKeyboardTyping::readTarget);
    target.start(QStringLiteral(TYPING_TARGET), QStringList());
    QVERIFY(target.waitForStarted());
    QVERIFY2(QTest::qWaitFor([this] { return targetReady; }, 30000),
             "the line edit never got the keyboard focus");

    QVERIFY(virtualScanner.start());
    scanner = std::make_unique<Scanner>();
    QVERIFY(coresupport::connectTo(*scanner, virtualScanner));
    typer = std::make_unique<KeyboardTyper>();
    QSignalSpy opened(typer.get(), &KeyboardTyper::opened);
    typer->start(KeyboardTyper::Method::X11, display);
    QVERIFY(opened.wait(10000));
    QVERIFY2(opened.at(0).at(0).toBool(), qPrintable(opened.at(0).at(1).toString()));
}

void TestKeyboardTyping::cleanupTestCase()
{
    typer.reset();
    scanner.reset();
    virtualScanner.stop();
    target.kill();
    target.waitForFinished();
}

void TestKeyboardTyping::readTarget()
{
    while (target.canReadLine()) {
        const QString line = QString::fromUtf8(target.readLine()).chopped(1);
        if (line == QLatin1String("ready")) {
            targetReady = true;
        } else if (line.startsWith(QLatin1String("text "))) {
            QString text;
            const QString escaped = line.mid(5);
            for (int i = 0; i < escaped.size(); ++i) {
                if (escaped[i] == QLatin1Char('\\') && i + 1 < escaped.size()) {
                    const QChar c = escaped[++i];
                    text += c == QLatin1Char('n')   ? QLatin1Char('\n')
                            : c == QLatin1Char('t') ? QLatin1Char('\t')
                                                    : c;
                } else {
                    text += escaped[i];
                }
            }
            targetText = text;
        }
    }
}

bool TestKeyboardTyping::setLayout(const QString &layout)
{
    return xvfb.setLayout(layout);
}

void TestKeyboardTyping::typesLiveScans_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<Form>("form");
    QTest::addColumn<Suffix>("suffix");
    QTest::addColumn<std::vector<std::string>>("scans");
    QTest::addColumn<QString>("expected");

    QTest::newRow("us, decimal, Enter, two at once")
        << "us" << Form::Decimal << Suffix::Enter << std::vector<std::string>{fdxb, warm}
        << "999 000000123456\n900 000000074565\n";
    QTest::newRow("de, hex, Tab") << "de" << Form::Hex << Suffix::Tab
                                  << std::vector<std::string>{fdxb, warm}
                                  << "3e7.00000001e240\t384.000000012345\t";
    QTest::newRow("fr, digits, Enter, three at once")
        << "fr" << Form::Digits << Suffix::Enter << std::vector<std::string>{fdxb, small, fdxa}
        << "999000000123456\n001000000000002\n0123456789\n";
    QTest::newRow("fr, hex, Enter") << "fr" << Form::Hex << Suffix::Enter
                                    << std::vector<std::string>{fdxb} << "3e7.00000001e240\n";
    QTest::newRow("de, as shown, Tab")
        << "de" << Form::Shown << Suffix::Tab << std::vector<std::string>{warm, fdxa}
        << "900 386547131205\t0123456789\t";
    QTest::newRow("us, decimal, nothing after")
        << "us" << Form::Decimal << Suffix::Nothing << std::vector<std::string>{small}
        << "001 000000000002";
}

void TestKeyboardTyping::typesLiveScans()
{
    QFETCH(QString, layout);
    QFETCH(Form, form);
    QFETCH(Suffix, suffix);
    QFETCH(std::vector<std::string>, scans);
    QFETCH(QString, expected);

    QVERIFY(setLayout(layout));
    const QString before = received();
    QMetaObject::Connection c =
        connect(scanner.get(), &Scanner::liveScan, typer.get(),
                [&](const TagRowData &row, const QString &record) {
                    typer->type(typedid::text(record, row.ID, form, suffix));
                });
    QSignalSpy problems(typer.get(), &KeyboardTyper::problem);
    for (const std::string &scan : scans)
        virtualScanner.pushLiveScan(scan);
    QTRY_COMPARE_WITH_TIMEOUT(received(), before + expected, 20000);
    disconnect(c);
    QCOMPARE(problems.count(), 0);
}

// While the program's own window has the focus nothing is typed, and the
// operator is told once.
void TestKeyboardTyping::notIntoItsOwnWindow()
{
    QVERIFY(setLayout(QStringLiteral("us")));
    const QString before = received();
    QSignalSpy problems(typer.get(), &KeyboardTyper::problem);
    QSignalSpy typed(typer.get(), &KeyboardTyper::typed);
    typer->setOwnWindowActive(true);
    typer->type(QStringLiteral("111\n"));
    typer->type(QStringLiteral("222\n"));
    QTRY_COMPARE(typer->pending(), 0);
    QCOMPARE(problems.count(), 1);
    QVERIFY(problems.at(0).at(0).toString().contains(QLatin1String("own window")));
    typer->setOwnWindowActive(false);
    typer->type(QStringLiteral("333\n"));
    QTRY_COMPARE_WITH_TIMEOUT(received(), before + QStringLiteral("333\n"), 20000);
    QCOMPARE(typed.count(), 1);
}

// A character the layout lacks refuses the whole text before any key goes
// down: nothing of it reaches the line edit.
void TestKeyboardTyping::refusesWhatTheLayoutLacks()
{
    QVERIFY(setLayout(QStringLiteral("us")));
    const QString before = received();
    XTestKeyboard keyboard(display);
    QString error;
    QVERIFY(!keyboard.type(QStringLiteral("12€"), &error));
    QVERIFY2(error.contains(QStringLiteral("'€'")), qPrintable(error));
    // The same character where the layout has it (AltGr+E on German).
    QVERIFY(setLayout(QStringLiteral("de")));
    QVERIFY2(keyboard.type(QStringLiteral("7€"), &error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(received(), before + QStringLiteral("7€"), 20000);
}

// pellorin-cli watch --type, as a script or a terminal starts it.
void TestKeyboardTyping::watchTypes()
{
    QVERIFY(setLayout(QStringLiteral("fr")));
    vscan::VirtualScanner scanner2;
    QVERIFY(scanner2.start());
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess cli;
    cli.setProcessEnvironment(env);
    const QString before = received();
    cli.start(QStringLiteral(PELLORIN_CLI),
              {QStringLiteral("watch"), QStringLiteral("--type"), QStringLiteral("--type-form"),
               QStringLiteral("hex"), QStringLiteral("--type-suffix"), QStringLiteral("tab"),
               QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--no-history"),
               QStringLiteral("-p"), QString::fromStdString(scanner2.portPath())});
    QVERIFY(QTest::qWaitFor(
        [&] {
            return cli.readAllStandardError().contains("watching") ||
                   cli.state() == QProcess::NotRunning;
        },
        30000));
    QCOMPARE(cli.state(), QProcess::Running);
    scanner2.pushLiveScan(fdxb);
    scanner2.pushLiveScan(warm);
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    // Both typed to their end before watch ended.
    QTRY_COMPARE_WITH_TIMEOUT(
        received(), before + QStringLiteral("3e7.00000001e240\t384.000000012345\t"), 20000);
    QCOMPARE(cli.readAllStandardOutput().count('\n'), 2);
}

// Where nothing can be typed, one message says why and what to do.
void TestKeyboardTyping::noOutput()
{
    XTestKeyboard x(":7919");
    QString error;
    QVERIFY(!x.open(&error));
    QVERIFY2(error.contains(QLatin1String(":7919")), qPrintable(error));

    UinputKeyboard missing(QStringLiteral("/nonexistent/uinput"));
    QVERIFY(!missing.open(&error));
    QVERIFY2(error.contains(QLatin1String("modprobe uinput")), qPrintable(error));

    KeyboardTyper typer;
    QSignalSpy problems(&typer, &KeyboardTyper::problem);
    typer.type(QStringLiteral("1\n"));
    QTRY_COMPARE(typer.pending(), 0);
    QCOMPARE(problems.count(), 1);
}

QTEST_GUILESS_MAIN(TestKeyboardTyping)
#include "tst_keyboardtyping.moc"
