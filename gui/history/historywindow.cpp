#include "historywindow.h"

#include "textfit.h"
#include "ui_historywindow.h"

#include "clipboardformat.h"
#include "csvformat.h"
#include "historyexport.h"
#include "historymodel.h"
#include "historyworker.h"
#include "registerexport.h"
#include "tablefilechooser.h"
#include "xlsxtablewriter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>

HistoryWindow::HistoryWindow(const HistoryLocation &location, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HistoryWindow>()), location(location)
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    const QDate today = QDate::currentDate();
    ui->dateEdit_From->setDate(today);
    ui->dateEdit_Until->setDate(today);

    rowsWorker = new HistoryWorker(location, QStringLiteral("history rows"), this);
    countWorker = new HistoryWorker(location, QStringLiteral("history count"), this);
    tableModel = new HistoryModel(rowsWorker, this);
    ui->tableView_History->setModel(tableModel);
    ui->tableView_History->verticalHeader()->hide();
    ui->tableView_History->horizontalHeader()->setStretchLastSection(true);
    ui->tableView_History->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{background:skyblue;}"));
    ui->tableView_History->setStyleSheet(
        QStringLiteral("selection-background-color:rgb(0,128,255)"));
    const QFontMetrics metrics(font());
    // Characters, by column: Received, Type, Date, Time, ID, Name, Group, Temperature,
    // Source, Station, Scanner, Address, Seen, First seen, Last seen.
    const int widths[] = {17, 7, 10, 8, 17, 14, 10, 10, 7, 12, 10, 15, 10, 17, 17};
    // Times as the locale writes them, measured on a wide one.
    const int timeWidth = metrics.horizontalAdvance(HistoryModel::timeShown(
        QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)).toMSecsSinceEpoch()));
    // Never narrower than the column's title, however long the language makes it.
    const QFontMetrics titleMetrics(ui->tableView_History->horizontalHeader()->font());
    for (int c = 0; c < tableModel->columnCount() && c < int(std::size(widths)); ++c) {
        const historyexport::Column kind = tableModel->columnKind(c);
        const bool time = kind == historyexport::Column::Received ||
                          kind == historyexport::Column::FirstSeen ||
                          kind == historyexport::Column::LastSeen;
        const int content =
            time ? timeWidth : metrics.horizontalAdvance(QLatin1Char('0')) * widths[c];
        ui->tableView_History->setColumnWidth(
            c, qMax(content, titleMetrics.horizontalAdvance(
                                 tableModel->headerData(c, Qt::Horizontal).toString()) +
                                 16) +
                   12);
    }
    connect(tableModel, &HistoryModel::queryFailed, this, &HistoryWindow::showQueryError);
    // The row at the top of the view stays there when new rows come in on
    // top, unless the view shows the newest rows: then they come into view.
    connect(tableModel, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first) {
                topBeforeAdding = first == 0 && tableModel->rowCount() > 0
                                      ? ui->tableView_History->indexAt(QPoint(0, 0)).row()
                                      : -1;
            });
    connect(tableModel, &HistoryModel::addedOnTop, this, [this](int added) {
        if (topBeforeAdding > 0)
            ui->tableView_History->scrollTo(tableModel->index(topBeforeAdding + added, 0),
                                            QAbstractItemView::PositionAtTop);
        bool valid = true;
        HistoryFilter::normalizedFragment(tableModel->filter().idFragment, &valid);
        if (valid)
            startCount(tableModel->filter());
    });

    menu = new QMenu(this);
    connect(menu->addAction(tr("Copy Text Format")), &QAction::triggered, this,
            &HistoryWindow::copyText);
    connect(menu->addAction(tr("Copy Excel Format")), &QAction::triggered, this,
            &HistoryWindow::copyExcel);
    menu->addSeparator();
    connect(menu->addAction(tr("Delete...")), &QAction::triggered, this,
            &HistoryWindow::deleteSelected);
    connect(ui->tableView_History, &QWidget::customContextMenuRequested, this,
            [this] { menu->exec(QCursor::pos()); });

    // Typing waits for a pause; the other filters apply at once.
    searchDelay.setSingleShot(true);
    searchDelay.setInterval(250);
    connect(&searchDelay, &QTimer::timeout, this, &HistoryWindow::applyFilter);
    recordedDelay.setSingleShot(true);
    recordedDelay.setInterval(250);
    connect(&recordedDelay, &QTimer::timeout, this, &HistoryWindow::showRecorded);
    connect(ui->lineEdit_Search, &QLineEdit::textChanged, this, [this] { searchDelay.start(); });
    connect(ui->lineEdit_Search, &QLineEdit::returnPressed, this, &HistoryWindow::applyFilter);
    connect(ui->checkBox_From, &QCheckBox::toggled, ui->dateEdit_From, &QWidget::setEnabled);
    connect(ui->checkBox_Until, &QCheckBox::toggled, ui->dateEdit_Until, &QWidget::setEnabled);
    for (QCheckBox *box : {ui->checkBox_From, ui->checkBox_Until})
        connect(box, &QCheckBox::toggled, this, &HistoryWindow::applyFilter);
    for (QDateEdit *edit : {ui->dateEdit_From, ui->dateEdit_Until})
        connect(edit, &QDateEdit::dateChanged, this, &HistoryWindow::applyFilter);
    for (QComboBox *box : {ui->comboBox_Type, ui->comboBox_Source, ui->comboBox_Station})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &HistoryWindow::applyFilter);
    connect(ui->pushButton_Export, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(ui->pushButton_Animals, &QPushButton::clicked, this, &HistoryWindow::animalsRequested);
    connect(ui->pushButton_Delete, &QPushButton::clicked, this, &HistoryWindow::deleteSelected);

    ui->label_Summary->setText(tr("Opening the history..."));
    applyFilter();
    loadStations();
    TextFit::fit(this);
}

