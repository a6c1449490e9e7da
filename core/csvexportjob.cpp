#include "csvexportjob.h"

#include "csvformat.h"
#include "tagxlsx.h"

#include <QSaveFile>
#include <QThread>

CsvExportJob::CsvExportJob(TagRows rows, const QString &fileName, QObject *parent)
    : QObject(parent), rows(std::move(rows)), path(fileName), count(this->rows.size())
{
}

CsvExportJob::~CsvExportJob()
{
    if (thread) {
        thread->wait();
        delete thread;
    }
}

void CsvExportJob::start()
{
    if (thread)
        return;
    running = true;
    thread = QThread::create([this] { work(); });
    // The context object brings the thread's end back to this job's thread.
    connect(thread, &QThread::finished, this, [this] {
        running = false;
        emit finished(ok);
    });
    thread->start();
}

bool CsvExportJob::run()
{
    if (thread)
        return false;
    work();
    return ok;
}

void CsvExportJob::work()
{
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        // A workbook of the same columns, written under a name of its own
        // and renamed when complete.
        ok = tagxlsx::save(path, rows, &error);
        rows = TagRows();
        return;
    }
    const QByteArray bytes = csvformat::encodeRows(rows);
    // The snapshot's storage goes back to the table: marking its rows saved
    // then needs no copy of them.
    rows = TagRows();

    // Where no file may be created beside it (a shared folder, a mounted
    // stick), a file the user may write is written in place instead.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return;
    }
    // Flushed here: an error in flushing the last buffer is not reported by
    // commit() when the file is written in place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        file.cancelWriting();
        return;
    }
    if (!file.commit()) {
        error = file.errorString();
        return;
    }
    ok = true;
}
