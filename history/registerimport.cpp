#include "registerimport.h"

#include "historyworker.h"

#include <QCoreApplication>

RegisterImport::RegisterImport(const HistoryLocation &location, QObject *parent)
    : QObject(parent),
      worker(std::make_unique<HistoryWorker>(location, QStringLiteral("register import"))),
      cancelled(std::make_shared<std::atomic_bool>(false))
{
    qRegisterMetaType<RegisterFile>();
    qRegisterMetaType<RegisterImportResult>();
    qRegisterMetaType<RegisterUndoResult>();
}

RegisterImport::~RegisterImport()
{
    *cancelled = true;
    worker.reset();
}

void RegisterImport::inspect(const QString &path)
{
    busy = true;
    worker->run(
        this, [path](HistoryStore &) { return RegisterFile::read(path); },
        [this](RegisterFile file) {
            current = file;
            busy = false;
            emit inspected(current);
        });
}

void RegisterImport::start(const RegisterMapping &mapping, const QString &station)
{
    busy = true;
    *cancelled = false;
    HistoryWorker *w = worker.get();
    worker->run(
        this,
        [file = current, mapping, station, w, stop = cancelled,
         self = QPointer<QObject>(this)](HistoryStore &store) {
            RegisterImportResult result;
            const QString problem = file.isUsable() ? file.mappingProblem(mapping) : file.error;
            if (!problem.isEmpty()) {
                result.error = problem;
                return result;
            }
            const RegisterRows rows = file.rows(mapping);
            if (!store.isOpen()) {
                result.error = QCoreApplication::translate("AnimalRegister",
                                                           "the register cannot be reached: %1")
                                   .arg(store.errorString());
            } else {
                AnimalRegister animals(store);
                result = animals.import(
                    rows.rows, mapping.columns.keys(), station,
                    [w, self](qint64 done, qint64 total) {
                        w->deliver(self, [self, done, total] {
                            if (auto *me = qobject_cast<RegisterImport *>(self.data()))
                                emit me->progress(done, total);
                        });
                    },
                    [w, stop] { return stop->load() || w->stopRequested(); });
            }
            result.problems = rows.problems;
            result.notes = file.notes;
            return result;
        },
        [this](RegisterImportResult result) {
            busy = false;
            if (result.error.isEmpty() && !result.cancelled && !result.undo.isEmpty())
                lastImport = result.undo;
            emit finished(result);
        });
}

void RegisterImport::cancel()
{
    *cancelled = true;
}

void RegisterImport::undo()
{
    if (lastImport.isEmpty() || busy)
        return;
    busy = true;
    worker->run(
        this,
        [steps = lastImport](HistoryStore &store) {
            if (!store.isOpen()) {
                RegisterUndoResult result;
                result.error = QCoreApplication::translate("AnimalRegister",
                                                           "the register cannot be reached: %1")
                                   .arg(store.errorString());
                return result;
            }
            AnimalRegister animals(store);
            return animals.undo(steps);
        },
        [this](RegisterUndoResult result) {
            busy = false;
            if (result.error.isEmpty())
                lastImport = RegisterUndo();
            emit undone(result);
        });
}
