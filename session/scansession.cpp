#include "scansession.h"

#include "tagtablemodel.h"

ScanSession::ScanSession(QObject *parent)
    : QObject(parent), live(new TagTableModel(this)), memory(new TagTableModel(this))
{
}

int ScanSession::unsavedCount() const
{
    return live->unsavedCount() + memory->unsavedCount();
}
