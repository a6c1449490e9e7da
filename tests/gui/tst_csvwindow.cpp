// Export and import through the window: the entry points, file choice,
// failure boxes, and the batch insert matching row-by-row insertion.
#include "csvimportjob.h"
#include "mainwindow.h"
#include "scansession.h"
#include "tagtablemodel.h"
#include "testsupport.h"
#include "ui_mainwindow.h"

#include <QProcess>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/fsuid.h>
#include <unistd.h>

namespace
{

TagRowData tag(const QString &index, const QString &type, const QString &id,
               const QString &temperature)
{
    TagRowData r;
    r.Index = index;
    r.Type = type;
    r.Date = QStringLiteral("2024-03-15");
    r.Time = QStringLiteral("14:30:0") + index.right(1);
    r.ID = id;
    r.Temperature = temperature;
    return r;
}

// The table's cells, top row first, as "a|b|c|d|e|f".
QStringList cells(const QTableView *table)
{
    return testsupport::tableCells(table);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestCsvWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exportEntryPointsAndFolder();
    void roundTripThroughFile();
    void importGoesAboveExistingRows();
    void batchInsertMatchesRowByRow_data();
    void batchInsertMatchesRowByRow();
    void cancelledDialogsAreSilent();
    void unreadableAndUnwritableFilesWarn();
    void overwriteWhereNoFileMayBeCreated();
    void cancelledImportAddsNothing();
    void opensInLibreOffice();

private:
    bool waitForImport();

    MainWindow *window = nullptr;
    QTemporaryDir *dir = nullptr;
    QStringList chooserCalls; // "save|open <start folder>"
    QString chosen;           // what the chooser answers
};

void TestCsvWindow::init()
{
    window = new MainWindow();
    dir = new QTemporaryDir();
    QVERIFY(dir->isValid());
    chooserCalls.clear();
    chosen.clear();
    window->setCsvFileChooser([this](bool save, const QString &start) {
        chooserCalls << (save ? QStringLiteral("save ") : QStringLiteral("open ")) + start;
        return chosen;
    });
}

void TestCsvWindow::cleanup()
{
    delete window;
    window = nullptr;
    delete dir;
    dir = nullptr;
}

bool TestCsvWindow::waitForImport()
{
    return QTest::qWaitFor([this] { return !window->isCsvImportRunning(); }, 30000);
}

void TestCsvWindow::exportEntryPointsAndFolder()
{
    // Three live scans: the one with Index 1 is written first.
    TagTableModel *instant = window->session().liveScans();
    TagTableModel *memory = window->session().memoryRecords();
    instant->addRow(tag("x", "FDX-A", "0123456789", "NULL"), true);
    instant->addRow(tag("x", "FDX-B", "900 000000000001", "23.3 °C"), true);
    instant->addRow(tag("x", "FDX-B", "1000 000000000001", "NULL"), true);
    memory->addRow(tag("7", "Trovan", "000 000123456789", "NULL"), false);
    const QByteArray instantCsv = "1,FDX-A,2024-03-15,14:30:0x,0123456789,NULL,\n"
                                  "2,FDX-B,2024-03-15,14:30:0x,\"900 000000000001\",23.3 \xC2\xB0"
                                  "C,\n"
                                  "3,FDX-B,2024-03-15,14:30:0x,1000 000000000001,NULL,\n";
    const QByteArray memoryCsv = "7,Trovan,2024-03-15,14:30:07,\"000 000123456789\",NULL,\n";

    Ui::MainWindow *form = window->form();
    struct EntryPoint {
        std::function<void()> use;
        const QByteArray *expected;
    };
    const EntryPoint entries[] = {
        {[form] { form->pushButton_ExpInstantData->click(); }, &instantCsv},
        {[form] { form->actionExport_instant->trigger(); }, &instantCsv},
        {[form] { form->pushButton_writedata->click(); }, &instantCsv}, // hidden "Send Data"
        {[form] { form->pushButton_ExpMemData->click(); }, &memoryCsv},
        {[form] { form->actionExport_Memory->trigger(); }, &memoryCsv},
    };
    MessageBoxAnswerer boxes;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString expectedStart = documents.isEmpty() ? QDir::homePath() : documents;
    int n = 0;
    for (const EntryPoint &entry : entries) {
        const QString sub = dir->filePath(QString::number(++n));
        QVERIFY(QDir().mkpath(sub));
        chosen = sub + QStringLiteral("/out.csv");
        QSignalSpy exported(window, &MainWindow::csvExportFinished);
        entry.use();
        QCOMPARE(chooserCalls.constLast(), QStringLiteral("save ") + expectedStart);
        // Written on a worker thread.
        QVERIFY(exported.wait(60000));
        QCOMPARE(exported.constFirst().constFirst().toBool(), true);
        QCOMPARE(fileBytes(chosen), *entry.expected);
        // Only the finished file is left in the folder.
        QCOMPARE(QDir(sub).entryList(QDir::Files | QDir::Hidden), QStringList{"out.csv"});
        QCOMPARE(window->folders().csv, sub);
        expectedStart = sub;
    }
    QCOMPARE(boxes.count(), 0);
    QVERIFY(window->isMemoryTableExported());

    // A name ending in .xlsx (the dialog's Excel filter) gets a workbook, in the background too.
    const QString workbook = dir->filePath(QStringLiteral("out.xlsx"));
    QSignalSpy written(window, &MainWindow::csvExportFinished);
    window->startCsvExport(instant, workbook);
    QVERIFY(written.wait(60000));
    QCOMPARE(written.constFirst().constFirst().toBool(), true);
    QVERIFY(fileBytes(workbook).startsWith("PK"));

    // An empty table gives an empty file, replacing what was there.
    form->pushButton_MemDisplay->click();
    QVERIFY(window->exportTableToCsv(memory, chosen));
    QCOMPARE(fileBytes(chosen), QByteArray());
}

void TestCsvWindow::roundTripThroughFile()
{
    // A memory read-out exported, then opened into an empty instant table:
    // same rows, same order, record numbers kept as Index.
    QTableView *memory = window->form()->tableWidget_ScanMemory;
    QTableView *instant = window->form()->tableWidget_ScanData;
    window->session().memoryRecords()->addRows(
        {tag("1", "FDX-A", "0123456789", "NULL"), tag("2", "FDX-B", "900 000000000001", "23.3 °C"),
         TagRowData(), tag("4", "FDX-B", "1000 000000000001", "91.94 °F"),
         tag("5", "", "a,\"b\"\nc", "")},
        false);
    const QString path = dir->filePath(QStringLiteral("memory.csv"));
    QVERIFY(window->exportTableToCsv(window->session().memoryRecords(), path));

    MessageBoxAnswerer boxes;
    chosen = path;
    window->form()->actionopen->trigger();
    QCOMPARE(chooserCalls.size(), 1);
    QVERIFY(chooserCalls.constFirst().startsWith(QStringLiteral("open ")));
    QCOMPARE(window->folders().csv, dir->path());
    QVERIFY(window->isCsvImportRunning());
    QVERIFY(!window->form()->actionopen->isEnabled());
    QVERIFY(waitForImport());
    QVERIFY(window->form()->actionopen->isEnabled());
    QCOMPARE(cells(instant), cells(memory));
    QCOMPARE(boxes.count(), 0);
}

void TestCsvWindow::importGoesAboveExistingRows()
{
    QTableView *instant = window->form()->tableWidget_ScanData;
    TagTableModel *live = window->session().liveScans();
    live->addRow(tag("x", "FDX-A", "0123456789", "NULL"), true);
    const QString path = dir->filePath(QStringLiteral("in.csv"));
    // No final line break, blank lines, Latin-1 degree sign.
    QVERIFY(writeFile(path, "\n5,FDX-B,2024-03-15,14:30:05,\"999 000000123456\",23.3 \xB0"
                            "C,\n\n6,FDX-A,2024-03-15,14:30:06,0123456789,NULL,"));
    QVERIFY(window->importCsvFile(path));
    QVERIFY(waitForImport());
    QCOMPARE(cells(instant), (QStringList{
                                 "6|FDX-A|2024-03-15|14:30:06|0123456789|NULL",
                                 "5|FDX-B|2024-03-15|14:30:05|999 000000123456|23.3 °C",
                                 "1|FDX-A|2024-03-15|14:30:0x|0123456789|NULL",
                             }));
    // A later live scan numbers itself by the row count.
    live->addRow(tag("x", "FDX-A", "0123456789", "NULL"), true);
    QCOMPARE(testsupport::cellText(instant, 0, 0), QStringLiteral("4"));
}

void TestCsvWindow::batchInsertMatchesRowByRow_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("added");
    QTest::addColumn<bool>("numberRows");
    QTest::newRow("empty table") << 0 << 5 << false;
    QTest::newRow("above rows") << 3 << 4 << false;
    QTest::newRow("numbered") << 2 << 3 << true;
    QTest::newRow("nothing added") << 2 << 0 << false;
}

