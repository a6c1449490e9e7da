#pragma once

#include "tagrows.h"

#include <QObject>
#include <QString>

class QThread;

// Writes tag rows to a CSV file (or an Excel workbook, for a name ending in
// .xlsx), oldest first, on a worker thread, so a large table never stalls
// the window. The rows are a snapshot (a TagRows
// copy shares the table's storage until either side changes), so rows
// arriving meanwhile are not in the file. The file is written beside its
// name and renamed over it only when complete. Lives in the thread that
// starts it; finished() arrives there. Destroying a running job waits for
// the worker (the file is then complete or not there).
class CsvExportJob : public QObject
{
    Q_OBJECT

public:
    CsvExportJob(TagRows rows, const QString &fileName, QObject *parent = nullptr);
    ~CsvExportJob() override;

    // On a worker thread; finished() follows.
    void start();
    // Here and now, for a caller that must have the file before it goes on.
    bool run();
    bool isRunning() const { return thread != nullptr && running; }

    QString fileName() const { return path; }
    int rowCount() const { return count; }
    // Valid after finished() or run(): whether the file is complete, and why not.
    bool succeeded() const { return ok; }
    QString errorString() const { return error; }

signals:
    void finished(bool ok);

private:
    void work();

    TagRows rows;
    QString path;
    int count;
    QThread *thread = nullptr;
    bool running = false;
    bool ok = false;
    QString error;
};
