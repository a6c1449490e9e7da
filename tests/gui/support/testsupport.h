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

class MainWindow;
class QTableWidget;

namespace testsupport
{
// Runs the window's real connect flow (open, handshake, status read-out)
// against portPath, as if the operator had picked it in the port dialog.
// Message boxes shown on the way must be answered by a MessageBoxAnswerer.
bool connectWindow(MainWindow &window, const QString &portPath);

// Invokes a slot of the window by name (most are private), synchronously.
// A slot that does not exist fails the running test.
void invoke(MainWindow &window, const char *slot);

// The table's cells, top row first, one "a|b|c|d|e|f" per row.
QStringList tableCells(const QTableWidget *table);
} // namespace testsupport
