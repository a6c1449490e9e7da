#include "testsupport.h"

#include "mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

MessageBoxAnswerer::MessageBoxAnswerer(Answer a, QObject *parent) : QObject(parent), answer(a)
{
    // A timer in the event loop sees boxes opened by exec() or show(); it
    // keeps firing inside their nested loops.
    connect(&timer, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
    timer.start(5);
}

MessageBoxAnswerer::~MessageBoxAnswerer() = default;

void MessageBoxAnswerer::poll()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || !box->isVisible() || handled.contains(box))
            continue;
        handled.append(box);
        // One box may be shown again for the next message: forget it when it hides.
        box->installEventFilter(this);
        texts.append(box->text());
        titles.append(box->windowTitle());
        if (inspector)
            inspector(box);
        QMessageBox::StandardButton wanted = QMessageBox::NoButton;
        switch (answer) {
        case Yes:
            wanted = QMessageBox::Yes;
            break;
        case No:
            wanted = QMessageBox::No;
            break;
        case Ok:
            wanted = QMessageBox::Ok;
            break;
        case Cancel:
            wanted = QMessageBox::Cancel;
            break;
        case Save:
            wanted = QMessageBox::Save;
            break;
        case Discard:
            wanted = QMessageBox::Discard;
            break;
        case Accept:
            break;
        }
        QAbstractButton *button = wanted != QMessageBox::NoButton ? box->button(wanted) : nullptr;
        if (!button)
            button = box->defaultButton()
                         ? static_cast<QAbstractButton *>(box->defaultButton())
                         : (box->buttons().isEmpty() ? nullptr : box->buttons().first());
        if (button)
            QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
    }
}

bool MessageBoxAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide)
        handled.removeAll(QPointer<QMessageBox>(qobject_cast<QMessageBox *>(watched)));
    return QObject::eventFilter(watched, event);
}

namespace testsupport
{
bool connectWindow(MainWindow &window, const QString &portPath)
{
    if (!QMetaObject::invokeMethod(&window, "openSerPort_getScanParameter", Qt::DirectConnection,
                                   Q_ARG(QString, portPath)))
        QTest::qVerify(false, "invokeMethod", "MainWindow has no slot openSerPort_getScanParameter",
                       __FILE__, __LINE__);
    return window.isConnected();
}

QStringList tableCells(const QTableWidget *table)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c)
            row << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("<null>"));
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

void invoke(MainWindow &window, const char *slot)
{
    // A failure of the running test, not an assertion: those are compiled
    // out of the build the tests run in.
    if (!QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection))
        QTest::qVerify(
            false, "invokeMethod",
            qPrintable(QStringLiteral("MainWindow has no slot %1()").arg(QLatin1String(slot))),
            __FILE__, __LINE__);
}
} // namespace testsupport
