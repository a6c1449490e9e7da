#pragma once

#include <QString>

// The folders the file dialogs offer, remembered while the program runs
// (never stored): the last CSV folder, shared by export and import, and the
// last firmware folder of the update dialog's Browse.
struct RememberedFolders {
    QString csv;
    QString bin;
};
