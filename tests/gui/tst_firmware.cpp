// Firmware update end to end: the window's action, the dialog, the sender
// thread and the virtual scanner's boot loader over a pseudo-terminal. (The
// update's protocol, its faults and its rules are tested on the link alone
// in tests/scanner/tst_firmwareupdate.cpp.)
#include "filethread.h"
#include "mainwindow.h"
#include "poller.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "updatefwdialog.h"
#include "virtualscanner.h"
#include "windowfixture.h"
#include "xmodemsender.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>

#include <qcoro/qcorotask.h>

namespace
{
const char bootRequest[] = ":05F0FFAA5500FD0D#";
const QString success = QStringLiteral("Initializing storage, please wait!!!");

} // namespace

Q_DECLARE_METATYPE(vscan::Faults)

using coresupport::imageOf;
using coresupport::padded;

class TestFirmware : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void transferArrivesIntact_data();
    void transferArrivesIntact();
    void failuresEndInClearMessages_data();
    void failuresEndInClearMessages();
    void startChecks_data();
    void startChecks();
    void browseLimit_data();
    void browseLimit();
    void closingMidTransferCancelsAndJoins();
    void escapeDuringBootRequestEndsIt();
    void failedReopenLeavesWindowDisconnected();
    void startPressedTwiceRunsOneUpdate();

private:
    QString writeImage(const QByteArray &data);
    // Opens the dialog through the window's action and runs `drive` inside
    // its modal loop; the dialog is closed when drive returns, however it returns.
    void runDialog(const std::function<void(UpdateFWDialog &)> &drive);
    QPushButton *startButton(UpdateFWDialog &d)
    {
        return d.findChild<QPushButton *>(QStringLiteral("pbtn_UD_FW_Start"));
    }
    void startWith(UpdateFWDialog &d, const QString &path)
    {
        d.findChild<QLineEdit *>(QStringLiteral("ldt_UD_FW_pathbox"))->setText(path);
        startButton(d)->click();
    }

    QTemporaryDir dir;
    std::unique_ptr<WindowFixture> fixture;
    vscan::VirtualScanner *scanner = nullptr;
    MainWindow *window = nullptr;
    MessageBoxAnswerer *answerer = nullptr;
    std::atomic<int> dCount{0};
};

void TestFirmware::init()
{
    QVERIFY(dir.isValid());
    fixture = std::make_unique<WindowFixture>();
    scanner = fixture->scanner();
    std::string error;
    QVERIFY2(scanner->start(&error), error.c_str());
    dCount = 0;
    scanner->setLogger([this](const std::string &line) {
        if (line.find("\"d\", XModem receiver started") != std::string::npos)
            ++dCount;
    });
    window = fixture->window();
    answerer = new MessageBoxAnswerer(MessageBoxAnswerer::Accept);
    QVERIFY(fixture->connect());
    QCOMPARE(answerer->count(), 0);
}

void TestFirmware::cleanup()
{
    delete answerer;
    answerer = nullptr;
    fixture.reset();
}

QString TestFirmware::writeImage(const QByteArray &data)
{
    const QString path = dir.filePath(QStringLiteral("fw-%1.bin").arg(data.size()));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return QString();
    return path;
}

// The update dialog the window has open, if any.
static UpdateFWDialog *openUpdateDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<UpdateFWDialog *>(w))
            return d;
    return nullptr;
}

void TestFirmware::runDialog(const std::function<void(UpdateFWDialog &)> &drive)
{
    bool ran = false;
    QTimer::singleShot(0, this, [&] {
        QPointer<UpdateFWDialog> d = openUpdateDialog();
        if (!d)
            return;
        ran = true;
        // The port's bytes go to the update while the dialog is open.
        QVERIFY(window->scanner().link().rawMode());
        drive(*d);
        if (d)
            d->close();
    });
    QVERIFY(window->form()->actionUpdateFW->isEnabled());
    window->form()->actionUpdateFW->trigger();
    QVERIFY(ran);
    QVERIFY(!window->scanner().link().rawMode());
    QVERIFY(!openUpdateDialog());
}

