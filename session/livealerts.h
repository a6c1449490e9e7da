#pragma once

#include "animalentry.h"
#include "historylocation.h"
#include "tagrow.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QQueue>

#include <memory>

class RegisterLookup;
class TagTableModel;
struct ScanRecord;

// Says, at the moment of a live scan, whether its animal has an alert in the
// register: the row of the scan in the live table is marked (the model's
// alert colours), and alertRaised() tells the front end to show the text and
// sound it. Each lookup reads the register as it is now on a thread of its
// own, so an edit on another station counts from the next scan and a slow
// server never holds up the table.
class LiveAlerts : public QObject
{
    Q_OBJECT

public:
    explicit LiveAlerts(TagTableModel *liveTable, QObject *parent = nullptr);
    ~LiveAlerts() override;

    // Looks each live scan up in the register of the history at location
    // from now on; without one (never set, or stop()) no scan has an alert.
    void setLocation(const HistoryLocation &location);
    void stop();
    bool isOn() const { return lookup != nullptr; }

    // A live scan the live table has just put on top (its row 0). record is
    // the tag record as received; temperatureUnit and displayBase as the
    // table shows it.
    void take(const QString &record, const QString &temperatureUnit, const QString &displayBase);
    // Lookups asked and not yet answered.
    int pending() const { return waiting.size(); }

signals:
    // A live scan came in: whatever an earlier alert said is over.
    void scanArrived();
    // The animal of the newest live scan has an alert. idText is the ID as
    // the table shows it.
    void alertRaised(const AnimalEntry &animal, const QString &idText);
    // The register could not be read (said once until it can be again).
    void unreadable();

private:
    void answered(const ScanRecord &scan, bool ok);

    TagTableModel *table;
    std::unique_ptr<RegisterLookup> lookup;
    struct Waiting {
        QPersistentModelIndex row; // follows the row as rows come on top; gone when cleared
        QString idText;
        bool newest = true;
    };
    QQueue<Waiting> waiting;
    bool unreadableSaid = false;
};
