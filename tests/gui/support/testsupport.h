#pragma once

#include "coresupport.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QMessageBox;

// Answers modal message boxes while a test drives code that opens them.
// Every box that appears is recorded (title and text) and closed with the
// chosen button; nothing waits on wall-clock luck.
class MessageBoxAnswerer : public QObject
{
    Q_OBJECT

public:
    enum Answer { Accept, Yes, No, Ok, Cancel, Save, Discard };

    explicit MessageBoxAnswerer(Answer answer = Accept, QObject *parent = nullptr);
    ~MessageBoxAnswerer() override;

    void setAnswer(Answer a) { answer = a; }
    // Called with each box before it is answered; may change the answer.
    void setInspector(std::function<void(QMessageBox *)> fn) { inspector = std::move(fn); }

    QStringList texts;  // box texts, in order of appearance
    QStringList titles; // window titles, same order
    int count() const { return texts.size(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();

    Answer answer;
    std::function<void(QMessageBox *)> inspector;
    QTimer timer;
    QList<QPointer<QMessageBox>> handled;
};

struct HistoryLocation;
class MainWindow;
class QTableView;
class TagTableModel;

namespace testsupport
{
// Connects the window to portPath as the operator does: Connect Scanner,
// the port in the port dialog, its Connect Scanner; returns once the dialog
// has closed (the handshake and the status read-out are over).
// Message boxes shown on the way must be answered by a MessageBoxAnswerer.
bool connectWindow(MainWindow &window, const QString &portPath);
// Waits until the operation a button started (read-out, erase, settings)
// has ended, boxes and all: the scanner is no longer claimed.
bool waitForOperation(const MainWindow &window);

// What a table shows: its rows, one cell's text, and its cells, top row
// first, one "a|b|c|d|e|f" per row (all read through the view's model).
int rowCount(const QTableView *table);
QString cellText(const QTableView *table, int row, int column);
QStringList tableCells(const QTableView *table);
// The model a tag table shows.
TagTableModel *model(const QTableView *table);
// Adds count empty rows at the top of the table, saved (as rows opened from
// a file are), so that nothing asks about them.
void addSavedRows(TagTableModel *table, int count);
// Starts the window's history and returns once its start-up is over (the
// questions on the way answered by a MessageBoxAnswerer); true when the
// history is on.
bool startHistory(MainWindow &window, const HistoryLocation &location, const QString &folder);
} // namespace testsupport
