#pragma once

#include "scannerstatus.h"
#include "settingspackages.h"

#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// A change of some of the scanner's settings, given as KEY=VALUE texts (the
// form a command line or a script uses). Every value is checked by the same
// rules as the settings dialog's fields, and only the given settings become
// set packages; the others are left as the scanner has them.
//
// Keys and values: bluetooth, sound, memory = on | off; auto-off = 3..255
// (seconds); name = printable ASCII, at most 254 characters;
// temperature-unit = C | F; display-base = dec | hex; date-time = now or
// yyyy-MM-dd hh:mm[:ss] (a T may stand for the blank), 2000 to 2099.
class SettingsChange
{
public:
    // Every key, in the order the settings are listed to the operator.
    static QStringList keys();

    // Takes one KEY=VALUE. Empty when accepted, else one line that names what
    // is wrong and what is allowed; a refused assignment changes nothing.
    // now is the computer's clock, used for date-time=now.
    QString add(const QString &assignment, const QDateTime &now = QDateTime::currentDateTime());

    bool isEmpty() const { return given.isEmpty(); }
    // The accepted keys in the order keys() lists them, and the value each
    // will be set to (normalised: "on", "C", "dec", "2018-05-08 15:41:50", ...).
    QVector<QPair<QString, QString>> values() const;
    // The set packages of the given settings; the others stay empty (not sent).
    settingspackages::SettingsPackages packages() const;

    // The given keys whose value the scanner, read back after the change,
    // does not report, leaving out those whose set command (code) is in
    // notAcknowledged: they are reported already. The clock is not compared:
    // it runs on.
    QStringList notTaken(const ScannerStatus &readBack,
                         const QVector<int> &notAcknowledged = QVector<int>()) const;

    // The settings in the scanner's status as KEY, VALUE pairs in keys()
    // order, written as add() takes them; a value not yet read is empty.
    static QVector<QPair<QString, QString>> current(const ScannerStatus &status);

private:
    struct Given {
        QString key;
        QString value;
        QString package;
        int code = 0;
    };
    QVector<Given> given;
};
