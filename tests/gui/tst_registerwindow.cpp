// The animal register where the operator looks, on both engines: the status
// bar's seen-before line and the history window with the animal's name and
// group, and alerts at the moment of a live scan (banner, row colour, sound).
#include "alertbanner.h"
#include "alertsetting.h"
#include "alertsound.h"
#include "animalregister.h"
#include "groupcheckmodel.h"
#include "groupcheckwindow.h"
#include "historyexport.h"
#include "historymodel.h"
#include "historystore.h"
#include "historytestdb.h"
#include "historywindow.h"
#include "historywriter.h"
#include "livealerts.h"
#include "mainwindow.h"
#include "registereditor.h"
#include "registerimport.h"
#include "registermodel.h"
#include "scansession.h"
#include "tagtablemodel.h"
#include "testsupport.h"
#include "ui_groupcheckwindow.h"
#include "ui_mainwindow.h"
#include "ui_registereditor.h"
#include "virtualscanner.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

const QStringList engineNames = {QStringLiteral("sqlite"), QStringLiteral("postgresql")};

void engineRows()
{
    QTest::addColumn<QString>("engine");
    for (const QString &engine : engineNames)
        QTest::newRow(qPrintable(engine)) << engine;
}

template <typename T> T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

// Puts animals into the register of location, as another station would.
bool registerAnimals(const HistoryLocation &location,
                     const QVector<QPair<std::string, QMap<AnimalEntry::Field, QString>>> &animals)
{
    HistoryStore store(location);
    if (store.open() != HistoryStore::Status::Open)
        return false;
    AnimalRegister reg(store);
    for (const auto &animal : animals) {
        AnimalEdit edit;
        edit.id = TagId::fromRecord(QString::fromStdString(animal.first));
        edit.values = animal.second;
        if (!reg.apply(edit, QStringLiteral("office")))
            return false;
    }
    return true;
}

using Fields = QMap<AnimalEntry::Field, QString>;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The register as stored: each animal's key, name, group and alert.
QStringList storedRegister(const HistoryLocation &location)
{
    HistoryStore store(location);
    if (store.open() != HistoryStore::Status::Open)
        return {QStringLiteral("cannot open")};
    QVector<AnimalEntry> entries;
    if (!AnimalRegister(store).entries(RegisterFilter(), &entries))
        return {QStringLiteral("cannot read")};
    QStringList out;
    for (const AnimalEntry &e : entries)
        out << QStringList{e.key, e.name, e.group, e.alert}.join(QLatin1Char('|'));
    return out;
}

// A started window with the history on location.
struct RegisterWindow {
    MessageBoxAnswerer boxes{MessageBoxAnswerer::Ok};
    MainWindow window;
    bool start(const HistoryLocation &location, const QString &folder)
    {
        window.show();
        return testsupport::startHistory(window, location, folder);
    }
};

} // namespace

class TestRegisterWindow : public QObject
{
    Q_OBJECT

private slots:
    void nameInStatusBarAndHistoryWindow_data() { engineRows(); }
    void nameInStatusBarAndHistoryWindow();
    void alertAtTheScan_data() { engineRows(); }
    void alertAtTheScan();
    void alertSoundSwitch();
    void editorImportAndUndo_data() { engineRows(); }
    void editorImportAndUndo();
    void editorRefusesBadInput_data();
    void editorRefusesBadInput();
    void groupCheck_data() { engineRows(); }
    void groupCheck();
    void groupCheckOfAList();
    void xlsxFromTheWindows();

private:
    HistoryTestDatabases dbs;
};