void TestCsvWindow::batchInsertMatchesRowByRow()
{
    QFETCH(int, existing);
    QFETCH(int, added);
    QFETCH(bool, numberRows);
    TagTableModel *one = window->session().liveScans();
    TagTableModel *batch = window->session().memoryRecords();
    for (int i = 0; i < existing; ++i) {
        const TagRowData old = tag(QStringLiteral("old%1").arg(i), "FDX-A", "0123456789", "");
        one->addRow(old, false);
        batch->addRow(old, false);
    }
    QVector<TagRowData> rows;
    for (int i = 0; i < added; ++i)
        rows << tag(QStringLiteral("n%1").arg(i), "FDX-B", QStringLiteral("id%1").arg(i), "");
    for (const TagRowData &r : rows)
        one->addRow(r, numberRows);
    batch->addRows(rows, numberRows);
    QCOMPARE(cells(window->form()->tableWidget_ScanMemory),
             cells(window->form()->tableWidget_ScanData));
}

void TestCsvWindow::cancelledDialogsAreSilent()
{
    MessageBoxAnswerer boxes;
    window->session().liveScans()->addRow(tag("1", "FDX-A", "0123456789", ""), false);
    chosen.clear();
    QVERIFY(!window->exportTableToCsv(window->session().liveScans()));
    window->form()->actionopen->trigger();
    QCOMPARE(chooserCalls.size(), 2);
    QVERIFY(!window->isCsvImportRunning());
    QVERIFY(window->folders().csv.isEmpty());
    QCOMPARE(window->session().liveScans()->rowCount(), 1);
    QCOMPARE(boxes.count(), 0);
}

