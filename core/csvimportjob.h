#pragma once

#include "csvformat.h"
#include "tagrows.h"

#include <QObject>
#include <QString>

#include <atomic>

class QThread;

// Reads one CSV file on a worker thread so a large file never stalls the
// window; the rows are kept compactly (TagRows), ready to go into a table in
// one batch. Lives in the thread that starts it; progressed() and finished()
// arrive there. Destroying a running job cancels it and waits for the worker.
class CsvImportJob : public QObject
{
    Q_OBJECT

public:
    explicit CsvImportJob(const QString &fileName, QObject *parent = nullptr);
    ~CsvImportJob() override;

    void start();
    bool isRunning() const { return running; }
    QString fileName() const { return path; }
    // Valid after finished(): what the read found (its rows are in takeRows()).
    csvformat::ReadResult takeResult();
    // The rows in file order, marked saved; empty after a cancel or an error.
    TagRows takeRows();

public slots:
    void cancel();

signals:
    void progressed(int percent);
    void finished();

private:
    void work();

    QString path;
    QThread *thread = nullptr;
    bool running = false;
    std::atomic<bool> stopRequested{false};
    csvformat::ReadResult result;
    TagRows rows;
};
