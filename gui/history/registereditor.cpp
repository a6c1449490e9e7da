#include "registereditor.h"
#include "ui_registereditor.h"

#include "historyexport.h"
#include "historyworker.h"
#include "registerexport.h"
#include "registerimport.h"
#include "registermodel.h"
#include "tablefilechooser.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTimer>

namespace
{

// The rows of a file shown in its preview.
constexpr int PreviewRows = 8;

struct Exported {
    bool ok = false;
    qint64 rows = 0;
    QString error;
};

} // namespace

RegisterEditor::RegisterEditor(const HistoryLocation &location, const QString &station,
                               QWidget *parent)
    : QDialog(parent), ui(new Ui::RegisterEditor),
      worker(std::make_unique<HistoryWorker>(location, QStringLiteral("register editor"))),
      location(location), station(station), folder(QDir::homePath())
{
    ui->setupUi(this);
    tableModel = new RegisterModel(worker.get(), this);
    tableModel->setStation(station);
    ui->tableView_Register->setModel(tableModel);
    ui->tableView_Register->horizontalHeader()->setStretchLastSection(true);
    ui->tableView_Register->verticalHeader()->hide();
    const int widths[RegisterModel::ColumnCount] = {170, 150, 110, 200, 170, 150};
    for (int c = 0; c < RegisterModel::ColumnCount; ++c)
        ui->tableView_Register->setColumnWidth(c, widths[c]);
    preview = new QStandardItemModel(this);
    ui->tableView_Preview->setModel(preview);
    ui->tableView_Preview->verticalHeader()->hide();
    import = new RegisterImport(location, this);
    ui->groupBox_Import->hide();
    ui->listWidget_Problems->hide();

    auto *searchDelay = new QTimer(this);
    searchDelay->setSingleShot(true);
    searchDelay->setInterval(250);
    connect(searchDelay, &QTimer::timeout, this, &RegisterEditor::applySearch);
    connect(ui->lineEdit_Search, &QLineEdit::textChanged, searchDelay,
            [searchDelay] { searchDelay->start(); });
    connect(ui->lineEdit_Search, &QLineEdit::returnPressed, this, [this, searchDelay] {
        searchDelay->stop();
        applySearch();
    });
    connect(ui->checkBox_AlertsOnly, &QCheckBox::toggled, this, &RegisterEditor::applySearch);
    connect(tableModel, &RegisterModel::counted, this,
            [this](qint64 total) { ui->label_Count->setText(historyexport::animalsText(total)); });
    connect(tableModel, &RegisterModel::failed, this,
            [this](const QString &message) { say(message, true); });
    connect(tableModel, &RegisterModel::edited, this,
            [this](const AnimalEntry &entry) { say(tr("%1 changed").arg(entry.idText), false); });

    connect(ui->pushButton_Import, &QPushButton::clicked, this, &RegisterEditor::chooseImport);
    connect(ui->pushButton_StartImport, &QPushButton::clicked, this, &RegisterEditor::startImport);
    connect(ui->pushButton_CancelImport, &QPushButton::clicked, this,
            &RegisterEditor::cancelImport);
    connect(ui->pushButton_Undo, &QPushButton::clicked, this, [this] {
        import->undo();
        refreshButtons();
    });
    connect(ui->pushButton_Export, &QPushButton::clicked, this, &RegisterEditor::chooseExport);
    connect(ui->pushButton_Close, &QPushButton::clicked, this, &QDialog::close);
    connect(import, &RegisterImport::inspected, this, &RegisterEditor::showInspected);
    connect(import, &RegisterImport::progress, this, [this](qint64 done, qint64 total) {
        say(tr("Importing: %1 of %2").arg(QLocale().toString(done), QLocale().toString(total)),
            false);
    });
    connect(import, &RegisterImport::finished, this, &RegisterEditor::showImported);
    connect(import, &RegisterImport::undone, this, &RegisterEditor::showUndone);

    refreshButtons();
    tableModel->setFilter(RegisterFilter());
}