void TestFirmware::transferArrivesIntact_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<vscan::Faults>("faults");
    QTest::addColumn<int>("bootRequests");

    vscan::Faults none;
    QTest::newRow("largest image") << 14336 << none << 1;
    // The faults of the line (NAKs, a garbled ACK, a late boot answer) are
    // the update's own tests; here one late boot answer goes through the window.
    vscan::Faults third;
    third.bootAnswerFromTry = 3;
    QTest::newRow("boot answer on the third request") << 1000 << third << 3;
    vscan::Faults pace;
    pace.pace115200 = true;
    QTest::newRow("empty image, paced line") << 0 << pace << 1;
}

void TestFirmware::transferArrivesIntact()
{
    QFETCH(int, size);
    QFETCH(vscan::Faults, faults);
    QFETCH(int, bootRequests);
    scanner->setFaults(faults);
    const QByteArray image = imageOf(size);
    const QString path = writeImage(image);

    int barAtEnd = -1;
    runDialog([&](UpdateFWDialog &d) {
        startWith(d, path);
        QTRY_VERIFY_WITH_TIMEOUT(scanner->transfersEnded() == 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(answerer->texts.contains(success), 10000);
        QTRY_VERIFY(startButton(d)->isEnabled());
        barAtEnd = d.findChild<QProgressBar *>()->value();
    });

    QCOMPARE(scanner->lastTransfer().outcome, vscan::TransferOutcome::Completed);
    const std::string got = scanner->firmwareImage();
    QCOMPARE(QByteArray(got.data(), int(got.size())), padded(image));
    QCOMPARE(answerer->texts, QStringList{success});
    QCOMPARE(scanner->countReceived(bootRequest), bootRequests);
    QCOMPARE(dCount.load(), 1);
    QCOMPARE(barAtEnd, size ? 100 : 0);
    // The normal receive path has the port back.
    QVERIFY(QCoro::waitFor(window->checkConnection()));
    QVERIFY(window->isConnected());
    QVERIFY(window->form()->actionUpdateFW->isEnabled());
}

void TestFirmware::failuresEndInClearMessages_data()
{
    QTest::addColumn<vscan::Faults>("faults");
    QTest::addColumn<QString>("message");

    vscan::Faults never;
    never.bootNeverAnswer = true;
    QTest::newRow("no boot answer") << never << QStringLiteral("Please connect the Scanner");
    vscan::Faults silent;
    silent.silentAtBlock = 5;
    QTest::newRow("silence mid-transfer") << silent << QStringLiteral("Transmission timeout.");
    vscan::Faults can;
    can.canAfterBlock = 3;
    QTest::newRow("scanner cancels")
        << can << QStringLiteral("Firmware update was cancelled by the scanner.");
    vscan::Faults canBurst = can;
    canBurst.canBurst = 8; // several CANs and backspaces in one write, as receivers send it
    QTest::newRow("scanner cancels with a burst")
        << canBurst << QStringLiteral("Firmware update was cancelled by the scanner.");
    vscan::Faults refused;
    refused.nakBlock = 2;
    refused.nakBlockTimes = 50;
    QTest::newRow("block refused again and again")
        << refused << QStringLiteral("Transmission timeout.");
}

void TestFirmware::failuresEndInClearMessages()
{
    QFETCH(vscan::Faults, faults);
    QFETCH(QString, message);
    scanner->setFaults(faults);
    const QString path = writeImage(imageOf(3000));

    QStringList firstTexts;
    // A transfer that did not end says it is not sent on by itself.
    QStringList details;
    answerer->setInspector([&details](QMessageBox *box) { details << box->informativeText(); });
    runDialog([&](UpdateFWDialog &d) {
        startWith(d, path);
        QTRY_VERIFY_WITH_TIMEOUT(answerer->count() > 0, 30000);
        QTRY_VERIFY(startButton(d)->isEnabled());
        firstTexts = answerer->texts;
        if (!faults.bootNeverAnswer) {
            // The scanner heard the end of the transfer and is back in package mode.
            QTRY_VERIFY_WITH_TIMEOUT(!scanner->inBootLoader(), 15000);
            QVERIFY(scanner->lastTransfer().outcome != vscan::TransferOutcome::Completed);
            // A refused block ends it by count: sent once and repeated ten times.
            if (faults.nakBlock)
                QCOMPARE(scanner->lastTransfer().naksSent, XModemSender::MaxRetries + 1);
        }
        // Once the fault is gone, Start again in the same dialog succeeds.
        scanner->setFaults(vscan::Faults());
        const std::size_t ended = scanner->transfersEnded();
        startWith(d, path);
        QTRY_VERIFY_WITH_TIMEOUT(scanner->transfersEnded() > ended, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(answerer->texts.contains(success), 10000);
    });
    answerer->setInspector({});
    QCOMPARE(firstTexts, QStringList{message});
    QCOMPARE(details.value(0),
             faults.bootNeverAnswer ? QString() : FirmwareUpdate::notResumedText());
    QCOMPARE(scanner->lastTransfer().outcome, vscan::TransferOutcome::Completed);
    if (faults.bootNeverAnswer)
        QCOMPARE(scanner->countReceived(bootRequest), 6);
    QVERIFY(QCoro::waitFor(window->checkConnection()));
}

void TestFirmware::startChecks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("empty path") << QString() << 0 << true
                                << QStringList{"Please select the file(*.bin)"};
    QTest::newRow("no such file") << QStringLiteral("missing.bin") << -1 << true
                                  << QStringList{"The selected file does not exist!!!"};
    QTest::newRow("typed path, one byte too large")
        << QStringLiteral("big.bin") << 14337 << true
        << QStringList{"Bin file must be less than 14KB!!"};
    // Once the dialog is gone the window notices the closed port too.
    QTest::newRow("port closed") << QStringLiteral("ok.bin") << 100 << false
                                 << QStringList{"Please open the serial port.!!!",
                                                "Scanner disconnect!"};
}

void TestFirmware::startChecks()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(bool, portOpen);
    QFETCH(QStringList, messages);
    QString path;
    if (!file.isEmpty()) {
        path = dir.filePath(file);
        if (size >= 0) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(imageOf(size));
        }
    }
    runDialog([&](UpdateFWDialog &d) {
        if (!portOpen)
            window->scanner().link().close();
        startWith(d, path);
        QVERIFY(startButton(d)->isEnabled());
    });
    QTRY_COMPARE(answerer->texts, messages);
    QCOMPARE(scanner->countReceived(bootRequest), 0);
    QCOMPARE(window->isConnected(), portOpen);
}

