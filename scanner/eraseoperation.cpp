#include "eraseoperation.h"

#include "dtcommands.h"
#include "logging.h"
#include "memoryreadout.h"
#include "scanner.h"

#include <QCoreApplication>

namespace
{
QString tr(const char *text, const char *comment = nullptr, int n = -1)
{
    return QCoreApplication::translate("EraseOperation", text, comment, n);
}
} // namespace

int EraseOperation::countStored()
{
    return scanner.queryRecordCount() ? scanner.status().memoryRecordCount : -1;
}

EraseOperation::Outcome EraseOperation::erase(bool confirmed)
{
    ScannerLink &link = scanner.link();
    const QString package = QString::fromLatin1(dt::EraseMemory);
    const bool erase = confirmed && link.isOpen();
    if (erase)
        link.write(package);
    qCDebug(lcTags).noquote() << "EraseAllTagsData=" + package;
    ScannerLink::delayMsec(20);
    if (!erase)
        return Outcome::NotErased;

    bool counted = false;
    for (int attempt = 0; attempt < 5 && !counted && link.isOpen(); ++attempt) {
        if (attempt > 0)
            ScannerLink::delayMsec(100);
        counted = scanner.queryRecordCount();
    }
    left = counted ? scanner.status().memoryRecordCount : 0;
    if (!counted)
        return Outcome::CountUnknown;
    return left == 0 ? Outcome::Erased : Outcome::NotCleared;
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
