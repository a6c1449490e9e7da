#pragma once

#include "keyboardoutput.h"
#include "xkbkeymapper.h"

struct libevdev;
struct libevdev_uinput;

// Keyboard output through the kernel's uinput (Wayland, a console): a
// virtual keyboard that the desktop reads like any other. The display
// server cannot be asked for its layout here, so the keys are found on the
// layout of XkbKeymapper::systemLayout(), which must be the desktop's.
class UinputKeyboard : public KeyboardOutput
{
public:
    explicit UinputKeyboard(const QString &device = QStringLiteral("/dev/uinput"));
    ~UinputKeyboard() override;
    UinputKeyboard(const UinputKeyboard &) = delete;
    UinputKeyboard &operator=(const UinputKeyboard &) = delete;

    bool open(QString *error) override;
    bool type(const QString &text, QString *error) override;

private:
    QString devicePath;
    XkbKeymapper keymapper;
    int fd = -1;
    libevdev *device = nullptr;
    libevdev_uinput *uinput = nullptr;
};