void TestFirmware::browseLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("exactly 14336 bytes") << 14336 << true;
    QTest::newRow("14337 bytes") << 14337 << false;
}

void TestFirmware::browseLimit()
{
    QFETCH(int, size);
    QFETCH(bool, accepted);
    QDir(dir.path()).mkdir(QStringLiteral("images"));
    const QString folder = dir.filePath(QStringLiteral("images"));
    const QString path = folder + QStringLiteral("/fw.bin");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(imageOf(size));
    }
    window->folders().csv = dir.path();
    QString offered;
    runDialog([&](UpdateFWDialog &d) {
        d.setFileChooser([&](const QString &startFolder) {
            offered = QDir(startFolder).absolutePath();
            return path;
        });
        d.findChild<QPushButton *>(QStringLiteral("pbtn_UD_FW_Browse"))->click();
        const QString shown = d.findChild<QLineEdit *>(QStringLiteral("ldt_UD_FW_pathbox"))->text();
        QCOMPARE(shown, accepted ? path : QString());
    });
    // The first Browse opens in the CSV folder; later ones in the folder of
    // the last chosen file, even a refused one.
    QCOMPARE(offered, QDir(dir.path()).absolutePath());
    QCOMPARE(window->folders().bin, folder);
    QCOMPARE(answerer->texts,
             accepted ? QStringList() : QStringList{"Bin file must be less than 14KB!!"});
}

