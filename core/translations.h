#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The operator's language: finds the program's catalogs (.qm) and Qt's own,
// and installs those for a locale on the application. Data formats never go
// through here; only what is shown to the operator is translated.
class Translations
{
public:
    // The languages a catalog is made for, as locale names ("de", "pt_BR").
    static QStringList languages();
    // A language's name in that language ("Deutsch"); English for "en".
    static QString nativeName(const QString &language);

    // The folder the program's catalogs are read from: beside an installed
    // program (../share/pellorin/translations), else the build's own.
    static QString folder();

    // Installs the translators for locale (its uiLanguages in order) on app:
    // the English plural forms first, then the program's catalog for the
    // language and Qt's own (qtbase) for the standard buttons and dialogs.
    // Returns the language whose catalog was loaded, empty when none was
    // (English, or a language without one).
    static QString install(QCoreApplication &app, const QLocale &locale = QLocale());

    // The key in the window's settings file that holds the chosen language
    // (empty or absent: the desktop's).
    static QString settingsKey();
};
