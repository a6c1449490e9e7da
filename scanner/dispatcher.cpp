#include "dispatcher.h"

#include "dtcommands.h"
#include "dtpackage.h"
#include "logging.h"
#include "tagrecord.h"

Dispatcher::Dispatcher(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<TagRowData>("TagRowData");
}

void Dispatcher::dispatch(const QString &package, int expectedCode)
{
    const DTPackageParts parts = decomposeDTpackage(package);
    const int code = parts.command;
    const QString &payload = parts.payload;

    if (code == dt::CmdConnectionCheck) {
        if (expectedCode == dt::CmdConnectionCheck)
            emit requestAnswered();
        qCDebug(lcStatus) << "Check_connection_inquire";
    } else if (code >= dt::CmdBattery && code <= dt::CmdDisplayBase) {
        // Only answers to our own queries change the status.
        if (expectedCode != code)
            return;
        const bool applied = current.apply(code, payload);
        emit statusReceived(code, applied);
        emit requestAnswered();
    } else if (code >= dt::CmdSetBluetooth && code <= dt::CmdSetDisplayBase) {
        if (expectedCode == code && payload == QLatin1String("00"))
            emit requestAnswered();
    } else if (code == dt::CmdReadRecord) {
        if (expectedCode == dt::CmdReadRecord)
            emit requestAnswered();
        const int number = int(dtHexValue(payload.left(4)));
        const bool hasData = payload.mid(4, 2) == QLatin1String("01");
        TagRowData row;
        QString record;
        if (hasData) {
            record = payload.mid(6);
            row = decodeTagRecord(record, current.temperatureUnit, current.displayBase);
            row.Index = QString::number(number);
        }
        emit storedRecord(number, hasData, row, record);
    } else if (code == dt::CmdLiveScan) {
        emit liveScan(decodeTagRecord(payload, current.temperatureUnit, current.displayBase),
                      payload);
    } else if (code == dt::CmdBootMode) {
        if (expectedCode == dt::CmdBootMode && payload == QLatin1String("00")) {
            emit requestAnswered();
            qCDebug(lcStatus) << "update start";
        }
    } else {
        qCDebug(lcStatus) << "Receive Data is ERROR!";
    }
}
