#include "historylocation.h"
#include "mainwindow.h"
#include "translations.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char *argv[])
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    QApplication a(argc, argv);
    // Ties the window to the installed desktop entry and its icon (Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pellorin.Pellorin"));
    const QSettings settings(QStringLiteral("pellorin"), QStringLiteral("pellorin"));
    // The language chosen in the window, else the desktop's; read once, so a
    // change takes effect at the next start.
    const QString language = settings.value(Translations::settingsKey()).toString();
    if (language.isEmpty()) {
        Translations::install(a);
    } else {
        QLocale::setDefault(QLocale(language));
        Translations::install(a, QLocale(language));
    }
    MainWindow w;
    w.show();
    // Every scan is recorded into the history from now on; what a crashed
    // run left unsaved is offered back now, with the window in view.
    w.startHistory(HistoryLocation::configured(settings), HistoryLocation::dataFolder());
    // "Type scanned IDs" as the operator left it.
    w.setTypingSetting(TypingSetting());
    // The alert sound as the operator left it.
    w.setAlertSetting(AlertSetting());
    // A lost scanner is waited for unless the operator turned that off.
    w.setReconnectSetting(ReconnectSetting());
    return a.exec();
}
