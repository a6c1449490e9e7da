// Photographs the real windows against the virtual scanner for the README.
// Run under a real X server for native rendering: tools/screenshots.sh
#include "app/mainwindow.h"
#include "portselect/com_select_form.h"
#include "ui_mainwindow.h"
#include "virtualscanner.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace
{

QString outDir;

void save(QWidget *w, const QString &name)
{
    QApplication::processEvents();
    const QString path = QDir(outDir).filePath(name);
    if (!w->grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

void settle(int ms)
{
    MainWindow::delayMsec(ms);
}

} // namespace

int main(int argc, char **argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    QApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(outDir);

    vscan::VirtualScanner scanner;
    scanner.setRecords(vscan::generateRecords(12, 4));
    if (!scanner.start()) {
        std::fprintf(stderr, "virtual scanner did not start\n");
        return 1;
    }
    const QString port = QString::fromStdString(scanner.portPath());

    // The port dialog, with the virtual scanner offered as an extra port.
    qputenv("PELLORIN_EXTRA_PORTS", port.toUtf8());
    {
        com_select_form dialog;
        dialog.show();
        settle(100);
        save(&dialog, QStringLiteral("screenshot-portselect.png"));
    }

    MainWindow w;
    theMainWindow = &w;
    w.show();
    settle(200);
    QMetaObject::invokeMethod(&w, "openSerPort_getScanParameter", Qt::DirectConnection,
                              Q_ARG(QString, port));
    for (int i = 0; i < 4; ++i)
        scanner.pushLiveScan(vscan::generateRecords(20, 11 + i)[size_t(i)]);
    settle(300);
    QMetaObject::invokeMethod(&w, "on_pushButton_ReadScanMemory_clicked", Qt::DirectConnection);
    settle(300);
    save(&w, QStringLiteral("screenshot-connected.png"));
    return 0;
}
