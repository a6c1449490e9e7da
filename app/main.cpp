#include "app/mainwindow.h"

#include <QApplication>
#include <QStandardPaths>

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
    // Live scans are journaled there until the window closes cleanly; what a
    // crashed run left is offered back now, with the window in view.
    w.startScanJournal(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return a.exec();
}