RegisterEditor::~RegisterEditor()
{
    delete ui;
}

QString RegisterEditor::messageText() const
{
    return ui->label_Message->text();
}

void RegisterEditor::say(const QString &text, bool problem)
{
    ui->label_Message->setText(text);
    ui->label_Message->setAccessibleName(text);
    // A problem stands out; an outcome reads as ordinary text.
    ui->label_Message->setForegroundRole(problem ? QPalette::BrightText : QPalette::WindowText);
    ui->label_Message->setStyleSheet(problem ? QStringLiteral("font-weight: bold") : QString());
}

void RegisterEditor::refreshButtons()
{
    const bool busy = import->isBusy() || exporting;
    ui->pushButton_Import->setEnabled(!busy);
    ui->pushButton_Undo->setEnabled(import->canUndo() && !exporting);
    ui->pushButton_Export->setEnabled(!busy);
    ui->pushButton_StartImport->setEnabled(!import->isBusy());
}

void RegisterEditor::applySearch()
{
    RegisterFilter filter;
    filter.search = ui->lineEdit_Search->text().simplified();
    filter.alertsOnly = ui->checkBox_AlertsOnly->isChecked();
    tableModel->setFilter(filter);
}

void RegisterEditor::chooseImport()
{
    const QString path =
        fileChooser ? fileChooser(false)
                    : QFileDialog::getOpenFileName(this, tr("Import Animals"), folder,
                                                   tr("CSV files (*.csv *.txt);;All files (*)"));
    if (path.isEmpty())
        return;
    folder = QFileInfo(path).absolutePath();
    inspect(path);
}

void RegisterEditor::inspect(const QString &path)
{
    say(tr("Reading %1").arg(QDir::toNativeSeparators(path)), false);
    import->inspect(path);
    refreshButtons();
}

void RegisterEditor::showInspected(const RegisterFile &file)
{
    refreshButtons();
    if (!file.isUsable()) {
        // The reason names the file and says what to do.
        ui->groupBox_Import->hide();
        say(file.error, true);
        return;
    }
    const QString separator =
        file.delimiter == QLatin1Char('\t') ? tr("tab") : QString(file.delimiter);
    ui->label_File->setText(tr("%1: %2, columns separated by \"%3\"")
                                .arg(QFileInfo(file.path).fileName(), file.encoding, separator));
    preview->clear();
    preview->setHorizontalHeaderLabels(file.titles);
    for (int r = 0; r < qMin(PreviewRows, int(file.cells.size())); ++r) {
        QList<QStandardItem *> items;
        for (int c = 0; c < file.columnCount(); ++c)
            items << new QStandardItem(file.cells.at(r).value(c));
        preview->appendRow(items);
    }
    ui->tableView_Preview->resizeColumnsToContents();
    // Each field's column as recognised by its title; the operator may change it.
    const QList<QPair<QComboBox *, int>> combos = {
        {ui->comboBox_Id, file.proposed.id},
        {ui->comboBox_Name, file.proposed.columns.value(AnimalEntry::Field::Name, -1)},
        {ui->comboBox_Group, file.proposed.columns.value(AnimalEntry::Field::Group, -1)},
        {ui->comboBox_Notes, file.proposed.columns.value(AnimalEntry::Field::Notes, -1)},
        {ui->comboBox_Alert, file.proposed.columns.value(AnimalEntry::Field::Alert, -1)}};
    for (const auto &combo : combos) {
        combo.first->clear();
        //: A field of the register that no column of the file fills.
        combo.first->addItem(tr("(none)"), -1);
        for (int c = 0; c < file.columnCount(); ++c)
            combo.first->addItem(file.titles.at(c), c);
        combo.first->setCurrentIndex(combo.first->findData(combo.second));
    }
    ui->groupBox_Import->show();
    say(file.proposed.id < 0 ? file.mappingProblem(file.proposed)
                             : tr("Check the columns, then Import."),
        file.proposed.id < 0);
}

