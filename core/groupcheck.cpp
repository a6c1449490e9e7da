#include "groupcheck.h"

#include "tagid.h"

#include <QCoreApplication>

void GroupCheck::start(const QVector<AnimalEntry> &list)
{
    animals.clear();
    index.clear();
    animals.reserve(list.size());
    index.reserve(list.size());
    for (const AnimalEntry &a : list) {
        if (a.key.isEmpty() || index.contains(a.key))
            continue;
        index.insert(a.key, animals.size());
        animals.append(a);
    }
    restart();
}

void GroupCheck::restart()
{
    seen = QVector<bool>(animals.size(), false);
    seenCount = 0;
    strangers.clear();
    strangerOrder.clear();
}

GroupCheck::Tick GroupCheck::tick(const QString &key)
{
    const auto it = index.constFind(key);
    if (it == index.constEnd()) {
        if (!strangers.contains(key)) {
            strangers.insert(key);
            strangerOrder << key;
        }
        return Tick::Outside;
    }
    if (seen.at(it.value()))
        return Tick::Again;
    seen[it.value()] = true;
    ++seenCount;
    return Tick::Present;
}

GroupCheck::Tick GroupCheck::tickRecord(const QString &record)
{
    return tick(TagId::fromRecord(record).key());
}

bool GroupCheck::isPresent(const QString &key) const
{
    const auto it = index.constFind(key);
    return it != index.constEnd() && seen.at(it.value());
}

QVector<AnimalEntry> GroupCheck::missing() const
{
    QVector<AnimalEntry> out;
    out.reserve(animals.size() - seenCount);
    for (int i = 0; i < animals.size(); ++i)
        if (!seen.at(i))
            out.append(animals.at(i));
    return out;
}

QString GroupCheck::presentText() const
{
    return QCoreApplication::translate("GroupCheck", "%1 of %2 present")
        .arg(seenCount)
        .arg(animals.size());
}

QString GroupCheck::outsideText() const
{
    if (strangers.isEmpty())
        return QString();
    return QCoreApplication::translate("GroupCheck", "%n not in this group", nullptr,
                                       strangers.size());
}
