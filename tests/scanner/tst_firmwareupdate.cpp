// The firmware update on the link, without its dialog: boot request and
// answer, the XModem transfer into the virtual scanner's boot loader, every
// way it can end, the checks before it starts, and abandoning it.
#include "coresupport.h"
#include "filethread.h"
#include "firmwareupdate.h"
#include "scanner.h"
#include "virtualscanner.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

#include <qcoro/qcorotask.h>

namespace
{
const char bootRequest[] = ":05F0FFAA5500FD0D#";

} // namespace

Q_DECLARE_METATYPE(vscan::Faults)
Q_DECLARE_METATYPE(FirmwareUpdate::Start)
Q_DECLARE_METATYPE(FirmwareUpdate::End)

using coresupport::imageOf;
using coresupport::padded;

class TestFirmwareUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void transferArrivesIntact_data();
    void transferArrivesIntact();
    void transferEndings_data();
    void transferEndings();
    void noBootAnswerAfterFiveRequests();
    void startChecks_data();
    void startChecks();
    void failedReopenLeavesThePortClosed();
    void secondStartWhileRunningIsRefused();
    void endMidTransferTellsTheScanner();
    void bootAnswerSplitOverReads();

private:
    QString writeImage(const QByteArray &data);

    QTemporaryDir dir;
    vscan::VirtualScanner *virtualScanner = nullptr;
    Scanner *scanner = nullptr;
    std::atomic<int> dCount{0};
};

void TestFirmwareUpdate::initTestCase()
{
    QVERIFY(!coresupport::widgetsLoaded());
    qRegisterMetaType<FirmwareUpdate::End>("FirmwareUpdate::End");
}

void TestFirmwareUpdate::init()
{
    QVERIFY(dir.isValid());
    virtualScanner = new vscan::VirtualScanner();
    std::string error;
    QVERIFY2(virtualScanner->start(&error), error.c_str());
    dCount = 0;
    virtualScanner->setLogger([this](const std::string &line) {
        if (line.find("\"d\", XModem receiver started") != std::string::npos)
            ++dCount;
    });
    scanner = new Scanner();
    QVERIFY(coresupport::connectTo(*scanner, *virtualScanner));
    virtualScanner->clearReceived();
}

void TestFirmwareUpdate::cleanup()
{
    delete scanner;
    scanner = nullptr;
    delete virtualScanner;
    virtualScanner = nullptr;
}

QString TestFirmwareUpdate::writeImage(const QByteArray &data)
{
    const QString path = dir.filePath(QStringLiteral("fw-%1.bin").arg(data.size()));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return QString();
    return path;
}

void TestFirmwareUpdate::transferArrivesIntact_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<vscan::Faults>("faults");
    QTest::addColumn<int>("bootRequests");

    vscan::Faults none;
    QTest::newRow("largest image") << 14336 << none << 1;
    vscan::Faults third;
    third.bootAnswerFromTry = 3;
    QTest::newRow("boot answer on the third request") << 1000 << third << 3;
    vscan::Faults naks;
    naks.nakBlock = 2;
    naks.nakBlockTimes = 3;
    naks.corruptAckBlock = 4;
    QTest::newRow("NAKed block and a garbled ACK") << 700 << naks << 1;
    vscan::Faults end;
    end.nakFinalOnce = true;
    end.nakEotOnce = true;
    QTest::newRow("NAK of the final block and of the EOT") << 300 << end << 1;
    vscan::Faults pace;
    pace.pace115200 = true;
    QTest::newRow("empty image, paced line") << 0 << pace << 1;
}

void TestFirmwareUpdate::transferArrivesIntact()
{
    QFETCH(int, size);
    QFETCH(vscan::Faults, faults);
    QFETCH(int, bootRequests);
    virtualScanner->setFaults(faults);
    const QByteArray image = imageOf(size);

    FirmwareUpdate update(scanner->link(), scanner->portName());
    QSignalSpy finished(&update, &FirmwareUpdate::finished);
    QSignalSpy progress(&update, &FirmwareUpdate::progress);
    update.begin();
    QCOMPARE(QCoro::waitFor(update.start(writeImage(image))), FirmwareUpdate::Start::Started);
    QVERIFY(update.isTransferring());
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).value<FirmwareUpdate::End>(), FirmwareUpdate::End::Completed);
    QVERIFY(!update.isTransferring());
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), size ? 100 : 0);
    update.end();

    QCOMPARE(virtualScanner->lastTransfer().outcome, vscan::TransferOutcome::Completed);
    const std::string got = virtualScanner->firmwareImage();
    QCOMPARE(QByteArray(got.data(), int(got.size())), padded(image));
    QCOMPARE(virtualScanner->countReceived(bootRequest), bootRequests);
    QCOMPARE(dCount.load(), 1);
    // The link has its packages back.
    QVERIFY(!scanner->link().rawMode());
    QVERIFY(QCoro::waitFor(scanner->checkConnection()));
}