void TestFirmware::closingMidTransferCancelsAndJoins()
{
    vscan::Faults pace;
    pace.pace115200 = true;
    scanner->setFaults(pace);
    const QString path = writeImage(imageOf(14336));

    QSignalSpy *workerEnded = nullptr;
    runDialog([&](UpdateFWDialog &d) {
        workerEnded = new QSignalSpy(d.senderThread(), &QThread::finished);
        startWith(d, path);
        auto *bar = d.findChild<QProgressBar *>();
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 10, 10000);
        QVERIFY(bar->value() < 100);
    });
    // The worker was joined before the dialog went away.
    QVERIFY(workerEnded);
    QCOMPARE(workerEnded->count(), 1);
    delete workerEnded;
    // The scanner was told: it ends the transfer as cancelled by the sender.
    QTRY_VERIFY_WITH_TIMEOUT(scanner->transfersEnded() == 1, 10000);
    QCOMPARE(scanner->lastTransfer().outcome, vscan::TransferOutcome::CancelledBySender);
    QVERIFY(answerer->texts.isEmpty());
    QVERIFY(QCoro::waitFor(window->checkConnection()));
}

void TestFirmware::escapeDuringBootRequestEndsIt()
{
    vscan::Faults never;
    never.bootNeverAnswer = true;
    scanner->setFaults(never);
    const QString path = writeImage(imageOf(500));
    int requestsAtEscape = -1;
    runDialog([&](UpdateFWDialog &d) {
        Poller escape([&] {
            if (scanner->countReceived(bootRequest) < 2)
                return false;
            requestsAtEscape = scanner->countReceived(bootRequest);
            QTest::keyClick(&d, Qt::Key_Escape);
            return true;
        });
        startWith(d, path);
        QTRY_VERIFY_WITH_TIMEOUT(requestsAtEscape >= 0 && !d.isVisible(), 30000);
    });
    QVERIFY(answerer->texts.isEmpty());
    // Bytes go to the normal receive path again.
    QVERIFY(QCoro::waitFor(window->checkConnection()));
    // The boot requests ended with the dialog: no request after the Escape
    // (one may have been on its way), not the five attempts.
    QVERIFY2(requestsAtEscape >= 2 && scanner->countReceived(bootRequest) <= requestsAtEscape + 1,
             qPrintable(QString::number(scanner->countReceived(bootRequest))));
}

void TestFirmware::failedReopenLeavesWindowDisconnected()
{
    // Connected through a link to the port; with the link gone the reopen fails.
    const QString link = dir.filePath(QStringLiteral("scanner-tty"));
    QVERIFY(QFile::link(fixture->port(), link));
    window->form()->pushButton_conscanner->click(); // disconnect
    QVERIFY(testsupport::connectWindow(*window, link));
    QVERIFY(QFile::remove(link));
    const QString path = writeImage(imageOf(500));
    runDialog([&](UpdateFWDialog &d) {
        startWith(d, path);
        QVERIFY(!window->scanner().link().isOpen());
    });
    QCOMPARE(answerer->texts.value(0), QStringLiteral("The COM does not exist!!!"));
    QTRY_VERIFY(!window->isConnected());
    QVERIFY(!window->form()->actionUpdateFW->isEnabled());
    QCOMPARE(window->form()->pushButton_conscanner->text(), QStringLiteral("Connect Scanner"));
}

// A second click on Start waits in the event queue and comes in while the
// first Start waits; it must not begin a second update.
void TestFirmware::startPressedTwiceRunsOneUpdate()
{
    const QString path = writeImage(imageOf(14336));
    runDialog([&](UpdateFWDialog &d) {
        QMetaObject::invokeMethod(startButton(d), &QAbstractButton::click, Qt::QueuedConnection);
        startWith(d, path);
        QTRY_VERIFY_WITH_TIMEOUT(answerer->texts.contains(success), 30000);
        QTRY_VERIFY(startButton(d)->isEnabled());
    });
    QCOMPARE(answerer->texts, QStringList{success});
    QCOMPARE(scanner->countReceived(bootRequest), 1);
    QCOMPARE(dCount.load(), 1);
    QCOMPARE(scanner->transfersEnded(), std::size_t(1));
    QCOMPARE(scanner->lastTransfer().outcome, vscan::TransferOutcome::Completed);
    QCOMPARE(scanner->lastTransfer().blocksAccepted, 113); // 112 of data, one of padding
}

QTEST_MAIN(TestFirmware)
#include "tst_firmware.moc"
