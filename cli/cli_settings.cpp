// pellorin-cli status and settings.
#include "cli.h"

#include "busyguard.h"
#include "jsonformat.h"
#include "settingschange.h"
#include "settingstransfer.h"

#include <algorithm>

namespace
{

// One value of the status or the settings: its key, its text and, for
// JSON, a number when it is a count (an empty text is null).
struct Item {
    QString key;
    QString text;
    bool number = false;
};

QByteArray jsonObject(const QVector<Item> &items)
{
    QByteArray out("{");
    for (const Item &item : items) {
        if (out.size() > 1)
            out += ',';
        out += jsonformat::quoted(item.key) + ':';
        if (item.text.isEmpty())
            out += "null";
        else if (item.number)
            out += item.text.toUtf8();
        else
            out += jsonformat::quoted(item.text);
    }
    return out + "}\n";
}

QByteArray alignedLines(const QVector<Item> &items, const QString &separator)
{
    int width = 0;
    if (separator == QLatin1String(" "))
        for (const Item &item : items)
            width = std::max(width, int(item.key.size()) + 1);
    QByteArray out;
    for (const Item &item : items)
        out +=
            ((item.key + separator).leftJustified(width) + item.text + QLatin1Char('\n')).toUtf8();
    return out;
}

QVector<Item> settingItems(const ScannerStatus &status, bool withName)
{
    QVector<Item> items;
    for (const auto &value : SettingsChange::current(status)) {
        if (value.first == QLatin1String("name") && !withName)
            continue;
        items.append({value.first, value.second, value.first == QLatin1String("auto-off")});
    }
    return items;
}

} // namespace

QCoro::Task<ExitCode> Cli::status()
{
    const ExitCode code = co_await openScanner();
    if (code != ExitCode::Success)
        co_return code;
    const bool complete = co_await queryStatus();
    const ScannerStatus &s = scanner.status();
    const bool json = commandLine.isSet(QStringLiteral("json"));

    QString battery = s.batteryLevel;
    if (json)
        battery.chop(1); // "100%": the number alone
    QVector<Item> items = {{QStringLiteral("name"), s.deviceName},
                           {QStringLiteral("battery"), battery, true}};
    if (json) {
        items.append({QStringLiteral("records"), s.memoryUse, true});
        items.append(
            {QStringLiteral("capacity"), QString::number(ScannerStatus::MemoryCapacity), true});
    } else {
        items.append({QStringLiteral("memory-use"),
                      s.memoryUse.isEmpty() ? QString()
                                            : s.memoryUse + QLatin1Char('/') +
                                                  QString::number(ScannerStatus::MemoryCapacity)});
    }
    items += QVector<Item>{
        {QStringLiteral("bt-address"), s.btAddress},
        {QStringLiteral("bt-status"), s.btStatus},
        {QStringLiteral("bt-pin"), s.btPinCode},
        {QStringLiteral("firmware"), s.firmwareVersion},
        {QStringLiteral("build"), s.firmwareBuild},
        {QStringLiteral("board"), s.boardVersion},
        {QStringLiteral("rf"), s.rfVersion},
    };
    items += settingItems(s, false);

    if (!console.out(json ? jsonObject(items) : alignedLines(items, QStringLiteral(" ")))) {
        console.error(tr("cannot write the status: %1").arg(console.outputError()));
        co_return ExitCode::Failed;
    }
    co_return complete ? ExitCode::Success : ExitCode::Failed;
}

QCoro::Task<ExitCode> Cli::settings()
{
    const QStringList args = commandLine.arguments();
    const QString action = args.constFirst();
    const bool json = commandLine.isSet(QStringLiteral("json"));
    SettingsChange change;
    if (action == QLatin1String("get")) {
        if (args.size() > 1)
            co_return usage(tr("settings get: unexpected argument '%1'.").arg(args.at(1)), true);
    } else if (action == QLatin1String("set")) {
        if (args.size() < 2)
            co_return usage(tr("settings set: KEY=VALUE expected; the settings are %1.")
                                .arg(SettingsChange::keys().join(QLatin1String(", "))),
                            true);
        if (json)
            co_return usage(tr("settings set: --json is for settings get."), true);
        // Every value is checked before anything is sent.
        for (int i = 1; i < args.size(); ++i) {
            const QString problem = change.add(args.at(i));
            if (!problem.isEmpty())
                co_return usage(problem);
        }
    } else {
        co_return usage(tr("settings: '%1' is neither get nor set.").arg(action), true);
    }

    const ExitCode code = co_await openScanner();
    if (code != ExitCode::Success)
        co_return code;

    if (change.isEmpty()) {
        const bool complete = co_await queryStatus();
        const QVector<Item> items = settingItems(scanner.status(), true);
        if (!console.out(json ? jsonObject(items) : alignedLines(items, QStringLiteral("=")))) {
            console.error(tr("cannot write the settings: %1").arg(console.outputError()));
            co_return ExitCode::Failed;
        }
        co_return complete ? ExitCode::Success : ExitCode::Failed;
    }

    const SettingsTransfer::Result result =
        co_await SettingsTransfer(scanner).run(change.packages());
    for (const QString &failure : result.readBackFailures)
        console.error(failure);
    for (const QString &failure : result.failures)
        console.error(failure);
    if (!result.readBack) {
        reportLost();
        co_return ExitCode::NoScanner;
    }
    // Acknowledged, yet the scanner reports something else when asked.
    const QStringList notTaken = change.notTaken(scanner.status(), result.failedCodes);
    const auto now = SettingsChange::current(scanner.status());
    for (const QString &key : notTaken) {
        for (const auto &value : now)
            if (value.first == key)
                console.error(tr("%1: the scanner acknowledged the change but reports %2.")
                                  .arg(key, value.second.isEmpty() ? tr("nothing") : value.second));
    }
    if (!result.failures.isEmpty() || !notTaken.isEmpty() || !result.readBackFailures.isEmpty())
        co_return ExitCode::Failed;
    QStringList done;
    for (const auto &value : change.values())
        done << value.first + QLatin1Char('=') + value.second;
    console.note(tr("set %1").arg(done.join(QLatin1String(", "))));
    co_return ExitCode::Success;
}