// The seen-before line names the animal and its group; the history window
// has name and group columns, and its search finds the animal by name.
void TestRegisterWindow::nameInStatusBarAndHistoryWindow()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    QTemporaryDir folder;
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Ok);
    WindowFixture fixture;
    QVERIFY(fixture.connect());
    MainWindow *window = fixture.window();
    window->show();
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    const std::vector<std::string> tags = vscan::generateRecords(3, 71);
    QVERIFY(
        registerAnimals(location, {{tags.at(0), Fields{{AnimalEntry::Field::Name, "Bella"},
                                                       {AnimalEntry::Field::Group, "North"}}},
                                   {tags.at(1), Fields{{AnimalEntry::Field::Group, "South"}}}}));
    int committed = 0;
    connect(window->historyWriter(), &HistoryWriter::committed, this,
            [&committed](const QVector<ScanRecord> &scans) { committed += scans.size(); });

    auto *seenLine = child<QLabel>(window, "label_SeenBefore");
    struct Case {
        int tag;
        QString known; // what follows the ID
    };
    const QVector<Case> cases = {{0, " (Bella, group North)"}, {1, " (group South)"}, {2, ""}};
    for (const Case &c : cases) {
        fixture.scanner()->pushLiveScan(tags.at(c.tag));
        QTRY_COMPARE_WITH_TIMEOUT(committed, c.tag + 1, 10000);
        const QString id = testsupport::cellText(window->form()->tableWidget_ScanData, 0, 4);
        QCOMPARE(seenLine->text(), QStringLiteral("New animal: ") + id + c.known);
    }

    window->scanHistoryAction()->trigger();
    HistoryWindow *history = window->historyWindow();
    QVERIFY(history);
    HistoryModel *model = history->model();
    QTRY_COMPARE(model->rowCount(), 3);
    const int name = historyexport::windowColumns().indexOf(historyexport::Column::Name);
    const int group = historyexport::windowColumns().indexOf(historyexport::Column::Group);
    QCOMPARE(model->headerData(name, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model->headerData(group, Qt::Horizontal).toString(), QStringLiteral("Group"));
    QCOMPARE(model->index(2, name).data().toString(), QStringLiteral("Bella"));
    QCOMPARE(model->index(2, group).data().toString(), QStringLiteral("North"));
    QCOMPARE(model->index(1, name).data().toString(), QString());
    QCOMPARE(model->index(1, group).data().toString(), QStringLiteral("South"));

    auto *search = child<QLineEdit>(history, "lineEdit_Search");
    search->setText(QStringLiteral("bell"));
    QTest::keyClick(search, Qt::Key_Return);
    QTRY_COMPARE(model->rowCount(), 1);
    QCOMPARE(model->scanAt(0).record, QString::fromStdString(tags.at(0)));
    QCOMPARE(boxes.count(), 0);
}

