#include "scannerfinder.h"

#include "scanner.h"

#include <QEventLoop>
#include <QThread>

#include <memory>
#include <vector>

QVector<ScannerFinder::Answer> ScannerFinder::find(const QStringList &ports)
{
    QVector<Answer> answers(ports.size());
    if (ports.isEmpty())
        return answers;

    QEventLoop wait;
    int running = 0;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < ports.size(); ++i) {
        Answer *answer = &answers[i];
        answer->port = ports.at(i);
        // The Scanner lives and dies on its thread: its port, timers and
        // waits belong to that thread's event loop.
        std::unique_ptr<QThread> thread(QThread::create([answer] {
            Scanner scanner;
            answer->answered = scanner.connectTo(answer->port);
            answer->problem = scanner.openProblem();
            scanner.disconnectFromScanner();
        }));
        QObject::connect(thread.get(), &QThread::finished, &wait, [&wait, &running] {
            if (--running == 0)
                wait.quit();
        });
        ++running;
        thread->start();
        threads.push_back(std::move(thread));
    }
    wait.exec();
    for (const auto &thread : threads)
        thread->wait();
    return answers;
}

QStringList ScannerFinder::answering(const QVector<Answer> &answers)
{
    QStringList ports;
    for (const Answer &a : answers)
        if (a.answered)
            ports << a.port;
    return ports;
}
