// Feeds sample scans into a history through HistoryWriter, as the window
// does, so tests can run several writers at once or kill one mid-burst.
//   historyfeeder URL FIRST COUNT INTERVAL_MS BATCH [OUTBOX]
// Prints "opened N" once, "committed TOTAL" after each stored batch and
// "done" after the writer has closed.
#include "historysamples.h"
#include "historywriter.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: historyfeeder URL FIRST COUNT INTERVAL_MS BATCH [OUTBOX]\n");
        return 2;
    }
    HistoryLocation location = HistoryLocation::parse(args.at(1));
    if (args.size() > 6)
        location.outboxPath = args.at(6);
    const qint64 first = args.at(2).toLongLong();
    const qint64 count = args.at(3).toLongLong();
    const int interval = args.at(4).toInt();
    HistoryWriter::Options options;
    options.batchSize = args.at(5).toInt();
    options.flushMs = 50;
    options.retryMs = 200;
    HistoryWriter writer(location, options);
    qint64 committed = 0;
    QObject::connect(&writer, &HistoryWriter::opened,
                     [](HistoryStore::Status status, const QString &message) {
                         std::printf("opened %d %s\n", int(status), qPrintable(message));
                         std::fflush(stdout);
                     });
    QObject::connect(&writer, &HistoryWriter::committed, [&](const QVector<ScanRecord> &scans) {
        committed += scans.size();
        std::printf("committed %lld\n", qlonglong(committed));
        std::fflush(stdout);
    });
    writer.start();

    qint64 next = first;
    QTimer feed;
    feed.setInterval(interval);
    QObject::connect(&feed, &QTimer::timeout, [&] {
        writer.record(historysamples::scan(next++));
        if (next == first + count) {
            feed.stop();
            writer.close();
            std::printf("done\n");
            std::fflush(stdout);
            app.quit();
        }
    });
    feed.start();
    return app.exec();
}
