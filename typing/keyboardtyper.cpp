#include "keyboardtyper.h"

#include "typingworker.h"

#include <QThread>

KeyboardTyper::KeyboardTyper(QObject *parent)
    : QObject(parent), thread(new QThread(this)), worker(new TypingWorker(ownWindowActive))
{
    thread->setObjectName(QStringLiteral("keyboard output"));
    worker->moveToThread(thread);
    connect(worker, &TypingWorker::opened, this, [this](bool ok, const QString &message) {
        openOk = ok;
        if (!ok)
            lastProblem = message;
        emit opened(ok, message);
    });
    connect(worker, &TypingWorker::done, this, &KeyboardTyper::finished);
    thread->start();
}

KeyboardTyper::~KeyboardTyper()
{
    thread->quit();
    thread->wait();
    delete worker;
}

KeyboardTyper::Method KeyboardTyper::automaticMethod()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        return Method::Uinput;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return Method::X11;
    return Method::Uinput;
}

void KeyboardTyper::start(Method method, const QByteArray &display)
{
    if (method == Method::Automatic)
        method = automaticMethod();
    const int m = method == Method::X11 ? 0 : 1;
    openOk = false;
    QMetaObject::invokeMethod(
        worker, [w = worker, m, display] { w->open(m, display); }, Qt::QueuedConnection);
}

void KeyboardTyper::stop()
{
    openOk = false;
    QMetaObject::invokeMethod(worker, &TypingWorker::close, Qt::QueuedConnection);
}

void KeyboardTyper::type(const QString &text)
{
    ++queued;
    QMetaObject::invokeMethod(
        worker, [w = worker, text] { w->type(text); }, Qt::QueuedConnection);
}

void KeyboardTyper::finished(const QString &text, bool ok, const QString &message)
{
    --queued;
    if (ok) {
        lastProblem.clear();
        emit typed(text);
    } else if (message != lastProblem) {
        lastProblem = message;
        emit problem(message);
    }
    if (queued == 0)
        emit idle();
}
