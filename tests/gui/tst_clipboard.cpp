// Copying table cells to the clipboard: both layouts, the first selected
// range only, Copy Row, and an empty selection leaving the clipboard alone.
#include "clipboardformat.h"
#include "mainwindow.h"
#include "scansession.h"
#include "tagtablemodel.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QtTest>

namespace
{
// A block of cells: top, left, bottom, right.
struct CellRange {
    int top, left, bottom, right;
};
} // namespace
Q_DECLARE_METATYPE(QList<CellRange>)

namespace
{

TagRowData tag(const QString &type, const QString &date, const QString &id,
               const QString &temperature)
{
    TagRowData r;
    r.Index = QStringLiteral("9");
    r.Type = type;
    r.Date = date;
    r.Time = QStringLiteral("14:30:05");
    r.ID = id;
    r.Temperature = temperature;
    return r;
}

CellRange cellsRange(int top, int left, int bottom, int right)
{
    return CellRange{top, left, bottom, right};
}

} // namespace

class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copy_data();
    void copy();
    void copyRow();
    void excelQuotesCellsThatWouldSplit();

private:
    MainWindow *window = nullptr;
};

void TestClipboard::init()
{
    window = new MainWindow();
    // Top to bottom: a 17-character ID, an FDX-B with temperature and an
    // empty date, an FDX-A.
    for (TagTableModel *table :
         {window->session().liveScans(), window->session().memoryRecords()}) {
        table->addRow(tag("FDX-A", "2024-03-15", "0123456789", "NULL"), true);
        table->addRow(tag("FDX-B", "", "900 000000000001", "23.3 °C"), true);
        table->addRow(tag("FDX-B", "2024-03-15", "1000 000000000001", "NULL"), true);
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void TestClipboard::cleanup()
{
    delete window;
    window = nullptr;
}

void TestClipboard::copy_data()
{
    QTest::addColumn<bool>("memory");
    QTest::addColumn<bool>("excel");
    QTest::addColumn<QList<CellRange>>("ranges");
    QTest::addColumn<QString>("expected");

    using Ranges = QList<CellRange>;
    QTest::newRow("text: one cell") << false << false << Ranges{cellsRange(1, 4, 1, 4)}
                                    << QStringLiteral("900000000000001\r\n");
    QTest::newRow("text: ID and temperature") << false << false << Ranges{cellsRange(1, 4, 1, 5)}
                                              << QStringLiteral("900000000000001 23.3°C\r\n");
    QTest::newRow("excel: ID and temperature")
        << false << true << Ranges{cellsRange(1, 4, 1, 5)}
        << QStringLiteral("\"900 000000000001\"\t23.3 °C\r\n");
    QTest::newRow("text: 2x3 block with an empty cell")
        << false << false << Ranges{cellsRange(1, 1, 2, 3)}
        << QStringLiteral("FDX-B  14:30:05\r\nFDX-A 2024-03-15 14:30:05\r\n");
    QTest::newRow("excel: 2x3 block with an empty cell")
        << true << true << Ranges{cellsRange(1, 1, 2, 3)}
        << QStringLiteral("FDX-B\t\t14:30:05\r\nFDX-A\t2024-03-15\t14:30:05\r\n");
    QTest::newRow("excel: 17 characters unquoted") << true << true << Ranges{cellsRange(0, 4, 0, 4)}
                                                   << QStringLiteral("1000 000000000001\r\n");
    QTest::newRow("excel: only the first of two selections")
        << false << true << Ranges{cellsRange(2, 4, 2, 5), cellsRange(0, 0, 1, 1)}
        << QStringLiteral("0123456789\tNULL\r\n");
    QTest::newRow("memory text") << true << false << Ranges{cellsRange(0, 0, 0, 5)}
                                 << QStringLiteral(
                                        "3 FDX-B 2024-03-15 14:30:05 1000000000000001 NULL\r\n");
    QTest::newRow("nothing selected: instant")
        << false << true << Ranges{} << QStringLiteral("before");
    QTest::newRow("nothing selected: memory")
        << true << false << Ranges{} << QStringLiteral("before");
}

void TestClipboard::copy()
{
    QFETCH(bool, memory);
    QFETCH(bool, excel);
    QFETCH(QList<CellRange>, ranges);
    QFETCH(QString, expected);

    QTableView *table =
        memory ? window->form()->tableWidget_ScanMemory : window->form()->tableWidget_ScanData;
    // As Ctrl and a drag select them, one block after the other.
    for (const CellRange &range : ranges) {
        const QItemSelection block(table->model()->index(range.top, range.left),
                                   table->model()->index(range.bottom, range.right));
        table->selectionModel()->select(block, QItemSelectionModel::Select);
    }
    // The table's context menu: "Copy Text Format", then "Copy Excel Format".
    const QList<QAction *> actions = table->findChild<QMenu *>()->actions();
    QCOMPARE(actions.size(), 2);
    QAction *action = actions.at(excel ? 1 : 0);
    QCOMPARE(action->text(),
             excel ? QStringLiteral("Copy Excel Format") : QStringLiteral("Copy Text Format"));
    action->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void TestClipboard::copyRow()
{
    QTableView *table = window->form()->tableWidget_ScanData;
    table->setCurrentIndex(table->model()->index(1, 2));
    // The hidden "Copy Row" button.
    window->form()->pushButton_CopyRow->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("2  FDX-B    14:30:05  900 000000000001  23.3 °C"));

    table->setCurrentIndex(QModelIndex());
    window->form()->pushButton_CopyRow->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void TestClipboard::excelQuotesCellsThatWouldSplit()
{
    // A cell read from an edited file may hold a tab, a line break or a quote.
    using clipboardformat::Layout;
    const QVector<QStringList> block = {{"a\tb", "two\nlines", "say \"hi\"", "x"}};
    QCOMPARE(clipboardformat::blockText(block, Layout::Excel),
             QStringLiteral("\"a\tb\"\t\"two\nlines\"\t\"say \"\"hi\"\"\"\tx\r\n"));
    QCOMPARE(clipboardformat::blockText(block, Layout::Text),
             QStringLiteral("ab twolines say\"hi\" x\r\n"));
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
