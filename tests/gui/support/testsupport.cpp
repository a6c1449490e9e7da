#include "testsupport.h"

#include "com_select_form.h"
#include "mainwindow.h"
#include "scanner.h"
#include "tagtablemodel.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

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
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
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
    // The port dialog offers the port, as the system would list a plugged-in scanner.
    window.setPortLister([portPath] {
        com_select_form::PortCandidate port;
        port.portName = portPath;
        return QVector<com_select_form::PortCandidate>{port};
    });
    window.form()->pushButton_conscanner->click();
    QPointer<com_select_form> dialog;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<com_select_form *>(w); form && form->isVisible())
            dialog = form;
    }
    if (!dialog) {
        QTest::qVerify(false, "connectWindow", "Connect Scanner opened no port dialog", __FILE__,
                       __LINE__);
        return false;
    }
    dialog->findChild<QComboBox *>(QStringLiteral("comboBox_portName"))->setEditText(portPath);
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ConnectScanner"))->click();
    // The dialog closes once the attempt is over, connected or not.
    if (!QTest::qWaitFor([&dialog] { return !dialog || !dialog->isVisible(); }, 60000))
        QTest::qVerify(false, "connectWindow", "the port dialog never closed", __FILE__, __LINE__);
    return window.isConnected();
}

bool waitForOperation(const MainWindow &window)
{
    // An event loop of its own, so the operation runs at its own pace meanwhile.
    QEventLoop wait;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(&window.scanner(), &Scanner::busyChanged, &wait, [&wait](bool busy) {
        if (!busy)
            wait.quit();
    });
    if (window.isScannerBusy()) {
        guard.start(120000);
        wait.exec();
    }
    if (!window.isScannerBusy())
        return true;
    QTest::qVerify(false, "waitForOperation", "the operation never ended", __FILE__, __LINE__);
    return false;
}

int rowCount(const QTableView *table)
{
    return table->model()->rowCount();
}

QString cellText(const QTableView *table, int row, int column)
{
    const QModelIndex index = table->model()->index(row, column);
    return index.isValid() ? index.data().toString() : QStringLiteral("<none>");
}

QStringList tableCells(const QTableView *table)
{
    QStringList out;
    for (int r = 0; r < rowCount(table); ++r) {
        QStringList row;
        for (int c = 0; c < table->model()->columnCount(); ++c)
            row << cellText(table, r, c);
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

TagTableModel *model(const QTableView *table)
{
    return qobject_cast<TagTableModel *>(table->model());
}

void addSavedRows(TagTableModel *table, int count)
{
    TagRows rows;
    for (int i = 0; i < count; ++i)
        rows.append(TagRowData(), true);
    table->addRows(rows);
}

bool startHistory(MainWindow &window, const HistoryLocation &location, const QString &folder)
{
    QSignalSpy started(&window, &MainWindow::historyStarted);
    window.startHistory(location, folder);
    // A server out of reach is given up on well within this.
    if (started.isEmpty() && !started.wait(300000))
        return false;
    return started.constFirst().constFirst().toBool();
}

} // namespace testsupport
