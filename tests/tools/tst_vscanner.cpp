// The virtual scanner is the yardstick for the program's end-to-end tests,
// so its own wire output is checked here against hand-written literals.
#include "tagrecords.h"
#include "virtualscanner.h"
#include "wire.h"
#include "xmodemreceiver.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <set>
#include <termios.h>
#include <unistd.h>

using namespace vscan;

namespace
{

const char handshake[] = ":0100FFFF#";
const char record1[] = "0124031514300503E7000001E240";

// The program's side of the pty: a raw descriptor on the slave.
QStringList packagesIn(const std::string &bytes);

class PtyClient
{
public:
    explicit PtyClient(const std::string &path)
    {
        fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            struct termios tio;
            tcgetattr(fd, &tio);
            cfmakeraw(&tio);
            tcsetattr(fd, TCSANOW, &tio);
        }
    }
    ~PtyClient()
    {
        if (fd >= 0)
            ::close(fd);
    }

    void send(const std::string &bytes)
    {
        for (std::size_t done = 0; done < bytes.size();) {
            ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n > 0)
                done += std::size_t(n);
            else if (errno == EAGAIN)
                waitFor(POLLOUT, 1000);
            else
                return;
        }
    }

    // Reads until `done` holds for what has arrived, or the time is up.
    std::string readUntil(const std::function<bool(const std::string &)> &done,
                          int timeoutMs = 3000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done(input)) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !waitFor(POLLIN, int(left.count())))
                break;
            char buffer[4096];
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                input.append(buffer, std::size_t(n));
        }
        return take();
    }
    std::string readPackages(int count, int timeoutMs = 3000)
    {
        // Count whole packages: noise may carry stray '#' bytes.
        return readUntil([count](const std::string &s) { return packagesIn(s).size() >= count; },
                         timeoutMs);
    }
    std::string readBytes(std::size_t count, int timeoutMs = 3000)
    {
        return readUntil([count](const std::string &s) { return s.size() >= count; }, timeoutMs);
    }
    // Sends the request, then the firmware query as a marker: since the
    // scanner answers in order, everything before the marker's answer
    // answers the request.
    std::string answerTo(const std::string &request)
    {
        const std::string marker = ":05080105A1B2FE9A#";
        send(request);
        send(":0108FFF7#");
        std::string all = readUntil([&marker](const std::string &s) {
            return s.size() >= marker.size() &&
                   s.compare(s.size() - marker.size(), marker.size(), marker) == 0;
        });
        return all.size() >= marker.size() ? all.substr(0, all.size() - marker.size())
                                           : "(no marker) " + all;
    }

    int fd = -1;

private:
    bool waitFor(short events, int timeoutMs)
    {
        struct pollfd p = {fd, events, 0};
        return ::poll(&p, 1, timeoutMs) > 0;
    }
    std::string take()
    {
        std::string out;
        out.swap(input);
        return out;
    }
    std::string input;
};

// The packages inside a stream that may carry junk between them.
QStringList packagesIn(const std::string &bytes)
{
    QStringList out;
    std::size_t pos = 0;
    while ((pos = bytes.find(':', pos)) != std::string::npos) {
        std::size_t end = bytes.find('#', pos);
        if (end == std::string::npos)
            break;
        out << QString::fromStdString(bytes.substr(pos, end - pos + 1));
        pos = end + 1;
    }
    return out;
}

std::string block(int number, const std::string &data128)
{
    std::string b;
    b += char(0x01);
    b += char(number & 0xFF);
    b += char(255 - (number & 0xFF));
    b += data128;
    const uint16_t crc = crc16Xmodem(data128.data(), data128.size());
    b += char(crc >> 8);
    b += char(crc & 0xFF);
    return b;
}

// A minimal XModem-CRC sender: repeats a block on anything but ACK, stops
// on CAN. Returns every reply byte it saw, so tests can read the dialogue.
std::string sendImage(PtyClient &port, const std::string &file, int replyTimeoutMs = 5000)
{
    int maxReplies = 50;
    std::string replies = port.readBytes(1, 5000); // the receiver's "C"
    if (replies != "C")
        return replies;
    std::string padded = file + std::string((128 - file.size() % 128) % 128, '\x1A');
    if (file.size() % 128 == 0)
        padded += std::string(128, '\x1A');
    std::size_t index = 0;
    while (maxReplies-- > 0) {
        const bool eot = index * 128 >= padded.size();
        const std::string out =
            eot ? std::string(1, '\x04') : block(int(index + 1), padded.substr(index * 128, 128));
        // In two pieces, as a serial line may deliver them.
        port.send(out.substr(0, out.size() / 2));
        port.send(out.substr(out.size() / 2));
        const std::string reply = port.readBytes(1, replyTimeoutMs);
        replies += reply;
        if (reply.empty() || reply.find('\x18') != std::string::npos)
            break;
        if (reply == "\x06") {
            if (eot)
                break;
            ++index;
        }
    }
    return replies;
}

