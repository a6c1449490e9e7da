#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class KeyboardOutput;

// The keyboard output on the typer's own thread: key presses and the round
// trips to the display server never hold up the window. Texts are typed one
// whole text at a time, in the order they were handed over.
class TypingWorker : public QObject
{
    Q_OBJECT

public:
    // ownWindowActive: set by the front end while its own window has the
    // keyboard focus; read before every text.
    explicit TypingWorker(const std::atomic<bool> &ownWindowActive);
    ~TypingWorker() override;

    // method: 0 X11 (XTest on display), 1 uinput. Emits opened.
    void open(int method, const QByteArray &display);
    void close();
    // Emits done(text, typed, message).
    void type(const QString &text);

signals:
    void opened(bool ok, const QString &message);
    void done(const QString &text, bool typed, const QString &message);

private:
    const std::atomic<bool> &ownWindowActive;
    std::unique_ptr<KeyboardOutput> output;
};