HistoryWindow::~HistoryWindow()
{
    // Each waits for the query it runs; what they answer after is dropped.
    delete exporter;
    delete countWorker;
    delete rowsWorker;
}

HistoryFilter HistoryWindow::filter() const
{
    HistoryFilter f;
    // An ID or a part of it, or a name from the animal register.
    f.search = ui->lineEdit_Search->text();
    if (ui->checkBox_From->isChecked())
        f.from = QDateTime(ui->dateEdit_From->date(), QTime(0, 0)).toMSecsSinceEpoch();
    if (ui->checkBox_Until->isChecked())
        f.until = QDateTime(ui->dateEdit_Until->date().addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    if (ui->comboBox_Type->currentIndex() > 0)
        f.tagType = ui->comboBox_Type->currentText();
    if (ui->comboBox_Source->currentIndex() > 0)
        f.source = ui->comboBox_Source->currentIndex() == 1 ? int(ScanRecord::Source::Live)
                                                            : int(ScanRecord::Source::Memory);
    if (ui->comboBox_Station->currentIndex() > 0)
        f.station = ui->comboBox_Station->currentData().toString();
    return f;
}

void HistoryWindow::loadStations()
{
    countWorker->run(
        this,
        [](HistoryStore &store) {
            QStringList names;
            if (!store.isOpen() || !store.stations(&names))
                names.clear();
            return names;
        },
        [this](const QStringList &names) { addStations(names); });
}

void HistoryWindow::addStations(const QStringList &names)
{
    // Names are only added: the one chosen stays, and so does the filter.
    QComboBox *box = ui->comboBox_Station;
    const QSignalBlocker quiet(box);
    for (const QString &name : names) {
        int at = 1;
        while (at < box->count() && box->itemData(at).toString() < name)
            ++at;
        if (at < box->count() && box->itemData(at).toString() == name)
            continue;
        // Scans kept before stations were recorded have none.
        box->insertItem(at, name.isEmpty() ? tr("(not recorded)") : name, name);
    }
}

QString HistoryWindow::summaryText() const
{
    return ui->label_Summary->text();
}

void HistoryWindow::applyFilter()
{
    searchDelay.stop();
    const HistoryFilter f = filter();
    bool valid = true;
    HistoryFilter::normalizedFragment(f.idFragment, &valid);
    tableModel->setFilter(f);
    if (!valid) {
        ui->label_Summary->setText(
            tr("An ID holds only the digits 0-9 and a-f (blanks and dots may separate them)."));
        return;
    }
    ui->label_Summary->setText(tr("Counting..."));
    startCount(f);
}

void HistoryWindow::startCount(const HistoryFilter &f)
{
    struct Counted {
        HistoryCounts counts;
        bool ok = false;
        bool open = false;
    };
    const int asked = countQueries.next();
    countWorker->run(
        this,
        [f, asked, skipped = countQueries.skipped()](HistoryStore &store) {
            Counted c;
            if (skipped(asked))
                return c;
            c.open = store.isOpen();
            c.ok = c.open && store.count(f, &c.counts);
            return c;
        },
        [this, asked](const Counted &c) {
            // When the history cannot be opened, the rows' query says why.
            if (!countQueries.isLatest(asked) || !c.open)
                return;
            ui->label_Summary->setText(c.ok ? tr("%1 of %2")
                                                  .arg(historyexport::scansText(c.counts.scans),
                                                       historyexport::animalsText(c.counts.animals))
                                            : tr("The scans could not be counted."));
        });
}

void HistoryWindow::refresh()
{
    applyFilter();
}

void HistoryWindow::addRecorded(const QVector<ScanRecord> &scans)
{
    QStringList stations;
    for (const ScanRecord &scan : scans)
        if (!stations.contains(scan.station))
            stations << scan.station;
    addStations(stations);
    recordedPending += scans;
    if (!recordedDelay.isActive())
        recordedDelay.start();
}

void HistoryWindow::showRecorded()
{
    QVector<ScanRecord> scans;
    scans.swap(recordedPending);
    tableModel->addNewer(scans);
}

void HistoryWindow::showQueryError(const QString &message)
{
    ui->label_Summary->setText(tr("The history cannot be read: %1").arg(message));
}

QVector<int> HistoryWindow::selectedRows() const
{
    QVector<int> rows;
    for (const QModelIndex &index : ui->tableView_History->selectionModel()->selectedIndexes())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void HistoryWindow::deleteSelected()
{
    const QVector<int> rows = selectedRows();
    if (rows.isEmpty()) {
        QMessageBox::information(this, tr("Delete Scans"), tr("Select the scans to delete first."));
        return;
    }
    const QString question =
        rows.size() == 1
            ? tr("Delete 1 scan from the history?")
            : tr("Delete %1 scans from the history?").arg(QLocale().toString(rows.size()));
    if (QMessageBox::question(
            this, tr("Delete Scans"), question + QLatin1Char('\n') + tr("This cannot be undone."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    QVector<qint64> ids;
    for (int row : rows)
        ids << tableModel->scanAt(row).rowId;
    deleting = true;
    rowsWorker->run(
        this,
        [ids](HistoryStore &store) {
            const qint64 deleted = store.isOpen() ? store.deleteScans(ids) : -1;
            return qMakePair(deleted, deleted < 0 ? store.errorString() : QString());
        },
        [this](const QPair<qint64, QString> &outcome) {
            deleting = false;
            if (outcome.first < 0)
                QMessageBox::warning(this, tr("Delete Scans"),
                                     tr("The scans could not be deleted: %1").arg(outcome.second));
            else
                applyFilter();
            emit finished();
        });
}

namespace
{

void copyBlock(QTableView *view, const HistoryModel *model, clipboardformat::Layout layout)
{
    // As in the main tables: the first selected block only.
    const QItemSelection selection = view->selectionModel()->selection();
    if (selection.isEmpty())
        return;
    const QItemSelectionRange range = selection.first();
    QVector<QStringList> block;
    for (int row = range.top(); row <= range.bottom(); ++row) {
        QStringList cells;
        for (int column = range.left(); column <= range.right(); ++column)
            cells << model->index(row, column).data().toString();
        block << cells;
    }
    QApplication::clipboard()->setText(clipboardformat::blockText(block, layout),
                                       QClipboard::Clipboard);
}

} // namespace

void HistoryWindow::copyText()
{
    copyBlock(ui->tableView_History, tableModel, clipboardformat::Layout::Text);
}

void HistoryWindow::copyExcel()
{
    copyBlock(ui->tableView_History, tableModel, clipboardformat::Layout::Excel);
}

void HistoryWindow::exportCsv()
{
    if (exporter)
        return; // one at a time
    QString start = exportFolder;
    if (start.isEmpty()) {
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (start.isEmpty() || !QFileInfo(start).isDir())
            start = QDir::homePath();
    }
    QString fileName;
    if (fileChooser) {
        fileName = fileChooser(start);
    } else {
        // CSV first, as it always was; the workbook is the second filter.
        QFileDialog dialog(this, tr("Save File"), start,
                           tr("Excel(*.csv)") + QStringLiteral(";;") +
                               tablefile::filters().section(QStringLiteral(";;"), 1));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &chosen) {
            dialog.setDefaultSuffix(chosen.contains(QLatin1String("*.xlsx"))
                                        ? QStringLiteral("xlsx")
                                        : QStringLiteral("csv"));
        });
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            fileName = dialog.selectedFiles().constFirst();
    }
    if (fileName.isEmpty())
        return;
    exportFolder = QFileInfo(fileName).absolutePath();
    exportTo(fileName);
}

namespace
{

struct ExportOutcome {
    qint64 rows = 0;
    bool cancelled = false;
    bool failed = false;
    QString error;
};

} // namespace

void HistoryWindow::exportTo(const QString &fileName)
{
    const HistoryFilter f = filter();
    // A connection of its own: the rows and counts go on while it writes.
    HistoryWorker *worker = new HistoryWorker(location, QStringLiteral("history export"), this);
    exporter = worker;
    const auto cancel = std::make_shared<std::atomic_bool>(false);
    auto *progress = new QProgressDialog(tr("Exporting the history..."), tr("Cancel"), 0, 0, this);
    exportProgress = progress;
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(500);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    connect(progress, &QProgressDialog::canceled, this, [cancel] { *cancel = true; });

    worker->run(
        this,
        [this, window = QPointer<QObject>(this), f, fileName, cancel, worker](HistoryStore &store) {
            ExportOutcome out;
            if (!store.isOpen()) {
                out.failed = true;
                out.error = store.errorString();
                return out;
            }
            // Progress is shown by the window's thread; this one only reports it.
            const auto show = [this, worker, &window](qint64 value, qint64 maximum) {
                worker->deliver(window, [this, value, maximum] {
                    if (!exportProgress)
                        return;
                    if (maximum >= 0)
                        exportProgress->setMaximum(int(qMin<qint64>(maximum, INT_MAX)));
                    exportProgress->setValue(int(qMin<qint64>(value, INT_MAX)));
                });
            };
            HistoryCounts counts;
            if (store.count(f, &counts))
                show(0, counts.scans);

            if (registerexport::isXlsxName(fileName)) {
                // A workbook: the ID as text, the times as date cells, the
                // register's name, group and alert beside each scan.
                XlsxTableWriter book(historyexport::xlsxTitles(), historyexport::xlsxWidths(),
                                     QStringLiteral("History"));
                if (!book.open(fileName)) {
                    out.failed = true;
                    out.error = book.errorString();
                    return out;
                }
                qint64 index = 0;
                const bool read = store.forEach(f, [&](const ScanRecord &scan) {
                    if (!book.addRow(historyexport::xlsxCells(scan, ++index)))
                        return false;
                    if (index % 4096 == 0) {
                        show(index, -1);
                        out.cancelled = *cancel || worker->stopRequested();
                    }
                    return !out.cancelled;
                });
                if (out.cancelled) {
                    book.cancel();
                    return out;
                }
                if (!read || !book.errorString().isEmpty() || !book.commit()) {
                    out.failed = true;
                    out.error =
                        book.errorString().isEmpty() ? store.errorString() : book.errorString();
                    book.cancel();
                    return out;
                }
                out.rows = index;
                return out;
            }
            // Written under a temporary name and renamed when complete, as the
            // tables' export does: a failure never leaves half a file. Where no
            // file may be made beside it, the file is written in place.
            QSaveFile file(fileName);
            file.setDirectWriteFallback(true);
            if (!file.open(QIODevice::WriteOnly)) {
                out.failed = true;
                out.error = file.errorString();
                return out;
            }
            const QByteArray lineEnd = csvformat::nativeLineEnd();
            QByteArray chunk;
            qint64 index = 0;
            bool writeFailed = false;
            const bool read = store.forEach(f, [&](const ScanRecord &scan) {
                historyexport::appendCsvRow(chunk, scan, ++index, lineEnd);
                if (chunk.size() >= 1 << 16) {
                    writeFailed = file.write(chunk) != chunk.size();
                    chunk.clear();
                    show(index, -1);
                    out.cancelled = *cancel || worker->stopRequested();
                    if (writeFailed || out.cancelled)
                        return false;
                }
                return true;
            });
            if (out.cancelled) {
                file.cancelWriting();
                return out;
            }
            if (!writeFailed && !chunk.isEmpty())
                writeFailed = file.write(chunk) != chunk.size();
            if (!read || writeFailed || !file.commit()) {
                file.cancelWriting();
                out.failed = true;
                out.error = read ? file.errorString() : store.errorString();
                return out;
            }
            out.rows = index;
            return out;
        },
        [this, fileName](const ExportOutcome &out) {
            if (exportProgress) {
                exportProgress->reset();
                exportProgress->deleteLater();
            }
            // This runs on the worker's behalf: it goes once this returns.
            exporter->deleteLater();
            exporter = nullptr;
            if (out.failed)
                QMessageBox::warning(this, tr("Open CSV File"),
                                     tr("Open CSV File failed") + QStringLiteral("\n") + out.error);
            else if (!out.cancelled)
                ui->label_Summary->setText(
                    tr("%1 scans exported to %2").arg(QLocale().toString(out.rows), fileName));
            emit finished();
        });
}