std::string testFile(std::size_t size)
{
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        data[i] = char((i * 7 + 3) & 0xFF);
    return data;
}

} // namespace

class TestVScanner : public QObject
{
    Q_OBJECT

private slots:
    void checksum_data();
    void checksum();
    void validity_data();
    void validity();
    void crc();

    void defaultAnswers_data();
    void defaultAnswers();
    void setPackagesChangeState_data();
    void setPackagesChangeState();
    void storedRecordsAndErase();
    void liveScanIsSentAndStored();
    void framingOfSplitAndNoisyInput();
    void reopenedPortStillWorks();

    void answerFaults_data();
    void answerFaults();
    void handshakeAfterTries();
    void noiseSplitAndMergeKeepPackagesIntact();
    void corruptRateHitsAFraction();
    void pacedBurstRunsAtLineRate();
    void pacedAnswerTakesTheLineTimeBothWays();

    void generatedRecords();

    void receiverStateMachine();
    void receiverTimers();
    void xmodemTransfer_data();
    void xmodemTransfer();
    void bootRequestFaults();
    void hangUpLooksLikeAPulledCable();
    void linkFollowsThePort();
    void programDropsAndComesBack();
};

void TestVScanner::checksum_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("package");
    QTest::newRow("handshake") << 0x00 << ""
                               << ":0100FFFF#";
    QTest::newRow("base query") << 0x0E << ""
                                << ":010EFFF1#";
    QTest::newRow("bt on") << 0x20 << "01"
                           << ":022001FFDD#";
    QTest::newRow("base dec") << 0x28 << "00"
                              << ":022800FFD6#";
    QTest::newRow("unit F") << 0x27 << "01"
                            << ":022701FFD6#";
    QTest::newRow("erase") << 0x42 << "0055AAFF"
                           << ":05420055AAFFFDBB#";
    QTest::newRow("boot") << 0xF0 << "FFAA5500"
                          << ":05F0FFAA5500FD0D#";
    QTest::newRow("record 1") << 0x40 << "0001"
                              << ":03400001FFBC#";
    QTest::newRow("record 4000") << 0x40 << "0FA0"
                                 << ":03400FA0FF0E#";
    QTest::newRow("lowercase payload") << 0x40 << "0fa0"
                                       << ":03400FA0FF0E#";
    QTest::newRow("count 4000") << 0x05 << "0FA0"
                                << ":03050FA0FF49#";
    QTest::newRow("stored record") << 0x40 << "0001010124031514300503E7000001E240"
                                   << ":12400001010124031514300503E7000001E240FD19#";
    QTest::newRow("live scan") << 0x73 << "0224031514300503845A00012345"
                               << ":0F730224031514300503845A00012345FDAD#";
    QTest::newRow("clock set") << 0x23 << "180508154150"
                               << ":0723180508154150FF0B#";
    QTest::newRow("odd payload") << 0x01 << "123"
                                 << "";
    QTest::newRow("non-hex payload") << 0x01 << "ZZ"
                                     << "";
}

void TestVScanner::checksum()
{
    QFETCH(int, command);
    QFETCH(QString, payload);
    QFETCH(QString, package);
    QCOMPARE(QString::fromStdString(makePackage(command, payload.toStdString())), package);
}

void TestVScanner::validity_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<bool>("valid");
    QTest::newRow("handshake") << ":0100FFFF#" << true;
    QTest::newRow("lowercase checksum") << ":0100ffff#" << false;
    QTest::newRow("last digit changed") << ":0100FFFE#" << false;
    QTest::newRow("too short") << ":0100#" << false;
    QTest::newRow("two joined") << ":0101FFFE#:0102FFFD#" << false;
    QTest::newRow("length beyond end") << ":0501FFFA#" << false;
    QTest::newRow("lowercase payload") << ":03400fa0FF0E#" << false;
    QTest::newRow("no end") << ":0100FFFF" << false;
}

void TestVScanner::validity()
{
    QFETCH(QString, package);
    QFETCH(bool, valid);
    QCOMPARE(isValidPackage(package.toStdString()), valid);
}

void TestVScanner::crc()
{
    QCOMPARE(crc16Xmodem("123456789", 9), uint16_t(0x31C3));
    const std::string padding(128, '\x1A');
    QCOMPARE(crc16Xmodem(padding.data(), padding.size()), uint16_t(0xF8B0));
}

