// The history as the main window uses it, on both engines: live scans and a
// read-out are recorded and found in the history window, the status bar's
// seen-before line and session counts, a history file that cannot be used
// (one box, the operator's choice, the program runs on), and crash restore
// from the history: a killed window, an export, a running copy, an old journal.
#include "dtpackage.h"
#include "historyexport.h"
#include "historymodel.h"
#include "historytestdb.h"
#include "historywindow.h"
#include "historywriter.h"
#include "mainwindow.h"
#include "stationdialog.h"
#include "stationsetting.h"
#include "tagrecords.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{

using testsupport::tableCells;

const QStringList engineNames = {QStringLiteral("sqlite"), QStringLiteral("postgresql")};

void engineRows()
{
    QTest::addColumn<QString>("engine");
    for (const QString &engine : engineNames)
        QTest::newRow(qPrintable(engine)) << engine;
}

void liveScans(MainWindow &w, int n, unsigned seed)
{
    for (const std::string &record : vscan::generateRecords(n, seed))
        w.scanner().link().feed(buildDTpackage(0x73, QString::fromStdString(record)).toLatin1());
}

// Waits until the history holds count scans of this window (committed).
class CommitCounter
{
public:
    explicit CommitCounter(MainWindow &w)
    {
        QObject::connect(w.historyWriter(), &HistoryWriter::committed, w.historyWriter(),
                         [this](const QVector<ScanRecord> &scans) { total += scans.size(); });
    }
    int total = 0;
};

// Index, type, date and time of the rows: a window that never heard the
// scanner's display base and unit shows no ID and temperature, while the
// history keeps them in decimal and Celsius.
QStringList withoutIds(const QStringList &rows)
{
    QStringList out;
    for (const QString &row : rows)
        out << row.section(QLatin1Char('|'), 0, 3);
    return out;
}

template <typename T> T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

// What a screen reader is told of a widget.
QString accessibleName(QWidget *w)
{
    QAccessibleInterface *about = QAccessible::queryAccessibleInterface(w);
    return about ? about->text(QAccessible::Name) : QString();
}

} // namespace

class TestHistoryInWindow : public QObject
{
    Q_OBJECT

private slots:
    void scansAppearInTheHistoryWindow_data() { engineRows(); }
    void scansAppearInTheHistoryWindow();
    void stationNameFromTheFileMenu_data() { engineRows(); }
    void stationNameFromTheFileMenu();
    void unusableHistoryFile_data();
    void unusableHistoryFile();
    void killedWindowIsOfferedBack_data() { engineRows(); }
    void killedWindowIsOfferedBack();
    void exportedAndRunningCopiesAreNotOffered();
    void journalOfEarlierVersionIsOfferedOnce_data();
    void journalOfEarlierVersionIsOfferedOnce();

private:
    HistoryTestDatabases dbs;
};

