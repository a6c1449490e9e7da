// pellorin-cli speaks the language of its environment in its messages,
// while what it writes on stdout as data stays byte for byte the same.
#include "virtualscanner.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// lang: LANG for the run; the variables that would override it are removed.
Run runCli(const QStringList &args, const QString &lang, const QString &history)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "PELLORIN_EXTRA_PORTS"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("PELLORIN_STATION"), QStringLiteral("Barn"));
    env.insert(QStringLiteral("PELLORIN_DATABASE_URL"), QStringLiteral("sqlite://") + history);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PELLORIN_CLI_PATH), args);
    Run run;
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString describe(const Run &run)
{
    return QStringLiteral("exit %1\nstdout:\n%2\nstderr:\n%3")
        .arg(run.exitCode)
        .arg(QString::fromUtf8(run.out), QString::fromUtf8(run.err));
}

} // namespace

class TestCliLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void messagesGermanDataUnchanged_data();
    void messagesGermanDataUnchanged();

private:
    QTemporaryDir dir;
};

void TestCliLanguage::initTestCase()
{
    QVERIFY(dir.isValid());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    // The window's language choice is not the command line's.
    const QString config = dir.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config + QStringLiteral("/pellorin")));
    QFile conf(config + QStringLiteral("/pellorin/pellorin.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[General]\nlanguage=fr\n");
    conf.close();
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
}

void TestCliLanguage::messagesGermanDataUnchanged_data()
{
    QTest::addColumn<QStringList>("args"); // %PORT: the scanner
    QTest::addColumn<QString>("english");  // in the English stderr
    QTest::addColumn<QString>("german");   // in the German stderr instead
    QTest::newRow("unknown command")
        << QStringList{QStringLiteral("frobnicate")} << QStringLiteral("is not a command")
        << QStringLiteral("ist kein Befehl");
    QTest::newRow("read csv") << QStringList{QStringLiteral("read"), QStringLiteral("-p"),
                                             QStringLiteral("%PORT")}
                              << QStringLiteral("read 3 of 3 records")
                              << QStringLiteral("3 von 3 Datensätzen gelesen");
    QTest::newRow("read json") << QStringList{QStringLiteral("read"), QStringLiteral("--json"),
                                              QStringLiteral("-p"), QStringLiteral("%PORT")}
                               << QStringLiteral("read 3 of 3 records")
                               << QStringLiteral("3 von 3 Datensätzen gelesen");
    for (const char *json : {"", "--json"}) {
        QStringList status = {QStringLiteral("status"), QStringLiteral("-p"),
                              QStringLiteral("%PORT")};
        QStringList settings = {QStringLiteral("settings"), QStringLiteral("get"),
                                QStringLiteral("-p"), QStringLiteral("%PORT")};
        if (*json) {
            status << QLatin1String(json);
            settings << QLatin1String(json);
        }
        QTest::newRow(qPrintable(QStringLiteral("status %1").arg(QLatin1String(json))))
            << status << QString() << QString();
        QTest::newRow(qPrintable(QStringLiteral("settings get %1").arg(QLatin1String(json))))
            << settings << QString() << QString();
    }
}

void TestCliLanguage::messagesGermanDataUnchanged()
{
    QFETCH(QStringList, args);
    QFETCH(QString, english);
    QFETCH(QString, german);
    vscan::VirtualScanner scanner;
    std::string error;
    QVERIFY2(scanner.start(&error), error.c_str());
    scanner.setRecords({"0124031514300503E7000001E240", "0224031514300503845A00012345",
                        "04240315143005000000075BCD15"});
    for (QString &a : args)
        a.replace(QLatin1String("%PORT"), QString::fromStdString(scanner.portPath()));

    const QString history = dir.filePath(QStringLiteral("%1.sqlite").arg(QTest::currentDataTag()));
    const Run en = runCli(args, QStringLiteral("C.UTF-8"), history);
    const Run de = runCli(args, QStringLiteral("de_DE.UTF-8"), history);
    QCOMPARE(de.exitCode, en.exitCode);
    QVERIFY2(de.out == en.out, qPrintable(describe(en) + QStringLiteral("\n---\n") + describe(de)));
    if (!english.isEmpty()) {
        QVERIFY2(QString::fromUtf8(en.err).contains(english), qPrintable(describe(en)));
        QVERIFY2(QString::fromUtf8(de.err).contains(german), qPrintable(describe(de)));
    }
}

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "tst_clilanguage.moc"
