#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

QStringList Translations::languages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("nl"),
            QStringLiteral("pt_BR")};
}

QString Translations::nativeName(const QString &language)
{
    // Each name is written in its own language, never translated.
    if (language == QLatin1String("de"))
        return QStringLiteral("Deutsch");
    if (language == QLatin1String("fr"))
        return QStringLiteral("Français");
    if (language == QLatin1String("es"))
        return QStringLiteral("Español");
    if (language == QLatin1String("nl"))
        return QStringLiteral("Nederlands");
    if (language == QLatin1String("pt_BR"))
        return QStringLiteral("Português (Brasil)");
    if (language == QLatin1String("en"))
        return QStringLiteral("English");
    return QLocale(language).nativeLanguageName();
}

QString Translations::folder()
{
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/pellorin/translations");
    if (QFileInfo::exists(installed + QStringLiteral("/pellorin_en.qm")))
        return QDir::cleanPath(installed);
    return QStringLiteral(PELLORIN_TRANSLATIONS_BUILD_DIR);
}

QString Translations::settingsKey()
{
    return QStringLiteral("language");
}

QString Translations::install(QCoreApplication &app, const QLocale &locale)
{
    const QString dir = folder();
    auto load = [&app](const QLocale &l, const QString &name, const QString &from) {
        auto *translator = new QTranslator(&app);
        if (translator->load(l, name, QStringLiteral("_"), from)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
        return false;
    };
    // Installed first, so asked last: it only supplies English plurals.
    load(QLocale(QLocale::English), QStringLiteral("pellorin"), dir);

    // The first of the locale's languages that has a catalog wins; English
    // ends the search, since the sources are English.
    for (const QString &ui : locale.uiLanguages()) {
        const QLocale candidate(ui);
        if (candidate.language() == QLocale::English || candidate.language() == QLocale::C)
            return QString();
        auto *translator = new QTranslator(&app);
        if (!translator->load(candidate, QStringLiteral("pellorin"), QStringLiteral("_"), dir)) {
            delete translator;
            continue;
        }
        QCoreApplication::installTranslator(translator);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
        const QString qtDir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
        load(candidate, QStringLiteral("qtbase"), qtDir);
        return QFileInfo(translator->filePath()).completeBaseName().mid(9);
    }
    return QString();
}
