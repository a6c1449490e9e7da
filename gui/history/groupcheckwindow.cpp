#include "groupcheckwindow.h"
#include "ui_groupcheckwindow.h"

#include "animalregister.h"
#include "groupcheckmodel.h"
#include "historyworker.h"
#include "registerexport.h"
#include "tablefilechooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>

namespace
{

struct Members {
    QVector<AnimalEntry> animals;
    QString error;
    int unreadable = 0; // rows of a list that hold no ID
};

struct Groups {
    QVector<RegisterGroup> groups;
    QString error;
};

} // namespace

GroupCheckWindow::GroupCheckWindow(const HistoryLocation &location, QWidget *parent)
    : QDialog(parent), ui(new Ui::GroupCheckWindow),
      worker(std::make_unique<HistoryWorker>(location, QStringLiteral("group check"))),
      missing(new GroupCheckModel(this)), folder(QDir::homePath())
{
    ui->setupUi(this);
    ui->tableView_Missing->setModel(missing);
    ui->tableView_Missing->verticalHeader()->hide();
    ui->tableView_Missing->horizontalHeader()->setStretchLastSection(true);
    ui->tableView_Missing->setColumnWidth(GroupCheckModel::IdColumn, 180);
    ui->tableView_Missing->setColumnWidth(GroupCheckModel::NameColumn, 200);
    connect(missing, &GroupCheckModel::changed, this, &GroupCheckWindow::showCounts);
    connect(ui->pushButton_Start, &QPushButton::clicked, this,
            [this] { startGroup(ui->comboBox_Group->currentData().toString()); });
    connect(ui->pushButton_LoadList, &QPushButton::clicked, this, [this] {
        const QString path =
            fileChooser
                ? fileChooser(false)
                : QFileDialog::getOpenFileName(this, tr("Load a List of IDs"), folder,
                                               tr("CSV files (*.csv *.txt);;All files (*)"));
        if (path.isEmpty())
            return;
        folder = QFileInfo(path).absolutePath();
        startList(path);
    });
    connect(ui->pushButton_SaveMissing, &QPushButton::clicked, this, [this] {
        const QString name =
            fileChooser
                ? fileChooser(true)
                : tablefile::chooseSave(this, tr("Save Missing Animals"),
                                        QDir(folder).filePath(QStringLiteral("missing.csv")));
        if (name.isEmpty())
            return;
        folder = QFileInfo(name).absolutePath();
        saveMissing(name);
    });
    connect(ui->pushButton_Close, &QPushButton::clicked, this, &QDialog::close);
    ui->pushButton_Start->setEnabled(false);
    ui->pushButton_SaveMissing->setEnabled(false);
    loadGroups();
}

GroupCheckWindow::~GroupCheckWindow()
{
    delete ui;
}

QString GroupCheckWindow::presentText() const
{
    return ui->label_Present->text();
}

QString GroupCheckWindow::outsideText() const
{
    return ui->label_Outside->text();
}

QString GroupCheckWindow::messageText() const
{
    return ui->label_Message->text();
}

void GroupCheckWindow::say(const QString &text)
{
    ui->label_Message->setText(text);
    ui->label_Message->setAccessibleName(text);
}

void GroupCheckWindow::loadGroups()
{
    worker->run(
        this,
        [](HistoryStore &store) {
            Groups out;
            if (!store.isOpen()) {
                out.error = store.errorString();
                return out;
            }
            AnimalRegister animals(store);
            if (!animals.groups(&out.groups))
                out.error = animals.errorString();
            return out;
        },
        [this](Groups out) {
            if (!out.error.isEmpty()) {
                say(tr("The animal register cannot be read: %1").arg(out.error));
                return;
            }
            ui->comboBox_Group->clear();
            for (const RegisterGroup &g : out.groups)
                //: A group in the list: %1 its name, %2 how many animals it has.
                ui->comboBox_Group->addItem(tr("%1 (%2)").arg(g.name, QLocale().toString(g.size)),
                                            g.name);
            ui->pushButton_Start->setEnabled(!out.groups.isEmpty());
            if (out.groups.isEmpty())
                say(tr("The register has no groups: give animals a group, or load a list."));
            emit ready();
        });
}

void GroupCheckWindow::startGroup(const QString &group)
{
    if (group.isEmpty())
        return;
    ui->pushButton_Start->setEnabled(false);
    worker->run(
        this,
        [group](HistoryStore &store) {
            Members out;
            if (!store.isOpen()) {
                out.error = store.errorString();
                return out;
            }
            AnimalRegister animals(store);
            RegisterFilter filter;
            filter.group = group;
            if (!animals.entries(filter, &out.animals))
                out.error = animals.errorString();
            return out;
        },
        [this, group](Members out) {
            ui->pushButton_Start->setEnabled(true);
            if (!out.error.isEmpty()) {
                say(tr("The animal register cannot be read: %1").arg(out.error));
                return;
            }
            //: %1 is the group's name.
            ui->label_Checking->setText(tr("Checking the group %1").arg(group));
            missing->start(out.animals);
            say(QString());
            emit ready();
        });
}

void GroupCheckWindow::startList(const QString &path)
{
    worker->run(
        this,
        [path](HistoryStore &store) {
            Members out;
            const RegisterFile file = RegisterFile::read(path);
            if (!file.isUsable()) {
                out.error = file.error;
                return out;
            }
            // A list of IDs alone has no header: its first column is the ID.
            RegisterMapping mapping = file.proposed;
            if (mapping.id < 0 && !file.hasHeader)
                mapping.id = 0;
            const QString problem = file.mappingProblem(mapping);
            if (!problem.isEmpty()) {
                out.error = problem;
                return out;
            }
            const RegisterRows rows = file.rows(mapping);
            out.unreadable = rows.problems.size();
            QStringList keys;
            for (const RegisterRow &row : rows.rows)
                keys << row.entry.key;
            // Names from the register where it has them; the list alone will do.
            QHash<QString, AnimalEntry> known;
            if (store.isOpen())
                AnimalRegister(store).findMany(keys, &known);
            for (const RegisterRow &row : rows.rows)
                out.animals << known.value(row.entry.key, row.entry);
            return out;
        },
        [this, path](Members out) {
            if (!out.error.isEmpty()) {
                say(out.error);
                return;
            }
            ui->label_Checking->setText(
                tr("Checking the list %1").arg(QDir::toNativeSeparators(path)));
            missing->start(out.animals);
            say(out.unreadable > 0
                    ? tr("%n row(s) of the list hold no ID and are left out", "", out.unreadable)
                    : QString());
            emit ready();
        });
}

void GroupCheckWindow::takeScan(const QString &record, bool memory)
{
    if (!missing->isStarted() || (memory && !ui->checkBox_Memory->isChecked()))
        return;
    missing->tickRecord(record);
}

void GroupCheckWindow::showCounts()
{
    const GroupCheck &check = missing->check();
    ui->label_Present->setText(check.presentText());
    ui->label_Outside->setText(check.outsideText());
    ui->pushButton_SaveMissing->setEnabled(missing->isStarted());
}

bool GroupCheckWindow::saveMissing(const QString &fileName)
{
    QString error;
    const QVector<AnimalEntry> animals = missing->check().missing();
    if (!registerexport::save(fileName, animals, &error)) {
        say(tr("The list was not saved: %1").arg(error));
        return false;
    }
    say(tr("%1 saved to %2")
            .arg(tr("%n animal(s) missing", "", int(animals.size())),
                 QDir::toNativeSeparators(fileName)));
    return true;
}