// One scanner for the table: defaults plus three stored records.
void TestVScanner::defaultAnswers_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");
    QTest::newRow("handshake") << ":0100FFFF#"
                               << ":0100FFFF#";
    QTest::newRow("battery") << ":0101FFFE#"
                             << ":020164FF99#";
    QTest::newRow("bt state") << ":0102FFFD#"
                              << ":020201FFFB#";
    QTest::newRow("bt address") << ":0103FFFC#"
                                << ":0703001A7DDA7113FE01#";
    QTest::newRow("pin") << ":0104FFFB#"
                         << ":0704313233343536FEC0#";
    QTest::newRow("count") << ":0105FFFA#"
                           << ":03050003FFF5#";
    QTest::newRow("write enable") << ":0106FFF9#"
                                  << ":020601FFF7#";
    QTest::newRow("clock") << ":0107FFF8#"
                           << ":0707180508154150FF27#";
    QTest::newRow("firmware") << ":0108FFF7#"
                              << ":05080105A1B2FE9A#";
    QTest::newRow("boards") << ":0109FFF6#"
                            << ":050901000200FFEF#";
    QTest::newRow("sound") << ":010AFFF5#"
                           << ":020A01FFF3#";
    QTest::newRow("auto-off") << ":010BFFF4#"
                              << ":020B1EFFD5#";
    QTest::newRow("name") << ":010CFFF3#"
                          << ":040C414243FF2A#";
    QTest::newRow("unit") << ":010DFFF2#"
                          << ":020D00FFF1#";
    QTest::newRow("base") << ":010EFFF1#"
                          << ":020E00FFF0#";
    QTest::newRow("record 1") << ":03400001FFBC#"
                              << ":12400001010124031514300503E7000001E240FD19#";
    QTest::newRow("record 4 missing") << ":03400004FFB9#"
                                      << ":0440000400FFB8#";
    QTest::newRow("set bt") << ":022000FFDE#"
                            << ":022000FFDE#";
    QTest::newRow("set write") << ":022201FFDB#"
                               << ":022200FFDC#";
    QTest::newRow("set clock") << ":0723180508154150FF0B#"
                               << ":022300FFDB#";
    QTest::newRow("set sound") << ":022401FFD9#"
                               << ":022400FFDA#";
    QTest::newRow("set auto-off") << ":02251EFFBB#"
                                  << ":022500FFD9#";
    QTest::newRow("set name") << ":03264142FF54#"
                              << ":022600FFD8#";
    QTest::newRow("set unit") << ":022700FFD7#"
                              << ":022700FFD7#";
    QTest::newRow("set base") << ":022800FFD6#"
                              << ":022800FFD6#";
    QTest::newRow("0x21 unanswered") << ":022100FFDD#"
                                     << "";
    QTest::newRow("unknown code") << ":0110FFEF#"
                                  << "";
    QTest::newRow("bad checksum") << ":0101FFFF#"
                                  << "";
    QTest::newRow("lowercase checksum") << ":010cfff3#"
                                        << "";
    QTest::newRow("boot with wrong payload") << ":05F0FFAA5501FD0C#"
                                             << "";
}

void TestVScanner::defaultAnswers()
{
    QFETCH(QString, request);
    QFETCH(QString, answer);
    ScannerState state;
    state.records = {record1, "0224031514300503845A00012345", "0324031514300500000123456789"};
    VirtualScanner scanner(state);
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    QVERIFY(port.fd >= 0);
    if (answer.isEmpty()) {
        QCOMPARE(QString::fromStdString(port.answerTo(request.toStdString())), answer);
    } else {
        port.send(request.toStdString());
        QCOMPARE(QString::fromStdString(port.readPackages(1)), answer);
    }
    QCOMPARE(scanner.countReceived(request.toStdString()), 1);
}

void TestVScanner::setPackagesChangeState_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("ack");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("answer");
    QTest::newRow("unit F") << ":022701FFD6#"
                            << ":022700FFD7#"
                            << ":010DFFF2#"
                            << ":020D01FFF0#";
    QTest::newRow("base hex") << ":022801FFD5#"
                              << ":022800FFD6#"
                              << ":010EFFF1#"
                              << ":020E01FFEF#";
    QTest::newRow("bt off") << ":022000FFDE#"
                            << ":022000FFDE#"
                            << ":0102FFFD#"
                            << ":020200FFFC#";
    QTest::newRow("name AB") << ":03264142FF54#"
                             << ":022600FFD8#"
                             << ":010CFFF3#"
                             << ":030C4142FF6E#";
    QTest::newRow("empty name") << ":0126FFD9#"
                                << ":022600FFD8#"
                                << ":010CFFF3#"
                                << ":010CFFF3#";
    QTest::newRow("auto-off 3") << ":022503FFD6#"
                                << ":022500FFD9#"
                                << ":010BFFF4#"
                                << ":020B03FFF0#";
    QTest::newRow("clock") << ":0723240229235959FEB2#"
                           << ":022300FFDB#"
                           << ":0107FFF8#"
                           << ":0707240229235959FECE#";
    // Refusals leave the state alone.
    QTest::newRow("month 13 refused") << ":0723181308154150FEFD#"
                                      << ":022301FFDA#"
                                      << ":0107FFF8#"
                                      << ":0707180508154150FF27#";
    QTest::newRow("choice 02 refused") << ":022402FFD8#"
                                       << ":022401FFD9#"
                                       << ":010AFFF5#"
                                       << ":020A01FFF3#";
}

