#pragma once

#include "typedid.h"

#include <QWidget>

namespace Ui
{
class TypingPanel;
}

// The main window's "Type scanned IDs" switch and its options: the form of
// the ID and the key typed after it. It only shows and asks; the window
// types.
class TypingPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TypingPanel(QWidget *parent = nullptr);
    ~TypingPanel() override;

    bool isOn() const;
    typedid::Form form() const;
    typedid::Suffix suffix() const;
    // Shows these choices without emitting changed().
    void showChoices(bool on, typedid::Form form, typedid::Suffix suffix);

    // The widgets, for tests and screenshots.
    Ui::TypingPanel *widgets() const { return ui; }

signals:
    // The operator changed something; switched says it was the switch.
    void changed(bool switched);

private:
    Ui::TypingPanel *ui;
};