void TestHistoryInWindow::scansAppearInTheHistoryWindow()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    QTemporaryDir folder;
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Ok);
    WindowFixture fixture;
    const std::vector<std::string> stored = vscan::generateRecords(3, 31);
    QVERIFY(fixture.connect(vscan::Faults(), stored));
    MainWindow *window = fixture.window();
    window->show();
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    QVERIFY(window->isHistoryOn());
    CommitCounter committed(*window);

    // A new animal, then the same tag again: seen before. The status bar's
    // lines are labels a screen reader reads as they show.
    auto *seenLine = child<QLabel>(window, "label_SeenBefore");
    auto *sessionLine = child<QLabel>(window, "label_Session");
    QVERIFY(seenLine && sessionLine);
    const std::string cow = vscan::generateRecords(1, 32).front();
    fixture.scanner()->pushLiveScan(cow);
    QTRY_COMPARE_WITH_TIMEOUT(committed.total, 1, 10000);
    const QString cowId = testsupport::cellText(window->form()->tableWidget_ScanData, 0, 4);
    QCOMPARE(seenLine->text(), QStringLiteral("New animal: ") + cowId);
    QCOMPARE(accessibleName(seenLine), seenLine->text());
    QVERIFY(seenLine->isVisible());
    fixture.scanner()->pushLiveScan(cow);
    QTRY_COMPARE_WITH_TIMEOUT(committed.total, 2, 10000);
    const QString today = HistoryModel::dayShown(QDateTime::currentMSecsSinceEpoch());
    QCOMPARE(seenLine->text(), cowId + QStringLiteral(": seen once, last on ") + today);
    QCOMPARE(accessibleName(seenLine), seenLine->text());
    QCOMPARE(sessionLine->text(), QStringLiteral("Session: 2 scans, 1 animal"));
    QCOMPARE(accessibleName(sessionLine), sessionLine->text());
    QCOMPARE(window->sessionText(), sessionLine->text());

    // The read-out is recorded too, and is no part of the session's live scans.
    // (The scanner keeps its live scans in its memory as well.)
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    QCOMPARE(testsupport::rowCount(window->form()->tableWidget_ScanMemory), 5);
    QTRY_COMPARE_WITH_TIMEOUT(committed.total, 7, 10000);
    QCOMPARE(window->sessionText(), QStringLiteral("Session: 2 scans, 1 animal"));

    // File, Scan History…: one window, raised again when asked twice.
    window->scanHistoryAction()->trigger();
    HistoryWindow *history = window->historyWindow();
    QVERIFY(history);
    QVERIFY(history->isVisible());
    QVERIFY(!history->isModal());
    window->scanHistoryAction()->trigger();
    QCOMPARE(window->historyWindow(), history);
    HistoryModel *model = history->model();
    QTRY_COMPARE(model->rowCount(), 7);
    QCOMPARE(model->scanAt(0).source, ScanRecord::Source::Memory); // newest first
    const ScanRecord cowScan = model->scanAt(6);
    QCOMPARE(cowScan.record, QString::fromStdString(cow));
    QCOMPARE(cowScan.source, ScanRecord::Source::Live);
    QCOMPARE(cowScan.scannerName, window->scanner().status().deviceName);
    QCOMPARE(cowScan.seenCount, 4); // twice live, twice in the scanner's memory

    // The search finds the cow's four reads by a part of its ID, in hex too.
    auto *search = child<QLineEdit>(history, "lineEdit_Search");
    for (const QString &part : {cowScan.idDec.right(9), cowScan.idHex.right(7).toUpper()}) {
        search->setText(part);
        QTest::keyClick(search, Qt::Key_Return);
        QTRY_COMPARE(model->rowCount(), 4);
        for (int row = 0; row < model->rowCount(); ++row)
            QCOMPARE(model->scanAt(row).record, cowScan.record);
    }
    search->clear();
    QTest::keyClick(search, Qt::Key_Return);
    QTRY_COMPARE(model->rowCount(), 7);

    // A scan while the window is open comes in on top; the selection stays.
    auto *view = child<QTableView>(history, "tableView_History");
    view->selectRow(2);
    const qint64 selected = model->scanAt(2).rowId;
    fixture.scanner()->pushLiveScan(cow);
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 8, 10000);
    QCOMPARE(model->scanAt(0).record, QString::fromStdString(cow));
    QCOMPARE(model->scanAt(0).seenCount, 5);
    QCOMPARE(model->scanAt(7).seenCount, 5); // the cow's older rows show the new count
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(model->scanAt(rows.first().row()).rowId, selected);
    QCOMPARE(seenLine->text(), cowId + QStringLiteral(": seen 4 times, last on ") + today);
    QCOMPARE(window->sessionText(), QStringLiteral("Session: 3 scans, 1 animal"));
    QCOMPARE(boxes.count(), 0);
}

// File, "Station Name…": the name every scan records, the host name until
// one is set; kept in the settings file; the history window shows it and
// filters by it.
void TestHistoryInWindow::stationNameFromTheFileMenu()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    QTemporaryDir folder;
    const QString conf = folder.filePath(QStringLiteral("pellorin.conf"));
    qunsetenv(StationSetting::EnvironmentVariable);
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Ok);
    WindowFixture fixture;
    QVERIFY(fixture.connect());
    MainWindow *window = fixture.window();
    window->show();
    window->setStationSetting(StationSetting(conf));
    QCOMPARE(window->stationName(), StationSetting::hostName());
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    QVector<ScanRecord> kept;
    connect(window->historyWriter(), &HistoryWriter::committed, this,
            [&kept](const QVector<ScanRecord> &scans) { kept += scans; });
    const std::vector<std::string> tags = vscan::generateRecords(2, 33);
    fixture.scanner()->pushLiveScan(tags.at(0));
    QTRY_COMPARE_WITH_TIMEOUT(kept.size(), 1, 10000);
    QCOMPARE(kept.at(0).station, StationSetting::hostName());

    // The dialog is answered from inside its own loop, as the operator would.
    auto name = [&](const QString &typed) {
        QString shown;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = window->findChild<StationDialog *>();
            if (!dialog || !dialog->isVisible())
                return;
            answer.stop();
            auto *edit = child<QLineEdit>(dialog, "lineEdit_Station");
            shown = edit->text();
            edit->setText(typed);
            dialog->accept();
        });
        answer.start(10);
        window->stationNameAction()->trigger();
        return shown;
    };
    QCOMPARE(name(QStringLiteral("  Crush \t 2 ")), QString());
    QCOMPARE(window->stationName(), QStringLiteral("Crush 2"));
    QCOMPARE(QSettings(conf, QSettings::IniFormat)
                 .value(QLatin1String(StationSetting::SettingsKey))
                 .toString(),
             QStringLiteral("Crush 2"));
    fixture.scanner()->pushLiveScan(tags.at(1));
    QTRY_COMPARE_WITH_TIMEOUT(kept.size(), 2, 10000);
    QCOMPARE(kept.at(1).station, QStringLiteral("Crush 2"));

    // The history window: a station column, and a filter that offers each.
    window->scanHistoryAction()->trigger();
    HistoryWindow *history = window->historyWindow();
    QVERIFY(history);
    HistoryModel *model = history->model();
    QTRY_COMPARE(model->rowCount(), 2);
    const int column = historyexport::windowColumns().indexOf(historyexport::Column::Station);
    QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), QStringLiteral("Station"));
    QCOMPARE(model->index(0, column).data().toString(), QStringLiteral("Crush 2"));
    QCOMPARE(model->index(1, column).data().toString(), StationSetting::hostName());
    auto *stations = child<QComboBox>(history, "comboBox_Station");
    QTRY_VERIFY(stations->findData(StationSetting::hostName()) > 0);
    stations->setCurrentIndex(stations->findData(StationSetting::hostName()));
    QTRY_COMPARE(model->rowCount(), 1);
    QCOMPARE(model->scanAt(0).uid, kept.at(0).uid);

    // Emptied, the station is the host name again; what the dialog showed
    // was the name set.
    QCOMPARE(name(QString()), QStringLiteral("Crush 2"));
    QCOMPARE(window->stationName(), StationSetting::hostName());
    QVERIFY(!QSettings(conf, QSettings::IniFormat)
                 .contains(QLatin1String(StationSetting::SettingsKey)));
    QCOMPARE(boxes.count(), 0);
}

