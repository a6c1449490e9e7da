// Every test program starts as the programs do: with the English catalog,
// which turns "%n scan(s)" into "1 scan" and "3 scans".
#include "translations.h"

#include <QCoreApplication>

static void installEnglishPlurals()
{
    Translations::install(*QCoreApplication::instance(), QLocale(QLocale::English));
}
Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
