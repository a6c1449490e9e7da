#pragma once

#include "animalentry.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

// Who is missing: a check of a group of animals (a group of the register, or
// a list of IDs) against the scans that come in, live or from a read-out of
// the scanner's memory. Each scan ticks its animal off; scans of animals
// outside the group are counted apart. No widgets and no database: the
// window and the command line feed it and show what it says.
class GroupCheck
{
public:
    enum class Tick {
        Present, // an animal of the group, the first time
        Again,   // an animal of the group already ticked off
        Outside, // an animal that is not in the group
    };

    // Starts a check of these animals (an animal listed twice counts once);
    // nothing is ticked off yet.
    void start(const QVector<AnimalEntry> &animals);
    // Starts over with the same animals.
    void restart();

    // A scan of the animal with this key (TagId::key(), a scan's idDec).
    Tick tick(const QString &key);
    // A scan as the scanner sent it (a 28-character tag record).
    Tick tickRecord(const QString &record);

    int expected() const { return animals.size(); }
    int present() const { return seenCount; }
    int missingCount() const { return animals.size() - seenCount; }
    // Different animals scanned that are not in the group.
    int outside() const { return strangers.size(); }
    bool isComplete() const { return seenCount == animals.size(); }
    bool isPresent(const QString &key) const;
    bool contains(const QString &key) const { return index.contains(key); }

    // The animals not yet scanned, in the order given to start().
    QVector<AnimalEntry> missing() const;
    // The animals of the group, in that order.
    const QVector<AnimalEntry> &members() const { return animals; }
    // The keys of the animals outside the group, in the order first scanned.
    QStringList outsideKeys() const { return strangerOrder; }

    // "37 of 40 present"
    QString presentText() const;
    // "2 not in this group"; empty when there are none.
    QString outsideText() const;

private:
    QVector<AnimalEntry> animals;
    QHash<QString, int> index; // key -> position in animals
    QVector<bool> seen;
    int seenCount = 0;
    QSet<QString> strangers;
    QStringList strangerOrder;
};
