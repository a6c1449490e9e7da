#pragma once

#include "settingspackages.h"

#include <QStringList>
#include <QVector>

#include <qcoro/qcorotask.h>

class Scanner;

// Sends the set packages of one Save in their fixed order (Bluetooth, sound,
// write enable, unit, auto-off, name, display base, then the clock when one
// is set), each waiting for its acknowledgement; a failure never stops the
// rest. Then reads every status value back.
//
// A front end builds the packages with buildSettingsPackages() (which refuses
// values the scanner's fields cannot carry, with a message naming the
// field), awaits run(), shows readBackFailures, then failures, one by one.
// Scanner::cancel() stops it: what was not sent is named as not set.
// A package left empty is not sent (a change of some settings only).
class SettingsTransfer
{
public:
    struct Result {
        QStringList failures;         // one text per setting not acknowledged, in send order
        QVector<int> failedCodes;     // the set command code of each of them
        bool readBack = false;        // false when the port was gone and nothing was read
        QStringList readBackFailures; // the status query's failures (Scanner::queryStatus)
    };

    explicit SettingsTransfer(Scanner &scanner) : scanner(scanner) {}

    QCoro::Task<Result> run(settingspackages::SettingsPackages packages);

private:
    Scanner &scanner;
};