// An alert scan: the banner says the alert until the next scan or a click,
// the row takes the alert colours (and keeps them as rows come on top),
// and the sound is asked to play once per alert scan.
void TestRegisterWindow::alertAtTheScan()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    QTemporaryDir folder;
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Ok);
    WindowFixture fixture;
    QVERIFY(fixture.connect());
    MainWindow *window = fixture.window();
    window->show();
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    QList<QUrl> played;
    window->alertSound()->setPlayer([&played](const QUrl &url) { played << url; });
    const std::vector<std::string> tags = vscan::generateRecords(2, 72);
    QVERIFY(registerAnimals(location,
                            {{tags.at(0), Fields{{AnimalEntry::Field::Name, "Bella"},
                                                 {AnimalEntry::Field::Alert, "treat: footrot"}}}}));
    AlertBanner *banner = window->alertBanner();
    TagTableModel *live = window->session().liveScans();
    LiveAlerts *alerts = window->liveAlerts();
    QVERIFY(!banner->isVisible());

    fixture.scanner()->pushLiveScan(tags.at(0));
    QTRY_VERIFY_WITH_TIMEOUT(banner->isVisible(), 10000);
    const QString id = live->cell(0, IdColumn);
    QCOMPARE(banner->text(), QStringLiteral("Alert for Bella (%1): treat: footrot").arg(id));
    QCOMPARE(played, QList<QUrl>{AlertSound::source()});
    QCOMPARE(live->index(0, 0).data(TagTableModel::AlertRole).toString(),
             QStringLiteral("treat: footrot"));
    QCOMPARE(live->index(0, IdColumn).data(Qt::BackgroundRole).value<QColor>(),
             TagTableModel::alertBackground());

    // The next scan (no alert) takes the banner away; the alert row keeps
    // its colour below it, the new row has none.
    fixture.scanner()->pushLiveScan(tags.at(1));
    QTRY_COMPARE_WITH_TIMEOUT(live->rowCount(), 2, 10000);
    QVERIFY(!banner->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(alerts->pending(), 0, 10000);
    QVERIFY(!banner->isVisible());
    QCOMPARE(live->alert(1), QStringLiteral("treat: footrot"));
    QCOMPARE(live->alert(0), QString());
    QVERIFY(!live->index(0, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(played.size(), 1);

    // Again, then a click puts it away.
    fixture.scanner()->pushLiveScan(tags.at(0));
    QTRY_VERIFY_WITH_TIMEOUT(banner->isVisible(), 10000);
    QCOMPARE(played.size(), 2);
    QSignalSpy dismissed(banner, &AlertBanner::dismissed);
    QTest::mouseClick(banner, Qt::LeftButton);
    QVERIFY(!banner->isVisible());
    QCOMPARE(dismissed.size(), 1);

    // Emptying the table drops the colours with the rows.
    live->clear();
    QCOMPARE(live->rowCount(), 0);
    fixture.scanner()->pushLiveScan(tags.at(1));
    QTRY_COMPARE_WITH_TIMEOUT(live->rowCount(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(alerts->pending(), 0, 10000);
    QCOMPARE(live->alert(0), QString());
    QCOMPARE(boxes.count(), 0);
}

// Animals, Alert Sound: off, an alert scan plays nothing; the choice is
// kept in the settings file and read back at the next start. The sound
// shipped is a real WAV file in the program's resources.
void TestRegisterWindow::alertSoundSwitch()
{
    const HistoryLocation location = dbs.make(QStringLiteral("sqlite"));
    HISTORY_REQUIRE(location);
    QTemporaryDir folder;
    const QString conf = folder.filePath(QStringLiteral("pellorin.conf"));
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Ok);
    WindowFixture fixture;
    QVERIFY(fixture.connect());
    MainWindow *window = fixture.window();
    window->show();
    window->setAlertSetting(AlertSetting(conf));
    QVERIFY(window->alertSoundAction()->isChecked()); // on unless switched off
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    int played = 0;
    window->alertSound()->setPlayer([&played](const QUrl &) { ++played; });
    const std::vector<std::string> tags = vscan::generateRecords(1, 73);
    QVERIFY(registerAnimals(location, {{tags.at(0), Fields{{AnimalEntry::Field::Alert, "cull"}}}}));

    window->alertSoundAction()->trigger();
    QVERIFY(!window->alertSoundAction()->isChecked());
    QCOMPARE(QSettings(conf, QSettings::IniFormat).value(QStringLiteral("alerts/sound")).toBool(),
             false);
    fixture.scanner()->pushLiveScan(tags.at(0));
    QTRY_VERIFY_WITH_TIMEOUT(window->alertBanner()->isVisible(), 10000);
    QCOMPARE(played, 0);

    MainWindow again;
    again.setAlertSetting(AlertSetting(conf));
    QVERIFY(!again.alertSoundAction()->isChecked());
    QVERIFY(!again.alertSound()->isOn());

    QFile wav(AlertSound::source().toString().mid(3)); // ":/sounds/…"
    QVERIFY(wav.open(QIODevice::ReadOnly));
    const QByteArray head = wav.read(12);
    QVERIFY(head.startsWith("RIFF") && head.endsWith("WAVE"));
    QCOMPARE(boxes.count(), 0);
}

// The editor opens from the Animals menu and from the history window; a
// semicolon CSV in Windows-1252 is previewed with its columns recognised by
// name, a column is changed, the rows that cannot be read are listed with
// their lines, a later row of the same ID wins; the table is searched and
// edited in place; the import is undone.
void TestRegisterWindow::editorImportAndUndo()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    QTemporaryDir folder;
    RegisterWindow w;
    QVERIFY(w.start(location, folder.path()));
    QVERIFY(w.window.animalRegisterAction()->isEnabled());
    w.window.animalRegisterAction()->trigger();
    RegisterEditor *editor = w.window.registerEditor();
    QVERIFY(editor && editor->isVisible() && !editor->isModal());
    w.window.scanHistoryAction()->trigger();
    QVERIFY(w.window.historyWindow());
    child<QPushButton>(w.window.historyWindow(), "pushButton_Animals")->click();
    QCOMPARE(w.window.registerEditor(), editor); // one editor

    const QString csv = folder.filePath(QStringLiteral("herd.csv"));
    QVERIFY(writeFile(csv, QByteArray("EID;Visual;Mob;Remarks;Alert\r\n"
                                      "999 000000123456;Bella;North;calm;treat: footrot\r\n"
                                      "not an id;Ghost;North;;\r\n"
                                      "999-000000654321;Z\xe9lie;South;;\r\n"
                                      "999000000123456;Bella II;North;calm;treat: footrot\r\n")));
    Ui::RegisterEditor *form = editor->form();
    editor->inspect(csv);
    QTRY_VERIFY(form->groupBox_Import->isVisible());
    QCOMPARE(form->comboBox_Id->currentText(), QStringLiteral("EID"));
    QCOMPARE(form->comboBox_Name->currentText(), QStringLiteral("Visual"));
    QCOMPARE(form->comboBox_Group->currentText(), QStringLiteral("Mob"));
    QCOMPARE(form->comboBox_Notes->currentText(), QStringLiteral("Remarks"));
    QCOMPARE(form->comboBox_Alert->currentText(), QStringLiteral("Alert"));
    QVERIFY(form->label_File->text().contains(QStringLiteral("Windows-1252")));
    QCOMPARE(form->tableView_Preview->model()->rowCount(), 4);
    QCOMPARE(form->tableView_Preview->model()->index(2, 1).data().toString(),
             QString::fromUtf8("Zélie"));
    // The operator leaves the notes out.
    form->comboBox_Notes->setCurrentIndex(form->comboBox_Notes->findData(-1));

    QSignalSpy done(editor, &RegisterEditor::finished);
    form->pushButton_StartImport->click();
    QVERIFY(done.wait(20000));
    QVERIFY2(editor->messageText().startsWith(QStringLiteral("2 added, 0 changed, 0 unchanged")),
             qPrintable(editor->messageText()));
    QVERIFY(editor->messageText().contains(QStringLiteral("1 ID came twice")));
    QCOMPARE(form->listWidget_Problems->count(), 1);
    QVERIFY(form->listWidget_Problems->item(0)->text().startsWith(QStringLiteral("Line 3: ")));
    QVERIFY(!form->groupBox_Import->isVisible());
    QCOMPARE(storedRegister(location),
             (QStringList{"999000000123456|Bella II|North|treat: footrot",
                          QString::fromUtf8("999000000654321|Zélie|South|")}));
    RegisterModel *model = editor->model();
    QTRY_COMPARE(model->rowCount(), 2);
    QCOMPARE(model->entryAt(0).notes, QString());
    QVERIFY(form->pushButton_Undo->isEnabled());

    // The search by name, then an edit in place.
    form->lineEdit_Search->setText(QStringLiteral("z\u00c9l"));
    QTest::keyClick(form->lineEdit_Search, Qt::Key_Return);
    QTRY_COMPARE(model->rowCount(), 1);
    QSignalSpy edited(model, &RegisterModel::edited);
    QVERIFY(model->setData(model->index(0, RegisterModel::GroupColumn), QStringLiteral(" East ")));
    QVERIFY(edited.wait(10000));
    QCOMPARE(model->index(0, RegisterModel::GroupColumn).data().toString(), QStringLiteral("East"));
    QCOMPARE(storedRegister(location).at(1), QString::fromUtf8("999000000654321|Zélie|East|"));

    // Undo: the animal edited since is left as it is, the other goes.
    form->pushButton_Undo->click();
    QVERIFY(done.wait(20000));
    QCOMPARE(storedRegister(location),
             (QStringList{QString::fromUtf8("999000000654321|Zélie|East|")}));
    QVERIFY(!form->pushButton_Undo->isEnabled());

    // Export: the animals the search shows, as CSV; a folder that is not
    // there is one message and no file.
    const QString exported = folder.filePath(QStringLiteral("animals.csv"));
    editor->exportTo(exported);
    QVERIFY(done.wait(20000));
    QCOMPARE(editor->messageText(), QStringLiteral("1 animal exported to ") + exported);
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), 2);
    const QString nowhere = folder.filePath(QStringLiteral("gone/animals.xlsx"));
    editor->exportTo(nowhere);
    QVERIFY(done.wait(20000));
    QVERIFY2(editor->messageText().startsWith(QStringLiteral("Not exported: ")),
             qPrintable(editor->messageText()));
    QVERIFY(!QFile::exists(nowhere));
    QCOMPARE(w.boxes.count(), 0);
}

