// The settings dialog against the virtual scanner: what it shows, what Save
// sends and in which order, and how failures are reported.
#include "mainwindow.h"
#include "scanner_setting_form.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "ui_scanner_setting_form.h"
#include "virtualscanner.h"
#include "windowfixture.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QSerialPort>
#include <QSet>
#include <QtTest>

#include <atomic>

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formAsBuilt();
    void clockTicksWhileHidden();
    void openingFillsControls_data();
    void openingFillsControls();
    void silentScannerGivesNoDialog();
    void saveNoSettingSendsSevenAndReadsBack();
    void saveManualSendsEight();
    void emptyNameIsSent();
    void systemClockSendsNowAndLogsIt();
    void refusedNameGivesOneMessageAfterClose();
    void lateAcknowledgementChangesNothing();
    void badValueSendsNothingAndKeepsEdits();
    void secondSaveDuringTransferIsIgnored();
    void unplugDuringTransferStopsWaiting();
    void typingIsCheckedWhileTyping();

private:
    void openDialog();
    void save();
    // What the scanner received since index `from`, without resends.
    QStringList receivedSince(std::size_t from) const;

    std::unique_ptr<WindowFixture> fixture;
    vscan::VirtualScanner *scanner = nullptr;
    MainWindow *window = nullptr;
    scanner_setting_form *dialog = nullptr;
    Ui::scanner_setting_form *form = nullptr;
    MessageBoxAnswerer *boxes = nullptr;
};

void TestSettings::init()
{
    fixture = std::make_unique<WindowFixture>();
    scanner = fixture->scanner();
    window = fixture->window();
    dialog = window->findChild<scanner_setting_form *>();
    QVERIFY(dialog);
    form = dialog->ui;
    boxes = new MessageBoxAnswerer(MessageBoxAnswerer::Ok);
    QVERIFY(fixture->connect());
    QCOMPARE(boxes->count(), 0);
}

void TestSettings::cleanup()
{
    delete boxes;
    boxes = nullptr;
    fixture.reset();
}

void TestSettings::openDialog()
{
    window->form()->actionSetting->trigger();
    QVERIFY(testsupport::waitForOperation(*window));
}

void TestSettings::save()
{
    QVERIFY(dialog->isVisible());
    form->pushButton_setting->click();
    QVERIFY(testsupport::waitForOperation(*window));
}

QStringList TestSettings::receivedSince(std::size_t from) const
{
    QStringList out;
    const std::vector<std::string> all = scanner->receivedPackages();
    for (std::size_t i = from; i < all.size(); ++i)
        out << QString::fromStdString(all[i]);
    return coresupport::withoutResends(out);
}

void TestSettings::formAsBuilt()
{
    QCOMPARE(dialog->minimumSize(), QSize(540, 400));
    QCOMPARE(dialog->maximumSize(), QSize(540, 400));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Setting Form"));
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(form->groupBox_6->font().pixelSize(), 12);
    // Full-width colons and brackets, and the form's own spelling.
    const QList<QPair<QLabel *, QString>> labels = {
        {form->label, QString::fromUtf8("BT On/Off\xEF\xBC\x9A")},
        {form->label_6, QString::fromUtf8("BT PIN Code\xEF\xBC\x9A")},
        {form->label_10, QString::fromUtf8("\xEF\xBC\x88 6 digit\xEF\xBC\x89")},
        {form->label_2, QString::fromUtf8("Sound On/Off\xEF\xBC\x9A")},
        {form->label_3, QString::fromUtf8("Internal Memory\xEF\xBC\x9A")},
        {form->label_7, QString::fromUtf8("Auto Off Timer\xEF\xBC\x9A")},
        {form->label_11, QString::fromUtf8("\xEF\xBC\x88"
                                           "3-255 second\xEF\xBC\x89")},
        {form->label_8, QString::fromUtf8("Device Name\xEF\xBC\x9A")},
        {form->label_4, QString::fromUtf8("Temperature Unit\xEF\xBC\x9A")},
        {form->label_5, QString::fromUtf8("Date and Time\xEF\xBC\x9A")},
    };
    for (const auto &l : labels)
        QCOMPARE(l.first->text(), l.second);
    QCOMPARE(form->radioButton_tempertureC->text(), QString::fromUtf8("\xE2\x84\x83"));
    QCOMPARE(form->radioButton_temperatureF->text(), QString::fromUtf8("\xE2\x84\x89"));
    QCOMPARE(form->pushButton_setting->text(), QStringLiteral("Save"));
    QCOMPARE(form->pushButton_2->text(), QStringLiteral("Cannel"));
    QVERIFY(form->lineEdit_BTpinCode->isReadOnly());
    // Before any opening: OFF, OFF, OFF, Celsius, no base, No Setting.
    QVERIFY(form->radioButton_BToff->isChecked());
    QVERIFY(form->radioButton_soundOff->isChecked());
    QVERIFY(form->radioButton_writeOff->isChecked());
    QVERIFY(form->radioButton_tempertureC->isChecked());
    QVERIFY(!form->radioButton_FDXB_Tag_Hex->isChecked());
    QVERIFY(!form->radioButton_FDXB_Tag_Dec->isChecked());
    QVERIFY(form->radioButton_DTnosetting->isChecked());
}

