#pragma once

#include "historylocation.h"
#include "registerfile.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui
{
class RegisterEditor;
}
class HistoryWorker;
class QStandardItemModel;
class RegisterImport;
class RegisterModel;
struct RegisterImportResult;
struct RegisterUndoResult;

// The animal register: a searchable table of the animals whose name, group,
// notes and alert can be edited in place; import of a CSV file with a
// preview of its columns and the mapping proposed (each field's column can
// be changed before the import), the rows that could not be read with their
// line and reason, undo of the last import, and export as CSV or XLSX.
// Everything that reads or writes the register runs on threads of its own.
// A file that cannot be used, or a value that cannot be kept, is said in
// the window once and changes nothing.
class RegisterEditor : public QDialog
{
    Q_OBJECT

public:
    RegisterEditor(const HistoryLocation &location, const QString &station,
                   QWidget *parent = nullptr);
    ~RegisterEditor() override;

    // Replaces the file dialogs (tests): save is true for the export.
    std::function<QString(bool save)> fileChooser;

    RegisterModel *model() const { return tableModel; }
    RegisterImport *importer() const { return import; }
    Ui::RegisterEditor *form() const { return ui; }
    // What the window says last (an outcome or why something failed).
    QString messageText() const;
    // The mapping the combo boxes show.
    RegisterMapping mapping() const;

    // Reads path and shows its preview (what Import… does after the dialog).
    void inspect(const QString &path);
    // Writes the animals that match the search to fileName (CSV, or XLSX by its ending).
    void exportTo(const QString &fileName);

signals:
    // An import, its undo or an export ended (its outcome is on the screen).
    void finished();

private:
    void applySearch();
    void chooseImport();
    void showInspected(const RegisterFile &file);
    void startImport();
    void cancelImport();
    void showImported(const RegisterImportResult &result);
    void showUndone(const RegisterUndoResult &result);
    void chooseExport();
    void say(const QString &text, bool problem);
    void refreshButtons();

    Ui::RegisterEditor *ui;
    std::unique_ptr<HistoryWorker> worker;
    RegisterModel *tableModel;
    RegisterImport *import;
    QStandardItemModel *preview;
    HistoryLocation location;
    QString station;
    QString folder;
    bool exporting = false;
};
