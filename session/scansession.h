#pragma once

#include <QObject>

class TagTableModel;

// What a front end holds of one session with the scanner, without widgets:
// the live scans and the records read from the scanner's memory, each a
// table model, and which of their rows are saved in a file.
class ScanSession : public QObject
{
    Q_OBJECT

public:
    explicit ScanSession(QObject *parent = nullptr);

    // The live scans ("Instant Scan Data") and the memory records ("Scanner Memory").
    TagTableModel *liveScans() const { return live; }
    TagTableModel *memoryRecords() const { return memory; }

    // Rows of either table that were never saved.
    int unsavedCount() const;

private:
    TagTableModel *live;
    TagTableModel *memory;
};
