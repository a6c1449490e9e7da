// The settings file every setting is kept in: values written together and
// read back, a key removed, and a file that cannot be written named.
#include "settingsfile.h"

#include <QTemporaryDir>
#include <QtTest>

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void storedAndReadBack();
    void unwritableFileIsNamed();
};

void TestSettingsFile::storedAndReadBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pellorin.conf"));
    const SettingsFile file(path);
    QCOMPARE(file.value(QStringLiteral("link/reconnect"), true).toBool(), true);

    QString error;
    QVERIFY(file.store({{QStringLiteral("link/reconnect"), false},
                        {QStringLiteral("history/station"), QStringLiteral("Crush 2")}},
                       &error));
    // Another reader of the same file sees both at once.
    QCOMPARE(SettingsFile(path).value(QStringLiteral("link/reconnect"), true).toBool(), false);
    QCOMPARE(SettingsFile(path).value(QStringLiteral("history/station")).toString(),
             QStringLiteral("Crush 2"));

    QVERIFY(file.store({{QStringLiteral("history/station"), QVariant()}}, &error));
    QVERIFY(!file.value(QStringLiteral("history/station")).isValid());
    QCOMPARE(file.value(QStringLiteral("link/reconnect"), true).toBool(), false);
}

void TestSettingsFile::unwritableFileIsNamed()
{
    // A folder where the file should be: no file can be written there, root or not.
    QTemporaryDir dir;
    QString error;
    QVERIFY(!SettingsFile(dir.path()).store({{QStringLiteral("alerts/sound"), false}}, &error));
    QCOMPARE(error, QStringLiteral("%1 cannot be written.").arg(dir.path()));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
