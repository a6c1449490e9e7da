#include "settingstransfer.h"

#include "dtcommands.h"
#include "logging.h"
#include "scanner.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVector>

QCoro::Task<SettingsTransfer::Result> SettingsTransfer::run(settingspackages::SettingsPackages p)
{
    struct Entry {
        int code;
        QString package;
        const char *failure;
    };
    QVector<Entry> entries = {
        {dt::CmdSetBluetooth, p.bt, QT_TRANSLATE_NOOP("SettingsTransfer", "Set BT status Error")},
        {dt::CmdSetSound, p.sound,
         QT_TRANSLATE_NOOP("SettingsTransfer", "Set sound onoff status Error")},
        {dt::CmdSetWriteEnable, p.write,
         QT_TRANSLATE_NOOP("SettingsTransfer", "Set write Enable status Error")},
        {dt::CmdSetTemperatureUnit, p.tempUnit,
         QT_TRANSLATE_NOOP("SettingsTransfer", "Set temperature display uint Error")},
        {dt::CmdSetAutoOffTimer, p.autoOff,
         QT_TRANSLATE_NOOP("SettingsTransfer", "Set Autooff timer value Error")},
        {dt::CmdSetDeviceName, p.deviceName,
         QT_TRANSLATE_NOOP("SettingsTransfer", "Set Device Name Error")},
        {dt::CmdSetDisplayBase, p.displayBase,
         QT_TRANSLATE_NOOP("SettingsTransfer", "Set FDXB tag display base Error")},
    };
    if (!p.dateTime.isEmpty())
        entries.append({dt::CmdSetDateTime, p.dateTime,
                        QT_TRANSLATE_NOOP("SettingsTransfer", "Set Date and time Error")});

    const QPointer<Scanner> alive(&scanner);
    const quint64 cancelsAtStart = scanner.link().cancelCount();
    auto stopped = [&] { return !alive || alive->link().cancelCount() != cancelsAtStart; };
    // A connection check still waiting for its echo would make the first set
    // package be refused; let it run out first.
    if (scanner.link().expectedCode() == dt::CmdConnectionCheck)
        co_await scanner.link().pause(130);

    Result result;
    for (int i = 0; i < entries.size(); ++i) {
        // A setting left out of this change (empty package) is not sent.
        if (entries[i].package.isEmpty())
            continue;
        // Once the port is gone (unplugged) or the transfer cancelled, every
        // further wait is hopeless; the rest is reported as not set without
        // costing the operator time.
        bool acknowledged = false;
        if (!stopped() && alive->link().isOpen())
            acknowledged = co_await alive->link().request(entries[i].code, entries[i].package);
        if (!acknowledged) {
            qCDebug(lcSettings).noquote() << "i=" + QString::number(i);
            result.failures << QCoreApplication::translate("SettingsTransfer", entries[i].failure);
            result.failedCodes << entries[i].code;
        }
    }
    // What the scanner now holds, whatever was acknowledged; with the port
    // gone there is nothing to read and the loss is reported elsewhere.
    if (!stopped() && alive->link().isOpen()) {
        result.readBack = true;
        result.readBackFailures = co_await alive->queryStatus();
    }
    co_return result;
}
