// The scan history from the command line: recording what read and watch get
// from the scanner, and printing what the history holds.
#include "animalregister.h"
#include "cli.h"

#include "csvformat.h"
#include "historyexport.h"
#include "historyrecorder.h"
#include "historyrun.h"
#include "historystore.h"
#include "historywriter.h"
#include "registerexport.h"
#include "scanlog.h"
#include "stationsetting.h"
#include "xlsxtablewriter.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

HistoryLocation Cli::configuredHistory()
{
    const QSettings settings(QStringLiteral("pellorin"), QStringLiteral("pellorin"));
    return HistoryLocation::configured(settings);
}

qint64 Cli::parseDate(const QString &text, bool end)
{
    const QString t = text.trimmed();
    for (const char *format :
         {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm", "yyyy-MM-ddThh:mm:ss", "yyyy-MM-ddThh:mm"}) {
        const QDateTime at = QDateTime::fromString(t, QLatin1String(format));
        if (at.isValid())
            return at.toMSecsSinceEpoch() + (end ? 1 : 0);
    }
    const QDate day = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return 0;
    return QDateTime(end ? day.addDays(1) : day, QTime(0, 0)).toMSecsSinceEpoch();
}

ExitCode Cli::openHistory(HistoryStore &store, bool create)
{
    const HistoryLocation &location = store.location();
    if (!create && location.isValid() && location.engine == HistoryLocation::Engine::SQLite &&
        !QFileInfo::exists(location.sqlitePath)) {
        console.error(tr("there is no scan history at %1.").arg(location.sqlitePath));
        return ExitCode::NoHistory;
    }
    if (store.open() != HistoryStore::Status::Open) {
        console.error(tr("the scan history cannot be read: %1").arg(store.errorString()));
        return ExitCode::NoHistory;
    }
    return ExitCode::Success;
}

ExitCode Cli::registerUnreadable(const AnimalRegister &animals)
{
    console.error(tr("the animal register cannot be read: %1").arg(animals.errorString()));
    return ExitCode::NoHistory;
}

ExitCode Cli::startRecording()
{
    QString station = StationSetting().name();
    if (commandLine.isSet(QStringLiteral("station"))) {
        station = StationSetting::normalized(commandLine.value(QStringLiteral("station")));
        const QString problem = StationSetting::check(station);
        if (!problem.isEmpty())
            return usage(QStringLiteral("--station: ") + problem);
        if (station.isEmpty())
            return usage(tr("--station takes the name to record the scans with."));
    }
    historyWriter = std::make_unique<HistoryWriter>(configuredHistory());
    recorder = std::make_unique<HistoryRecorder>(scanner);
    recorder->setWriter(historyWriter.get());
    recorder->setStation(station);
    // Each further scanner of a watch has a recorder of its own.
    for (const auto &more : moreScanners) {
        auto extra = std::make_unique<HistoryRecorder>(*more);
        extra->setWriter(historyWriter.get());
        extra->setStation(station);
        connect(extra.get(), &HistoryRecorder::logFailed, this, [this](const QString &reason) {
            console.error(tr("the scans are not logged: %1").arg(reason));
        });
        moreRecorders.push_back(std::move(extra));
    }
    auto warn = [this](const QString &message) {
        console.error(tr("the scans are not kept in the history: %1").arg(message));
    };
    connect(historyWriter.get(), &HistoryWriter::opened, this,
            [warn, this](HistoryStore::Status status, const QString &message) {
                const HistoryLocation &where = historyWriter->location();
                // A server out of reach: the scans wait on this PC.
                if (status == HistoryStore::Status::Unavailable &&
                    where.engine == HistoryLocation::Engine::PostgreSQL && where.isValid()) {
                    console.note(tr("the history server cannot be reached (%1); the scans wait "
                                    "on this PC and are sent when it answers")
                                     .arg(message));
                    return;
                }
                if (status != HistoryStore::Status::Open)
                    warn(message);
            });
    connect(historyWriter.get(), &HistoryWriter::failed, this, warn);
    historyWriter->start();

    // Each scan goes into this run's log before it is printed, so a killed
    // pellorin-cli loses none from the history: the next run stores what the
    // logs of killed runs kept and the history lacks. (A window takes those
    // logs too; the window's own runs wait for a window.)
    historyRun = std::make_unique<HistoryRun>();
    if (!historyRun->open(HistoryLocation::dataFolder(), HistoryRun::Kind::RecordOnly)) {
        console.error(tr("the scans are not logged: %1").arg(historyRun->errorString()));
        historyRun.reset();
        return ExitCode::Success;
    }
    if (!recorder->setLog(historyRun->logPath(historyRun->id())))
        console.error(tr("the scans are not logged: %1").arg(recorder->logError()));
    connect(recorder.get(), &HistoryRecorder::logFailed, this, [this](const QString &reason) {
        console.error(tr("the scans are not logged: %1").arg(reason));
    });
    // The first run has taken the runs left behind; each further scanner
    // logs into a run of its own (a log has one writer), opened after it.
    for (const auto &extra : moreRecorders) {
        auto run = std::make_unique<HistoryRun>();
        if (!run->open(HistoryLocation::dataFolder(), HistoryRun::Kind::RecordOnly))
            console.error(tr("the scans are not logged: %1").arg(run->errorString()));
        else if (!extra->setLog(run->logPath(run->id())))
            console.error(tr("the scans are not logged: %1").arg(extra->logError()));
        moreRuns.push_back(std::move(run));
    }
    const QStringList runs = historyRun->leftBehind();
    if (runs.isEmpty())
        return ExitCode::Success;
    ScanLog::Contents logged;
    for (const QString &run : runs)
        logged += ScanLog::read(historyRun->logPath(run));
    connect(historyWriter.get(), &HistoryWriter::unsavedFound, this,
            [this](const QStringList &stored, const QVector<ScanRecord> &, bool ok) {
                if (ok && historyRun)
                    historyRun->release(stored);
            });
    historyWriter->findUnsaved(runs, logged);
    return ExitCode::Success;
}

void Cli::stopRecording()
{
    recorder.reset();
    moreRecorders.clear();
    // Writes what is queued before the program ends; the logs go after.
    historyWriter.reset();
    if (historyRun)
        historyRun->finish();
    historyRun.reset();
    for (const auto &run : moreRuns)
        if (run->isOpen())
            run->finish();
    moreRuns.clear();
}

ExitCode Cli::history()
{
    HistoryFilter filter;
    filter.idFragment = commandLine.value(QStringLiteral("id"));
    if (!filter.idFragment.isEmpty()) {
        bool valid = false;
        HistoryFilter::normalizedFragment(filter.idFragment, &valid);
        if (!valid)
            return usage(tr("--id takes the digits 0-9 and a-f of an ID (blanks and dots may "
                            "separate them), not '%1'.")
                             .arg(filter.idFragment));
    }
    for (const char *name : {"since", "until"}) {
        const QString option = QLatin1String(name);
        if (!commandLine.isSet(option))
            continue;
        const qint64 at = parseDate(commandLine.value(option), option == QLatin1String("until"));
        if (at == 0)
            return usage(tr("--%1 takes a date as yyyy-MM-dd or \"yyyy-MM-dd hh:mm\", not '%2'.")
                             .arg(option, commandLine.value(option)));
        (option == QLatin1String("since") ? filter.from : filter.until) = at;
    }
    if (commandLine.isSet(QStringLiteral("type"))) {
        const QString type = commandLine.value(QStringLiteral("type"));
        for (const char *known : {"FDX-B", "FDX-A", "Trovan"})
            if (type.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
                filter.tagType = QLatin1String(known);
        if (filter.tagType.isEmpty())
            return usage(tr("--type takes FDX-B, FDX-A or Trovan, not '%1'.").arg(type));
    }
    if (commandLine.isSet(QStringLiteral("source"))) {
        const QString source = commandLine.value(QStringLiteral("source")).toLower();
        if (source == QLatin1String("live"))
            filter.source = int(ScanRecord::Source::Live);
        else if (source == QLatin1String("memory"))
            filter.source = int(ScanRecord::Source::Memory);
        else
            return usage(tr("--source takes live or memory, not '%1'.")
                             .arg(commandLine.value(QStringLiteral("source"))));
    }

    if (commandLine.isSet(QStringLiteral("station")))
        filter.station = StationSetting::normalized(commandLine.value(QStringLiteral("station")));

    filter.search = commandLine.value(QStringLiteral("search"));
    const QString fileName = commandLine.value(QStringLiteral("output"));
    const bool xlsx = registerexport::isXlsxName(fileName);
    if (xlsx && commandLine.isSet(QStringLiteral("json")))
        return usage(tr("--json writes JSON Lines, not a workbook: name the file without .xlsx."));

    // Only read: a history that is not there is not made here.
    HistoryStore store(configuredHistory());
    const ExitCode opened = openHistory(store, false);
    if (opened != ExitCode::Success)
        return opened;
    if (!fileName.isEmpty())
        return historyToFile(store, filter, fileName);

    const bool json = commandLine.isSet(QStringLiteral("json"));
    const QByteArray lineEnd = json ? QByteArray("\n") : csvformat::nativeLineEnd();
    QByteArray chunk;
    qint64 index = 0;
    bool writeFailed = false;
    auto flush = [&] {
        if (!console.out(chunk))
            writeFailed = true;
        chunk.clear();
        return !writeFailed;
    };
    const bool read = store.forEach(filter, [&](const ScanRecord &scan) {
        ++index;
        if (json)
            chunk += historyexport::jsonObject(scan, index) + lineEnd;
        else
            historyexport::appendCsvRow(chunk, scan, index, lineEnd);
        return chunk.size() < (1 << 16) || flush();
    });
    if (read && !writeFailed && !chunk.isEmpty())
        flush();
    if (writeFailed) {
        // A reader that has gone (e.g. head) has what it wanted.
        if (console.outputClosed())
            return ExitCode::Success;
        console.error(tr("cannot write the scans: %1").arg(console.outputError()));
        return ExitCode::Failed;
    }
    if (!read) {
        console.error(tr("the scan history cannot be read: %1").arg(store.errorString()));
        return ExitCode::NoHistory;
    }
    console.note(tr("%n scan(s)", "", int(index)));
    return ExitCode::Success;
}

ExitCode Cli::historyToFile(HistoryStore &store, const HistoryFilter &filter,
                            const QString &fileName)
{
    const bool json = commandLine.isSet(QStringLiteral("json"));
    qint64 index = 0;
    QString failure;
    bool read = false;
    if (registerexport::isXlsxName(fileName)) {
        XlsxTableWriter writer(historyexport::xlsxTitles(), historyexport::xlsxWidths(),
                               QStringLiteral("Scans"));
        bool written = writer.open(fileName);
        read = written && store.forEach(filter, [&](const ScanRecord &scan) {
            written = writer.addRow(historyexport::xlsxCells(scan, ++index));
            return written;
        });
        if (read && written && writer.commit()) {
            console.note(index == 1 ? tr("1 scan into %1").arg(fileName)
                                    : tr("%1 scans into %2").arg(index).arg(fileName));
            return ExitCode::Success;
        }
        writer.cancel();
        failure = writer.errorString();
    } else {
        // Written under a temporary name and renamed when complete.
        QSaveFile file(fileName);
        file.setDirectWriteFallback(true);
        if (!file.open(QIODevice::WriteOnly))
            return usage(tr("cannot write %1: %2").arg(fileName, file.errorString()));
        const QByteArray lineEnd = json ? QByteArray("\n") : csvformat::nativeLineEnd();
        QByteArray chunk;
        bool written = true;
        read = store.forEach(filter, [&](const ScanRecord &scan) {
            ++index;
            if (json)
                chunk += historyexport::jsonObject(scan, index) + lineEnd;
            else
                historyexport::appendCsvRow(chunk, scan, index, lineEnd);
            if (chunk.size() >= (1 << 16)) {
                written = file.write(chunk) == chunk.size();
                chunk.clear();
            }
            return written;
        });
        if (read && written && file.write(chunk) == chunk.size() && file.flush() && file.commit()) {
            console.note(index == 1 ? tr("1 scan into %1").arg(fileName)
                                    : tr("%1 scans into %2").arg(index).arg(fileName));
            return ExitCode::Success;
        }
        failure = file.errorString();
        file.cancelWriting();
    }
    if (!store.isOpen()) {
        console.error(tr("the scan history cannot be read: %1").arg(store.errorString()));
        return ExitCode::NoHistory;
    }
    console.error(tr("cannot write %1: %2").arg(fileName, failure));
    return ExitCode::Failed;
}