void TestVScanner::setPackagesChangeState()
{
    QFETCH(QString, set);
    QFETCH(QString, ack);
    QFETCH(QString, query);
    QFETCH(QString, answer);
    VirtualScanner scanner;
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    QCOMPARE(QString::fromStdString(port.answerTo(set.toStdString())), ack);
    QCOMPARE(QString::fromStdString(port.answerTo(query.toStdString())), answer);
}

void TestVScanner::storedRecordsAndErase()
{
    ScannerState state;
    state.records = {record1};
    VirtualScanner scanner(state);
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    QCOMPARE(port.answerTo(":05420055AAFFFDBB#"), std::string());
    QCOMPARE(port.answerTo(":03400001FFBC#"), std::string(":0440000100FFBB#"));
    QCOMPARE(port.answerTo(":0105FFFA#"), std::string(":03050000FFF8#"));
    // An erase with another payload is not an erase.
    scanner.setRecords({record1});
    QCOMPARE(port.answerTo(":05420055AAFEFDBC#"), std::string());
    QCOMPARE(port.answerTo(":0105FFFA#"), std::string(":03050001FFF7#"));
}

void TestVScanner::liveScanIsSentAndStored()
{
    ScannerState state;
    state.writeEnable = false;
    VirtualScanner scanner(state);
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    scanner.pushLiveScan(record1);
    QCOMPARE(port.readPackages(1), std::string(":0F730124031514300503E7000001E240FCEB#"));
    QCOMPARE(port.answerTo(":0105FFFA#"), std::string(":03050000FFF8#"));
    QCOMPARE(port.answerTo(":022201FFDB#"), std::string(":022200FFDC#"));
    scanner.pushLiveScan("0224031514300503845A00012345");
    QCOMPARE(port.readPackages(1), std::string(":0F730224031514300503845A00012345FDAD#"));
    QCOMPARE(port.answerTo(":0105FFFA#"), std::string(":03050001FFF7#"));
}

void TestVScanner::framingOfSplitAndNoisyInput()
{
    VirtualScanner scanner;
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    // One byte per write.
    for (char c : std::string(":0101FFFE#"))
        port.send(std::string(1, c));
    QCOMPARE(port.readPackages(1), std::string(":020164FF99#"));
    // Junk, a torn package, then two requests in one write.
    port.send(std::string("\0\xFFxy#", 5) + ":0101FF" + ":0102FFFD#:010CFFF3#");
    QCOMPARE(port.readPackages(2), std::string(":020201FFFB#:040C414243FF2A#"));
    const auto received = scanner.receivedPackages();
    QCOMPARE(int(received.size()), 3);
    QCOMPARE(received.back(), std::string(":010CFFF3#"));
    QVERIFY(scanner.waitForReceivedCount(3, 0));
    QVERIFY(!scanner.waitForReceivedCount(4, 10));
}

void TestVScanner::reopenedPortStillWorks()
{
    VirtualScanner scanner;
    QVERIFY(scanner.start());
    {
        PtyClient first(scanner.portPath());
        QCOMPARE(first.answerTo(":0101FFFE#"), std::string(":020164FF99#"));
    }
    PtyClient second(scanner.portPath());
    QVERIFY(second.fd >= 0);
    QCOMPARE(second.answerTo(":0101FFFE#"), std::string(":020164FF99#"));
}

void TestVScanner::answerFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");
    QTest::newRow("ignore code") << "ignore01"
                                 << ":0101FFFE#"
                                 << "";
    QTest::newRow("ignored code only") << "ignore01"
                                       << ":0102FFFD#"
                                       << ":020201FFFB#";
    QTest::newRow("wrong payload") << "wrong02"
                                   << ":0102FFFD#"
                                   << ":020203FFF9#";
    QTest::newRow("refused set") << "refuse26"
                                 << ":03264142FF54#"
                                 << ":022601FFD7#";
    QTest::newRow("bad checksum") << "badChecksum"
                                  << ":0101FFFE#"
                                  << ":020164FF9A#";
    QTest::newRow("lowercase checksum") << "lowercase"
                                        << ":010CFFF3#"
                                        << ":040C414243ff2a#";
}

