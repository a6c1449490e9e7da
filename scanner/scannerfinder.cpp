#include "scannerfinder.h"

#include "scanner.h"

#include <memory>
#include <vector>

QCoro::Task<QVector<ScannerFinder::Answer>> ScannerFinder::find(QStringList ports)
{
    QVector<Answer> answers(ports.size());
    // All the connects start before the first is awaited, so they run side by side.
    std::vector<std::unique_ptr<Scanner>> scanners;
    std::vector<QCoro::Task<bool>> connects;
    for (int i = 0; i < ports.size(); ++i) {
        answers[i].port = ports.at(i);
        scanners.push_back(std::make_unique<Scanner>());
        connects.push_back(scanners.back()->connectTo(ports.at(i)));
    }
    for (int i = 0; i < ports.size(); ++i) {
        answers[i].answered = co_await std::move(connects[std::size_t(i)]);
        answers[i].problem = scanners[std::size_t(i)]->openProblem();
        scanners[std::size_t(i)]->disconnectFromScanner();
    }
    co_return answers;
}

QStringList ScannerFinder::answering(const QVector<Answer> &answers)
{
    QStringList ports;
    for (const Answer &a : answers)
        if (a.answered)
            ports << a.port;
    return ports;
}
