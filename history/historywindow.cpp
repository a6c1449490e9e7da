#include "history/historywindow.h"
#include "ui_historywindow.h"

#include "export/clipboardformat.h"
#include "export/csvformat.h"
#include "history/historyexport.h"
#include "history/historymodel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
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
#include <QStandardPaths>

#include <algorithm>

Q_DECLARE_METATYPE(HistoryFilter)
Q_DECLARE_METATYPE(HistoryCounts)

// Counts the matching scans and animals on a connection of its own, so a
// count over a long history never holds up the window.
class HistoryCounter : public QObject
{
    Q_OBJECT

public:
    explicit HistoryCounter(const HistoryLocation &location) : location(location) {}

    void count(const HistoryFilter &filter, int generation)
    {
        if (!store) {
            store = std::make_unique<HistoryStore>(location);
            store->open();
        }
        if (!store->isOpen() && store->connectionLost())
            store->open();
        HistoryCounts counts;
        const bool ok = store->count(filter, &counts);
        emit counted(generation, counts, ok);
    }
    void stop() { store.reset(); }

signals:
    void counted(int generation, const HistoryCounts &counts, bool ok);

private:
    HistoryLocation location;
    std::unique_ptr<HistoryStore> store;
};

HistoryWindow::HistoryWindow(const HistoryLocation &location, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HistoryWindow>()),
      store(std::make_unique<HistoryStore>(location))
{
    qRegisterMetaType<HistoryFilter>();
    qRegisterMetaType<HistoryCounts>();
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    const QDate today = QDate::currentDate();
    ui->dateEdit_From->setDate(today);
    ui->dateEdit_Until->setDate(today);

    tableModel = new HistoryModel(store.get(), this);
    ui->tableView_History->setModel(tableModel);
    ui->tableView_History->verticalHeader()->hide();
    ui->tableView_History->horizontalHeader()->setStretchLastSection(true);
    ui->tableView_History->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{background:skyblue;}"));
    ui->tableView_History->setStyleSheet(
        QStringLiteral("selection-background-color:rgb(0,128,255)"));
    const QFontMetrics metrics(font());
    const int widths[] = {17, 7, 10, 8, 17, 10, 7, 10, 15, 10, 17, 17}; // characters
    for (int c = 0; c < tableModel->columnCount() && c < int(std::size(widths)); ++c)
        ui->tableView_History->setColumnWidth(
            c, metrics.horizontalAdvance(QLatin1Char('0')) * widths[c] + 12);
    connect(tableModel, &HistoryModel::queryFailed, this, &HistoryWindow::showQueryError);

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
    for (QComboBox *box : {ui->comboBox_Type, ui->comboBox_Source})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &HistoryWindow::applyFilter);
    connect(ui->pushButton_Export, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(ui->pushButton_Delete, &QPushButton::clicked, this, &HistoryWindow::deleteSelected);

    counter = new HistoryCounter(location);
    counter->moveToThread(&countThread);
    connect(&countThread, &QThread::finished, counter, &QObject::deleteLater);
    connect(counter, &HistoryCounter::counted, this,
            [this](int generation, const HistoryCounts &counts, bool ok) {
                if (generation != countGeneration || !store->isOpen())
                    return;
                ui->label_Summary->setText(ok ? tr("%1 of %2")
                                                    .arg(historyexport::scansText(counts.scans),
                                                         historyexport::animalsText(counts.animals))
                                              : tr("The scans could not be counted."));
            });
    countThread.setObjectName(QStringLiteral("history count"));
    countThread.start();

    if (store->open() != HistoryStore::Status::Open) {
        showQueryError(store->errorString());
        return;
    }
    applyFilter();
}

HistoryWindow::~HistoryWindow()
{
    QMetaObject::invokeMethod(counter, &HistoryCounter::stop, Qt::BlockingQueuedConnection);
    countThread.quit();
    countThread.wait();
}