void TestVScanner::answerFaults()
{
    QFETCH(QString, fault);
    QFETCH(QString, request);
    QFETCH(QString, answer);
    Faults faults;
    if (fault == "ignore01")
        faults.ignoreCodes = {0x01};
    else if (fault == "wrong02")
        faults.wrongPayload[0x02] = "03";
    else if (fault == "refuse26")
        faults.refuseSetCodes = {0x26};
    else if (fault == "badChecksum")
        faults.badChecksum = true;
    else if (fault == "lowercase")
        faults.lowercaseChecksum = true;
    VirtualScanner scanner;
    scanner.setFaults(faults);
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    // The marker handshake is garbled too by the checksum faults, so read
    // one package (or nothing) before it.
    port.send(request.toStdString());
    port.send(":0103FFFC#");
    std::string bytes = port.readPackages(answer.isEmpty() ? 1 : 2);
    QStringList packages = packagesIn(bytes);
    QVERIFY(!packages.isEmpty());
    packages.removeLast(); // the marker's answer
    QCOMPARE(packages.join(QString()), answer);
    if (fault == "refuse26")
        QCOMPARE(scanner.state().name, std::string("ABC"));
}

void TestVScanner::handshakeAfterTries()
{
    Faults faults;
    faults.handshakeAfterTries = 2;
    VirtualScanner scanner;
    scanner.setFaults(faults);
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    port.send(std::string(handshake) + handshake + handshake);
    QCOMPARE(port.readPackages(1), std::string(handshake));
    QCOMPARE(port.answerTo(":0101FFFE#"), std::string(":020164FF99#"));
    QCOMPARE(scanner.countReceived(handshake), 3);

    // silent: nothing at all, until switched off again.
    faults = Faults();
    faults.silent = true;
    scanner.setFaults(faults);
    port.send(":0101FFFE#");
    QVERIFY(scanner.waitForReceivedCount(6, 3000));
    scanner.setFaults(Faults());
    QCOMPARE(port.answerTo(":0102FFFD#"), std::string(":020201FFFB#"));
}

void TestVScanner::noiseSplitAndMergeKeepPackagesIntact()
{
    Faults faults;
    faults.noise = true;
    faults.splitPieces = 3;
    faults.mergeWrites = true;
    VirtualScanner scanner;
    scanner.setFaults(faults);
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    port.send(":0101FFFE#:0102FFFD#:010CFFF3#:010DFFF2#");
    const std::string bytes = port.readPackages(4);
    QCOMPARE(packagesIn(bytes),
             QStringList({":020164FF99#", ":020201FFFB#", ":040C414243FF2A#", ":020D00FFF1#"}));
    QVERIFY(bytes.size() > 4 * 12); // junk came along
    QVERIFY(bytes.find('\0') != std::string::npos || bytes.size() > 50);
}

void TestVScanner::corruptRateHitsAFraction()
{
    Faults faults;
    faults.corruptRate = 0.5;
    faults.seed = 7;
    VirtualScanner scanner;
    scanner.setFaults(faults);
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    std::string requests;
    for (int i = 0; i < 200; ++i)
        requests += ":0101FFFE#";
    port.send(requests);
    const QStringList packages = packagesIn(port.readPackages(200, 10000));
    QCOMPARE(packages.size(), 200);
    const int good = int(packages.count(":020164FF99#"));
    QVERIFY2(good > 60 && good < 140, qPrintable(QString::number(good)));
}

void TestVScanner::pacedAnswerTakesTheLineTimeBothWays()
{
    // A lone answer on an idle line is no faster than the line either.
    Faults faults;
    faults.pace115200 = true;
    VirtualScanner scanner;
    scanner.setRecords({"0124031514300503E7000001E240"});
    scanner.setFaults(faults);
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    QElapsedTimer timer;
    timer.start();
    port.send(":03400001FFBC#");
    const QStringList packages = packagesIn(port.readPackages(1, 3000));
    const qint64 ns = timer.nsecsElapsed();
    QCOMPARE(packages, QStringList{":12400001010124031514300503E7000001E240FD19#"});
    // 14 request and 44 answer bytes at 10 bits each: 5.03 ms.
    QVERIFY2(ns >= 5000000, qPrintable(QString::number(ns)));
}

