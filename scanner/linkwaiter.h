#pragma once

#include <QObject>

// One wait of a suspended exchange: whatever ends it (an answer, a timer, a
// cancel, the port closing) calls wake(), and the coroutine awaiting done()
// resumes once. Later wakes are dropped, so done() is emitted at most once
// (a second emission before the resume would be unsafe with QCoro 0.8).
//
// A waiter lives in the frame of the coroutine that awaits it; whoever wakes
// it holds a plain pointer that the coroutine clears after its resume.
class LinkWaiter : public QObject
{
    Q_OBJECT

public:
    enum Wake { Answered = 0, Tick = 1, Cancelled = 2, Closed = 3 };

    explicit LinkWaiter(QObject *parent = nullptr) : QObject(parent) {}

    void wake(int why)
    {
        if (woken)
            return;
        woken = true;
        emit done(why);
    }
    bool isWoken() const { return woken; }

signals:
    void done(int why);

private:
    bool woken = false;
};
