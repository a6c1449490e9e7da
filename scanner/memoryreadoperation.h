#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class Scanner;

// Reads records 1..N of the scanner's memory (N from the status, as the last
// status query left it). Records that do not answer are asked for once more
// at the end; a repeated answer adds nothing twice. The rows arrive through
// Scanner::memoryRecord while run() works.
//
// A front end checks the connection and queries the status first (the count
// comes from there), then calls run(), showing progress() meanwhile; cancel()
// stops it after the current record. The Result says what to tell the operator.
class MemoryReadOperation : public QObject
{
    Q_OBJECT

public:
    struct Result {
        int total = 0;        // records the scanner said it holds (capped to 16 bits)
        int recordsRead = 0;  // records that came with data
        int emptyReplies = 0; // answers that said "no data"
        int rowsOnRetry = 0;  // rows that arrived during the second try
        QVector<int> missing; // record numbers never answered
        bool cancelled = false;
        bool portLost = false; // the port closed or the scanner was disconnected
    };

    explicit MemoryReadOperation(Scanner &scanner, QObject *parent = nullptr);

    Result run();

    // Texts for the outcome (title "Scanner Memory" for all of them).
    static QString title();      // "Scanner Memory"
    static QString noDataText(); // "There is no data in memory"
    static QString progressText(int number, int total, bool again);
    static QString portLostText(const Result &result); // empty when the port stayed
    static QString missingText(const Result &result);  // empty when nothing is missing

    // A front end whose cancel is a state to look at (a progress dialog's
    // wasCanceled) gives it here; it is asked before each record.
    void setCancelCheck(std::function<bool()> check) { cancelCheck = std::move(check); }

public slots:
    void cancel() { cancelRequested = true; }

signals:
    // Before each request: record number of total; again is true on the retry.
    void progress(int number, int total, bool again);

private:
    bool linkOpen() const;

    Scanner &scanner;
    bool cancelRequested = false;
    std::function<bool()> cancelCheck;
};
