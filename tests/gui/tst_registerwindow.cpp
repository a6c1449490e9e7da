// The animal register where the operator looks, on both engines: the status
// bar's seen-before line and the history window with the animal's name and
// group, and alerts at the moment of a live scan (banner, row colour, sound).
#include "alertbanner.h"
#include "alertsetting.h"
#include "alertsound.h"
#include "animalregister.h"
#include "historyexport.h"
#include "historymodel.h"
#include "historystore.h"
#include "historytestdb.h"
#include "historywindow.h"
#include "historywriter.h"
#include "livealerts.h"
#include "mainwindow.h"
#include "scansession.h"
#include "tagtablemodel.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"
#include "windowfixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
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
    QVERIFY(window->startHistory(location, folder.path()));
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
    QVERIFY(window->startHistory(location, folder.path()));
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
    QVERIFY(window->startHistory(location, folder.path()));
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

QTEST_MAIN(TestRegisterWindow)
#include "tst_registerwindow.moc"
