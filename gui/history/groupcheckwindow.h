#pragma once

#include "historylocation.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui
{
class GroupCheckWindow;
}
class GroupCheckModel;
class HistoryWorker;

// "Check a Group": pick a group of the register (or load a CSV list of
// IDs) and start; each live scan ticks its animal off, and so, when asked,
// does a read-out of the scanner's memory. It shows "37 of 40 present",
// the scans of animals outside the group ("2 not in this group") and the
// animals not yet seen, which can be saved as CSV or XLSX. The counting is
// GroupCheck's; the register is read on a thread of its own.
class GroupCheckWindow : public QDialog
{
    Q_OBJECT

public:
    explicit GroupCheckWindow(const HistoryLocation &location, QWidget *parent = nullptr);
    ~GroupCheckWindow() override;

    // Replaces the file dialogs (tests): save is true for Save Missing.
    std::function<QString(bool save)> fileChooser;

    Ui::GroupCheckWindow *form() const { return ui; }
    GroupCheckModel *model() const { return missing; }
    QString presentText() const;
    QString outsideText() const;
    QString messageText() const;

    // Starts a check of group (read from the register); ready() when it runs.
    void startGroup(const QString &group);
    // Starts a check of the IDs in the CSV file at path.
    void startList(const QString &path);
    // A live scan, or a record read from the scanner's memory (memory true).
    void takeScan(const QString &record, bool memory);
    // Writes the animals not yet seen to fileName (XLSX by its ending, else CSV).
    bool saveMissing(const QString &fileName);

signals:
    // The groups are listed, or a check has started.
    void ready();

private:
    void loadGroups();
    void showCounts();
    void say(const QString &text);

    Ui::GroupCheckWindow *ui;
    std::unique_ptr<HistoryWorker> worker;
    GroupCheckModel *missing;
    QString folder;
};
