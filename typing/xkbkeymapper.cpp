#include "xkbkeymapper.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

namespace
{

// evdev codes are the XKB key codes less 8.
constexpr int evdevOffset = 8;

bool isHeldModifier(xkb_keysym_t sym)
{
    switch (sym) {
    case XKB_KEY_Shift_L:
    case XKB_KEY_Shift_R:
    case XKB_KEY_Control_L:
    case XKB_KEY_Control_R:
    case XKB_KEY_Alt_L:
    case XKB_KEY_Alt_R:
    case XKB_KEY_Meta_L:
    case XKB_KEY_Meta_R:
    case XKB_KEY_Super_L:
    case XKB_KEY_Super_R:
    case XKB_KEY_ISO_Level3_Shift:
    case XKB_KEY_ISO_Level5_Shift:
    case XKB_KEY_Mode_switch:
        return true;
    default:
        return false;
    }
}

xkb_keysym_t keysymOf(char32_t c)
{
    if (c == U'\n' || c == U'\r')
        return XKB_KEY_Return;
    if (c == U'\t')
        return XKB_KEY_Tab;
    return xkb_utf32_to_keysym(c);
}

QString shellValue(const QString &text, const QString &name)
{
    const QRegularExpression line(
        QStringLiteral("^\\s*%1\\s*=\\s*\"?([^\"\\n]*)\"?\\s*$").arg(name),
        QRegularExpression::MultilineOption);
    return line.match(text).captured(1).trimmed();
}

} // namespace

XkbKeymapper::XkbKeymapper() : context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES)) {}

XkbKeymapper::~XkbKeymapper()
{
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
}

XkbKeymapper::Layout XkbKeymapper::systemLayout(const QString &keyboardFile)
{
    Layout l;
    if (!qEnvironmentVariableIsEmpty("XKB_DEFAULT_LAYOUT")) {
        l.layout = qEnvironmentVariable("XKB_DEFAULT_LAYOUT");
        l.variant = qEnvironmentVariable("XKB_DEFAULT_VARIANT");
        l.model = qEnvironmentVariable("XKB_DEFAULT_MODEL");
        l.options = qEnvironmentVariable("XKB_DEFAULT_OPTIONS");
        return l;
    }
    QFile file(keyboardFile);
    if (file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(file.readAll());
        l.layout = shellValue(text, QStringLiteral("XKBLAYOUT"));
        l.variant = shellValue(text, QStringLiteral("XKBVARIANT"));
        l.model = shellValue(text, QStringLiteral("XKBMODEL"));
        l.options = shellValue(text, QStringLiteral("XKBOPTIONS"));
    }
    if (l.layout.isEmpty())
        l = Layout{QStringLiteral("us"), QString(), QString(), QString()};
    return l;
}

bool XkbKeymapper::load(const Layout &layout, QString *error)
{
    const QByteArray names[4] = {layout.layout.toUtf8(), layout.variant.toUtf8(),
                                 layout.model.toUtf8(), layout.options.toUtf8()};
    xkb_rule_names rules{};
    rules.rules = "evdev";
    rules.layout = names[0].constData();
    rules.variant = names[1].constData();
    rules.model = names[2].isEmpty() ? "pc105" : names[2].constData();
    rules.options = names[3].constData();
    xkb_keymap *compiled =
        context ? xkb_keymap_new_from_names(context, &rules, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    if (!compiled) {
        *error = QCoreApplication::translate("XkbKeymapper",
                                             "Cannot type: the keyboard layout '%1' is not known.")
                     .arg(layout.variant.isEmpty() ? layout.layout
                                                   : layout.layout + QLatin1Char('(') +
                                                         layout.variant + QLatin1Char(')'));
        return false;
    }
    xkb_keymap_unref(keymap);
    keymap = compiled;

    // Which modifier each modifier key holds: press it alone and look.
    std::fill(std::begin(modifierKey), std::end(modifierKey), 0);
    // The keys every keyboard has first (shift, control, alt, AltGr, the logo
    // keys), then any other that holds a modifier.
    static const int usualKeys[] = {42, 54, 29, 97, 56, 100, 125, 126};
    QVector<xkb_keycode_t> candidates;
    for (int code : usualKeys)
        candidates.append(xkb_keycode_t(code + evdevOffset));
    const xkb_keycode_t first = xkb_keymap_min_keycode(keymap),
                        last = xkb_keymap_max_keycode(keymap);
    for (xkb_keycode_t k = std::max<xkb_keycode_t>(first, evdevOffset); k <= last; ++k)
        candidates.append(k);
    for (xkb_keycode_t k : candidates) {
        const xkb_keysym_t *syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, k, 0, 0, &syms) < 1 ||
            !isHeldModifier(syms[0]))
            continue;
        xkb_state *state = xkb_state_new(keymap);
        xkb_state_update_key(state, k, XKB_KEY_DOWN);
        const xkb_mod_mask_t mods = xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED);
        xkb_state_unref(state);
        for (int m = 0; m < 32; ++m)
            if ((mods & (1u << m)) && !modifierKey[m])
                modifierKey[m] = int(k) - evdevOffset;
    }
    return true;
}

bool XkbKeymapper::strokeFor(char32_t c, Stroke *stroke) const
{
    if (!keymap)
        return false;
    const xkb_keysym_t wanted = keysymOf(c);
    if (wanted == XKB_KEY_NoSymbol)
        return false;
    int bestCost = 99;
    const xkb_keycode_t first = xkb_keymap_min_keycode(keymap),
                        last = xkb_keymap_max_keycode(keymap);
    for (xkb_keycode_t k = first; k <= last; ++k) {
        // Only the keys the virtual keyboard has (usedKeys).
        if (k < evdevOffset || k - evdevOffset >= 256 ||
            xkb_keymap_num_layouts_for_key(keymap, k) == 0)
            continue;
        const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, k, 0);
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            const xkb_keysym_t *syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap, k, 0, level, &syms) != 1 ||
                syms[0] != wanted)
                continue;
            xkb_mod_mask_t masks[16];
            const size_t n = xkb_keymap_key_get_mods_for_level(keymap, k, 0, level, masks, 16);
            for (size_t i = 0; i < n; ++i) {
                Stroke s;
                s.key = int(k) - evdevOffset;
                bool pressable = true;
                for (int m = 0; m < 32; ++m)
                    if (masks[i] & (1u << m)) {
                        pressable = pressable && modifierKey[m] != 0;
                        s.modifiers.append(modifierKey[m]);
                    }
                if (pressable && s.modifiers.size() < bestCost) {
                    bestCost = s.modifiers.size();
                    *stroke = s;
                }
            }
        }
    }
    return bestCost != 99;
}

QVector<int> XkbKeymapper::usedKeys() const
{
    QVector<int> keys;
    if (!keymap)
        return keys;
    const xkb_keycode_t first = xkb_keymap_min_keycode(keymap),
                        last = xkb_keymap_max_keycode(keymap);
    for (xkb_keycode_t k = first; k <= last; ++k)
        if (k >= evdevOffset && k - evdevOffset < 256)
            keys.append(int(k) - evdevOffset);
    return keys;
}
