#include "eraseoperation.h"

#include "dtcommands.h"
#include "logging.h"
#include "memoryreadout.h"
#include "scanner.h"

#include <QCoreApplication>
#include <QPointer>

namespace
{
QString tr(const char *text, const char *comment = nullptr, int n = -1)
{
    return QCoreApplication::translate("EraseOperation", text, comment, n);
}
} // namespace

QCoro::Task<int> EraseOperation::countStored()
{
    const QPointer<Scanner> alive(&scanner);
    const bool counted = co_await scanner.queryRecordCount();
    co_return counted &&alive ? alive->status().memoryRecordCount : -1;
}

QCoro::Task<EraseOperation::Outcome> EraseOperation::erase(bool confirmed)
{
    const QPointer<Scanner> alive(&scanner);
    ScannerLink &link = scanner.link();
    const quint64 cancelsAtStart = link.cancelCount();
    const QString package = QString::fromLatin1(dt::EraseMemory);
    const bool erase = confirmed && link.isOpen();
    if (erase)
        link.write(package);
    qCDebug(lcTags).noquote() << "EraseAllTagsData=" + package;
    co_await link.pause(20);
    if (!erase)
        co_return Outcome::NotErased;

    bool counted = false;
    for (int attempt = 0; attempt < 5 && !counted; ++attempt) {
        if (!alive || !alive->link().isOpen() || alive->link().cancelCount() != cancelsAtStart)
            co_return Outcome::CountUnknown;
        if (attempt > 0) {
            co_await alive->link().pause(100);
            if (!alive)
                co_return Outcome::CountUnknown;
        }
        counted = co_await alive->queryRecordCount();
    }
    if (!alive)
        co_return Outcome::CountUnknown;
    left = counted ? alive->status().memoryRecordCount : 0;
    if (!counted)
        co_return Outcome::CountUnknown;
    co_return left == 0 ? Outcome::Erased : Outcome::NotCleared;
}

QString EraseOperation::questionTitle()
{
    return tr("Warnning");
}

QString EraseOperation::questionText(int stored, int inTable, bool exported)
{
    return tr("Do you want to clear memory?") + QStringLiteral("\n\n") +
           eraseDetailsText(stored, inTable, exported);
}

QString EraseOperation::outcomeTitle()
{
    return tr("Clear Memory");
}

QString EraseOperation::outcomeText(Outcome outcome) const
{
    switch (outcome) {
    case Outcome::CountUnknown:
        return tr("The scanner did not report its record count after the erase; its memory may "
                  "not have been cleared.");
    case Outcome::NotCleared:
        return tr("The scanner still reports %n stored record(s); its memory may not have been "
                  "cleared.",
                  "", left);
    default:
        return QString();
    }
}
