#include "memoryreadoperation.h"

#include "memoryreadout.h"
#include "scanner.h"

#include <QCoreApplication>
#include <QPointer>

MemoryReadOperation::MemoryReadOperation(Scanner &s, QObject *parent) : QObject(parent), scanner(s)
{
}

bool MemoryReadOperation::linkOpen() const
{
    return scanner.link().isOpen() && scanner.isConnected();
}

void MemoryReadOperation::cancel()
{
    cancelRequested = true;
    // Only the operation's own exchange is ended, never another one's.
    if (running)
        scanner.link().cancel();
}

QCoro::Task<MemoryReadOperation::Result> MemoryReadOperation::run()
{
    Result result;
    cancelRequested = false;
    result.total = MemoryReadout::cappedCount(scanner.status().memoryRecordCount);
    const int total = result.total;
    if (total <= 0)
        co_return result;

    const QPointer<MemoryReadOperation> self(this);
    // A pointer of the frame's own: the member reference dies with this.
    const QPointer<Scanner> scannerAlive(&scanner);
    MemoryReadout readout(total);
    scanner.setReadout(&readout);
    running = true;
    int rows = 0;
    const QMetaObject::Connection counting =
        connect(&scanner, &Scanner::memoryRecord, this, [&rows] { ++rows; });

    bool portLost = false;
    bool gone = false;
    // One record: a reply for another record (late, or an answer to a
    // resend) may have ended the wait; then this record is asked for once
    // more. Then the 10 ms pause before the next one, from the answer.
    auto fetch = [&](int number) -> QCoro::Task<> {
        const bool answered = co_await scanner.requestMemoryRecord(number);
        if (!self || !scannerAlive) {
            gone = true;
            co_return;
        }
        if (answered && !cancelRequested && !readout.answered(number) && linkOpen()) {
            co_await scanner.requestMemoryRecord(number);
            if (!self || !scannerAlive) {
                gone = true;
                co_return;
            }
        }
        if (!cancelRequested)
            co_await scanner.link().pauseAfterAnswer(10);
        if (!self || !scannerAlive)
            gone = true;
    };
    auto stopped = [&] {
        if (gone || cancelRequested)
            return true;
        portLost = !linkOpen();
        return portLost;
    };

    QVector<int> plan;
    if (only.isEmpty()) {
        plan.reserve(total);
        for (int number = 1; number <= total; ++number)
            plan << number;
    } else {
        for (int number : qAsConst(only))
            if (number >= 1 && number <= total)
                plan << number;
    }
    auto unanswered = [&] {
        QVector<int> left;
        for (int number : qAsConst(plan))
            if (!readout.answered(number))
                left << number;
        return left;
    };
    for (int i = 0; i < plan.size() && !stopped(); ++i) {
        emit progress(plan[i], total, false);
        // A receiver of progress may have cancelled.
        if (!cancelRequested)
            co_await fetch(plan[i]);
    }
    // Records that never answered get one more try before anything is reported.
    const int rowsBefore = rows;
    if (!gone) {
        const QVector<int> retry = unanswered();
        for (int i = 0; i < retry.size() && !portLost && !stopped(); ++i) {
            emit progress(retry[i], total, true);
            if (!cancelRequested)
                co_await fetch(retry[i]);
        }
    }
    if (gone) {
        // The Scanner or this operation was destroyed meanwhile: what the
        // read-out knows is all there is, and nothing gone is touched.
        if (scannerAlive)
            scannerAlive->setReadout(nullptr);
        result.recordsRead = readout.recordsRead();
        result.emptyReplies = readout.emptyReplies();
        result.missing = unanswered();
        result.cancelled = true;
        co_return result;
    }
    running = false;
    scanner.setReadout(nullptr);
    disconnect(counting);

    result.rowsOnRetry = rows - rowsBefore;
    result.recordsRead = readout.recordsRead();
    result.emptyReplies = readout.emptyReplies();
    result.missing = unanswered();
    result.cancelled = cancelRequested;
    result.portLost = portLost;
    co_return result;
}

QVector<int> MemoryReadOperation::resumePlan(const QVector<int> &unread, int totalBefore,
                                             int totalNow)
{
    if (totalNow < totalBefore)
        return {};
    QVector<int> plan = unread;
    for (int number = totalBefore + 1; number <= totalNow; ++number)
        plan << number;
    return plan;
}

QString MemoryReadOperation::resumeText(int first)
{
    return tr("Resume reading from record %1?").arg(first);
}

QString MemoryReadOperation::title()
{
    return tr("Scanner Memory");
}

QString MemoryReadOperation::noDataText()
{
    return tr("There is no data in memory");
}

QString MemoryReadOperation::progressText(int number, int total, bool again)
{
    return (again ? tr("Reading record %1 of %2 again") : tr("Reading record %1 of %2"))
        .arg(number)
        .arg(total);
}

QString MemoryReadOperation::portLostText(const Result &result)
{
    if (!result.portLost)
        return QString();
    return tr("The read-out stopped because the connection to the scanner was closed: %1 of %2 "
              "records were read.")
        .arg(result.recordsRead)
        .arg(result.total);
}

QString MemoryReadOperation::missingText(const Result &result)
{
    if (result.missing.isEmpty())
        return QString();
    const QString what = result.missing.size() == 1
                             ? tr("1 record could not be read: %1.")
                             : tr("%1 records could not be read: %2.").arg(result.missing.size());
    return what.arg(recordNumbersText(result.missing));
}
