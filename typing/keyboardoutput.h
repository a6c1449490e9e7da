#pragma once

#include <QString>

// A way of pressing keys in the desktop's focused window. Used from one
// thread at a time (the typer's worker). Every character goes through the
// keyboard layout; a text with a character the layout cannot produce is
// refused whole, before any key is pressed.
class KeyboardOutput
{
public:
    virtual ~KeyboardOutput() = default;
    // Makes the output ready; false with *error (what to do included) when
    // it cannot be.
    virtual bool open(QString *error) = 0;
    // Types text ("\n" is Enter, "\t" Tab). False with *error when nothing
    // was typed.
    virtual bool type(const QString &text, QString *error) = 0;
};