HistoryFilter HistoryWindow::filter() const
{
    HistoryFilter f;
    f.idFragment = ui->lineEdit_Search->text();
    if (ui->checkBox_From->isChecked())
        f.from = QDateTime(ui->dateEdit_From->date(), QTime(0, 0)).toMSecsSinceEpoch();
    if (ui->checkBox_Until->isChecked())
        f.until = QDateTime(ui->dateEdit_Until->date().addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    if (ui->comboBox_Type->currentIndex() > 0)
        f.tagType = ui->comboBox_Type->currentText();
    if (ui->comboBox_Source->currentIndex() > 0)
        f.source = ui->comboBox_Source->currentIndex() == 1 ? int(ScanRecord::Source::Live)
                                                            : int(ScanRecord::Source::Memory);
    return f;
}

QString HistoryWindow::summaryText() const
{
    return ui->label_Summary->text();
}

void HistoryWindow::applyFilter()
{
    searchDelay.stop();
    if (!store->isOpen() &&
        !(store->connectionLost() && store->open() == HistoryStore::Status::Open))
        return;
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
    QMetaObject::invokeMethod(
        counter, [c = counter, f, g = ++countGeneration] { c->count(f, g); }, Qt::QueuedConnection);
}

void HistoryWindow::refresh()
{
    applyFilter();
}

void HistoryWindow::addRecorded(const QVector<ScanRecord> &scans)
{
    recordedPending += scans;
    if (!recordedDelay.isActive())
        recordedDelay.start();
}

void HistoryWindow::showRecorded()
{
    QVector<ScanRecord> scans;
    scans.swap(recordedPending);
    if (!store->isOpen() || scans.isEmpty())
        return;
    QTableView *view = ui->tableView_History;
    // The row at the top of the view stays there, unless the view shows the
    // newest rows: then the new ones come into view above them.
    const int top = view->indexAt(QPoint(0, 0)).row();
    const int added = tableModel->addNewer(scans);
    if (added > 0 && top > 0)
        view->scrollTo(tableModel->index(top + added, 0), QAbstractItemView::PositionAtTop);
    bool valid = true;
    HistoryFilter::normalizedFragment(tableModel->filter().idFragment, &valid);
    if (added > 0 && valid)
        startCount(tableModel->filter());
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
    const qint64 deleted = store->deleteScans(ids);
    if (deleted < 0) {
        QMessageBox::warning(this, tr("Delete Scans"),
                             tr("The scans could not be deleted: %1").arg(store->errorString()));
        return;
    }
    applyFilter();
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
    if (!store->isOpen())
        return;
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
        QFileDialog dialog(this, tr("Save File"), start, tr("Excel(*.csv)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            fileName = dialog.selectedFiles().constFirst();
    }
    if (fileName.isEmpty())
        return;
    exportFolder = QFileInfo(fileName).absolutePath();

    const HistoryFilter f = filter();
    HistoryCounts counts;
    store->count(f, &counts);
    QProgressDialog progress(tr("Exporting the history..."), tr("Cancel"), 0,
                             int(qMin<qint64>(counts.scans, INT_MAX)), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);

    // Written under a temporary name and renamed when complete, as the
    // tables' export does: a failure never leaves half a file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        QMessageBox::warning(this, tr("Open CSV File"),
                             tr("Open CSV File failed") + QStringLiteral("\n") +
                                 file.errorString());
        return;
    }
    const QByteArray lineEnd = csvformat::nativeLineEnd();
    QByteArray chunk;
    qint64 index = 0;
    bool writeFailed = false;
    bool cancelled = false;
    const bool read = store->forEach(f, [&](const ScanRecord &scan) {
        historyexport::appendCsvRow(chunk, scan, ++index, lineEnd);
        if (chunk.size() >= 1 << 16) {
            writeFailed = file.write(chunk) != chunk.size();
            chunk.clear();
            progress.setValue(int(qMin<qint64>(index, INT_MAX)));
            cancelled = progress.wasCanceled();
            if (writeFailed || cancelled)
                return false;
        }
        return true;
    });
    if (!writeFailed && !cancelled && !chunk.isEmpty())
        writeFailed = file.write(chunk) != chunk.size();
    progress.reset();
    if (cancelled) {
        file.cancelWriting();
        return;
    }
    if (!read || writeFailed || !file.commit()) {
        file.cancelWriting();
        QMessageBox::warning(this, tr("Open CSV File"),
                             tr("Open CSV File failed") + QStringLiteral("\n") +
                                 (read ? file.errorString() : store->errorString()));
        return;
    }
    ui->label_Summary->setText(
        tr("%1 scans exported to %2").arg(QLocale().toString(index), fileName));
}

#include "historywindow.moc"