void TestVScanner::pacedBurstRunsAtLineRate()
{
    Faults faults;
    faults.pace115200 = true;
    VirtualScanner scanner;
    scanner.setFaults(faults);
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    QElapsedTimer timer;
    timer.start();
    scanner.pushLiveScanBurst(100); // 100 x 38 bytes: 0.33 s at 11520 bytes/s
    const QStringList packages = packagesIn(port.readPackages(100, 10000));
    QVERIFY2(timer.elapsed() >= 300, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(packages.size(), 100);
    for (const QString &p : packages)
        QVERIFY2(isValidPackage(p.toStdString()) && p.startsWith(":0F73"), qPrintable(p));
    QCOMPARE(int(scanner.state().records.size()), 100);
}

void TestVScanner::generatedRecords()
{
    const auto records = generateRecords(500, 3);
    QCOMPARE(int(records.size()), 500);
    QCOMPARE(generateRecords(500, 3), records);
    QVERIFY(generateRecords(5, 4) != generateRecords(5, 3));
    std::set<int> types;
    std::string previousStamp;
    for (const std::string &r : records) {
        QVERIFY2(looksLikeTagRecord(r) && isUpperHex(r), r.c_str());
        const int type = std::stoi(r.substr(0, 2), nullptr, 16);
        types.insert(type);
        const int month = std::stoi(r.substr(4, 2)), day = std::stoi(r.substr(6, 2));
        QVERIFY(month >= 1 && month <= 12 && day >= 1 && day <= 31);
        QVERIFY(r.substr(2, 12) > previousStamp); // time stamps rise
        previousStamp = r.substr(2, 12);
        if (type == 2) { // body temperature: byte 80..140 is 32.2..38.9 degrees C
            const int t = std::stoi(r.substr(18, 2), nullptr, 16);
            QVERIFY(t >= 80 && t <= 140);
        }
        if (type >= 3)
            QCOMPARE(r.substr(14, 4), std::string("0000"));
        else
            QVERIFY(std::stoi(r.substr(14, 4), nullptr, 16) <= 999);
    }
    QCOMPARE(types, std::set<int>({1, 2, 3, 4}));
}

// The receiver alone, with a fake clock: no waiting at all.
void TestVScanner::receiverStateMachine()
{
    const std::string data = testFile(128);
    auto feed = [](XModemReceiver &r, const std::string &bytes) {
        std::string replies;
        for (char c : bytes) {
            int reply = r.feed(static_cast<unsigned char>(c), 0);
            if (reply >= 0)
                replies += char(reply);
        }
        return replies;
    };
    XModemReceiver r(Faults(), XModemReceiver::Timing(), 0);
    std::string bad = block(1, data);
    bad[10] ^= 1;
    QCOMPARE(feed(r, bad), std::string("\x15")); // CRC mismatch
    std::string badComplement = block(1, data);
    badComplement[2] = 0;
    QCOMPARE(feed(r, badComplement), std::string("\x15"));
    QCOMPARE(feed(r, "junk"), std::string()); // ignored between blocks
    QCOMPARE(feed(r, block(1, data)), std::string("\x06"));
    QCOMPARE(feed(r, block(1, data)), std::string("\x06")); // duplicate: ACK, not stored
    QCOMPARE(r.report().duplicates, 1);
    QCOMPARE(feed(r, block(2, data)), std::string("\x06"));
    QCOMPARE(feed(r, "\x04"), std::string("\x06"));
    QVERIFY(r.finished());
    QCOMPARE(r.report().outcome, TransferOutcome::Completed);
    QCOMPARE(r.report().image, data + data);

    XModemReceiver skip(Faults(), XModemReceiver::Timing(), 0);
    QCOMPARE(feed(skip, block(1, data)), std::string("\x06"));
    QCOMPARE(feed(skip, block(3, data)), std::string("\x18")); // lost sync: give up
    QCOMPARE(skip.report().outcome, TransferOutcome::AbortedByScanner);

    XModemReceiver cancel(Faults(), XModemReceiver::Timing(), 0);
    QCOMPARE(feed(cancel, block(1, data) + "\x18"), std::string("\x06"));
    QCOMPARE(cancel.report().outcome, TransferOutcome::CancelledBySender);

    // Block numbers wrap after 255.
    XModemReceiver wrap(Faults(), XModemReceiver::Timing(), 0);
    std::string replies;
    for (int i = 1; i <= 257; ++i)
        replies += feed(wrap, block(i, data));
    QCOMPARE(replies, std::string(257, '\x06'));
    QCOMPARE(int(wrap.report().image.size()), 257 * 128);
}

void TestVScanner::receiverTimers()
{
    XModemReceiver::Timing timing;
    timing.firstCDelayMs = 100;
    timing.cIntervalMs = 1000;
    timing.maxCTries = 3;
    XModemReceiver r(Faults(), timing, 0);
    QCOMPARE(r.deadline(), int64_t(100));
    QCOMPARE(r.onTimer(100), int('C'));
    QCOMPARE(r.deadline(), int64_t(1100));
    QCOMPARE(r.onTimer(1100), int('C'));
    QCOMPARE(r.onTimer(2100), int('C'));
    QCOMPARE(r.onTimer(3100), -1);
    QCOMPARE(r.report().outcome, TransferOutcome::TimedOut);

    // A torn block is NAKed after the block timeout; the sender's silence
    // finally ends the transfer with CAN.
    XModemReceiver torn(Faults(), timing, 0);
    torn.feed(0x01, 500);
    torn.feed(0x01, 500);
    QCOMPARE(torn.deadline(), int64_t(500 + timing.blockTimeoutMs));
    QCOMPARE(torn.onTimer(torn.deadline()), 0x15);
    for (int i = 1; i < timing.maxTimeouts; ++i)
        QCOMPARE(torn.onTimer(torn.deadline()), 0x15);
    QCOMPARE(torn.onTimer(torn.deadline()), 0x18);
    QCOMPARE(torn.report().outcome, TransferOutcome::TimedOut);
}

void TestVScanner::xmodemTransfer_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("size");
    // C, then one letter per reply byte: A ACK, N NAK, X CAN, B backspace, G garbled
    QTest::addColumn<QString>("replies");
    QTest::addColumn<int>("outcome");
    const int completed = int(TransferOutcome::Completed);
    QTest::newRow("200 bytes") << "" << 200 << "CAAA" << completed;
    QTest::newRow("empty file") << "" << 0 << "CAA" << completed;
    QTest::newRow("multiple of 128") << "" << 256 << "CAAAA" << completed;
    QTest::newRow("nak block 2 twice") << "nak2x2" << 300 << "CANNAAA" << completed;
    QTest::newRow("garbled ack") << "corrupt1" << 200 << "CGAAA" << completed;
    QTest::newRow("can after block 2")
        << "can2" << 400 << "CAX" << int(TransferOutcome::AbortedByScanner);
    QTest::newRow("can after block 2, as a burst")
        << "can2burst" << 400 << "CAXXXBBB" << int(TransferOutcome::AbortedByScanner);
    QTest::newRow("nak final once") << "nakFinal" << 200 << "CANAA" << completed;
    QTest::newRow("nak eot once") << "nakEot" << 200 << "CAANA" << completed;
    QTest::newRow("silent at block 2")
        << "silent2" << 300 << "CA" << int(TransferOutcome::TimedOut);
}

