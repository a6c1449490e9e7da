// An alert at the moment of a live scan: from the scanner sending the scan to
// the alert banner showing in the main window, with the animal looked up in a
// register of 100 000 animals on SQLite. Scans of an animal with an alert
// alternate with scans of one without, so the banner goes and comes each time.
#include "alertbanner.h"
#include "alertsound.h"
#include "animalregister.h"
#include "benchtable.h"
#include "historystore.h"
#include "livealerts.h"
#include "mainwindow.h"
#include "scanner.h"
#include "virtualscanner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <qcoro/qcorosignal.h>

#include <qcoro/qcorotask.h>

namespace
{

// Runs the event loop until done() or ms have passed.
template <typename Done> bool waitFor(Done done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A register of n animals 999 000000000000 …; the one at alertAt has an alert.
bool fillRegister(const HistoryLocation &location, int n, const TagId &alerted)
{
    HistoryStore store(location);
    if (store.open() != HistoryStore::Status::Open)
        return false;
    QVector<RegisterRow> rows;
    rows.reserve(n + 1);
    for (int i = 0; i < n; ++i) {
        RegisterRow row;
        row.line = i + 1;
        row.id = TagId::parse(QStringLiteral("999 %1").arg(i, 12, 10, QLatin1Char('0')));
        row.entry.key = row.id.key();
        row.entry.idText = row.id.text();
        row.entry.name = QStringLiteral("Cow %1").arg(i);
        row.entry.group = QStringLiteral("Mob %1").arg(i % 40);
        rows << row;
    }
    RegisterRow alert;
    alert.line = n + 1;
    alert.id = alerted;
    alert.entry.key = alerted.key();
    alert.entry.idText = alerted.text();
    alert.entry.name = QStringLiteral("Bella");
    alert.entry.alert = QStringLiteral("treat: footrot");
    rows << alert;
    const RegisterImportResult result = AnimalRegister(store).import(
        rows, {AnimalEntry::Field::Name, AnimalEntry::Field::Group, AnimalEntry::Field::Alert},
        QStringLiteral("bench"));
    return result.error.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 41;

    // FDX-B 999 000000123456 with an alert; 999 000000654321 without.
    const std::string alertRecord = vscan::makeTagRecord(1, "240315143005", 999, 123456);
    const std::string plainRecord = vscan::makeTagRecord(1, "240315143006", 999, 654321);
    QTemporaryDir folder;
    const HistoryLocation location = HistoryLocation::parse(
        QStringLiteral("sqlite://") + folder.filePath(QStringLiteral("history.sqlite")));
    if (!fillRegister(location, 100000, TagId::fromRecord(QString::fromStdString(alertRecord)))) {
        std::fprintf(stderr, "bench_alertbanner: the register could not be made\n");
        return 1;
    }

    vscan::VirtualScanner scanner;
    vscan::Faults paced;
    paced.pace115200 = true;
    scanner.setFaults(paced);
    if (!scanner.start()) {
        std::fprintf(stderr, "bench_alertbanner: no virtual scanner\n");
        return 1;
    }
    MainWindow window;
    if (qEnvironmentVariableIsEmpty("BENCH_HIDDEN"))
        window.show();
    QCoro::waitFor(window.connectToPort(QString::fromStdString(scanner.portPath())));
    // The history's start-up runs on in the event loop; the bench waits for its end.
    bool historyOn = false;
    if (window.isConnected()) {
        QEventLoop started;
        QObject::connect(&window, &MainWindow::historyStarted, &started, [&](bool on) {
            historyOn = on;
            started.quit();
        });
        window.startHistory(location, folder.path());
        started.exec();
    }
    if (!historyOn) {
        std::fprintf(stderr, "bench_alertbanner: no window with a history\n");
        return 1;
    }
    window.alertSound()->setOn(false);

    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = 0;
    // After the window's own connection: the banner is up when this runs.
    QObject::connect(window.liveAlerts(), &LiveAlerts::alertRaised, &window, [&] {
        if (!window.alertBanner()->isHidden())
            shownAt = clock.nsecsElapsed();
    });
    std::vector<double> toBanner;
    for (int i = 0; i < runs; ++i) {
        shownAt = 0;
        const qint64 start = clock.nsecsElapsed();
        scanner.pushLiveScan(alertRecord);
        if (!waitFor([&] { return shownAt != 0; }, 10000)) {
            std::fprintf(stderr, "bench_alertbanner: no banner\n");
            return 1;
        }
        toBanner.push_back((shownAt - start) / 1e6);
        scanner.pushLiveScan(plainRecord);
        if (!waitFor(
                [&] {
                    return window.alertBanner()->isHidden() && window.liveAlerts()->pending() == 0;
                },
                10000))
            return 1;
        waitFor([] { return false; }, 10);
    }
    // The live-scan package (":0F73" + 28 + checksum + "#") on the line.
    const double floorMs = 38 * 10 / 115200.0 * 1000;
    const double ms = median(toBanner);
    benchRow("scan to alert banner, register of 100 000 on SQLite",
             QStringLiteral("%1 ms (median of %2; worst %3 ms)")
                 .arg(ms, 0, 'f', 1)
                 .arg(runs)
                 .arg(*std::max_element(toBanner.begin(), toBanner.end()), 0, 'f', 1),
             QStringLiteral("%1 ms line").arg(floorMs, 0, 'f', 1), ms / floorMs, "<= 16 ms");
    return 0;
}
