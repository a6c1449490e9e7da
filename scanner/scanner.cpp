#include "scanner.h"

#include "dtcommands.h"
#include "dtpackage.h"
#include "logging.h"
#include "memoryreadout.h"

#include <QCoreApplication>
#include <QPointer>

Scanner::Scanner(QObject *parent) : QObject(parent), scannerLink(new ScannerLink(this))
{
    qRegisterMetaType<TagRowData>("TagRowData");
    // The dispatcher runs inside the link's hand-out of each package, so an
    // answer ends the request's wait before the next package is looked at.
    connect(scannerLink, &ScannerLink::packageReceived, this, [this](const QString &package) {
        dispatcher.dispatch(package, scannerLink->expectedCode());
    });
    connect(&dispatcher, &Dispatcher::requestAnswered, scannerLink, &ScannerLink::markAnswered);
    connect(&dispatcher, &Dispatcher::statusReceived, this, &Scanner::statusReceived);
    connect(&dispatcher, &Dispatcher::liveScan, this, &Scanner::liveScan);
    connect(&dispatcher, &Dispatcher::storedRecord, this, &Scanner::onStoredRecord);
    connect(scannerLink, &ScannerLink::damagedPackage, this, &Scanner::onDamagedPackage);
    connect(scannerLink, &ScannerLink::portLost, this, &Scanner::onPortLost);
}

Scanner::~Scanner() = default;

QString Scanner::connectionTitle()
{
    return QCoreApplication::translate("Scanner", "Connection");
}

QString Scanner::disconnectText()
{
    return QCoreApplication::translate("Scanner", "Scanner disconnect!");
}

QString Scanner::incorrectPortText()
{
    return QCoreApplication::translate("Scanner", "Incorrect COM Port");
}

QString Scanner::damagedLiveScansText(int total, const QString &writeEnable)
{
    // With Write Enable on the scanner keeps a copy of every scan in its memory.
    const QString advice =
        writeEnable == QLatin1String("Off")
            ? QCoreApplication::translate("Scanner", "Scan those tags again.")
            : QCoreApplication::translate("Scanner", "Read the scanner memory to get them.");
    return QCoreApplication::translate("Scanner", "Live scans dropped as damaged: %1.").arg(total) +
           QLatin1Char(' ') + advice;
}

QCoro::Task<bool> Scanner::connectTo(QString portName)
{
    const QPointer<Scanner> self(this);
    const quint64 cancelsAtStart = scannerLink->cancelCount();
    problem.clear();
    qCDebug(lcLink).noquote() << "COMName=" + portName;
    for (int attempt = 2;; --attempt) {
        if (!scannerLink->openPort(portName)) {
            problem = scannerLink->openProblem();
            scannerLink->close();
            qCDebug(lcLink) << "error_num" << attempt;
            co_await scannerLink->pause(10);
            if (!self)
                co_return false;
        } else {
            problem.clear();
            const bool answered = co_await scannerLink->handshake();
            if (!self)
                co_return false;
            if (answered && scannerLink->cancelCount() == cancelsAtStart) {
                connectedPort = portName;
                connected = true;
                emit connectedChanged(true);
                co_return true;
            }
        }
        if (attempt == 0 || scannerLink->cancelCount() != cancelsAtStart)
            break;
    }
    // Nothing answered, or cancelled: leave the port closed, not held open
    // behind the message.
    scannerLink->close();
    co_return false;
}

void Scanner::disconnectFromScanner()
{
    scannerLink->close();
    markDisconnected();
}

void Scanner::markDisconnected()
{
    if (!connected)
        return;
    connected = false;
    emit connectedChanged(false);
}

QCoro::Task<bool> Scanner::checkConnection()
{
    return scannerLink->request(dt::CmdConnectionCheck, QString::fromLatin1(dt::ConnectionCheck));
}

void Scanner::confirmPortOpen()
{
    if (scannerLink->isOpen() || !connected)
        return;
    qCDebug(lcLink) << "port closed after firmware update";
    markDisconnected();
    emit connectionLost();
}

void Scanner::onPortLost()
{
    if (!connected)
        return;
    // Told from the event loop, not from inside the port's error signal.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (scannerLink->isOpen() || !connected)
                return;
            markDisconnected();
            emit connectionLost();
        },
        Qt::QueuedConnection);
}

