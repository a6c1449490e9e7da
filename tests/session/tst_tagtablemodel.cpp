// The tag tables' model without a view: columns, numbering, batches, what is
// saved, the read-out's record order, and copies to write from.
#include "csvformat.h"
#include "tagtablemodel.h"

#include <QSignalSpy>
#include <QtTest>

namespace
{

TagRowData tag(const QString &index, const QString &id = QStringLiteral("0123456789"))
{
    TagRowData r;
    r.Index = index;
    r.Type = QStringLiteral("FDX-B");
    r.Date = QStringLiteral("2024-03-15");
    r.Time = QStringLiteral("14:30:05");
    r.ID = id;
    r.Temperature = QStringLiteral("23.3 \u00B0C");
    return r;
}

// One column, top row first.
QStringList column(const TagTableModel &model, int column)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, column).data().toString();
    return out;
}

} // namespace

class TestTagTableModel : public QObject
{
    Q_OBJECT

private slots:
    void columns();
    void rowsEnterAtTheTop_data();
    void rowsEnterAtTheTop();
    void aBatchIsOneInsert();
    void savedRows();
    void readOutInRecordOrder();
    void copiesStayAsTaken();
};

void TestTagTableModel::columns()
{
    TagTableModel model;
    QCOMPARE(model.columnCount(), 6);
    QStringList titles;
    QList<int> widths;
    for (int c = 0; c < model.columnCount(); ++c) {
        titles << model.headerData(c, Qt::Horizontal).toString();
        widths << TagTableModel::columnWidth(c);
    }
    QCOMPARE(titles, (QStringList{"Index", "Type", "Date", "Time", "ID", "Temperature"}));
    QCOMPARE(widths, (QList<int>{50, 80, 100, 100, 200, 110}));
    model.addRow(tag("1"), false);
    // Shown, not edited; ID before Temperature.
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model.index(0, IdColumn).data().toString(), QStringLiteral("0123456789"));
    QCOMPARE(model.index(0, TemperatureColumn).data().toString(), QStringLiteral("23.3 °C"));
}

void TestTagTableModel::rowsEnterAtTheTop_data()
{
    QTest::addColumn<QStringList>("indexes"); // as given, in the order added
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<QStringList>("shown"); // the Index column, top first
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("live scans numbered")
        << QStringList{"x", "x", "x"} << true << QStringList{"3", "2", "1"} << QList<int>{3, 2, 1};
    // An opened file's Index stays as written; its number is what the text reads as.
    QTest::newRow("own Index kept")
        << QStringList{"7", "007", "", "x", "-2"} << false << QStringList{"-2", "x", "", "007", "7"}
        << QList<int>{-2, 0, 0, 7, 7};
}

void TestTagTableModel::rowsEnterAtTheTop()
{
    QFETCH(QStringList, indexes);
    QFETCH(bool, numbered);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, numbers);
    TagTableModel one, batch;
    QVector<TagRowData> rows;
    for (const QString &index : indexes) {
        rows << tag(index, QStringLiteral("id ") + index);
        QVERIFY(one.addRow(rows.constLast(), numbered));
    }
    QVERIFY(batch.addRows(rows, numbered));
    QCOMPARE(column(one, IndexColumn), shown);
    QCOMPARE(column(batch, IndexColumn), shown);
    QCOMPARE(column(batch, IdColumn), column(one, IdColumn));
    QList<int> held;
    for (int row = 0; row < one.rowCount(); ++row)
        held << one.number(row);
    QCOMPARE(held, numbers);
    // The rows are held oldest first, as a file lists them.
    QCOMPARE(one.rows().row(0).ID, QStringLiteral("id ") + indexes.first());
    QCOMPARE(one.rowData(0).ID, QStringLiteral("id ") + indexes.last());
}

void TestTagTableModel::aBatchIsOneInsert()
{
    TagTableModel model;
    model.addRow(tag("1"), true);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QVector<TagRowData> rows(1000, tag("x"));
    QVERIFY(model.addRows(rows, true));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 0);
    QCOMPARE(inserted.first().at(2).toInt(), 999);
    QCOMPARE(model.index(0, IndexColumn).data().toString(), QStringLiteral("1001"));
    QVERIFY(model.addRows(QVector<TagRowData>(), false));
    QCOMPARE(inserted.count(), 1);

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.clear();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    model.addRow(tag("x"), true);
    QCOMPARE(model.index(0, IndexColumn).data().toString(), QStringLiteral("1"));
}

void TestTagTableModel::savedRows()
{
    TagTableModel model;
    model.addRows({tag("1"), tag("2"), tag("3")}, false);
    QCOMPARE(model.unsavedCount(), 3);
    // Saved up to where an export took them; a row after that stays unsaved.
    model.markSaved(2);
    model.addRow(tag("4"), false);
    QCOMPARE(model.unsavedCount(), 2);
    QStringList unsaved;
    for (const TagRowData &row : model.rows().unsavedRows())
        unsaved << row.Index;
    QCOMPARE(unsaved, (QStringList{"3", "4"}));
    // Rows opened from a file are saved in it.
    TagRows opened;
    opened.append(tag("9"), true);
    QVERIFY(model.addRows(opened));
    QCOMPARE(model.unsavedCount(), 2);
    QCOMPARE(model.rowCount(), 5);
    model.clear();
    QCOMPARE(model.unsavedCount(), 0);
}

// Records asked for again arrive last; the read-out's rows are put in record
// order, the rows of an earlier read-out below them untouched. pellorin-cli
// orders and writes its records with the same rows.
void TestTagTableModel::readOutInRecordOrder()
{
    TagTableModel model;
    model.addRows({tag("5"), tag("9")}, false);
    for (const char *number : {"1", "2", "4", "6", "3"})
        model.addRow(tag(number), false);
    model.sortNewestByNumber(5);
    QCOMPARE(column(model, IndexColumn), (QStringList{"6", "4", "3", "2", "1", "9", "5"}));
    QCOMPARE(csvformat::encodeRows(model.rows(), "\n").left(2), QByteArray("5,"));
    QCOMPARE(model.recordsHeld(6), 6);
    QCOMPARE(model.recordsHeld(4), 4);
    QCOMPARE(model.recordsHeld(0), 0);
    model.addRow(tag("2"), false); // a second read adds the record again
    QCOMPARE(model.recordsHeld(9), 7);
}

// An export writes from a copy taken at the click; rows arriving or a clear
// meanwhile leave that copy as it was.
void TestTagTableModel::copiesStayAsTaken()
{
    TagTableModel model;
    model.addRows({tag("1"), tag("2")}, false);
    const TagRows taken = model.rows();
    model.addRow(tag("3"), false);
    model.markSaved(1);
    QCOMPARE(taken.size(), 2);
    QCOMPARE(taken.unsavedCount(), 2);
    model.clear();
    QCOMPARE(taken.row(1).Index, QStringLiteral("2"));
    QCOMPARE(taken.row(1).Temperature, QStringLiteral("23.3 °C"));
}

QTEST_GUILESS_MAIN(TestTagTableModel)
#include "tst_tagtablemodel.moc"
