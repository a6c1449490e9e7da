// The history window offscreen over a real SQLite history: paging, search,
// filters, counts, export, copy and delete.
#include "clipboardformat.h"
#include "csvformat.h"
#include "historyexport.h"
#include "historymodel.h"
#include "historysamples.h"
#include "historytestdb.h"
#include "historywindow.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class TestHistoryWindow : public QObject
{
    Q_OBJECT

private:
    HistoryTestDatabases dbs;
    HistoryLocation location;
    static constexpr int Scans = 450;

    // Scans 0..Scans-1 of 40 animals, one a second from 2026-03-01 08:00.
    HistoryLocation filledHistory()
    {
        const HistoryLocation loc = dbs.make(QStringLiteral("sqlite"));
        HistoryStore store(loc);
        store.open();
        QVector<ScanRecord> scans;
        for (int n = 0; n < Scans; ++n) {
            scans << historysamples::scan(n, 40);
        }
        store.record(scans);
        return loc;
    }

    template <typename T> static T *child(HistoryWindow &w, const char *name)
    {
        T *found = w.findChild<T *>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }

    // Reads every page of the current filter.
    static bool readAll(HistoryModel *model)
    {
        for (;;) {
            if (!QTest::qWaitFor([model] { return !model->isLoading(); }, 10000))
                return false;
            if (!model->canFetchMore())
                return true;
            model->fetchMore();
        }
    }

    static QStringList column(HistoryModel *model, historyexport::Column kind)
    {
        const int c = historyexport::windowColumns().indexOf(kind);
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, c).data().toString();
        return out;
    }

