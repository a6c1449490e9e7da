#include "csvimportjob.h"

#include <QFile>
#include <QThread>

CsvImportJob::CsvImportJob(const QString &fileName, QObject *parent)
    : QObject(parent), path(fileName)
{
}

CsvImportJob::~CsvImportJob()
{
    if (thread) {
        stopRequested = true;
        thread->wait();
        delete thread;
    }
}

void CsvImportJob::start()
{
    if (thread)
        return;
    running = true;
    thread = QThread::create([this] { work(); });
    // finished() of the thread is emitted on the worker; the context object
    // brings the call back to this job's thread.
    connect(thread, &QThread::finished, this, [this] {
        running = false;
        emit finished();
    });
    thread->start();
}

void CsvImportJob::cancel()
{
    stopRequested = true;
}

csvformat::ReadResult CsvImportJob::takeResult()
{
    csvformat::ReadResult taken = std::move(result);
    result = csvformat::ReadResult();
    return taken;
}

TagRows CsvImportJob::takeRows()
{
    TagRows taken = rows;
    rows.clear();
    return taken;
}

void CsvImportJob::work()
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.readError = true;
        result.errorString = file.errorString();
        return;
    }
    const qint64 size = file.size();
    // The cells take fewer bytes than the file (no commas, no quotes, no
    // Index text): room for all, and no copy while the text grows.
    rows.reserve(0, int(qMin<qint64>(size, TagRows::MaxTextBytes)));
    int lastPercent = -1;
    result = csvformat::read(
        file,
        [&](qint64 done) {
            const int percent = size > 0 ? int(qMin<qint64>(100, done * 100 / size)) : 100;
            if (percent != lastPercent) {
                lastPercent = percent;
                emit progressed(percent);
            }
            return !stopRequested.load();
        },
        &rows);
    if (stopRequested.load())
        result.cancelled = true;
    // Half a file is never offered as if it were the whole.
    if (result.cancelled || result.readError)
        rows.clear();
    rows.squeeze();
}
