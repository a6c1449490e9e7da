#include "xtestkeyboard.h"

#include <QCoreApplication>
#include <QVector>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("XTestKeyboard", text);
}

// The keysym of one character (the legacy keysym where there is one, as
// layouts name most characters, e.g. EuroSign), and its Unicode keysym.
KeySym keysymOf(char32_t c)
{
    if (c == U'\n' || c == U'\r')
        return XK_Return;
    if (c == U'\t')
        return XK_Tab;
    return KeySym(xkb_utf32_to_keysym(c));
}

KeySym unicodeKeysymOf(char32_t c)
{
    return c < 0x100 ? keysymOf(c) : KeySym(0x01000000 | c);
}

// Keys that only change the modifiers while held; never a lock.
bool isHeldModifier(KeySym sym)
{
    switch (sym) {
    case XK_Shift_L:
    case XK_Shift_R:
    case XK_Control_L:
    case XK_Control_R:
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R:
    case XK_Super_L:
    case XK_Super_R:
    case XK_Hyper_L:
    case XK_Hyper_R:
    case XK_ISO_Level3_Shift:
    case XK_ISO_Level5_Shift:
    case XK_Mode_switch:
        return true;
    default:
        return false;
    }
}

struct Stroke {
    KeyCode key = 0;
    QVector<KeyCode> modifiers; // pressed before, released after
};

} // namespace

struct XTestKeyboard::Connection {
    Display *display = nullptr;
};

XTestKeyboard::XTestKeyboard(const QByteArray &display) : displayName(display) {}

XTestKeyboard::~XTestKeyboard()
{
    if (x && x->display)
        XCloseDisplay(x->display);
    delete x;
}

bool XTestKeyboard::open(QString *error)
{
    if (x)
        return true;
    Display *display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display) {
        *error = tr("Cannot type: the X display %1 cannot be opened.")
                     .arg(QString::fromLocal8Bit(displayName.isEmpty() ? qgetenv("DISPLAY")
                                                                       : displayName));
        return false;
    }
    int event = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &errorBase, &major, &minor)) {
        XCloseDisplay(display);
        *error = tr("Cannot type: the X server has no XTest extension.");
        return false;
    }
    int opcode = 0;
    major = XkbMajorVersion;
    minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &event, &errorBase, &major, &minor)) {
        XCloseDisplay(display);
        *error = tr("Cannot type: the X server has no XKB extension, so the keyboard layout "
                    "cannot be read.");
        return false;
    }
    x = new Connection{display};
    return true;
}

bool XTestKeyboard::type(const QString &text, QString *error)
{
    if (!x && !open(error))
        return false;
    Display *display = x->display;
    XkbDescPtr xkb =
        XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask | XkbModifierMapMask, XkbUseCoreKbd);
    XkbStateRec state;
    if (!xkb || XkbGetState(display, XkbUseCoreKbd, &state) != Success) {
        if (xkb)
            XkbFreeKeyboard(xkb, 0, True);
        *error = tr("Cannot type: the keyboard layout cannot be read from the X server.");
        return false;
    }
    // Modifiers already in effect without a key held: they count towards
    // every level, and cannot be let go of by pressing a key.
    const unsigned held = state.locked_mods | state.latched_mods;

    // One modifier key for each of the eight modifiers.
    KeyCode modifierKey[8] = {};
    for (int k = xkb->min_key_code; k <= xkb->max_key_code; ++k) {
        const unsigned mods = xkb->map->modmap[k];
        if (!mods || XkbKeyNumGroups(xkb, k) == 0 || !isHeldModifier(XkbKeySymEntry(xkb, k, 0, 0)))
            continue;
        for (int m = 0; m < 8; ++m)
            if ((mods & (1u << m)) && !modifierKey[m])
                modifierKey[m] = KeyCode(k);
    }

    auto strokeFor = [&](char32_t c, Stroke *stroke) {
        const KeySym wanted = keysymOf(c), alsoWanted = unicodeKeysymOf(c);
        if (wanted == NoSymbol)
            return false;
        int bestCost = 99;
        for (int k = xkb->min_key_code; k <= xkb->max_key_code; ++k) {
            const int groups = XkbKeyNumGroups(xkb, k);
            if (groups == 0)
                continue;
            const int group = state.group < groups ? state.group : state.group % groups;
            XkbKeyTypePtr type = XkbKeyKeyType(xkb, k, group);
            // The level for a set of modifiers in effect, as the server finds it.
            auto levelFor = [type](unsigned mods) {
                mods &= type->mods.mask;
                for (int e = 0; e < type->map_count; ++e)
                    if (type->map[e].active && type->map[e].mods.mask == mods)
                        return int(type->map[e].level);
                return 0;
            };
            // Nothing more pressed, or the modifiers of one of the type's levels.
            QVector<unsigned> presses{0};
            for (int e = 0; e < type->map_count; ++e)
                if (type->map[e].active)
                    presses.append(type->map[e].mods.mask & ~held);
            for (unsigned press : presses) {
                const int level = levelFor(held | press);
                if (level >= XkbKeyGroupWidth(xkb, k, group))
                    continue;
                const KeySym sym = XkbKeySymEntry(xkb, k, level, group);
                if (sym != wanted && sym != alsoWanted)
                    continue;
                Stroke s;
                s.key = KeyCode(k);
                bool pressable = true;
                for (int m = 0; m < 8; ++m)
                    if (press & (1u << m)) {
                        if (!modifierKey[m])
                            pressable = false;
                        s.modifiers.append(modifierKey[m]);
                    }
                if (pressable && s.modifiers.size() < bestCost) {
                    bestCost = s.modifiers.size();
                    *stroke = s;
                }
            }
        }
        return bestCost != 99;
    };

    // Every character is found before the first key goes down.
    QVector<Stroke> strokes;
    const auto characters = text.toUcs4();
    for (auto c : characters) {
        const char32_t character = char32_t(c);
        Stroke s;
        if (!strokeFor(character, &s)) {
            XkbFreeKeyboard(xkb, 0, True);
            *error = tr("Cannot type %1: the keyboard layout has no key for '%2'. Nothing of it "
                        "was typed.")
                         .arg(text.trimmed(), QString::fromUcs4(&character, 1));
            return false;
        }
        strokes.append(s);
    }
    XkbFreeKeyboard(xkb, 0, True);

    for (const Stroke &s : strokes) {
        for (KeyCode m : s.modifiers)
            XTestFakeKeyEvent(display, m, True, CurrentTime);
        XTestFakeKeyEvent(display, s.key, True, CurrentTime);
        XTestFakeKeyEvent(display, s.key, False, CurrentTime);
        for (int i = s.modifiers.size() - 1; i >= 0; --i)
            XTestFakeKeyEvent(display, s.modifiers[i], False, CurrentTime);
    }
    // The server has every event once this returns.
    XSync(display, False);
    return true;
}