QCoro::Task<QStringList> Scanner::queryStatus()
{
    const QPointer<Scanner> self(this);
    const quint64 cancelsAtStart = scannerLink->cancelCount();
    struct Query {
        int code;
        const char *failure;
    };
    static const Query queries[] = {
        {dt::CmdBattery, QT_TRANSLATE_NOOP("Scanner", "Get Battery level Error")},
        {dt::CmdDeviceName, QT_TRANSLATE_NOOP("Scanner", "Get Device Name Error")},
        {dt::CmdBtAddress, QT_TRANSLATE_NOOP("Scanner", "Get BT address Error")},
        {dt::CmdBtStatus, QT_TRANSLATE_NOOP("Scanner", "Get BT status Error")},
        {dt::CmdRecordCount, QT_TRANSLATE_NOOP("Scanner", "Get last Error")},
        {dt::CmdFirmwareVersion, QT_TRANSLATE_NOOP("Scanner", "Get Firmware version Error")},
        {dt::CmdHardwareVersion, QT_TRANSLATE_NOOP("Scanner", "Get hardware version Error")},
        {dt::CmdBtPinCode, QT_TRANSLATE_NOOP("Scanner", "Get BT PIN code Error")},
        {dt::CmdAutoOffTimer, QT_TRANSLATE_NOOP("Scanner", "Get Autooff timer value Error")},
        {dt::CmdDateTime, QT_TRANSLATE_NOOP("Scanner", "Get Date and time Error")},
        {dt::CmdTemperatureUnit,
         QT_TRANSLATE_NOOP("Scanner", "Get temperature display uint Error")},
        {dt::CmdWriteEnable, QT_TRANSLATE_NOOP("Scanner", "Get write enable status Error")},
        {dt::CmdSound, QT_TRANSLATE_NOOP("Scanner", "Get sound onoff status Error")},
        {dt::CmdDisplayBase, QT_TRANSLATE_NOOP("Scanner", "Get FDXB tag display base Error")},
    };
    QStringList failures;
    for (const Query &q : queries) {
        const bool answered =
            co_await scannerLink->request(q.code, QString::fromLatin1(dt::StatusQueries[q.code]));
        if (!self || scannerLink->cancelCount() != cancelsAtStart)
            break;
        if (!answered)
            failures << QCoreApplication::translate("Scanner", q.failure);
    }
    co_return failures;
}

QCoro::Task<bool> Scanner::queryRecordCount()
{
    return scannerLink->request(dt::CmdRecordCount,
                                QString::fromLatin1(dt::StatusQueries[dt::CmdRecordCount]));
}

QCoro::Task<bool> Scanner::requestMemoryRecord(int number)
{
    // Record numbers are 16 bits; a larger one would build a malformed request.
    if (number < 0 || number > MemoryReadout::MaxRecords)
        co_return false;
    const QString package = buildDTpackage(dt::CmdReadRecord, QString::asprintf("%04X", number));
    if (package.isEmpty())
        co_return false;
    const bool answered = co_await scannerLink->request(dt::CmdReadRecord, package);
    co_return answered;
}

void Scanner::onStoredRecord(int number, bool hasData, const TagRowData &row, const QString &record)
{
    if (activeReadout) {
        // A late or repeated reply must not add the same record twice, and
        // "no data" is reported once when the read-out ends.
        if (!activeReadout->noteReply(number, hasData) || !hasData)
            return;
    }
    if (!hasData) {
        emit noDataInMemory();
        return;
    }
    emit memoryRecord(row, record);
}

void Scanner::onDamagedPackage(const QString &package)
{
    // A damaged answer is asked for again; a damaged live scan is gone, so
    // the front end is told.
    if (package.mid(3, 2) != QLatin1String("73"))
        return;
    emit damagedLiveScan(++damaged);
}

BusyGuard Scanner::claim()
{
    // The guard may end in an operation that resumes after this is gone.
    const QPointer<Scanner> self(this);
    return BusyGuard(
        busy, [this](bool b) { emit busyChanged(b); }, [self] { return !self.isNull(); });
}
