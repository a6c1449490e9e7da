#pragma once

#include "animalentry.h"
#include "historylocation.h"
#include "tagrow.h"

#include <QObject>
#include <QQueue>

#include <memory>
#include <optional>

class RegisterLookup;
struct ScanRecord;
struct ScannerStatus;

// Gives each live scan its animal's entry in the register before the scan
// is printed: scans go in with take() and come out with ready(), in the
// order taken, each once its lookup is answered. Without a register (no
// history) they come out at once with a null entry.
class LiveAnimals : public QObject
{
    Q_OBJECT

public:
    explicit LiveAnimals(const std::optional<HistoryLocation> &location, QObject *parent = nullptr);
    ~LiveAnimals() override;

    // A live scan as the scanner handed it out, decoded with status.
    void take(const TagRowData &row, const QString &record, const ScannerStatus &status);
    // Scans taken and not yet out.
    int pending() const { return waiting.size(); }
    // Lets every waiting scan out now, without its entry.
    void flush();

signals:
    void ready(const TagRowData &row, const AnimalEntry &animal);
    // The register could not be read (said once).
    void unreadable();

private:
    void answered(const ScanRecord &scan, bool ok);

    std::unique_ptr<RegisterLookup> lookup;
    QQueue<TagRowData> waiting;
    int dropAnswers = 0; // of scans let out by flush()
    bool unreadableSaid = false;
};
