#pragma once

#include <QLoggingCategory>

// One logging category per subsystem, so that the operator can switch, for
// example, the wire log on or off alone:
//   QT_LOGGING_RULES="pellorin.wire.debug=true" pellorin
// The lines themselves are short literal tags ("Send=", "Receive = ", ...).
Q_DECLARE_LOGGING_CATEGORY(lcWire)     // pellorin.wire: every package sent and received
Q_DECLARE_LOGGING_CATEGORY(lcLink)     // pellorin.link: the port, connect and handshake
Q_DECLARE_LOGGING_CATEGORY(lcStatus)   // pellorin.status: the dispatcher and status values
Q_DECLARE_LOGGING_CATEGORY(lcTags)     // pellorin.tags: read-out, erase, journal
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // pellorin.settings: the settings transfer
Q_DECLARE_LOGGING_CATEGORY(lcFirmware) // pellorin.firmware: boot request and XModem
Q_DECLARE_LOGGING_CATEGORY(lcExport)   // pellorin.export: CSV files and the clipboard
Q_DECLARE_LOGGING_CATEGORY(lcUi)       // pellorin.ui: the windows and dialogs
