#pragma once

#include "csvformat.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QThread;

// Reads one CSV file on a worker thread so a large file never stalls the
// window. Lives in the thread that starts it; progressed() and finished()
// arrive there. Destroying a running job cancels it and waits for the worker.
class CsvImportJob : public QObject
{
    Q_OBJECT

public:
    explicit CsvImportJob(const QString &fileName, QObject *parent = nullptr);
    ~CsvImportJob() override;

    // Runs on the worker after a complete read, before finished(): the place
    // for costly preparation of the rows that need not hold up the window.
    void setAfterRead(std::function<void(csvformat::ReadResult &)> fn)
    {
        afterRead = std::move(fn);
    }
    void start();
    bool isRunning() const { return running; }
    QString fileName() const { return path; }
    // Valid after finished(); moves the rows out.
    csvformat::ReadResult takeResult();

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
    std::function<void(csvformat::ReadResult &)> afterRead;
    csvformat::ReadResult result;
};
