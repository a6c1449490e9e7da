#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class Scanner;

// Erasing the scanner's memory. The erase request has no answer of its own,
// so the record count is asked for before (for the question to the operator)
// and after (to tell whether it took).
//
// A front end checks the connection, awaits countStored(), asks the operator
// (questionText()), then awaits erase() with the answer and shows
// outcomeText(). Scanner::cancel() stops either; the operation and its
// Scanner must outlive the awaits.
class EraseOperation
{
public:
    enum class Outcome {
        NotErased,    // the operator said no, or the port was gone by then
        Erased,       // the scanner reports 0 records
        CountUnknown, // the scanner did not report its count after the erase
        NotCleared,   // the scanner still reports records (remaining())
    };

    explicit EraseOperation(Scanner &scanner) : scanner(scanner) {}

    // Asks for the record count; -1 when the scanner did not say.
    QCoro::Task<int> countStored();
    // Writes the erase request when confirmed (and the port is open), then
    // asks for the count until it is known (five tries).
    // A cancel after the erase was written ends with CountUnknown.
    QCoro::Task<Outcome> erase(bool confirmed);
    int remaining() const { return left; }

    static QString questionTitle(); // "Warnning"
    // "Do you want to clear memory?" and what would be lost; inTable is how
    // many of the stored records the front end holds, exported whether they
    // were saved (see eraseDetailsText).
    static QString questionText(int stored, int inTable, bool exported);
    static QString outcomeTitle(); // "Clear Memory"
    // Empty for NotErased and Erased.
    QString outcomeText(Outcome outcome) const;

private:
    Scanner &scanner;
    int left = 0;
};