void TestRegisterWindow::editorRefusesBadInput_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name"); // typed into the table instead, when set
    QTest::addColumn<QString>("said"); // the start of what the window says
    QTest::newRow("UTF-16") << QByteArray("\xff\xfei\0d\0\n\0") << QString()
                            << "herd.csv is in an unknown encoding";
    QTest::newRow("spreadsheet file")
        << QByteArray("PK\x03\x04rest") << QString() << "herd.csv is a spreadsheet file, not CSV";
    QTest::newRow("no ID column") << QByteArray("name;group\nBella;North\n") << QString()
                                  << "herd.csv has no ID column";
    QTest::newRow("name of 10 000 characters")
        << QByteArray() << QString(10000, QLatin1Char('x')) << "the name has 10000 characters";
}

// Each bad input gets one message in the window, and the register keeps
// what it had.
void TestRegisterWindow::editorRefusesBadInput()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QString, said);
    const HistoryLocation location = dbs.make(QStringLiteral("sqlite"));
    HISTORY_REQUIRE(location);
    QTemporaryDir folder;
    const std::vector<std::string> tags = vscan::generateRecords(1, 74);
    QVERIFY(registerAnimals(location, {{tags.at(0), Fields{{AnimalEntry::Field::Name, "Bella"}}}}));
    const QStringList before = storedRegister(location);
    RegisterWindow w;
    QVERIFY(w.start(location, folder.path()));
    w.window.openRegisterEditor();
    RegisterEditor *editor = w.window.registerEditor();
    RegisterModel *model = editor->model();
    QTRY_COMPARE(model->rowCount(), 1);
    if (name.isEmpty()) {
        const QString path = folder.filePath(QStringLiteral("herd.csv"));
        QVERIFY(writeFile(path, file));
        editor->inspect(path);
        QTRY_VERIFY(editor->messageText().startsWith(said) ||
                    editor->form()->groupBox_Import->isVisible());
        if (editor->form()->groupBox_Import->isVisible()) {
            // A file that can be read but has no ID column: Import says why.
            editor->form()->pushButton_StartImport->click();
        }
    } else {
        QSignalSpy failed(model, &RegisterModel::failed);
        QVERIFY(!model->setData(model->index(0, RegisterModel::NameColumn), name));
        QCOMPARE(failed.size(), 1);
    }
    QTRY_VERIFY2(editor->messageText().startsWith(said), qPrintable(editor->messageText()));
    QCOMPARE(storedRegister(location), before);
    QCOMPARE(w.boxes.count(), 0);
}

