#include "logging.h"

Q_LOGGING_CATEGORY(lcWire, "pellorin.wire")
Q_LOGGING_CATEGORY(lcLink, "pellorin.link")
Q_LOGGING_CATEGORY(lcStatus, "pellorin.status")
Q_LOGGING_CATEGORY(lcTags, "pellorin.tags")
Q_LOGGING_CATEGORY(lcSettings, "pellorin.settings")
Q_LOGGING_CATEGORY(lcFirmware, "pellorin.firmware")
Q_LOGGING_CATEGORY(lcExport, "pellorin.export")
Q_LOGGING_CATEGORY(lcUi, "pellorin.ui")