void TestVScanner::xmodemTransfer()
{
    QFETCH(QString, fault);
    QFETCH(int, size);
    QFETCH(QString, replies);
    QFETCH(int, outcome);
    Faults faults;
    if (fault == "nak2x2") {
        faults.nakBlock = 2;
        faults.nakBlockTimes = 2;
    } else if (fault == "corrupt1") {
        faults.corruptAckBlock = 1;
    } else if (fault == "can2") {
        faults.canAfterBlock = 2;
    } else if (fault == "can2burst") {
        faults.canAfterBlock = 2;
        faults.canBurst = 3;
    } else if (fault == "nakFinal") {
        faults.nakFinalOnce = true;
    } else if (fault == "nakEot") {
        faults.nakEotOnce = true;
    } else if (fault == "silent2") {
        faults.silentAtBlock = 2;
    }
    VirtualScanner scanner;
    scanner.setFaults(faults);
    XModemReceiver::Timing timing;
    timing.silentGiveUpMs = 300;
    scanner.setXModemTiming(timing);
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());

    port.send(":05F0FFAA5500FD0D#");
    QCOMPARE(port.readBytes(6), std::string("boot\r\n"));
    QVERIFY(scanner.inBootLoader());
    port.send("d");
    const std::string file = testFile(std::size_t(size));
    // The silent receiver has given up long before this reply timeout.
    std::string got = sendImage(port, file, fault == "silent2" ? 1000 : 5000);
    for (char &c : got)
        c = c == '\x06'   ? 'A'
            : c == '\x15' ? 'N'
            : c == '\x18' ? 'X'
            : c == '\b'   ? 'B'
            : c == 'C'    ? 'C'
                          : 'G';
    QCOMPARE(QString::fromStdString(got), replies);

    QVERIFY(scanner.waitForTransferEnd(5000));
    const TransferReport report = scanner.lastTransfer();
    QCOMPARE(int(report.outcome), outcome);
    if (report.outcome == TransferOutcome::Completed) {
        std::string expected = file + std::string((128 - file.size() % 128) % 128, '\x1A');
        if (file.size() % 128 == 0)
            expected += std::string(128, '\x1A');
        QCOMPARE(scanner.firmwareImage(), expected);
    }
    // Back in package mode.
    QVERIFY(!scanner.inBootLoader());
    QCOMPARE(port.answerTo(":0101FFFE#"), std::string(":020164FF99#"));
}

