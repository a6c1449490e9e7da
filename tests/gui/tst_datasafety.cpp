// Scans are not lost by accident: closing the window and Disconnect ask
// about rows never saved, and live scans come back after a crash.
#include "dtpackage.h"
#include "mainwindow.h"
#include "tagrecords.h"
#include "tagtablemodel.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{

using testsupport::tableCells;

int lineCount(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') : -1;
}

void liveScans(MainWindow &w, int n, unsigned seed = 7)
{
    for (const std::string &record : vscan::generateRecords(n, seed))
        // Through the whole receive path, as if the scanner had sent them.
        w.scanner().link().feed(buildDTpackage(0x73, QString::fromStdString(record)).toLatin1());
}

TagRowData storedRow(int number)
{
    TagRowData r;
    r.Index = QString::number(number);
    r.Type = QStringLiteral("FDX-A");
    r.Date = QStringLiteral("2024-03-15");
    r.Time = QStringLiteral("14:30:00");
    r.ID = QStringLiteral("0123456789");
    r.Temperature = QStringLiteral("NULL");
    return r;
}

} // namespace

class TestDataSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void closeAsksOnlyWhenUnsaved_data();
    void closeAsksOnlyWhenUnsaved();
    void closeAnswers_data();
    void closeAnswers();
    void scanArrivingDuringSaveIsAskedAbout();
    void disconnectAsksAndUnplugDoesNot();
    void crashedRunIsOfferedBack_data();
    void crashedRunIsOfferedBack();
    void cleanCloseAndClearLeaveNothingToRestore();
    void scansDuringBackgroundExportStayUnsaved_data();
    void scansDuringBackgroundExportStayUnsaved();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    QStringList chosenFiles; // what the Save File dialog "returns", in turn
    int chooserCalls = 0;
    void makeWindow();
};

void TestDataSafety::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    chosenFiles.clear();
    chooserCalls = 0;
    makeWindow();
}

void TestDataSafety::makeWindow()
{
    window = std::make_unique<MainWindow>();
    window->setCsvFileChooser([this](bool, const QString &) {
        const int call = chooserCalls++;
        return call < chosenFiles.size() ? chosenFiles.at(call) : QString();
    });
    window->show();
}

void TestDataSafety::cleanup()
{
    window.reset();
    dir.reset();
}

void TestDataSafety::closeAsksOnlyWhenUnsaved_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("question"); // empty: no question, the window closes

    // l = a live scan, m = a read-out row, e = export the instant table,
    // E = export the memory table, c = Clear Display of the instant table,
    // i = open a CSV file of two rows
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("opened file only") << "i"
                                      << "";
    QTest::newRow("exported") << "lle"
                              << "";
    QTest::newRow("cleared") << "llc"
                             << "";
    QTest::newRow("one live scan") << "l"
                                   << "1 scan has not been saved.";
    QTest::newRow("both tables") << "llm"
                                 << "3 scans have not been saved.";
    QTest::newRow("scan after export") << "llel"
                                       << "1 scan has not been saved.";
    QTest::newRow("memory still unsaved") << "lmme"
                                          << "2 scans have not been saved.";
    QTest::newRow("memory exported") << "mE"
                                     << "";
    QTest::newRow("opened file plus scan") << "il"
                                           << "1 scan has not been saved.";
}

void TestDataSafety::closeAsksOnlyWhenUnsaved()
{
    QFETCH(QString, steps);
    QFETCH(QString, question);
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Cancel);
    int memoryNumber = 0;
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'l':
            liveScans(*window, 1,
                      100 + unsigned(testsupport::rowCount(window->form()->tableWidget_ScanData)));
            break;
        case 'm':
            testsupport::model(window->form()->tableWidget_ScanMemory)
                ->addRow(storedRow(++memoryNumber), false);
            break;
        case 'e':
        case 'E': {
            const QString file = dir->filePath(QStringLiteral("export%1.csv").arg(chooserCalls));
            chosenFiles << file;
            QSignalSpy exported(window.get(), &MainWindow::csvExportFinished);
            (step == 'e' ? window->form()->pushButton_ExpInstantData
                         : window->form()->pushButton_ExpMemData)
                ->click();
            QVERIFY(exported.wait(60000));
            QVERIFY(QFile::exists(file));
            break;
        }
        case 'c':
            window->form()->pushButton_ScanData->click();
            break;
        case 'i': {
            const QString file = dir->filePath(QStringLiteral("open.csv"));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("1,FDX-A,2024-03-15,14:30:01,0123456789,NULL,\n"
                    "2,FDX-A,2024-03-15,14:30:02,0123456789,NULL,\n");
            f.close();
            QVERIFY(window->importCsvFile(file));
            QTRY_VERIFY_WITH_TIMEOUT(!window->isCsvImportRunning(), 10000);
            break;
        }
        }
    }
    const bool closed = window->close();
    if (question.isEmpty()) {
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(closed);
    } else {
        QCOMPARE(boxes.texts, QStringList{question});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Unsaved scans")});
        QVERIFY(!closed);
        QVERIFY(window->isVisible());
    }
}