void TestSettings::clockTicksWhileHidden()
{
    QVERIFY(!dialog->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(form->label_timedis->text() != QLatin1String("2018-05-08 15:41:50"),
                             3000);
    const QDateTime shown =
        QDateTime::fromString(form->label_timedis->text(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QVERIFY(shown.isValid());
    QVERIFY(qAbs(shown.secsTo(QDateTime::currentDateTime())) <= 2);
}

void TestSettings::openingFillsControls_data()
{
    QTest::addColumn<QString>("btState");
    QTest::addColumn<bool>("on"); // sound, memory, Fahrenheit and hexadecimal all follow it
    QTest::addColumn<QString>("btRadio");

    QTest::newRow("off, everything off") << "00" << false << "radioButton_BToff";
    QTest::newRow("ready, everything on") << "01" << true << "radioButton_BTon";
    QTest::newRow("connected") << "02" << true << "radioButton_BTon";
}

void TestSettings::openingFillsControls()
{
    QFETCH(QString, btState);
    QFETCH(bool, on);
    QFETCH(QString, btRadio);

    vscan::ScannerState s = scanner->state();
    s.btState = btState.toStdString();
    s.sound = on;
    s.writeEnable = on;
    s.unit = on ? 1 : 0;
    s.base = on ? 1 : 0;
    s.autoOffSeconds = 45;
    s.name = "Stall 3";
    s.pin = "654321";
    s.clockDigits = "240229131415";
    scanner->setState(s);
    // The previous opening's date mode is not kept.
    form->radioButton_DTmanual->setChecked(true);

    openDialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(boxes->count(), 0);
    QVERIFY(dialog->findChild<QRadioButton *>(btRadio)->isChecked());
    QCOMPARE(form->radioButton_soundOn->isChecked(), on);
    QCOMPARE(form->radioButton_writeOn->isChecked(), on);
    QCOMPARE(form->radioButton_temperatureF->isChecked(), on);
    QCOMPARE(form->radioButton_FDXB_Tag_Hex->isChecked(), on);
    QCOMPARE(form->radioButton_FDXB_Tag_Dec->isChecked(), !on);
    QCOMPARE(form->lineEdit_AutoOffTimer->text(), QStringLiteral("45"));
    QCOMPARE(form->lineEdit_deviceName->text(), QStringLiteral("Stall 3"));
    QCOMPARE(form->lineEdit_BTpinCode->text(), QStringLiteral("654321"));
    QCOMPARE(form->lineEdit_date_time->text(), QStringLiteral("2024-02-29 13:14:15"));
    QVERIFY(form->radioButton_DTnosetting->isChecked());
    QCOMPARE(dialog->parameterSnapshot.deviceName, QStringLiteral("Stall 3"));
    // Opening re-read every parameter.
    QCOMPARE(receivedSince(0).count(QStringLiteral(":010CFFF3#")), 1);
}

void TestSettings::silentScannerGivesNoDialog()
{
    vscan::Faults f;
    f.silent = true;
    scanner->setFaults(f);
    openDialog();
    QCOMPARE(boxes->texts, QStringList{QStringLiteral("Scanner disconnect!")});
    QVERIFY(!dialog->isVisible());
    QVERIFY(window->form()->actionSetting->isEnabled());
}

void TestSettings::saveNoSettingSendsSevenAndReadsBack()
{
    openDialog();
    const std::size_t before = scanner->receivedPackages().size();
    form->radioButton_BToff->setChecked(true);
    form->radioButton_soundOff->setChecked(true);
    form->radioButton_writeOff->setChecked(true);
    form->radioButton_temperatureF->setChecked(true);
    form->radioButton_FDXB_Tag_Hex->setChecked(true);
    form->lineEdit_AutoOffTimer->setText(QStringLiteral("120"));
    form->lineEdit_deviceName->setText(QStringLiteral("Barn 7"));
    save();

    const QStringList sent = receivedSince(before);
    QCOMPARE(sent.mid(0, 7),
             (QStringList{":022000FFDE#", ":022400FFDA#", ":022200FFDC#", ":022701FFD6#",
                          ":022578FF61#", ":07264261726E2037FDF9#", ":022801FFD5#"}));
    // Then the fourteen status queries of the read-back, and nothing else.
    QCOMPARE(sent.size(), 7 + 14);
    for (const QString &q : sent.mid(7))
        QVERIFY2(q.startsWith(QLatin1String(":010")), qPrintable(q));
    QCOMPARE(boxes->count(), 0);
    QVERIFY(!dialog->isVisible());

    QCOMPARE(window->scanner().status().deviceName, QStringLiteral("Barn 7"));
    QCOMPARE(window->form()->label_DeviceName->text(), QStringLiteral("Barn 7"));
    QCOMPARE(window->scanner().status().autoOffTimer, QStringLiteral("120"));
    QCOMPARE(window->scanner().status().btStatus, QStringLiteral("off"));
    QCOMPARE(window->scanner().status().temperatureUnit, QStringLiteral("F"));
    QCOMPARE(window->scanner().status().displayBase, QStringLiteral("Hex"));
    QCOMPARE(window->scanner().status().soundOnOff, QStringLiteral("Off"));
    QCOMPARE(window->scanner().status().writeEnable, QStringLiteral("Off"));
    QCOMPARE(scanner->state().clockDigits, std::string("180508154150"));

    // The next opening shows what the scanner now holds.
    openDialog();
    QCOMPARE(form->lineEdit_deviceName->text(), QStringLiteral("Barn 7"));
    QVERIFY(form->radioButton_BToff->isChecked());
    QVERIFY(form->radioButton_temperatureF->isChecked());
}

// An emptied name goes to the scanner as an empty name, as pellorin-cli's
// "settings set name=" sends it, and comes back empty.
void TestSettings::emptyNameIsSent()
{
    openDialog();
    const std::size_t before = scanner->receivedPackages().size();
    form->lineEdit_deviceName->clear();
    save();
    QVERIFY(receivedSince(before).contains(QStringLiteral(":0126FFD9#")));
    QCOMPARE(boxes->count(), 0);
    QCOMPARE(scanner->state().name, std::string());
    QCOMPARE(window->form()->label_DeviceName->text(), QString());
    openDialog();
    QCOMPARE(form->lineEdit_deviceName->text(), QString());
}

void TestSettings::saveManualSendsEight()
{
    openDialog();
    const std::size_t before = scanner->receivedPackages().size();
    // Typing a date chooses Manual.
    form->lineEdit_date_time->clear();
    QTest::keyClicks(form->lineEdit_date_time, "2018-05-08 15:41:50");
    QVERIFY(form->radioButton_DTmanual->isChecked());
    form->lineEdit_deviceName->setText(QStringLiteral("Scanner"));
    save();

    const QStringList sent = receivedSince(before);
    QCOMPARE(sent.size(), 8 + 14);
    QCOMPARE(sent.at(5), QStringLiteral(":08265363616E6E6572FD08#"));
    QCOMPARE(sent.at(7), QStringLiteral(":0723180508154150FF0B#"));
    QCOMPARE(boxes->count(), 0);
    QCOMPARE(window->scanner().status().dateTime, QStringLiteral("2018-05-08 15:41:50"));
}

void TestSettings::systemClockSendsNowAndLogsIt()
{
    static QStringList log;
    log.clear();
    // The test environment silences debug output; let the program's categories through.
    static QLoggingCategory::CategoryFilter previousFilter = nullptr;
    // Known before ours runs: installing applies the filter at once.
    previousFilter = QLoggingCategory::installFilter(nullptr);
    QLoggingCategory::installFilter([](QLoggingCategory *category) {
        previousFilter(category);
        if (qstrncmp(category->categoryName(), "pellorin.", 9) == 0)
            category->setEnabled(QtDebugMsg, true);
    });
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &msg) { log << msg; });

    openDialog();
    const std::size_t before = scanner->receivedPackages().size();
    form->radioButton_DTsysclock->setChecked(true);
    const QDateTime atSave = QDateTime::currentDateTime();
    save();

    qInstallMessageHandler(previous);
    QLoggingCategory::installFilter(previousFilter);

    const QStringList sent = receivedSince(before);
    QCOMPARE(sent.size(), 8 + 14);
    const QString package = sent.at(7);
    QVERIFY2(package.startsWith(QLatin1String(":0723")), qPrintable(package));
    const QDateTime sentTime =
        QDateTime::fromString(QStringLiteral("20") + package.mid(5, 12), "yyyyMMddhhmmss");
    QVERIFY2(qAbs(atSave.secsTo(sentTime)) <= 1, qPrintable(package));
    QVERIFY(log.contains(QStringLiteral("SetDateTime=") + package));
    QVERIFY(log.contains(QStringLiteral("Send=") + package));
}

void TestSettings::refusedNameGivesOneMessageAfterClose()
{
    vscan::Faults f;
    f.refuseSetCodes = {0x26};
    scanner->setFaults(f);
    openDialog();
    const std::size_t before = scanner->receivedPackages().size();
    form->lineEdit_deviceName->setText(QStringLiteral("Refused"));

    bool closedBeforeBox = false;
    int receivedAtBox = 0;
    boxes->setInspector([&](QMessageBox *) {
        closedBeforeBox = !dialog->isVisible();
        receivedAtBox = receivedSince(before).size();
    });
    save();

    QCOMPARE(boxes->texts, QStringList{QStringLiteral("Set Device Name Error")});
    QVERIFY(closedBeforeBox);
    // The seven settings and the read-back, all before the box; the refused
    // name (code 26) written four times.
    QCOMPARE(receivedAtBox, 7 + 14);
    int nameWrites = 0;
    const std::vector<std::string> all = scanner->receivedPackages();
    for (std::size_t i = before; i < all.size(); ++i)
        nameWrites += all[i].compare(3, 2, "26") == 0 ? 1 : 0;
    QCOMPARE(nameWrites, 4);
    QCOMPARE(window->scanner().status().deviceName, QStringLiteral("ABC"));
}

void TestSettings::lateAcknowledgementChangesNothing()
{
    // The name's answer comes only while the display base is awaited, which
    // itself never gets one: neither exchange may count as acknowledged.
    vscan::Faults f;
    f.ignoreCodes = {0x26, 0x28};
    scanner->setFaults(f);
    std::atomic<bool> answered{false};
    vscan::VirtualScanner *s = scanner;
    scanner->setLogger([s, &answered](const std::string &line) {
        if (line.rfind("< :0228", 0) == 0 && !answered.exchange(true))
            s->writeRaw(":022600FFD8#");
    });
    openDialog();
    save();
    scanner->setLogger({});

    QVERIFY(answered);
    QCOMPARE(boxes->texts, (QStringList{QStringLiteral("Set Device Name Error"),
                                        QStringLiteral("Set FDXB tag display base Error")}));
}

void TestSettings::badValueSendsNothingAndKeepsEdits()
{
    openDialog();
    const std::size_t before = scanner->receivedPackages().size();
    form->radioButton_soundOn->setChecked(true);
    form->lineEdit_deviceName->setText(QStringLiteral("Kept"));
    form->radioButton_DTmanual->setChecked(true);
    form->lineEdit_date_time->setText(QStringLiteral("2018-02-30 12:00:00"));
    save();

    QCOMPARE(boxes->count(), 1);
    QVERIFY(boxes->texts.at(0).startsWith(QLatin1String("Date and Time must be written as")));
    QVERIFY(dialog->isVisible());
    QCOMPARE(form->lineEdit_deviceName->text(), QStringLiteral("Kept"));
    QVERIFY(form->radioButton_soundOn->isChecked());
    QVERIFY(form->radioButton_DTmanual->isChecked());
    QCOMPARE(form->lineEdit_date_time->text(), QStringLiteral("2018-02-30 12:00:00"));
    QCOMPARE(receivedSince(before), QStringList());
    QVERIFY(dialog->pendingPackages().dateTime.isEmpty());
}

void TestSettings::secondSaveDuringTransferIsIgnored()
{
    vscan::Faults f;
    f.answerDelayMs = 20;
    scanner->setFaults(f);
    openDialog();
    const std::size_t before = scanner->receivedPackages().size();
    form->lineEdit_deviceName->setText(QStringLiteral("First"));

    // Once the transfer is under way, the operator edits and presses Save again.
    bool saveWasGreyed = false;
    bool pressedAgain = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        if (pressedAgain || scanner->receivedPackages().size() < before + 2)
            return;
        pressedAgain = true;
        saveWasGreyed = !form->pushButton_setting->isEnabled();
        form->lineEdit_deviceName->setText(QStringLiteral("Second"));
        // A click that reaches the dialog all the same (queued before it greyed).
        emit form->pushButton_setting->clicked(false);
    });
    poll.start(5);
    save();

    QVERIFY(pressedAgain);
    QVERIFY(saveWasGreyed);
    QVERIFY(form->pushButton_setting->isEnabled());
    const QStringList sent = receivedSince(before);
    QCOMPARE(sent.size(), 7 + 14);
    QCOMPARE(sent.at(5), QStringLiteral(":06264669727374FDCC#"));
    QCOMPARE(window->scanner().status().deviceName, QStringLiteral("First"));
    QCOMPARE(dialog->pendingPackages().deviceName, QStringLiteral(":06264669727374FDCC#"));
    QCOMPARE(boxes->count(), 0);
}

