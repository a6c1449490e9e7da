#include "memoryreadout.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

int MemoryReadout::cappedCount(qint64 reported)
{
    return int(std::clamp<qint64>(reported, 0, MaxRecords));
}

MemoryReadout::MemoryReadout(int total) : state(cappedCount(total) + 1, Waiting) {}

bool MemoryReadout::noteReply(int number, bool hasData)
{
    // Numbers the read-out did not ask for are not tracked, but still shown.
    if (number < 1 || number > total())
        return true;
    if (state[number] != Waiting)
        return false;
    state[number] = hasData ? Data : Empty;
    ++(hasData ? withData : withoutData);
    return true;
}

bool MemoryReadout::answered(int number) const
{
    return number >= 1 && number <= total() && state[number] != Waiting;
}

QVector<int> MemoryReadout::unanswered(int upTo) const
{
    QVector<int> numbers;
    const int last = std::min(upTo, total());
    for (int n = 1; n <= last; ++n)
        if (state[n] == Waiting)
            numbers.append(n);
    return numbers;
}

QString recordNumbersText(const QVector<int> &numbers, int maxItems)
{
    QStringList items;
    int shown = 0;
    int i = 0;
    while (i < numbers.size() && items.size() < maxItems) {
        int j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        items << (j == i ? QString::number(numbers[i])
                         : QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]));
        shown += j - i + 1;
        i = j + 1;
    }
    QString text = items.join(QStringLiteral(", "));
    if (shown < numbers.size())
        text += QCoreApplication::translate("MemoryReadout", " and %1 more")
                    .arg(numbers.size() - shown);
    return text;
}

QString eraseDetailsText(int storedCount, int inTable, bool exported)
{
    if (storedCount < 0)
        return QCoreApplication::translate("MemoryReadout",
                                           "The scanner did not say how many records it holds.");
    if (storedCount == 0)
        return QCoreApplication::translate("MemoryReadout",
                                           "The scanner reports no stored records.");
    QString text = QCoreApplication::translate("MemoryReadout", "%n record(s) will be erased.", "",
                                               storedCount);
    if (inTable <= 0)
        text += QLatin1Char(' ') +
                QCoreApplication::translate(
                    "MemoryReadout", "None of them has been read into the Scanner Memory table.");
    else if (inTable < storedCount)
        text += QLatin1Char(' ') +
                QCoreApplication::translate("MemoryReadout",
                                            "Only %1 of them are in the Scanner Memory table; the "
                                            "others have not been read.")
                    .arg(inTable);
    else if (!exported)
        text += QLatin1Char(' ') +
                QCoreApplication::translate(
                    "MemoryReadout",
                    "They are in the Scanner Memory table but have not been exported to a file.");
    return text;
}