void TestDataSafety::closeAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("filesGiven"); // file names the Save File dialog gives, then Cancel
    QTest::addColumn<bool>("closes");

    QTest::newRow("cancel") << int(MessageBoxAnswerer::Cancel) << 0 << false;
    QTest::newRow("discard") << int(MessageBoxAnswerer::Discard) << 0 << true;
    QTest::newRow("save both tables") << int(MessageBoxAnswerer::Save) << 2 << true;
    QTest::newRow("save, file dialog cancelled") << int(MessageBoxAnswerer::Save) << 0 << false;
    QTest::newRow("save, second file cancelled") << int(MessageBoxAnswerer::Save) << 1 << false;
}

void TestDataSafety::closeAnswers()
{
    QFETCH(int, answer);
    QFETCH(int, filesGiven);
    QFETCH(bool, closes);
    liveScans(*window, 2);
    testsupport::model(window->form()->tableWidget_ScanMemory)->addRow(storedRow(1), false);
    const QStringList instantBefore = tableCells(window->form()->tableWidget_ScanData);
    for (int i = 0; i < filesGiven; ++i)
        chosenFiles << dir->filePath(QStringLiteral("saved%1.csv").arg(i));

    MessageBoxAnswerer boxes{MessageBoxAnswerer::Answer(answer)};
    QCOMPARE(window->close(), closes);
    QCOMPARE(boxes.count(), 1); // asked once, also when a save is cancelled
    QCOMPARE(window->isVisible(), !closes);
    QCOMPARE(tableCells(window->form()->tableWidget_ScanData), instantBefore);
    if (answer == MessageBoxAnswerer::Save) {
        // Instant table first, then the memory table, each to its own file.
        QCOMPARE(chooserCalls, qMin(filesGiven + 1, 2));
        if (filesGiven >= 1)
            QCOMPARE(lineCount(chosenFiles.at(0)), 2);
        if (filesGiven >= 2)
            QCOMPARE(lineCount(chosenFiles.at(1)), 1);
        // What was saved no longer counts: only the rest is asked about.
        QCOMPARE(window->unsavedScanCount(), filesGiven >= 1 ? (filesGiven >= 2 ? 0 : 1) : 3);
    }
}

void TestDataSafety::scanArrivingDuringSaveIsAskedAbout()
{
    liveScans(*window, 1);
    testsupport::model(window->form()->tableWidget_ScanMemory)->addRow(storedRow(1), false);
    // A live scan comes in while the second Save File dialog is open.
    window->setCsvFileChooser([this](bool, const QString &) {
        if (++chooserCalls == 2)
            liveScans(*window, 1, 55);
        return dir->filePath(QStringLiteral("saved%1.csv").arg(chooserCalls));
    });
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Save);
    boxes.setInspector([&boxes](QMessageBox *) {
        if (boxes.count() == 2)
            boxes.setAnswer(MessageBoxAnswerer::Cancel);
    });
    QVERIFY(!window->close());
    QCOMPARE(boxes.texts, (QStringList{QStringLiteral("2 scans have not been saved."),
                                       QStringLiteral("1 scan has not been saved.")}));
    QCOMPARE(window->unsavedScanCount(), 1);
}

void TestDataSafety::disconnectAsksAndUnplugDoesNot()
{
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Cancel);
    WindowFixture fixture;
    QVERIFY(fixture.connect());
    MainWindow *window = fixture.window();
    window->show();
    vscan::VirtualScanner &scanner = *fixture.scanner();
    for (const std::string &record : vscan::generateRecords(3, 5))
        scanner.pushLiveScan(record);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::rowCount(window->form()->tableWidget_ScanData), 3,
                              10000);

    // Cancel: still connected, nothing dropped.
    window->form()->pushButton_conscanner->click();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("3 scans have not been saved.")});
    QVERIFY(window->isConnected());
    QVERIFY(window->scanner().link().isOpen());
    QCOMPARE(testsupport::rowCount(window->form()->tableWidget_ScanData), 3);

    // Discard: disconnected and emptied; closing then asks nothing.
    boxes.setAnswer(MessageBoxAnswerer::Discard);
    window->form()->pushButton_conscanner->click();
    QCOMPARE(boxes.count(), 2);
    QVERIFY(!window->isConnected());
    QVERIFY(!window->scanner().link().isOpen());
    QCOMPARE(testsupport::rowCount(window->form()->tableWidget_ScanData), 0);

    // An unplug keeps the rows and asks nothing but tells of the loss.
    QVERIFY(fixture.reconnect());
    scanner.pushLiveScan(vscan::generateRecords(1, 9).front());
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::rowCount(window->form()->tableWidget_ScanData), 1,
                              10000);
    boxes.setAnswer(MessageBoxAnswerer::Ok);
    scanner.hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isConnected(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.count(), 3, 10000);
    QCOMPARE(boxes.texts.last(), QStringLiteral("Scanner disconnect!"));
    QCOMPARE(testsupport::rowCount(window->form()->tableWidget_ScanData), 1);
    QCOMPARE(window->unsavedScanCount(), 1);
}

