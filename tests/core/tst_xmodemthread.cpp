// The sender thread: command queue, watchdog, signals, joining.
#include "filethread.h"
#include "xmodemsender.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestXModemThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void repliesPostedTogetherAreAllTaken();
    void acksAnsweredAhead();
    void noFirstCTimesOut();
    void silenceResendsThenGivesUp();
    void unreadableFileFails();
    void stopJoinsMidTransfer();

private:
    QString writeImage(int size);

    QTemporaryDir dir;
    XModemSender *sender = nullptr;
    FileThread *thread = nullptr;
    QList<QByteArray> out;
};

QString TestXModemThread::writeImage(int size)
{
    const QString path = dir.filePath(QStringLiteral("image.bin"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 13);
    f.write(data);
    return path;
}

void TestXModemThread::init()
{
    QVERIFY(dir.isValid());
    out.clear();
    sender = new XModemSender;
    thread = new FileThread;
    thread->setSender(sender);
    connect(thread, &FileThread::sendData, this, [this](const QByteArray &b) { out << b; });
}

void TestXModemThread::cleanup()
{
    delete thread; // joins the worker before the sender goes
    thread = nullptr;
    delete sender;
    sender = nullptr;
}

void TestXModemThread::repliesPostedTogetherAreAllTaken()
{
    thread->setfileName(writeImage(200));
    thread->setprotocol(0);
    thread->settransMode(1);
    QSignalSpy finished(thread, &FileThread::transFinsh);
    thread->startTrans();
    // All replies land in the queue before the worker takes the first one.
    thread->readData(QByteArray("C"));
    thread->readData(QByteArray("\x06"));
    thread->readData(QByteArray("\x06"));
    thread->readData(QByteArray("\x06"));
    // The worker may be done before a wait() would start (it would then wait
    // for a second signal); check the count instead.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QTRY_COMPARE(out.size(), 3);
    QCOMPARE(out.at(0).size(), 133);
    QCOMPARE(out.at(1).size(), 133);
    QCOMPARE(out.at(2), QByteArray("\x04"));
    QCOMPARE(thread->progressPercent(), 100);
}

void TestXModemThread::acksAnsweredAhead()
{
    thread->setfileName(writeImage(300));
    thread->setprotocol(0);
    thread->settransMode(1);
    QSignalSpy finished(thread, &FileThread::transFinsh);
    const auto send = [this](const QByteArray &b) { out << b; };
    // Answers one more ACK once the worker has offered its reply; repeatable
    // without answering twice, as QTRY_VERIFY evaluates it again.
    int answered = 0, wanted = 0;
    const auto answerNext = [&] {
        if (answered < wanted && thread->answerAck(send))
            ++answered;
        return answered == wanted;
    };
    thread->startTrans();
    thread->readData(QByteArray("C"));
    QTRY_COMPARE(out.size(), 1);
    // Block 1's ACK is answered with block 2 once the worker has offered it.
    wanted = 1;
    QTRY_VERIFY(answerNext());
    // A reply offered before a later command no longer holds: the NAK makes
    // the worker repeat block 2 and offer block 3 again.
    thread->readData(QByteArray("\x15"));
    QVERIFY(!thread->answerAck(send));
    QTRY_COMPARE(out.size(), 3);
    wanted = 2;
    QTRY_VERIFY(answerNext());
    wanted = 3;
    QTRY_VERIFY(answerNext());
    thread->readData(QByteArray("\x06"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(out.size(), 5);
    QCOMPARE(int(out.at(1).at(1)), 2);
    QCOMPARE(out.at(2), out.at(1));
    QCOMPARE(int(out.at(3).at(1)), 3);
    QCOMPARE(out.at(4), QByteArray("\x04"));
    QCOMPARE(thread->progressPercent(), 100);
}

void TestXModemThread::noFirstCTimesOut()
{
    thread->setfileName(writeImage(200));
    thread->setprotocol(0);
    thread->settransMode(1);
    QSignalSpy timedOut(thread, &FileThread::timeout);
    QElapsedTimer clock;
    clock.start();
    thread->startTrans();
    thread->readData(QByteArray("\x15")); // a NAK does not start the transfer
    QVERIFY(timedOut.wait(15000));
    // Ten ticks of 500 ms are allowed, the eleventh gives up.
    QVERIFY2(clock.elapsed() >= 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(out.isEmpty());
}

void TestXModemThread::silenceResendsThenGivesUp()
{
    thread->setfileName(writeImage(1000));
    thread->setprotocol(0);
    thread->settransMode(1);
    QSignalSpy timedOut(thread, &FileThread::timeout);
    QSignalSpy finished(thread, &FileThread::transFinsh);
    thread->startTrans();
    thread->readData(QByteArray("C"));
    QVERIFY(timedOut.wait(20000));
    // Block 1, two resends after silence, then CAN CAN.
    QCOMPARE(out.size(), 4);
    QCOMPARE(out.at(1), out.at(0));
    QCOMPARE(out.at(2), out.at(0));
    QCOMPARE(out.at(3), QByteArray("\x18\x18"));
    QCOMPARE(finished.count(), 0);
}

void TestXModemThread::unreadableFileFails()
{
    thread->setfileName(dir.filePath(QStringLiteral("missing.bin")));
    thread->setprotocol(0);
    thread->settransMode(1);
    QSignalSpy failed(thread, &FileThread::transFailed);
    thread->startTrans();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    QVERIFY(failed.first().first().toString().contains(QLatin1String("missing.bin")));
}

void TestXModemThread::stopJoinsMidTransfer()
{
    thread->setfileName(writeImage(1000));
    thread->setprotocol(0);
    thread->settransMode(1);
    thread->startTrans();
    thread->readData(QByteArray("C"));
    QTRY_COMPARE(out.size(), 1);
    thread->cancelTrans();
    thread->stopWorker();
    QVERIFY(thread->isFinished());
    // The cancel was emitted before the worker ended.
    QTRY_COMPARE(out.size(), 2);
    QCOMPARE(out.at(1), QByteArray("\x18\x18"));
    thread->stopWorker(); // a second stop is harmless
}

QTEST_GUILESS_MAIN(TestXModemThread)
#include "tst_xmodemthread.moc"