void TestCsvWindow::unreadableAndUnwritableFilesWarn()
{
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Ok);
    TagTableModel *instant = window->session().liveScans();
    instant->addRow(tag("1", "FDX-A", "0123456789", ""), false);
    const QStringList before = cells(window->form()->tableWidget_ScanData);

    // A folder where a file is expected, and a folder below a plain file.
    chosen = dir->path();
    window->form()->actionopen->trigger();
    QVERIFY(!window->isCsvImportRunning());
    const QString plain = dir->filePath(QStringLiteral("plain"));
    QVERIFY(writeFile(plain, "keep me\n"));
    QVERIFY(!window->exportTableToCsv(instant, plain + QStringLiteral("/below.csv")));
    QVERIFY(!window->exportTableToCsv(instant, dir->path()));

    const QString title = QStringLiteral("Open CSV File");
    const QString text = QStringLiteral("Open CSV File failed");
    QCOMPARE(boxes.titles, (QStringList{title, title, title}));
    QCOMPARE(boxes.texts, (QStringList{text, text, text}));
    QCOMPARE(cells(window->form()->tableWidget_ScanData), before);
    QCOMPARE(fileBytes(plain), QByteArray("keep me\n"));
}

// A writable file in a folder where the user may not create files (a shared
// folder, a mounted stick): saving over it writes it in place, and a real
// write error there is still reported.
void TestCsvWindow::overwriteWhereNoFileMayBeCreated()
{
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Ok);
    TagTableModel *instant = window->session().liveScans();
    instant->addRow(tag("1", "FDX-A", "0123456789", "NULL"), false);
    const QString shared = dir->filePath(QStringLiteral("shared"));
    const QString target = shared + QStringLiteral("/tags.csv");
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(writeFile(target, "old\n"));
    const auto all = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto enter = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    const auto write = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QVERIFY(QFile::setPermissions(target, all | write));
    QVERIFY(QFile::setPermissions(dir->path(), all | enter | QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(shared, all | enter));
    // Root may create files anywhere: this thread acts as an ordinary user.
    const bool asRoot = geteuid() == 0;
    if (asRoot)
        setfsuid(65534);
    auto restore = qScopeGuard([&] {
        if (asRoot)
            setfsuid(0);
        QFile::setPermissions(shared, all | enter | QFileDevice::WriteOwner);
    });
    QFile probe(shared + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QSKIP("files can be created in a read-only folder here");
    }

    QVERIFY(window->exportTableToCsv(instant, target));
    QCOMPARE(fileBytes(target), QByteArray("1,FDX-A,2024-03-15,14:30:01,0123456789,NULL,\n"));
    QCOMPARE(QDir(shared).entryList(QDir::Files | QDir::Hidden), QStringList{"tags.csv"});
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(window->unsavedScanCount(), 0);

    // Writable, in a folder where nothing may be created, and always full.
    instant->addRow(tag("2", "FDX-A", "0123456789", "NULL"), false);
    if (QFileInfo(QStringLiteral("/dev/full")).isWritable()) {
        QVERIFY(!window->exportTableToCsv(instant, QStringLiteral("/dev/full")));
        QCOMPARE(boxes.texts, QStringList{"Open CSV File failed"});
        QCOMPARE(window->unsavedScanCount(), 1);
    }
}

