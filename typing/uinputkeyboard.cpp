#include "uinputkeyboard.h"

#include <QCoreApplication>
#include <QVector>

#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("UinputKeyboard", text);
}

} // namespace

UinputKeyboard::UinputKeyboard(const QString &device) : devicePath(device) {}

UinputKeyboard::~UinputKeyboard()
{
    if (uinput)
        libevdev_uinput_destroy(uinput);
    if (device)
        libevdev_free(device);
    if (fd >= 0)
        ::close(fd);
}

bool UinputKeyboard::open(QString *error)
{
    if (uinput)
        return true;
    if (!keymapper.load(XkbKeymapper::systemLayout(), error))
        return false;
    fd = ::open(devicePath.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT || e == ENODEV)
            *error = tr("Cannot type: %1 is missing. Load the uinput module "
                        "(sudo modprobe uinput), or use an X11 session.")
                         .arg(devicePath);
        else if (e == EACCES || e == EPERM)
            *error = tr("Cannot type: you may not write %1. Add a udev rule that gives it to "
                        "the input group (KERNEL==\"uinput\", GROUP=\"input\", MODE=\"0660\" in "
                        "/etc/udev/rules.d/60-pellorin-uinput.rules), add your user to that "
                        "group (sudo usermod -aG input $USER) and log in again.")
                         .arg(devicePath);
        else
            *error = tr("Cannot type: %1 cannot be opened: %2.")
                         .arg(devicePath, QString::fromLocal8Bit(std::strerror(e)));
        return false;
    }
    device = libevdev_new();
    libevdev_set_name(device, "Pellorin keyboard output");
    libevdev_enable_event_type(device, EV_KEY);
    for (int key : keymapper.usedKeys())
        libevdev_enable_event_code(device, EV_KEY, unsigned(key), nullptr);
    const int rc = libevdev_uinput_create_from_device(device, fd, &uinput);
    if (rc < 0) {
        uinput = nullptr;
        *error = tr("Cannot type: the virtual keyboard cannot be made on %1: %2.")
                     .arg(devicePath, QString::fromLocal8Bit(std::strerror(-rc)));
        return false;
    }
    return true;
}

bool UinputKeyboard::type(const QString &text, QString *error)
{
    if (!uinput && !open(error))
        return false;
    QVector<XkbKeymapper::Stroke> strokes;
    const auto characters = text.toUcs4();
    for (auto c : characters) {
        const char32_t character = char32_t(c);
        XkbKeymapper::Stroke s;
        if (!keymapper.strokeFor(character, &s)) {
            *error = tr("Cannot type %1: the keyboard layout has no key for '%2'. Nothing of it "
                        "was typed.")
                         .arg(text.trimmed(), QString::fromUcs4(&character, 1));
            return false;
        }
        strokes.append(s);
    }
    auto key = [this](int code, int value) {
        libevdev_uinput_write_event(uinput, EV_KEY, unsigned(code), value);
        libevdev_uinput_write_event(uinput, EV_SYN, SYN_REPORT, 0);
    };
    for (const XkbKeymapper::Stroke &s : strokes) {
        for (int m : s.modifiers)
            key(m, 1);
        key(s.key, 1);
        key(s.key, 0);
        for (int i = s.modifiers.size() - 1; i >= 0; --i)
            key(s.modifiers[i], 0);
    }
    return true;
}