private slots:
    void initTestCase() { location = filledHistory(); }

    void pagesNewestFirstWithCounts()
    {
        HistoryWindow window(location);
        window.show();
        HistoryModel *model = window.model();
        QTRY_COMPARE(model->rowCount(), HistoryModel::DefaultPageSize);
        QCOMPARE(historysamples::sequenceOf(model->scanAt(0)), Scans - 1);
        QVERIFY(model->canFetchMore());
        QTRY_COMPARE(window.summaryText(), QStringLiteral("450 scans of 40 animals"));
        // Scrolling to the end fetches the next pages, then stops.
        auto *view = child<QTableView>(window, "tableView_History");
        for (int i = 0; i < 5 && model->rowCount() < Scans; ++i) {
            const int before = model->rowCount();
            view->scrollToBottom();
            QTRY_VERIFY(model->rowCount() > before);
        }
        QTRY_VERIFY(!model->isLoading());
        QCOMPARE(model->rowCount(), Scans);
        QVERIFY(!model->canFetchMore());
        QCOMPARE(historysamples::sequenceOf(model->scanAt(Scans - 1)), 0);
        // Each ID: 450 scans of 40 animals, 11 or 12 reads each.
        const QStringList seen = column(model, historyexport::Column::Seen);
        for (int r = 0; r < Scans; ++r)
            QCOMPARE(seen.at(r).toInt(),
                     (Scans / 40) +
                         (historysamples::sequenceOf(model->scanAt(r)) % 40 < Scans % 40));
        QCOMPARE(column(model, historyexport::Column::FirstSeen).at(0),
                 HistoryModel::timeShown(historysamples::scan(Scans - 1 - 40 * 11, 40).receivedAt));
    }

    void searchAndFilters_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("today");      // until today only (every sample is older)
        QTest::addColumn<QString>("station"); // empty: all stations
        QTest::addColumn<int>("expected");
        const ScanRecord sample = historysamples::scan(7, 40);
        // One animal (of the first ten, read 12 times), typed as shown in
        // decimal and in hex.
        QTest::newRow("ID in decimal")
            << sample.idDec.left(3) + QLatin1Char(' ') + sample.idDec.mid(3) << QString() << 0
            << false << QString() << 12;
        QTest::newRow("ID in hex") << sample.idHex.left(3) + QLatin1Char('.') + sample.idHex.mid(3)
                                   << QString() << 0 << false << QString() << 12;
        QTest::newRow("type") << QString() << QStringLiteral("FDX-A") << 0 << false << QString()
                              << Scans / 4;
        QTest::newRow("memory only")
            << QString() << QString() << 2 << false << QString() << Scans / 5;
        QTest::newRow("from today on") << QString() << QString() << 0 << true << QString() << 0;
        QTest::newRow("station") << QString() << QString() << 0 << false
                                 << QStringLiteral("Station 1") << Scans / 2;
        QTest::newRow("not an ID")
            << QStringLiteral("cow") << QString() << 0 << false << QString() << 0;
    }
    void searchAndFilters()
    {
        QFETCH(QString, search);
        QFETCH(QString, type);
        QFETCH(int, source);
        QFETCH(bool, today);
        QFETCH(QString, station);
        QFETCH(int, expected);
        HistoryWindow window(location);
        window.show();
        // The stations the history holds are offered as they are read.
        auto *stations = child<QComboBox>(window, "comboBox_Station");
        QTRY_COMPARE(stations->count(), 3);
        QCOMPARE(stations->itemText(1), QStringLiteral("Station 0"));
        if (!station.isEmpty())
            stations->setCurrentIndex(stations->findData(station));
        child<QLineEdit>(window, "lineEdit_Search")->setText(search);
        QTest::keyClick(child<QLineEdit>(window, "lineEdit_Search"), Qt::Key_Return);
        if (!type.isEmpty())
            child<QComboBox>(window, "comboBox_Type")->setCurrentText(type);
        child<QComboBox>(window, "comboBox_Source")->setCurrentIndex(source);
        child<QCheckBox>(window, "checkBox_From")->setChecked(today);
        HistoryModel *model = window.model();
        QVERIFY(readAll(model));
        QCOMPARE(model->rowCount(), expected);
        if (!type.isEmpty())
            QVERIFY(column(model, historyexport::Column::Type).filter(type).size() == expected);
        if (!station.isEmpty())
            QCOMPARE(column(model, historyexport::Column::Station).filter(station).size(),
                     expected);
        if (!search.isEmpty()) {
            for (int r = 0; r < model->rowCount(); ++r)
                QCOMPARE(model->scanAt(r).idDec, historysamples::scan(7, 40).idDec);
        }
        if (expected > 0)
            QTRY_VERIFY(window.summaryText().startsWith(QString::number(expected) +
                                                        QStringLiteral(" scans")));
    }

    // The export holds every matching scan, oldest first, in the tables'
    // layout followed by the history's columns.
    void exportsFilteredRows()
    {
        HistoryWindow window(location);
        const QString file = dbs.folder() + QStringLiteral("/export.csv");
        window.fileChooser = [&](const QString &) { return file; };
        child<QComboBox>(window, "comboBox_Type")->setCurrentText(QStringLiteral("Trovan"));
        window.exportCsv();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isBusy(), 10000);
        QVERIFY(window.summaryText().endsWith(QStringLiteral("exported to ") + file));
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size() - 1, Scans / 4);
        const csvformat::ReadResult parsed = csvformat::parse(bytes);
        QCOMPARE(parsed.rows.size(), Scans / 4);
        int index = 0;
        for (int n = 0; n < Scans; ++n) {
            const ScanRecord scan = historysamples::scan(n, 40);
            if (scan.tagType != QLatin1String("Trovan"))
                continue;
            const TagRowData &row = parsed.rows.at(index++);
            QCOMPARE(row.Index, QString::number(index));
            QCOMPARE(row.ID, scan.idText);
            QCOMPARE(row.Date, scan.tagDate);
            QCOMPARE(row.Temperature, scan.temperatureText);
        }
        QByteArray first;
        ScanRecord oldest = historysamples::scan(3, 40); // the first Trovan sample
        oldest.seenCount = Scans / 40 + 1;
        oldest.firstSeen = oldest.receivedAt;
        oldest.lastSeen = historysamples::scan(3 + 40 * 11, 40).receivedAt;
        historyexport::appendCsvRow(first, oldest, 1, csvformat::nativeLineEnd());
        QCOMPARE(lines.at(0) + '\n', first);
    }

    void copiesFirstBlock()
    {
        HistoryWindow window(location);
        window.show();
        auto *view = child<QTableView>(window, "tableView_History");
        HistoryModel *model = window.model();
        QTRY_COMPARE(model->rowCount(), HistoryModel::DefaultPageSize);
        const QModelIndex topLeft = model->index(1, 1);
        const QModelIndex bottomRight = model->index(2, 4);
        view->selectionModel()->select(QItemSelection(topLeft, bottomRight),
                                       QItemSelectionModel::Select);
        window.copyExcel();
        QVector<QStringList> block;
        for (int r = 1; r <= 2; ++r) {
            QStringList cells;
            for (int c = 1; c <= 4; ++c)
                cells << model->index(r, c).data().toString();
            block << cells;
        }
        QCOMPARE(QApplication::clipboard()->text(),
                 clipboardformat::blockText(block, clipboardformat::Layout::Excel));
        window.copyText();
        QCOMPARE(QApplication::clipboard()->text(),
                 clipboardformat::blockText(block, clipboardformat::Layout::Text));
    }

    // Deleting asks first and names how many; No keeps them.
    void deleteAsksWithCount()
    {
        const HistoryLocation own = filledHistory();
        HistoryWindow window(own);
        window.show();
        auto *view = child<QTableView>(window, "tableView_History");
        HistoryModel *model = window.model();
        QTRY_COMPARE(model->rowCount(), HistoryModel::DefaultPageSize);
        const qint64 newest = model->scanAt(0).rowId;
        view->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(2, 3)),
                                       QItemSelectionModel::Select);
        {
            MessageBoxAnswerer no(MessageBoxAnswerer::No);
            window.deleteSelected();
            QCOMPARE(no.count(), 1);
            QVERIFY(no.texts.at(0).startsWith(QStringLiteral("Delete 3 scans from the history?")));
        }
        QCOMPARE(model->scanAt(0).rowId, newest);
        view->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(2, 3)),
                                       QItemSelectionModel::Select);
        {
            MessageBoxAnswerer yes(MessageBoxAnswerer::Yes);
            window.deleteSelected();
            QCOMPARE(yes.count(), 1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window.isBusy(), 10000);
        QTRY_COMPARE(model->rowCount(), HistoryModel::DefaultPageSize);
        QCOMPARE(historysamples::sequenceOf(model->scanAt(0)), Scans - 4);
        QTRY_VERIFY(window.summaryText().startsWith(QStringLiteral("447 scans")));
    }

    void damagedHistoryIsReported()
    {
        HistoryLocation broken = dbs.make(QStringLiteral("sqlite"));
        QFile file(broken.sqlitePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a database");
        file.close();
        HistoryWindow window(broken);
        window.show();
        QTRY_VERIFY(window.summaryText().contains(QStringLiteral("not a database file")));
        QCOMPARE(window.model()->rowCount(), 0);
    }

    // A server that takes the connection and never answers: the window is
    // there at once and keeps turning while the connection waits, then says
    // why it has no rows.
    void silentServerNeverHoldsTheWindow()
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            QSKIP("the PostgreSQL driver is not installed");
        // Listening is enough: the system completes the connection, and
        // nobody ever reads the client's greeting.
        const int silent = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(silent >= 0);
        const auto closeSilent = qScopeGuard([silent] { ::close(silent); });
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        QVERIFY(::bind(silent, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        QVERIFY(::listen(silent, 8) == 0);
        QVERIFY(::getsockname(silent, reinterpret_cast<sockaddr *>(&address), &length) == 0);
        const HistoryLocation server = HistoryLocation::parse(
            QStringLiteral("postgresql://pellorin@127.0.0.1:%1/pellorin?connect_timeout=4")
                .arg(ntohs(address.sin_port)));
        QVERIFY2(server.isValid(), qPrintable(server.error));
        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(20);
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start();
        const QString cannotRead = QStringLiteral("The history cannot be read");
        HistoryWindow window(server);
        window.show();
        QVERIFY(!window.summaryText().startsWith(cannotRead));
        QTRY_VERIFY(ticks >= 5);
        QVERIFY2(!window.summaryText().startsWith(cannotRead), "the connection gave up too soon");
        QTRY_VERIFY_WITH_TIMEOUT(window.summaryText().startsWith(cannotRead), 30000);
        QCOMPARE(window.model()->rowCount(), 0);
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