void TestSettings::unplugDuringTransferStopsWaiting()
{
    // Slow answers leave time to pull the cable in the middle of the transfer.
    vscan::Faults f;
    f.answerDelayMs = 20;
    scanner->setFaults(f);
    openDialog();
    const std::size_t before = scanner->receivedPackages().size();
    // The codes of the requests still waited for once the port had closed.
    QSet<int> waitedWhileClosed;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    connect(&poll, &QTimer::timeout, [&] {
        if (scanner->isRunning() && scanner->receivedPackages().size() >= before + 2)
            scanner->hangUp();
        const ScannerLink &link = window->scanner().link();
        if (!link.isOpen() && link.expectedCode() != -1)
            waitedWhileClosed.insert(link.expectedCode());
    });
    poll.start(5);
    save();

    QVERIFY(!dialog->isVisible());
    QVERIFY(!window->isConnected());
    QVERIFY(boxes->texts.contains(QStringLiteral("Scanner disconnect!")));
    // No read-back of a scanner that is gone, and the last setting is reported.
    for (const QString &text : boxes->texts)
        QVERIFY2(!text.startsWith(QLatin1String("Get ")), qPrintable(text));
    QCOMPARE(boxes->texts.last(), QStringLiteral("Set FDXB tag display base Error"));
    // Only the request under way when the cable went runs out its resends;
    // no later setting or read-back waits on a port that is gone. (Each such
    // wait lasts four 30 ms ticks, so the 5 ms poll sees every one of them.)
    QVERIFY2(waitedWhileClosed.size() <= 1, qPrintable(QString::number(waitedWhileClosed.size())));
}

void TestSettings::typingIsCheckedWhileTyping()
{
    openDialog();
    form->lineEdit_AutoOffTimer->clear();
    QTest::keyClicks(form->lineEdit_AutoOffTimer, "a-3007");
    QCOMPARE(form->lineEdit_AutoOffTimer->text(), QStringLiteral("30"));
    form->lineEdit_deviceName->clear();
    QTest::keyClicks(form->lineEdit_deviceName, "Z");
    QTest::sendKeyEvent(QTest::Click, form->lineEdit_deviceName, Qt::Key_Udiaeresis,
                        QString::fromUtf8("\xC3\xBC"), Qt::NoModifier);
    QTest::keyClicks(form->lineEdit_deviceName, "rich 1");
    QCOMPARE(form->lineEdit_deviceName->text(), QStringLiteral("Zrich 1"));
    QCOMPARE(form->lineEdit_deviceName->maxLength(), 254);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