void TestFirmwareUpdate::transferEndings_data()
{
    QTest::addColumn<vscan::Faults>("faults");
    QTest::addColumn<FirmwareUpdate::End>("outcome");
    QTest::addColumn<QString>("message");

    vscan::Faults silent;
    silent.silentAtBlock = 5;
    QTest::newRow("silence mid-transfer")
        << silent << FirmwareUpdate::End::TimedOut << QStringLiteral("Transmission timeout.");
    vscan::Faults can;
    can.canAfterBlock = 3;
    QTest::newRow("scanner cancels")
        << can << FirmwareUpdate::End::CancelledByScanner
        << QStringLiteral("Firmware update was cancelled by the scanner.");
    vscan::Faults canBurst = can;
    canBurst.canBurst = 8; // several CANs and backspaces in one write, as receivers send it
    QTest::newRow("scanner cancels with a burst")
        << canBurst << FirmwareUpdate::End::CancelledByScanner
        << QStringLiteral("Firmware update was cancelled by the scanner.");
    vscan::Faults refused;
    refused.nakBlock = 2;
    refused.nakBlockTimes = 50;
    QTest::newRow("block refused again and again")
        << refused << FirmwareUpdate::End::TimedOut << QStringLiteral("Transmission timeout.");
}

void TestFirmwareUpdate::transferEndings()
{
    QFETCH(vscan::Faults, faults);
    QFETCH(FirmwareUpdate::End, outcome);
    QFETCH(QString, message);
    virtualScanner->setFaults(faults);
    const QString path = writeImage(imageOf(3000));

    FirmwareUpdate update(scanner->link(), scanner->portName());
    QSignalSpy finished(&update, &FirmwareUpdate::finished);
    update.begin();
    QCOMPARE(QCoro::waitFor(update.start(path)), FirmwareUpdate::Start::Started);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).value<FirmwareUpdate::End>(), outcome);
    QCOMPARE(finished.at(0).at(1).toString(), message);
    // The scanner heard the end of the transfer and is back in package mode.
    QTRY_VERIFY_WITH_TIMEOUT(!virtualScanner->inBootLoader(), 15000);
    QVERIFY(virtualScanner->lastTransfer().outcome != vscan::TransferOutcome::Completed);

    // Once the fault is gone, starting again succeeds.
    virtualScanner->setFaults(vscan::Faults());
    QCOMPARE(QCoro::waitFor(update.start(path)), FirmwareUpdate::Start::Started);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(1).at(0).value<FirmwareUpdate::End>(), FirmwareUpdate::End::Completed);
    QCOMPARE(virtualScanner->lastTransfer().outcome, vscan::TransferOutcome::Completed);
}

void TestFirmwareUpdate::noBootAnswerAfterFiveRequests()
{
    vscan::Faults never;
    never.bootNeverAnswer = true;
    virtualScanner->setFaults(never);
    FirmwareUpdate update(scanner->link(), scanner->portName());
    update.begin();
    QElapsedTimer clock;
    clock.start();
    const FirmwareUpdate::Start outcome = QCoro::waitFor(update.start(writeImage(imageOf(500))));
    QCOMPARE(outcome, FirmwareUpdate::Start::NoBootAnswer);
    QCOMPARE(FirmwareUpdate::startText(outcome, QString()),
             QStringLiteral("Please connect the Scanner"));
    QCOMPARE(virtualScanner->countReceived(bootRequest), 5);
    // Five requests a second apart: a slow machine only makes it longer.
    QVERIFY2(clock.elapsed() >= 4500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(dCount.load(), 0);
    QVERIFY(!update.isTransferring());
}

void TestFirmwareUpdate::startChecks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<FirmwareUpdate::Start>("outcome");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty path") << QString() << 0 << true << FirmwareUpdate::Start::NoFile
                                << "Please select the file(*.bin)";
    QTest::newRow("no such file") << QStringLiteral("missing.bin") << -1 << true
                                  << FirmwareUpdate::Start::FileMissing
                                  << "The selected file does not exist!!!";
    QTest::newRow("one byte too large")
        << QStringLiteral("big.bin") << 14337 << true << FirmwareUpdate::Start::FileTooLarge
        << "Bin file must be less than 14KB!!";
    QTest::newRow("port closed") << QStringLiteral("ok.bin") << 100 << false
                                 << FirmwareUpdate::Start::PortNotOpen
                                 << "Please open the serial port.!!!";
}

