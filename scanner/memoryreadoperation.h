#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <qcoro/qcorotask.h>

class Scanner;

// Reads records 1..N of the scanner's memory (N from the status, as the last
// status query left it). Records that do not answer are asked for once more
// at the end; a repeated answer adds nothing twice. The rows arrive through
// Scanner::memoryRecord while run() works.
//
// A front end checks the connection and queries the status first (the count
// comes from there), then awaits run(), showing progress() meanwhile;
// cancel() stops it at once (no further request; the rows already received
// stay). The Result says what to tell the operator. The operation and its
// Scanner must outlive run(), or cancel() it first.
class MemoryReadOperation : public QObject
{
    Q_OBJECT

public:
    struct Result {
        int total = 0;        // records the scanner said it holds (capped to 16 bits)
        int recordsRead = 0;  // records that came with data
        int emptyReplies = 0; // answers that said "no data"
        int rowsOnRetry = 0;  // rows that arrived during the second try
        // Record numbers never answered; after a loss of the port, every
        // record of the read-out not read yet: where a resumed one starts.
        QVector<int> missing;
        bool cancelled = false;
        bool portLost = false; // the port closed or the scanner was disconnected
    };

    explicit MemoryReadOperation(Scanner &scanner, QObject *parent = nullptr);

    QCoro::Task<Result> run();

    // Reads only these record numbers (ascending; those past N are left
    // out) instead of 1..N: a read-out resumed where a lost port cut it short.
    void setRecords(const QVector<int> &numbers) { only = numbers; }
    // What a resumed read-out reads: the records the lost one did not get,
    // and those stored since (totalNow above totalBefore). Empty when the
    // scanner now holds fewer records than before, as its memory was
    // erased meanwhile and the numbers mean other records: read it all anew.
    static QVector<int> resumePlan(const QVector<int> &unread, int totalBefore, int totalNow);
    // "Resume reading from record N?"
    static QString resumeText(int first);

    // Texts for the outcome (title "Scanner Memory" for all of them).
    static QString title();      // "Scanner Memory"
    static QString noDataText(); // "There is no data in memory"
    static QString progressText(int number, int total, bool again);
    static QString portLostText(const Result &result); // empty when the port stayed
    static QString missingText(const Result &result);  // empty when nothing is missing

public slots:
    void cancel();

signals:
    // Before each request: record number of total; again is true on the retry.
    void progress(int number, int total, bool again);

private:
    bool linkOpen() const;

    Scanner &scanner;
    QVector<int> only;
    bool running = false;
    bool cancelRequested = false;
};
