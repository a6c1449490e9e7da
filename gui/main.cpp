#include "historylocation.h"
#include "mainwindow.h"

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
    MainWindow w;
    w.show();
    // Every scan is recorded into the history from now on; what a crashed
    // run left unsaved is offered back now, with the window in view.
    const QSettings settings(QStringLiteral("pellorin"), QStringLiteral("pellorin"));
    w.startHistory(HistoryLocation::configured(settings), HistoryLocation::dataFolder());
    // "Type scanned IDs" as the operator left it.
    w.setTypingSetting(TypingSetting());
    return a.exec();
}
