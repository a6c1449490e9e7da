#include "typingworker.h"

#include "keyboardoutput.h"
#include "uinputkeyboard.h"
#include "xtestkeyboard.h"

#include <QCoreApplication>

TypingWorker::TypingWorker(const std::atomic<bool> &active) : ownWindowActive(active) {}

TypingWorker::~TypingWorker() = default;

void TypingWorker::open(int method, const QByteArray &display)
{
    std::unique_ptr<KeyboardOutput> made;
    if (method == 0)
        made = std::make_unique<XTestKeyboard>(display);
    else
        made = std::make_unique<UinputKeyboard>();
    QString error;
    if (!made->open(&error)) {
        output.reset();
        emit opened(false, error);
        return;
    }
    output = std::move(made);
    emit opened(true, QString());
}

void TypingWorker::close()
{
    output.reset();
}

void TypingWorker::type(const QString &text)
{
    if (!output) {
        emit done(text, false,
                  QCoreApplication::translate("KeyboardTyper",
                                              "Cannot type: no keyboard output is open."));
        return;
    }
    if (ownWindowActive.load()) {
        emit done(text, false,
                  QCoreApplication::translate(
                      "KeyboardTyper", "Pellorin does not type into its own window: click into "
                                       "the window that should receive the IDs."));
        return;
    }
    QString error;
    const bool typed = output->type(text, &error);
    emit done(text, typed, error);
}