void TestDataSafety::crashedRunIsOfferedBack_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("twoCopies"); // a second window crashed as well
    QTest::newRow("yes") << true << false;
    QTest::newRow("no") << false << false;
    QTest::newRow("two copies, yes") << true << true;
    QTest::newRow("two copies, no") << false << true;
}

void TestDataSafety::crashedRunIsOfferedBack()
{
    QFETCH(bool, restore);
    QFETCH(bool, twoCopies);
    const QString folder = dir->filePath(QStringLiteral("data"));
    QVERIFY(window->startScanJournal(folder));
    liveScans(*window, 4);
    QStringList before = tableCells(window->form()->tableWidget_ScanData);
    if (twoCopies) {
        MainWindow second;
        QVERIFY(second.startScanJournal(folder));
        liveScans(second, 3, 11);
        before = tableCells(second.form()->tableWidget_ScanData) + before;
    } // destroyed without closing: a crash
    const int rows = before.size();
    makeWindow(); // the old window is destroyed without closing: a crash

    MessageBoxAnswerer boxes(restore ? MessageBoxAnswerer::Yes : MessageBoxAnswerer::No);
    QVERIFY(window->startScanJournal(folder));
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("Pellorin did not close normally last time.")});
    QCOMPARE(tableCells(window->form()->tableWidget_ScanData), restore ? before : QStringList());
    QCOMPARE(window->unsavedScanCount(), restore ? rows : 0);

    // Restored scans stay journaled and numbering goes on after them.
    liveScans(*window, 1, 99);
    QCOMPARE(testsupport::cellText(window->form()->tableWidget_ScanData, 0, 0),
             QString::number(restore ? rows + 1 : 1));
    makeWindow();
    boxes.setAnswer(MessageBoxAnswerer::Yes);
    QVERIFY(window->startScanJournal(folder));
    QCOMPARE(boxes.count(), 2); // each journal was offered once
    QCOMPARE(testsupport::rowCount(window->form()->tableWidget_ScanData), restore ? rows + 1 : 1);
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files),
             QStringList{QStringLiteral("scan-journal.csv")});
}

void TestDataSafety::cleanCloseAndClearLeaveNothingToRestore()
{
    const QString folder = dir->filePath(QStringLiteral("data"));
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Discard);
    QVERIFY(window->startScanJournal(folder));
    liveScans(*window, 2);
    QVERIFY(window->close());
    QCOMPARE(boxes.count(), 1);
    QVERIFY(QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files).isEmpty());

    makeWindow();
    QVERIFY(window->startScanJournal(folder));
    liveScans(*window, 2);
    window->form()->pushButton_ScanData->click();
    makeWindow(); // crash after Clear Display
    QVERIFY(window->startScanJournal(folder));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(testsupport::rowCount(window->form()->tableWidget_ScanData), 0);
}

void TestDataSafety::scansDuringBackgroundExportStayUnsaved_data()
{
    QTest::addColumn<bool>("clearFirst");
    QTest::newRow("scans after the snapshot") << false;
    QTest::newRow("cleared, then scans") << true;
}

// The Export buttons write a snapshot on a worker thread; scans shown before
// its end is heard were not written and must stay unsaved, in the table and
// in the journal that brings them back after a crash.
void TestDataSafety::scansDuringBackgroundExportStayUnsaved()
{
    QFETCH(bool, clearFirst);
    const QString folder = dir->filePath(QStringLiteral("data"));
    const QString target = dir->filePath(QStringLiteral("out.csv"));
    QVERIFY(window->startScanJournal(folder));
    liveScans(*window, 3);

    QSignalSpy done(window.get(), &MainWindow::csvExportFinished);
    window->startCsvExport(window->session().liveScans(), target);
    if (clearFirst)
        window->form()->pushButton_ScanData->click();
    liveScans(*window, 2, 11); // fed at once: the export's end is still to be heard
    const QStringList after = tableCells(window->form()->tableWidget_ScanData).mid(0, 2);
    QVERIFY(done.wait(60000));
    QCOMPARE(done.constFirst().constFirst().toBool(), true);

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), 3);
    QCOMPARE(window->unsavedScanCount(), 2);

    makeWindow(); // a crash
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Yes);
    QVERIFY(window->startScanJournal(folder));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(tableCells(window->form()->tableWidget_ScanData), after);
}

QTEST_MAIN(TestDataSafety)
#include "tst_datasafety.moc"