void TestCsvWindow::cancelledImportAddsNothing()
{
    const QString path = dir->filePath(QStringLiteral("in.csv"));
    QVERIFY(writeFile(path, "1,FDX-A,2024-03-15,14:30:05,0123456789,NULL,\n"));
    CsvImportJob job(path);
    QSignalSpy done(&job, &CsvImportJob::finished);
    job.cancel();
    job.start();
    QVERIFY(job.isRunning());
    QVERIFY(done.wait(30000));
    const csvformat::ReadResult result = job.takeResult();
    QVERIFY(result.cancelled);
    QVERIFY(!job.isRunning());

    // Cancel in the window's progress dialog: the table stays as it was,
    // however far the worker had come.
    QVERIFY(window->importCsvFile(path));
    auto *progress = window->findChild<QProgressDialog *>();
    QVERIFY(progress);
    progress->cancel();
    QVERIFY(waitForImport());
    QCOMPARE(window->session().liveScans()->rowCount(), 0);
    QVERIFY(window->form()->actionopen->isEnabled());

    // A job dropped while it runs stops and waits for its worker.
    auto *running = new CsvImportJob(path);
    running->start();
    delete running;
}

// The spreadsheet check: IDs stay text with every digit, the degree sign
// survives. Skipped where LibreOffice is not installed.
void TestCsvWindow::opensInLibreOffice()
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        QSKIP("libreoffice is not installed");
    TagTableModel *instant = window->session().liveScans();
    instant->addRow(tag("1", "FDX-B", "999 000000123456", "23.3 °C"), false);
    instant->addRow(tag("2", "FDX-B", "900 386547131205", "91.94 °F"), false);
    const QString csv = dir->filePath(QStringLiteral("tags.csv"));
    QVERIFY(window->exportTableToCsv(instant, csv));

    auto run = [&](const QStringList &options, const QString &filter, const QString &file) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(
            office,
            QStringList{"-env:UserInstallation=file://" + dir->filePath("profile"), "--headless"} +
                options +
                QStringList{"--convert-to", filter, "--outdir", dir->filePath("out"), file});
        const bool ok = p.waitForFinished(180000) && p.exitCode() == 0;
        if (!ok)
            qWarning().noquote() << p.errorString() << p.readAll();
        return ok;
    };
    // CSV to a workbook (read as UTF-8), then the workbook back to CSV as shown.
    QVERIFY(run({"--infilter=CSV:44,34,76"}, "xlsx", csv));
    QVERIFY(run({}, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false",
                dir->filePath("out/tags.xlsx")));
    const QString shown = QString::fromUtf8(fileBytes(dir->filePath("out/tags.csv")));
    QVERIFY2(shown.contains(QStringLiteral("999 000000123456")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("900 386547131205")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("23.3 °C")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("91.94 °F")), qPrintable(shown));
}

QTEST_MAIN(TestCsvWindow)
#include "tst_csvwindow.moc"
