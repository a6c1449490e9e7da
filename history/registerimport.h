#pragma once

#include "animalregister.h"
#include "historylocation.h"
#include "registerfile.h"

#include <QObject>

#include <atomic>
#include <memory>

class HistoryWorker;

// Imports a register file in two steps, in the background: inspect() reads
// the file and says what it holds (inspected(): its columns, first rows,
// encoding and the proposed mapping, or why it cannot be used), then start()
// imports it with the mapping the operator confirmed or changed, reporting
// progress; finished() says what changed and which rows could not be read.
// The last import can be undone. The file is read and the database written
// on a thread and connection of their own: the window never waits.
class RegisterImport : public QObject
{
    Q_OBJECT

public:
    explicit RegisterImport(const HistoryLocation &location, QObject *parent = nullptr);
    // A running import is abandoned (nothing of it is kept).
    ~RegisterImport() override;

    // Reads path; inspected() answers.
    void inspect(const QString &path);
    // Imports the file inspected last with mapping, as edited at station;
    // progress() while it runs, finished() at the end. A mapping without an
    // ID column finishes at once with the reason.
    void start(const RegisterMapping &mapping, const QString &station);
    // Abandons the running import: it finishes cancelled, nothing changed.
    void cancel();
    // Puts back what the last import changed; undone() answers.
    void undo();

    bool isBusy() const { return busy; }
    bool canUndo() const { return !lastImport.isEmpty() && !busy; }
    // The file inspected last.
    const RegisterFile &file() const { return current; }

signals:
    void inspected(const RegisterFile &file);
    // Rows written of total.
    void progress(qint64 done, qint64 total);
    void finished(const RegisterImportResult &result);
    void undone(const RegisterUndoResult &result);

private:
    std::unique_ptr<HistoryWorker> worker;
    RegisterFile current;
    RegisterUndo lastImport;
    std::shared_ptr<std::atomic_bool> cancelled;
    bool busy = false;
};
