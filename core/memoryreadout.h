#pragma once

#include <QString>
#include <QVector>

// Bookkeeping of one read-out of the scanner's stored records: which record
// numbers have answered, with data or without. A reply can come late (after
// its request gave up) or twice (the scanner answered a resend too); the
// read-out keeps each record once and knows which ones are still missing.
class MemoryReadout
{
public:
    // Record numbers travel as 16 bits; a larger count from the scanner can
    // only be a fault and must not drive the loop.
    static constexpr int MaxRecords = 0xFFFF;
    static int cappedCount(qint64 reported);

    explicit MemoryReadout(int total);

    int total() const { return int(state.size()) - 1; }

    // Notes a reply for record number. False when that record already
    // answered during this read-out, so the reply must not add a second row.
    bool noteReply(int number, bool hasData);
    bool answered(int number) const;
    int recordsRead() const { return withData; }
    int emptyReplies() const { return withoutData; }
    // Numbers 1..upTo (at most total()) that have not answered yet.
    QVector<int> unanswered(int upTo) const;

private:
    enum : char { Waiting, Data, Empty };
    QVector<char> state; // indexed by record number, [0] unused
    int withData = 0;
    int withoutData = 0;
};

// Ascending record numbers as short text: runs become ranges ("3, 7-9, 12");
// past maxItems entries the rest is summed up ("... and 40 more").
QString recordNumbersText(const QVector<int> &numbers, int maxItems = 8);

// Extra lines for the erase question, so that unread records are not erased
// by accident. storedCount < 0: the scanner did not say how many it holds.
// inTable: how many of records 1..storedCount the memory table holds.
QString eraseDetailsText(int storedCount, int inTable, bool exported);