RegisterMapping RegisterEditor::mapping() const
{
    RegisterMapping m;
    m.id = ui->comboBox_Id->currentData().toInt();
    const QList<QPair<AnimalEntry::Field, QComboBox *>> fields = {
        {AnimalEntry::Field::Name, ui->comboBox_Name},
        {AnimalEntry::Field::Group, ui->comboBox_Group},
        {AnimalEntry::Field::Notes, ui->comboBox_Notes},
        {AnimalEntry::Field::Alert, ui->comboBox_Alert}};
    for (const auto &f : fields) {
        const int column = f.second->currentData().toInt();
        if (column >= 0)
            m.columns.insert(f.first, column);
    }
    return m;
}

void RegisterEditor::startImport()
{
    const RegisterMapping m = mapping();
    const QString problem = import->file().mappingProblem(m);
    if (!problem.isEmpty()) {
        say(problem, true);
        return;
    }
    ui->listWidget_Problems->clear();
    ui->listWidget_Problems->hide();
    import->start(m, station);
    say(tr("Importing…"), false);
    refreshButtons();
}

void RegisterEditor::cancelImport()
{
    if (import->isBusy())
        import->cancel();
    ui->groupBox_Import->hide();
    say(QString(), false);
}

void RegisterEditor::showImported(const RegisterImportResult &result)
{
    refreshButtons();
    if (!result.error.isEmpty()) {
        say(tr("Nothing was imported: %1").arg(result.error), true);
        emit finished();
        return;
    }
    ui->groupBox_Import->hide();
    if (result.cancelled) {
        say(tr("Import cancelled; nothing was changed."), false);
        emit finished();
        return;
    }
    say(result.summary(), false);
    for (const RegisterProblem &p : result.notes + result.problems)
        //: A row of the imported file that could not be read: %1 its line, %2 why.
        ui->listWidget_Problems->addItem(tr("Line %1: %2").arg(p.line).arg(p.reason));
    ui->listWidget_Problems->setVisible(ui->listWidget_Problems->count() > 0);
    tableModel->refresh();
    emit finished();
}

void RegisterEditor::showUndone(const RegisterUndoResult &result)
{
    refreshButtons();
    say(result.summary(), !result.error.isEmpty());
    ui->listWidget_Problems->clear();
    ui->listWidget_Problems->hide();
    tableModel->refresh();
    emit finished();
}

void RegisterEditor::chooseExport()
{
    const QString name =
        fileChooser ? fileChooser(true)
                    : tablefile::chooseSave(this, tr("Export Animals"),
                                            QDir(folder).filePath(QStringLiteral("animals.csv")));
    if (name.isEmpty())
        return;
    folder = QFileInfo(name).absolutePath();
    exportTo(name);
}

void RegisterEditor::exportTo(const QString &fileName)
{
    exporting = true;
    refreshButtons();
    say(tr("Exporting…"), false);
    worker->run(
        this,
        [filter = tableModel->filter(), fileName](HistoryStore &store) {
            Exported out;
            if (!store.isOpen()) {
                out.error = store.errorString();
                return out;
            }
            AnimalRegister animals(store);
            QVector<AnimalEntry> entries;
            if (!animals.entries(filter, &entries)) {
                out.error = animals.errorString();
                return out;
            }
            out.rows = entries.size();
            out.ok = registerexport::save(fileName, entries, &out.error);
            return out;
        },
        [this, fileName](Exported out) {
            exporting = false;
            refreshButtons();
            if (out.ok)
                say(tr("%1 exported to %2")
                        .arg(historyexport::animalsText(out.rows),
                             QDir::toNativeSeparators(fileName)),
                    false);
            else
                say(tr("Not exported: %1").arg(out.error), true);
            emit finished();
        });
}