void TestHistoryInWindow::unusableHistoryFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("startNew");
    const QByteArray garbage("this is no database, but the operator's file\n");
    QTest::newRow("damaged, kept off") << garbage << false;
    QTest::newRow("damaged, new history") << garbage << true;
}

// The file is never changed: one box says so, the program runs on with the
// journal keeping the live scans, or starts a new history beside the old file.
void TestHistoryInWindow::unusableHistoryFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, startNew);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Accept);
    boxes.setInspector([startNew](QMessageBox *box) {
        for (QAbstractButton *b : box->buttons())
            if (b->text() ==
                (startNew ? QLatin1String("Start New History") : QLatin1String("Keep History Off")))
                box->setDefaultButton(qobject_cast<QPushButton *>(b));
    });
    MainWindow window;
    window.show();
    QCOMPARE(testsupport::startHistory(
                 window, HistoryLocation::parse(QStringLiteral("sqlite://") + path), folder.path()),
             startNew);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("The scan history cannot be used.")});
    QCOMPARE(window.isHistoryOn(), startNew);
    QCOMPARE(window.scanHistoryAction()->isEnabled(), startNew);

    liveScans(window, 3, 41);
    QCOMPARE(testsupport::rowCount(window.form()->tableWidget_ScanData), 3);
    const QStringList aside =
        QDir(folder.path()).entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files);
    const QString journal = folder.filePath(QStringLiteral("scan-journal.csv"));
    if (startNew) {
        QCOMPARE(aside.size(), 1);
        QFile old(folder.filePath(aside.first()));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), content);
        HistoryStore store(HistoryLocation::parse(QStringLiteral("sqlite://") + path));
        QCOMPARE(store.open(), HistoryStore::Status::Open);
        HistoryCounts counts;
        QTRY_VERIFY_WITH_TIMEOUT(store.count(HistoryFilter(), &counts) && counts.scans == 3, 10000);
        QVERIFY(!QFile::exists(journal)); // one record of the scans, not two
    } else {
        QVERIFY(aside.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        QFile f(journal);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().count('\n'), 3);
        QCOMPARE(window.sessionText(), QStringLiteral("History off"));
    }
    QCOMPARE(boxes.count(), 1);
}

