#pragma once

#include <QString>
#include <QVector>

struct xkb_context;
struct xkb_keymap;

// Finds the keys that type each character on a keyboard layout compiled by
// libxkbcommon, for keyboard output that presses raw keys (uinput): the
// evdev key code and the modifier keys of the first layout's shift level
// that gives the character. Used where the layout cannot be asked of the
// display server; it assumes no lock (Caps Lock) is on.
class XkbKeymapper
{
public:
    struct Layout {
        QString layout, variant, model, options;
    };
    struct Stroke {
        int key = 0;            // evdev code (linux/input-event-codes.h)
        QVector<int> modifiers; // evdev codes, pressed before and released after
    };

    XkbKeymapper();
    ~XkbKeymapper();
    XkbKeymapper(const XkbKeymapper &) = delete;
    XkbKeymapper &operator=(const XkbKeymapper &) = delete;

    // The layout typing assumes: XKB_DEFAULT_LAYOUT (with XKB_DEFAULT_VARIANT,
    // _MODEL, _OPTIONS) when set, else the system's keyboard setting
    // (/etc/default/keyboard: XKBLAYOUT, ...), else "us".
    static Layout
    systemLayout(const QString &keyboardFile = QStringLiteral("/etc/default/keyboard"));

    // Compiles layout; false with *error when it is not known.
    bool load(const Layout &layout, QString *error);
    // The keys for c; false when the layout cannot type it.
    bool strokeFor(char32_t c, Stroke *stroke) const;
    // Every evdev code a stroke may use.
    QVector<int> usedKeys() const;

private:
    xkb_context *context = nullptr;
    xkb_keymap *keymap = nullptr;
    int modifierKey[32] = {}; // evdev code of a key that holds each modifier; 0 when none
};