void TestFirmwareUpdate::startChecks()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(bool, portOpen);
    QFETCH(FirmwareUpdate::Start, outcome);
    QFETCH(QString, text);
    QString path;
    if (!file.isEmpty()) {
        path = dir.filePath(file);
        if (size >= 0) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(imageOf(size));
        }
    }
    if (!portOpen)
        scanner->link().close();
    FirmwareUpdate update(scanner->link(), scanner->portName());
    update.begin();
    QCOMPARE(QCoro::waitFor(update.start(path)), outcome);
    QCOMPARE(FirmwareUpdate::startText(outcome, path), text);
    QCOMPARE(virtualScanner->countReceived(bootRequest), 0);
    QCOMPARE(scanner->link().isOpen(), portOpen);
}

void TestFirmwareUpdate::failedReopenLeavesThePortClosed()
{
    const QString path = writeImage(imageOf(500));
    FirmwareUpdate update(scanner->link(), dir.filePath(QStringLiteral("no-such-tty")));
    update.begin();
    QCOMPARE(QCoro::waitFor(update.start(path)), FirmwareUpdate::Start::ReopenFailed);
    QCOMPARE(FirmwareUpdate::startText(FirmwareUpdate::Start::ReopenFailed, path),
             QStringLiteral("The COM does not exist!!!"));
    QVERIFY(!scanner->link().isOpen());
    update.end();
    // The scanner finds out that its port is gone and says so once.
    QSignalSpy lost(scanner, &Scanner::connectionLost);
    scanner->confirmPortOpen();
    QCOMPARE(lost.count(), 1);
    QVERIFY(!scanner->isConnected());
}

void TestFirmwareUpdate::secondStartWhileRunningIsRefused()
{
    vscan::Faults pace;
    pace.pace115200 = true;
    virtualScanner->setFaults(pace);
    const QString path = writeImage(imageOf(14336));
    FirmwareUpdate update(scanner->link(), scanner->portName());
    QSignalSpy finished(&update, &FirmwareUpdate::finished);
    update.begin();
    // Pressed again during the boot request, and again during the transfer.
    QCoro::Task<FirmwareUpdate::Start> first = update.start(path);
    QCOMPARE(QCoro::waitFor(update.start(path)), FirmwareUpdate::Start::Busy);
    QCOMPARE(QCoro::waitFor(first), FirmwareUpdate::Start::Started);
    QCOMPARE(QCoro::waitFor(update.start(path)), FirmwareUpdate::Start::Busy);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<FirmwareUpdate::End>(), FirmwareUpdate::End::Completed);
    QCOMPARE(virtualScanner->countReceived(bootRequest), 1);
    QCOMPARE(dCount.load(), 1);
}

void TestFirmwareUpdate::endMidTransferTellsTheScanner()
{
    vscan::Faults pace;
    pace.pace115200 = true;
    virtualScanner->setFaults(pace);
    FirmwareUpdate update(scanner->link(), scanner->portName());
    QSignalSpy workerEnded(update.senderThread(), &QThread::finished);
    QSignalSpy finished(&update, &FirmwareUpdate::finished);
    update.begin();
    QCOMPARE(QCoro::waitFor(update.start(writeImage(imageOf(14336)))),
             FirmwareUpdate::Start::Started);
    QTRY_VERIFY_WITH_TIMEOUT(update.progressPercent() >= 10, 10000);
    QVERIFY(update.progressPercent() < 100);
    update.end();
    // The worker was joined, no outcome is reported, and the scanner was
    // told: it ends the transfer as cancelled by the sender.
    QCOMPARE(workerEnded.count(), 1);
    QCOMPARE(finished.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(virtualScanner->transfersEnded() == 1, 10000);
    QCOMPARE(virtualScanner->lastTransfer().outcome, vscan::TransferOutcome::CancelledBySender);
    QVERIFY(QCoro::waitFor(scanner->checkConnection()));
}

// The boot loader's word may come torn over two reads, in any case.
void TestFirmwareUpdate::bootAnswerSplitOverReads()
{
    vscan::Faults never;
    never.bootNeverAnswer = true;
    virtualScanner->setFaults(never);
    vscan::VirtualScanner *s = virtualScanner;
    std::atomic<bool> sent{false};
    virtualScanner->setLogger([s, &sent](const std::string &line) {
        if (line.rfind("< :05F0", 0) == 0 && !sent.exchange(true)) {
            s->writeRaw("\r\nBo");
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            s->writeRaw("OT loader\r\n");
        }
    });
    FirmwareUpdate update(scanner->link(), scanner->portName());
    update.begin();
    QCOMPARE(QCoro::waitFor(update.start(writeImage(imageOf(200)))),
             FirmwareUpdate::Start::Started);
    QCOMPARE(virtualScanner->countReceived(bootRequest), 1);
    update.end();
}

QTEST_GUILESS_MAIN(TestFirmwareUpdate)
#include "tst_firmwareupdate.moc"
