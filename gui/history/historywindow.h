#pragma once

#include "historylocation.h"
#include "historystore.h"
#include "historyworker.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui
{
class HistoryWindow;
}
class HistoryModel;
class QMenu;
class QProgressDialog;

// The scan history: a table over the database, newest first, with a search
// by ID, a date range, type, source and station filters, each ID's count and first
// and last time seen; export of the matching scans to CSV, copy of selected
// cells, deletion of selected scans. Every query runs on a thread of its
// own, so a long history or a server that does not answer never freezes it.
class HistoryWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryWindow(const HistoryLocation &location, QWidget *parent = nullptr);
    ~HistoryWindow() override;

    // Replaces the save dialog of the export (tests); gets the start folder,
    // returns the chosen file or empty for cancel.
    std::function<QString(const QString &startFolder)> fileChooser;

    HistoryModel *model() const { return tableModel; }
    HistoryFilter filter() const;
    QString summaryText() const;
    // An export or a deletion is under way.
    bool isBusy() const { return exporter || deleting; }

signals:
    // Animals… was pressed: the animal register's editor is wanted.
    void animalsRequested();
    // An export or a deletion ended (its outcome is on the screen).
    void finished();

public slots:
    // Reads the matching scans again.
    void refresh();
    // New scans were recorded: the matching ones appear on top (within a
    // quarter of a second); the rows in view and the selection stay where they are.
    void addRecorded(const QVector<ScanRecord> &scans);
    void exportCsv();
    void deleteSelected();
    void copyText();
    void copyExcel();

private:
    void applyFilter();
    void startCount(const HistoryFilter &filter);
    // The station filter's choices: the stations the history holds.
    void loadStations();
    void addStations(const QStringList &names);
    void showQueryError(const QString &message);
    QVector<int> selectedRows() const;
    void exportTo(const QString &fileName);

    std::unique_ptr<Ui::HistoryWindow> ui;
    HistoryLocation location;
    // Pages, newer rows and deletions; counts on a connection of their
    // own, so a count over a long history never holds up the rows.
    HistoryWorker *rowsWorker = nullptr;
    HistoryWorker *countWorker = nullptr;
    HistoryModel *tableModel = nullptr;
    QMenu *menu = nullptr;
    QTimer searchDelay;
    // New scans are shown a few times a second, not batch by batch: each
    // look for them is a query.
    QTimer recordedDelay;
    QVector<ScanRecord> recordedPending;
    void showRecorded();
    // The row at the top of the view before new rows came in on top.
    int topBeforeAdding = -1;
    // Counts asked before the last one are not run, or their answer is dropped.
    HistoryWorker::Latest countQueries;
    QString exportFolder;
    // The export under way: its own connection, its progress, its cancel.
    QPointer<HistoryWorker> exporter;
    QPointer<QProgressDialog> exportProgress;
    bool deleting = false;
};
