// A window killed the moment its table shows the last scan of a burst at
// line rate, round after round: the next start offers back every scan the
// table showed, each once and in order, on both engines, after an export in
// the middle of the burst, with the history server away, and with the
// history off (the journal).
#include "historytestdb.h"
#include "mainwindow.h"
#include "scanlog.h"
#include "testsupport.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace
{

enum class Case { Burst, SavedMidway, ServerAway, HistoryOff };

constexpr int BurstSize = 200;

} // namespace

Q_DECLARE_METATYPE(Case)

class TestCrashRestore : public QObject
{
    Q_OBJECT

private slots:
    void killedMidBurstLosesNoShownScan_data();
    void killedMidBurstLosesNoShownScan();

private:
    HistoryTestDatabases dbs;
};

void TestCrashRestore::killedMidBurstLosesNoShownScan_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<Case>("what");
    QTest::addColumn<int>("rounds");
    QTest::newRow("sqlite") << "sqlite" << Case::Burst << 20;
    QTest::newRow("postgresql") << "postgresql" << Case::Burst << 20;
    QTest::newRow("sqlite, exported midway") << "sqlite" << Case::SavedMidway << 5;
    QTest::newRow("postgresql, exported midway") << "postgresql" << Case::SavedMidway << 5;
    QTest::newRow("postgresql, server away") << "postgresql" << Case::ServerAway << 5;
    QTest::newRow("history off") << "sqlite" << Case::HistoryOff << 5;
}

void TestCrashRestore::killedMidBurstLosesNoShownScan()
{
    QFETCH(QString, engine);
    QFETCH(Case, what);
    QFETCH(int, rounds);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    QTemporaryDir folder;
    if (what == Case::HistoryOff) {
        QFile damaged(location.sqlitePath);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("no history, but a file the operator keeps\n");
    }
    const QString outbox =
        location.outboxPath.isEmpty() ? QStringLiteral("-") : location.outboxPath;
    const QString saveAt = QString::number(what == Case::SavedMidway ? BurstSize / 2 : 0);

    int fewestLogged = BurstSize, mostLogged = 0;
    for (int round = 0; round < rounds; ++round) {
        if (what == Case::ServerAway)
            QVERIFY(dbs.setReachable(location, false));
        QProcess child;
        child.start(QStringLiteral(PELLORIN_CRASHEDWINDOW_PATH),
                    {HistoryTestDatabases::url(location), folder.path(), QString::number(BurstSize),
                     QStringLiteral("burst"), outbox, saveAt});
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 qPrintable(QString::fromLocal8Bit(child.readAllStandardError())));
        QStringList shown = QString::fromUtf8(child.readAllStandardOutput())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // What was exported before the crash is not offered.
        const int saved = shown.indexOf(QStringLiteral("saved"));
        QCOMPARE(saved, what == Case::SavedMidway ? BurstSize / 2 : -1);
        QCOMPARE(shown.size(), BurstSize + (saved >= 0 ? 1 : 0));
        shown = shown.mid(saved + 1);
        std::reverse(shown.begin(), shown.end()); // the table shows the newest on top

        // How much the history writer had not yet stored (the log empties behind it).
        const QDir runs(folder.filePath(QStringLiteral("runs")));
        for (const QString &log : runs.entryList({QStringLiteral("*.scans")}, QDir::Files)) {
            const int logged = int(ScanLog::read(runs.filePath(log)).scans.size());
            fewestLogged = std::min(fewestLogged, logged);
            mostLogged = std::max(mostLogged, logged);
        }

        MessageBoxAnswerer boxes(MessageBoxAnswerer::Yes); // keeps a damaged history off
        if (what == Case::ServerAway) {
            // The history cannot be asked: the runs wait, nothing is offered in part.
            MainWindow away;
            testsupport::startHistory(away, location, folder.path());
            QCOMPARE(boxes.count(), 0);
            QVERIFY(away.close());
            QVERIFY(dbs.setReachable(location, true));
        }
        MainWindow next;
        testsupport::startHistory(next, location, folder.path());
        QCOMPARE(boxes.texts.filter(QStringLiteral("did not close normally")).size(), 1);
        QCOMPARE(testsupport::tableCells(next.form()->tableWidget_ScanData), shown);

        // Emptied and closed cleanly: the next round starts with nothing left to offer.
        next.form()->pushButton_ScanData->click();
        QVERIFY(next.close());
        const QStringList left = runs.entryList(QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }
    if (what != Case::HistoryOff)
        qInfo("%d rounds; the killed windows' logs held %d to %d scans", rounds, fewestLogged,
              mostLogged);
}

QTEST_MAIN(TestCrashRestore)
#include "tst_crashrestore.moc"
