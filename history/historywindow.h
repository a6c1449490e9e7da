#pragma once

#include "history/historylocation.h"
#include "history/historystore.h"

#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui
{
class HistoryWindow;
}
class HistoryModel;
class HistoryCounter;
class QMenu;

// The scan history: a table over the database, newest first, with a search
// by ID, a date range, type and source filters, each ID's count and first
// and last time seen; export of the matching scans to CSV, copy of selected
// cells, deletion of selected scans.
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
    void showQueryError(const QString &message);
    QVector<int> selectedRows() const;

    std::unique_ptr<Ui::HistoryWindow> ui;
    std::unique_ptr<HistoryStore> store;
    HistoryModel *tableModel = nullptr;
    QMenu *menu = nullptr;
    QTimer searchDelay;
    // New scans are shown a few times a second, not batch by batch: each
    // look for them is a query on this thread.
    QTimer recordedDelay;
    QVector<ScanRecord> recordedPending;
    void showRecorded();
    QThread countThread;
    HistoryCounter *counter = nullptr;
    int countGeneration = 0;
    QString exportFolder;
};
