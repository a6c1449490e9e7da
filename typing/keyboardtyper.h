#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>

class QThread;
class TypingWorker;

// Types texts (the scanned IDs) into whatever window has the keyboard focus,
// on a thread of its own: the window never waits for it. Texts are queued and
// each is typed whole before the next, so two quick scans give two complete
// IDs in order. A problem (no output, a character the layout lacks, the
// program's own window focused) is said once through problem() until a text
// is typed again; nothing is ever typed in part.
class KeyboardTyper : public QObject
{
    Q_OBJECT

public:
    // Automatic: uinput in a Wayland session, else XTest on $DISPLAY, else
    // uinput (a console).
    enum class Method { Automatic, X11, Uinput };

    explicit KeyboardTyper(QObject *parent = nullptr);
    // Types the text being typed to its end; drops the rest of the queue.
    ~KeyboardTyper() override;

    static Method automaticMethod();

    // Makes the keyboard output ready; opened() follows. display: the X
    // display for X11 (empty: $DISPLAY).
    void start(Method method = Method::Automatic, const QByteArray &display = QByteArray());
    // Closes the output once the queue is typed.
    void stop();
    bool isOpen() const { return openOk; }

    // Queues text ("\n" Enter, "\t" Tab).
    void type(const QString &text);
    // Texts queued and not yet typed or refused.
    int pending() const { return queued; }
    // While set, texts are not typed (refused with the problem said once):
    // the front end's own window has the keyboard focus. Any thread.
    void setOwnWindowActive(bool active) { ownWindowActive.store(active); }

signals:
    void opened(bool ok, const QString &message);
    void typed(const QString &text);
    void problem(const QString &message);
    // The queue is empty.
    void idle();

private:
    void finished(const QString &text, bool ok, const QString &message);

    QThread *thread;
    TypingWorker *worker;
    std::atomic<bool> ownWindowActive{false};
    int queued = 0;
    bool openOk = false;
    QString lastProblem;
};
