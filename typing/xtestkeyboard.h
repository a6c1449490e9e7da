#pragma once

#include "keyboardoutput.h"

#include <QByteArray>

// Keyboard output on X11 through the XTest extension, on a display
// connection of its own. Each character is looked up in the current
// keyboard map and group (XKB): the key and the modifiers of the shift level
// that gives its keysym, with the modifiers that are locked (Caps Lock, Num
// Lock) taken into account. The map is read again before every text, so a
// layout switched meanwhile is followed.
class XTestKeyboard : public KeyboardOutput
{
public:
    // display: the X display name; empty: $DISPLAY.
    explicit XTestKeyboard(const QByteArray &display = QByteArray());
    ~XTestKeyboard() override;
    XTestKeyboard(const XTestKeyboard &) = delete;
    XTestKeyboard &operator=(const XTestKeyboard &) = delete;

    bool open(QString *error) override;
    bool type(const QString &text, QString *error) override;

private:
    QByteArray displayName;
    struct Connection;
    Connection *x = nullptr;
};