void TestVScanner::bootRequestFaults()
{
    const std::string boot = ":05F0FFAA5500FD0D#";
    Faults faults;
    faults.bootAnswerFromTry = 3;
    VirtualScanner scanner;
    scanner.setFaults(faults);
    XModemReceiver::Timing timing;
    timing.waitForDMs = 300;
    scanner.setXModemTiming(timing);
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    QCOMPARE(port.answerTo(boot), std::string()); // still in package mode: the marker echoes
    QCOMPARE(port.answerTo(boot), std::string());
    port.send(boot);
    QCOMPARE(port.readBytes(6), std::string("boot\r\n"));
    // A repeated request while waiting for "d" is answered again.
    port.send(boot);
    QCOMPARE(port.readBytes(6), std::string("boot\r\n"));

    // Without "d" the boot loader gives up and the scanner answers packages again.
    QVERIFY(scanner.waitForTransferEnd(5000, 0));
    QCOMPARE(scanner.lastTransfer().outcome, TransferOutcome::TimedOut);
    QVERIFY(!scanner.inBootLoader());

    faults = Faults();
    faults.bootNeverAnswer = true;
    scanner.setFaults(faults);
    QCOMPARE(port.answerTo(boot), std::string());
    QCOMPARE(port.answerTo(handshake), std::string(handshake));
}

void TestVScanner::hangUpLooksLikeAPulledCable()
{
    VirtualScanner scanner;
    QVERIFY(scanner.start());
    PtyClient port(scanner.portPath());
    QCOMPARE(port.answerTo(handshake), std::string(handshake));
    scanner.hangUp();
    QVERIFY(!scanner.isRunning());
    struct pollfd p = {port.fd, POLLIN, 0};
    QCOMPARE(::poll(&p, 1, 3000), 1);
    QVERIFY(p.revents & (POLLHUP | POLLERR | POLLIN));
    // End of file or EIO, never "try again".
    char c;
    const ssize_t n = ::read(port.fd, &c, 1);
    QVERIFY(n == 0 || (n < 0 && errno == EIO));
    // A new start gives a new port that works.
    QVERIFY(scanner.start());
    PtyClient again(scanner.portPath());
    QCOMPARE(again.answerTo(":0101FFFE#"), std::string(":020164FF99#"));
}

void TestVScanner::linkFollowsThePort()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string link = dir.filePath(QStringLiteral("by-id-scanner")).toStdString();
    VirtualScanner scanner;
    scanner.setLink(link);
    QVERIFY(scanner.start());
    // The link names the pty; gone with the cable, back on the new pty.
    QCOMPARE(QFileInfo(QString::fromStdString(link)).symLinkTarget().toStdString(),
             scanner.portPath());
    PtyClient port(link);
    QCOMPARE(port.answerTo(handshake), std::string(handshake));
    scanner.hangUp();
    QVERIFY(!QFileInfo(QString::fromStdString(link)).isSymLink());
    QVERIFY(scanner.start());
    QCOMPARE(QFileInfo(QString::fromStdString(link)).symLinkTarget().toStdString(),
             scanner.portPath());
    PtyClient again(link);
    QCOMPARE(again.answerTo(handshake), std::string(handshake));
    scanner.stop();
    QVERIFY(!QFileInfo(QString::fromStdString(link)).isSymLink());
}

void TestVScanner::programDropsAndComesBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("scanner"));
    QProcess program;
    program.start(QStringLiteral(PELLORIN_VIRTUAL_SCANNER), {QStringLiteral("--link"), link});
    QVERIFY(program.waitForStarted());
    auto nextLine = [&program] {
        while (!program.canReadLine())
            if (!program.waitForReadyRead(30000))
                return QString();
        return QString::fromUtf8(program.readLine()).trimmed();
    };
    const QString ready = nextLine();
    QVERIFY2(ready.startsWith(QStringLiteral("Virtual scanner ready on ")), qPrintable(ready));
    QCOMPARE(QFileInfo(link).symLinkTarget(), ready.section(QLatin1Char(' '), -1));

    ::kill(pid_t(program.processId()), SIGUSR1);
    QCOMPARE(nextLine(), QStringLiteral("Virtual scanner gone"));
    QVERIFY(!QFileInfo(link).isSymLink());
    ::kill(pid_t(program.processId()), SIGUSR2);
    const QString back = nextLine();
    QVERIFY2(back.startsWith(QStringLiteral("Virtual scanner back on ")), qPrintable(back));
    QCOMPARE(QFileInfo(link).symLinkTarget(), back.section(QLatin1Char(' '), -1));
    PtyClient port(link.toStdString());
    QCOMPARE(port.answerTo(handshake), std::string(handshake));

    program.terminate();
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());
}

QTEST_GUILESS_MAIN(TestVScanner)
#include "tst_vscanner.moc"
