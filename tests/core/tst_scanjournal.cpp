// The scan journal on its own: what a crashed run leaves is found by the
// next one, a clean end leaves nothing, a cut-off last line is dropped.
#include "scanjournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace
{

TagRowData scan(int index, const QString &id, const QString &temperature = QStringLiteral("NULL"))
{
    TagRowData r;
    r.Index = QString::number(index);
    r.Type = QStringLiteral("FDX-B");
    r.Date = QStringLiteral("2024-03-15");
    r.Time = QStringLiteral("14:30:%1").arg(index, 2, 10, QLatin1Char('0'));
    r.ID = id;
    r.Temperature = temperature;
    return r;
}

QStringList ids(const QVector<TagRowData> &rows)
{
    QStringList out;
    for (const TagRowData &r : rows)
        out << r.ID;
    return out;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestScanJournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void crashedRunIsFoundWithCellsIntact();
    void processKilledMidRunIsFound();
    void cleanEndLeavesNothing();
    void cutOffLastLineIsDropped();
    void declinedScansGoButNewOnesStay();
    void clearEmptiesTheJournal();
    void secondInstanceKeepsItsOwnJournal();
    void crashedCopiesAreOfferedOnce_data();
    void crashedCopiesAreOfferedOnce();
    void runningCopyIsNeverOffered();
    void unwritableFolderIsReported();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void TestScanJournal::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestScanJournal::crashedRunIsFoundWithCellsIntact()
{
    const QVector<TagRowData> rows = {scan(1, QStringLiteral("900 000000000001"), "23.3 °C"),
                                      scan(2, QStringLiteral("0123456789")),
                                      scan(3, QStringLiteral("has,comma \"quoted\""))};
    {
        ScanJournal journal;
        QVERIFY(journal.open(dir->path()));
        QVERIFY(journal.recovered().isEmpty());
        for (const TagRowData &r : rows)
            QVERIFY(journal.append(r));
        // Destroyed without finish(): the run did not end cleanly.
    }
    ScanJournal next;
    QVERIFY(next.open(dir->path()));
    QCOMPARE(next.filePath(), QDir(dir->path()).filePath(QStringLiteral("scan-journal.csv")));
    QCOMPARE(next.recovered(), rows);
}

// A real crash: the process dies with the file open and its lock held.
void TestScanJournal::processKilledMidRunIsFound()
{
    const QString folder = dir->path();
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ScanJournal journal;
        const bool ok = journal.open(folder) && journal.append(scan(1, QStringLiteral("1"))) &&
                        journal.append(scan(2, QStringLiteral("2")));
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    ScanJournal next;
    QVERIFY(next.open(folder));
    // The dead process's lock is stale: the same journal is taken over.
    QCOMPARE(QFileInfo(next.filePath()).fileName(), QStringLiteral("scan-journal.csv"));
    QCOMPARE(next.recovered().size(), 2);
    QCOMPARE(next.recovered().at(1).ID, QStringLiteral("2"));
}

void TestScanJournal::cleanEndLeavesNothing()
{
    QString path;
    {
        ScanJournal journal;
        QVERIFY(journal.open(dir->path()));
        QVERIFY(journal.append(scan(1, QStringLiteral("0123456789"))));
        path = journal.filePath();
        QVERIFY(QFile::exists(path));
        journal.finish();
        QVERIFY(!QFile::exists(path));
        QVERIFY(!journal.append(scan(2, QStringLiteral("0123456789"))));
    }
    ScanJournal next;
    QVERIFY(next.open(dir->path()));
    QVERIFY(next.recovered().isEmpty());
}

void TestScanJournal::cutOffLastLineIsDropped()
{
    const QString path = QDir(dir->path()).filePath(QStringLiteral("scan-journal.csv"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1,FDX-A,2024-03-15,14:30:01,0123456789,NULL,\n"
                "2,FDX-A,2024-03-15,14:30:02,0123456789,NULL,\n"
                "3,FDX-B,2024-03-15,14:3");
    }
    ScanJournal journal;
    QVERIFY(journal.open(dir->path()));
    QCOMPARE(journal.recovered().size(), 2);
    QCOMPARE(journal.recovered().at(1).Index, QStringLiteral("2"));
    // The next line starts on a line of its own, not glued to the fragment.
    journal.keepRecovered();
    QVERIFY(journal.append(scan(3, QStringLiteral("0123456789"))));
    QCOMPARE(fileBytes(path), QByteArray("1,FDX-A,2024-03-15,14:30:01,0123456789,NULL,\n"
                                         "2,FDX-A,2024-03-15,14:30:02,0123456789,NULL,\n"
                                         "3,FDX-B,2024-03-15,14:30:03,0123456789,NULL,\n"));
}

void TestScanJournal::declinedScansGoButNewOnesStay()
{
    {
        ScanJournal crashed;
        QVERIFY(crashed.open(dir->path()));
        QVERIFY(crashed.append(scan(1, QStringLiteral("old"))));
    }
    {
        ScanJournal journal;
        QVERIFY(journal.open(dir->path()));
        QCOMPARE(journal.recovered().size(), 1);
        QVERIFY(journal.append(scan(1, QStringLiteral("new"))));
        journal.discardRecovered();
        QVERIFY(journal.recovered().isEmpty());
        QVERIFY(journal.append(scan(2, QStringLiteral("newer"))));
    }
    ScanJournal next;
    QVERIFY(next.open(dir->path()));
    QCOMPARE(next.recovered().size(), 2);
    QCOMPARE(next.recovered().at(0).ID, QStringLiteral("new"));
    QCOMPARE(next.recovered().at(1).ID, QStringLiteral("newer"));
}

void TestScanJournal::clearEmptiesTheJournal()
{
    {
        ScanJournal journal;
        QVERIFY(journal.open(dir->path()));
        QVERIFY(journal.append(scan(1, QStringLiteral("cleared"))));
        journal.clear();
        QVERIFY(journal.append(scan(1, QStringLiteral("after"))));
    }
    ScanJournal next;
    QVERIFY(next.open(dir->path()));
    QCOMPARE(next.recovered().size(), 1);
    QCOMPARE(next.recovered().at(0).ID, QStringLiteral("after"));
}

void TestScanJournal::secondInstanceKeepsItsOwnJournal()
{
    ScanJournal first;
    QVERIFY(first.open(dir->path()));
    QVERIFY(first.append(scan(1, QStringLiteral("first"))));

    ScanJournal second;
    QVERIFY(second.open(dir->path()));
    QVERIFY(second.filePath() != first.filePath());
    QVERIFY(second.recovered().isEmpty()); // the running one's scans are not offered
    QVERIFY(second.append(scan(1, QStringLiteral("second"))));
    second.finish();

    QVERIFY(first.append(scan(2, QStringLiteral("first"))));
    QCOMPARE(fileBytes(first.filePath()).count('\n'), 2);
}

void TestScanJournal::crashedCopiesAreOfferedOnce_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("restored") << true;
    QTest::newRow("declined") << false;
}

// Two copies ran and both crashed; the next start (a single copy) takes the
// first journal and offers the second one's scans too, once.
void TestScanJournal::crashedCopiesAreOfferedOnce()
{
    QFETCH(bool, keep);
    {
        ScanJournal first, second;
        QVERIFY(first.open(dir->path()) && second.open(dir->path()));
        QVERIFY(first.append(scan(1, QStringLiteral("first"))));
        QVERIFY(second.append(scan(1, QStringLiteral("second"))));
        QVERIFY(second.append(scan(2, QStringLiteral("second"))));
    }
    {
        ScanJournal next;
        QVERIFY(next.open(dir->path()));
        QCOMPARE(QFileInfo(next.filePath()).fileName(), QStringLiteral("scan-journal.csv"));
        QCOMPARE(ids(next.recovered()), (QStringList{"first", "second", "second"}));
        QCOMPARE(next.recoveredRuns(), 2);
        if (keep)
            next.keepRecovered();
        else
            next.discardRecovered();
        QVERIFY(next.append(scan(2, QStringLiteral("new"))));
        // Crashes too: what it restored is still in its own journal.
    }
    ScanJournal last;
    QVERIFY(last.open(dir->path()));
    const QStringList expected =
        keep ? QStringList{"first", "second", "second", "new"} : QStringList{"new"};
    QCOMPARE(ids(last.recovered()), expected);
    QCOMPARE(last.recoveredRuns(), 1);
    QCOMPARE(QDir(dir->path()).entryList({QStringLiteral("*.csv")}, QDir::Files),
             QStringList{"scan-journal.csv"});
}

void TestScanJournal::runningCopyIsNeverOffered()
{
    ScanJournal running;
    QVERIFY(running.open(dir->path()));
    QVERIFY(running.append(scan(1, QStringLiteral("running"))));
    {
        ScanJournal crashedA, crashedB;
        QVERIFY(crashedA.open(dir->path()) && crashedB.open(dir->path()));
        QVERIFY(crashedB.append(scan(1, QStringLiteral("crashed"))));
    }
    ScanJournal next;
    QVERIFY(next.open(dir->path()));
    QVERIFY(next.filePath() != running.filePath());
    QCOMPARE(ids(next.recovered()), QStringList{"crashed"});
    next.keepRecovered();
    QVERIFY(running.append(scan(2, QStringLiteral("running"))));
    QCOMPARE(fileBytes(running.filePath()).count('\n'), 2);
}

void TestScanJournal::unwritableFolderIsReported()
{
    const QString file = QDir(dir->path()).filePath(QStringLiteral("not-a-folder"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    ScanJournal journal;
    QVERIFY(!journal.open(file + QStringLiteral("/journal")));
    QVERIFY(!journal.errorString().isEmpty());
    QVERIFY(!journal.isOpen());
    QVERIFY(!journal.append(scan(1, QStringLiteral("x"))));
}

QTEST_GUILESS_MAIN(TestScanJournal)
#include "tst_scanjournal.moc"
