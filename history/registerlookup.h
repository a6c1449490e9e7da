#pragma once

#include "historylocation.h"
#include "scanrecord.h"

#include <QObject>
#include <QThread>

class RegisterLookupWorker;

// Looks each scan's animal up in the register the moment it arrives, on a
// thread and connection of its own, so a window or `pellorin-cli watch` can
// say its name and alert with the scan and never waits for the database.
// Every lookup reads the register as it is now (no cache), so an edit made
// on another station is seen by the next scan.
//
// Answers come in the order asked, one per lookup. A history that cannot be
// reached is tried again at most every retryMs; until then lookups are
// answered at once, without an entry.
class RegisterLookup : public QObject
{
    Q_OBJECT

public:
    explicit RegisterLookup(const HistoryLocation &location, QObject *parent = nullptr,
                            int retryMs = 5000);
    // Stops the thread; lookups not yet answered are dropped.
    ~RegisterLookup() override;

    // Asks for the entry of scan's animal (its idDec); found() answers.
    // Never blocks; safe from the object's thread.
    void lookup(const ScanRecord &scan);
    // Lookups asked and not yet answered.
    int pending() const { return asked - answered; }

signals:
    // scan as asked, with scan.animal the register's entry (null when the
    // animal has none); ok is false when the register could not be read.
    void found(const ScanRecord &scan, bool ok);

private:
    QThread thread;
    RegisterLookupWorker *worker = nullptr;
    int asked = 0;
    int answered = 0;
    friend class RegisterLookupWorker;
};