// A group of four: live scans tick two off (one twice), two scans of
// animals outside the group are counted apart, a read-out of the scanner's
// memory ticks the third off; the one left is exactly the missing list, and
// is saved as CSV and as XLSX (opened by LibreOffice, the ID exact).
void TestRegisterWindow::groupCheck()
{
    QFETCH(QString, engine);
    const HistoryLocation location = dbs.make(engine);
    HISTORY_REQUIRE(location);
    QTemporaryDir folder;
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Ok);
    WindowFixture fixture;
    const std::vector<std::string> stored = vscan::generateRecords(1, 81);
    QVERIFY(fixture.connect(vscan::Faults(), stored));
    MainWindow *window = fixture.window();
    window->show();
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    const std::vector<std::string> tags = vscan::generateRecords(5, 82);
    const Fields north{{AnimalEntry::Field::Group, "North"}};
    QVERIFY(
        registerAnimals(location, {{tags.at(0), north},
                                   {tags.at(1), north},
                                   {tags.at(2), north},
                                   {stored.at(0), north},
                                   {tags.at(3), Fields{{AnimalEntry::Field::Group, "South"}}}}));
    auto idOf = [](const std::string &record) {
        return TagId::fromRecord(QString::fromStdString(record)).text();
    };

    window->groupCheckAction()->trigger();
    GroupCheckWindow *check = window->groupCheckWindow();
    QVERIFY(check && check->isVisible() && !check->isModal());
    QSignalSpy ready(check, &GroupCheckWindow::ready);
    QVERIFY(ready.wait(10000));
    QComboBox *groups = check->form()->comboBox_Group;
    QCOMPARE(groups->count(), 2);
    groups->setCurrentIndex(groups->findData(QStringLiteral("North")));
    QCOMPARE(groups->currentText(), QStringLiteral("North (4)"));
    check->form()->pushButton_Start->click();
    QVERIFY(ready.wait(10000));
    QCOMPARE(check->presentText(), QStringLiteral("0 of 4 present"));
    QCOMPARE(check->outsideText(), QString());
    QCOMPARE(check->model()->rowCount(), 4);

    TagTableModel *live = window->session().liveScans();
    for (int tag : {0, 1, 0, 3, 4})
        fixture.scanner()->pushLiveScan(tags.at(tag));
    QTRY_COMPARE_WITH_TIMEOUT(live->rowCount(), 5, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(check->presentText(), QStringLiteral("2 of 4 present"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(check->outsideText(), QStringLiteral("2 not in this group"), 10000);
    // Which animals, in any order: the list's order is the register's.
    auto missingIds = [check] {
        QStringList ids;
        for (int row = 0; row < check->model()->rowCount(); ++row)
            ids << check->model()->index(row, GroupCheckModel::IdColumn).data().toString();
        ids.sort();
        return ids;
    };
    // The list follows the ticks as the check's model takes them in.
    QStringList twoMissing{idOf(tags.at(2)), idOf(stored.at(0))};
    twoMissing.sort();
    QTRY_COMPARE_WITH_TIMEOUT(missingIds(), twoMissing, 10000);

    // The read-out holds the stored animal (and the live scans again).
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    QTRY_COMPARE_WITH_TIMEOUT(check->presentText(), QStringLiteral("3 of 4 present"), 10000);
    QCOMPARE(check->outsideText(), QStringLiteral("2 not in this group"));
    QTRY_COMPARE_WITH_TIMEOUT(missingIds(), QStringList{idOf(tags.at(2))}, 10000);

    const QString csv = folder.filePath(QStringLiteral("missing.csv"));
    check->fileChooser = [csv](bool) { return csv; };
    check->form()->pushButton_SaveMissing->click();
    QFile saved(csv);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    QVERIFY(lines.at(0).startsWith("ID,Name,Group"));
    QVERIFY2(lines.at(1).startsWith("\"" + idOf(tags.at(2)).toUtf8() + "\",,North"),
             lines.at(1).constData());
    QCOMPARE(lines.size(), 3); // the last line ends too

    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty()) {
        if (qgetenv("CI") == "true")
            QFAIL("libreoffice is not installed");
        QSKIP("libreoffice is not installed");
    }
    const QString xlsx = folder.filePath(QStringLiteral("missing.xlsx"));
    QVERIFY(check->saveMissing(xlsx));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(office,
            {"-env:UserInstallation=file://" + folder.filePath("profile"), "--headless",
             "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false",
             "--outdir", folder.filePath("out"), xlsx});
    QVERIFY2(p.waitForFinished(180000) && p.exitCode() == 0, p.readAll().constData());
    QFile converted(folder.filePath("out/missing.csv"));
    QVERIFY(converted.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = converted.readAll().split('\n');
    QVERIFY2(rows.value(1).startsWith(idOf(tags.at(2)).toUtf8() + ",,North"),
             rows.value(1).constData());
    QCOMPARE(boxes.count(), 0);
}

// A list of IDs (no header, the ID forms a farmer has) is checked the same
// way; an ID the register knows shows its name.
void TestRegisterWindow::groupCheckOfAList()
{
    const HistoryLocation location = dbs.make(QStringLiteral("sqlite"));
    HISTORY_REQUIRE(location);
    QTemporaryDir folder;
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Ok);
    WindowFixture fixture;
    QVERIFY(fixture.connect());
    MainWindow *window = fixture.window();
    window->show();
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    const std::vector<std::string> tags = vscan::generateRecords(3, 83);
    QVERIFY(registerAnimals(location, {{tags.at(0), Fields{{AnimalEntry::Field::Name, "Bella"}}}}));
    const QString list = folder.filePath(QStringLiteral("list.csv"));
    QByteArray ids;
    for (int tag : {0, 1})
        ids += TagId::fromRecord(QString::fromStdString(tags.at(tag))).text().toUtf8() + "\r\n";
    ids += "no id here\r\n";
    QVERIFY(writeFile(list, ids));

    window->openGroupCheck();
    GroupCheckWindow *check = window->groupCheckWindow();
    QSignalSpy ready(check, &GroupCheckWindow::ready);
    QVERIFY(ready.wait(10000)); // the groups (there are none)
    check->fileChooser = [list](bool) { return list; };
    check->form()->pushButton_LoadList->click();
    QVERIFY(ready.wait(10000));
    QCOMPARE(check->presentText(), QStringLiteral("0 of 2 present"));
    QCOMPARE(check->messageText(), QStringLiteral("1 row of the list holds no ID and is left out"));
    QCOMPARE(check->model()->index(0, GroupCheckModel::NameColumn).data().toString(),
             QStringLiteral("Bella"));
    fixture.scanner()->pushLiveScan(tags.at(1));
    fixture.scanner()->pushLiveScan(tags.at(2));
    QTRY_COMPARE_WITH_TIMEOUT(check->outsideText(), QStringLiteral("1 not in this group"), 10000);
    QCOMPARE(check->presentText(), QStringLiteral("1 of 2 present"));
    QCOMPARE(check->model()->rowCount(), 1);
    QCOMPARE(boxes.count(), 0);
}

// The live table, the memory table and the history window's export saved
// as workbooks (the name's ending decides) and opened by LibreOffice: every
// ID exactly as the table shows it, an FDX-A ID's leading zeros included.
void TestRegisterWindow::xlsxFromTheWindows()
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty()) {
        if (qgetenv("CI") == "true")
            QFAIL("libreoffice is not installed");
        QSKIP("libreoffice is not installed");
    }
    const HistoryLocation location = dbs.make(QStringLiteral("sqlite"));
    HISTORY_REQUIRE(location);
    QTemporaryDir folder;
    MessageBoxAnswerer boxes(MessageBoxAnswerer::Ok);
    WindowFixture fixture;
    // An FDX-A tag whose code starts with zeros among the scanner's records.
    std::vector<std::string> stored = vscan::generateRecords(3, 84);
    stored.push_back(vscan::makeTagRecord(3, "240315090000", 0, 0x00000012ABull));
    QVERIFY(fixture.connect(vscan::Faults(), stored));
    MainWindow *window = fixture.window();
    window->show();
    QVERIFY(testsupport::startHistory(*window, location, folder.path()));
    for (const std::string &record : stored)
        fixture.scanner()->pushLiveScan(record);
    TagTableModel *live = window->session().liveScans();
    QTRY_COMPARE_WITH_TIMEOUT(live->rowCount(), int(stored.size()), 10000);
    window->form()->pushButton_ReadScanMemory->click();
    QVERIFY(testsupport::waitForOperation(*window));
    TagTableModel *memory = window->session().memoryRecords();
    QTRY_VERIFY_WITH_TIMEOUT(memory->rowCount() >= int(stored.size()), 10000);
    auto ids = [](TagTableModel *table) {
        QStringList out;
        for (int row = table->rowCount() - 1; row >= 0; --row) // the file's order
            out << table->cell(row, IdColumn);
        return out;
    };
    QVERIFY(ids(live).last().startsWith(QStringLiteral("000000")));

    const QString liveXlsx = folder.filePath(QStringLiteral("live.xlsx"));
    const QString memoryXlsx = folder.filePath(QStringLiteral("memory.xlsx"));
    const QString historyXlsx = folder.filePath(QStringLiteral("history.xlsx"));
    QVERIFY(window->exportTableToCsv(live, liveXlsx));
    QCOMPARE(live->unsavedCount(), 0);
    QVERIFY(window->exportTableToCsv(memory, memoryXlsx));
    window->scanHistoryAction()->trigger();
    HistoryWindow *history = window->historyWindow();
    QTRY_VERIFY(history->model()->rowCount() > 0);
    history->fileChooser = [historyXlsx](const QString &) { return historyXlsx; };
    QSignalSpy exported(history, &HistoryWindow::finished);
    history->exportCsv();
    QVERIFY(exported.wait(20000));
    QCOMPARE(boxes.count(), 0);

    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(office,
            {"-env:UserInstallation=file://" + folder.filePath("profile"), "--headless",
             "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false",
             "--outdir", folder.filePath("out"), liveXlsx, memoryXlsx, historyXlsx});
    QVERIFY2(p.waitForFinished(180000) && p.exitCode() == 0, p.readAll().constData());
    // The ID column of each converted sheet (fifth in all three).
    auto idColumn = [&folder](const QString &name) {
        QFile f(folder.filePath(QStringLiteral("out/") + name));
        QStringList out;
        if (!f.open(QIODevice::ReadOnly))
            return QStringList{QStringLiteral("missing ") + name};
        const QStringList lines =
            QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines.mid(1))
            out << line.section(QLatin1Char(','), 4, 4);
        return out;
    };
    QCOMPARE(idColumn(QStringLiteral("live.csv")), ids(live));
    QCOMPARE(idColumn(QStringLiteral("memory.csv")), ids(memory));
    QStringList historyIds;
    for (int row = 0; row < history->model()->rowCount(); ++row)
        historyIds << history->model()->scanAt(row).idText;
    // The export lists the oldest first, the window the newest.
    QStringList exportedIds = idColumn(QStringLiteral("history.csv"));
    exportedIds.sort();
    historyIds.sort();
    QCOMPARE(exportedIds, historyIds);
    QVERIFY(exportedIds.contains(QStringLiteral("00000012AB")));
}

QTEST_MAIN(TestRegisterWindow)
#include "tst_registerwindow.moc"