// A window killed with scans shown: the next start offers them back as they
// were; restored, they stay unsaved and come back after another crash.
void TestHistoryInWindow::killedWindowIsOfferedBack()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    QTemporaryDir folder;
    QProcess child;
    child.start(QStringLiteral(PELLORIN_CRASHEDWINDOW_PATH),
                {HistoryTestDatabases::url(location), folder.path(), QStringLiteral("4")});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QStringList shown = QString::fromUtf8(child.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(shown.size(), 4);

    MessageBoxAnswerer boxes(MessageBoxAnswerer::Yes);
    auto window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("Pellorin did not close normally last time.")});
    QCOMPARE(tableCells(window->form()->tableWidget_ScanData), shown);
    QCOMPARE(window->unsavedScanCount(), 4);

    // Numbering goes on; the restored scans are this run's now.
    CommitCounter committed(*window);
    liveScans(*window, 1, 99);
    QTRY_COMPARE_WITH_TIMEOUT(committed.total, 1, 10000);
    QCOMPARE(testsupport::cellText(window->form()->tableWidget_ScanData, 0, 0),
             QStringLiteral("5"));
    const QStringList before = tableCells(window->form()->tableWidget_ScanData);
    window.reset(); // destroyed without closing: a crash

    boxes.setAnswer(MessageBoxAnswerer::No);
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    QCOMPARE(boxes.count(), 2);
    QVERIFY(testsupport::rowCount(window->form()->tableWidget_ScanData) == 0);
    QVERIFY(window->close());

    // Declined, then a clean close: nothing is offered again.
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(before.size(), 5);
}

void TestHistoryInWindow::exportedAndRunningCopiesAreNotOffered()
{
    const HistoryLocation location = dbs.make(QStringLiteral("sqlite"));
    QTemporaryDir folder;
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Yes);
    auto first = std::make_unique<MainWindow>();
    first->setCsvFileChooser(
        [&folder](bool, const QString &) { return folder.filePath(QStringLiteral("a.csv")); });
    QVERIFY(testsupport::startHistory(*first, location, folder.path()));
    liveScans(*first, 3, 51);
    QVERIFY(first->exportTableToCsv(testsupport::model(first->form()->tableWidget_ScanData)));
    liveScans(*first, 2, 52);
    const QStringList unsaved =
        withoutIds(tableCells(first->form()->tableWidget_ScanData).mid(0, 2));

    // A second copy while the first runs: the first's scans are its own.
    {
        MainWindow second;
        QVERIFY(testsupport::startHistory(second, location, folder.path()));
        QCOMPARE(boxes.count(), 0);
        liveScans(second, 1, 53);
    } // the second crashes too

    first.reset(); // and then the first
    MainWindow next;
    QVERIFY(testsupport::startHistory(next, location, folder.path()));
    QCOMPARE(boxes.count(), 1);
    // Only what was not exported, of both windows.
    const QStringList restored = withoutIds(tableCells(next.form()->tableWidget_ScanData));
    QCOMPARE(restored.size(), 3);
    for (const QString &row : unsaved)
        QVERIFY(restored.contains(row));
    QCOMPARE(testsupport::cellText(next.form()->tableWidget_ScanData, 2, 0) + "," +
                 testsupport::cellText(next.form()->tableWidget_ScanData, 1, 0),
             QStringLiteral("4,5")); // as they were shown
}

void TestHistoryInWindow::journalOfEarlierVersionIsOfferedOnce_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("restored") << true;
    QTest::newRow("declined") << false;
}

void TestHistoryInWindow::journalOfEarlierVersionIsOfferedOnce()
{
    QFETCH(bool, restore);
    const HistoryLocation location = dbs.make(QStringLiteral("sqlite"));
    QTemporaryDir folder;
    const QString journal = folder.filePath(QStringLiteral("scan-journal.csv"));
    {
        QFile f(journal);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1,FDX-A,2024-03-15,14:30:01,0123456789,NULL,\n"
                "2,FDX-A,2024-03-15,14:30:02,0123456789,NULL,\n");
    }
    MessageBoxAnswerer boxes(restore ? MessageBoxAnswerer::Yes : MessageBoxAnswerer::No);
    auto window = std::make_unique<MainWindow>();
    window->setCsvFileChooser(
        [&folder](bool, const QString &) { return folder.filePath(QStringLiteral("a.csv")); });
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("Pellorin did not close normally last time.")});
    QCOMPARE(testsupport::rowCount(window->form()->tableWidget_ScanData), restore ? 2 : 0);
    // New scans go to the history alone; the journal keeps only what it brought back.
    CommitCounter committed(*window);
    liveScans(*window, 1, 61);
    QTRY_COMPARE_WITH_TIMEOUT(committed.total, 1, 10000);
    QFile f(journal);
    if (restore) {
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().count('\n'), 2);
        f.close();
        QVERIFY(window->exportTableToCsv(testsupport::model(window->form()->tableWidget_ScanData)));
    } else {
        QVERIFY(!f.exists());
    }
    window.reset(); // a crash: what was saved or declined is not offered again
    boxes.setAnswer(MessageBoxAnswerer::Yes);
    window = std::make_unique<MainWindow>();
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    QCOMPARE(boxes.count(), restore ? 1 : 2);
    QCOMPARE(testsupport::rowCount(window->form()->tableWidget_ScanData), restore ? 0 : 1);
}

QTEST_MAIN(TestHistoryInWindow)
#include "tst_historyinwindow.moc"
