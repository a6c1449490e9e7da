#pragma once

#include "alertsetting.h"
#include "animalentry.h"
#include "com_select_form.h"
#include "historylocation.h"
#include "historystore.h"
#include "reconnectsetting.h"
#include "rememberedfolders.h"
#include "scanrecord.h"
#include "scansession.h"
#include "stationsetting.h"
#include "tagrow.h"
#include "typingsetting.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

#include <qcoro/qcorotask.h>

class AlertBanner;
class AlertSound;
class CsvImportJob;
class LiveAlerts;
class RegisterEditor;
class GroupCheckWindow;
class HistoryWindow;
class HistoryWriter;
class KeyboardTyper;
class QCloseEvent;
class QLabel;
class QMenu;
class QAction;
class Reconnector;
class Scanner;
class TagTableModel;
class TypingPanel;
class com_select_form;
class scanner_setting_form;

namespace Ui
{
class MainWindow;
}

// The main window: a view of the Scanner. It shows the connection, the
// status panel and the two tag tables, asks the operator what the scanner
// operations need, and shows their outcomes; everything that talks to the
// scanner is the Scanner's (scanner/scanner.h) and its operations'.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The scanner the window shows (front-end hooks, tests).
    Scanner &scanner() const { return *core; }
    // The form's widgets, for tests and screenshots, which read and press them.
    Ui::MainWindow *form() const { return ui; }

    bool isConnected() const;
    bool isScannerBusy() const;
    // The connection check before an operation; shows "Scanner disconnect!" when it fails.
    QCoro::Task<bool> checkConnection();
    // Reads the fourteen status values; one box per value not answered, in order.
    QCoro::Task<bool> GetScannerParameter();
    // What the port dialog's Connect does: opens portName, does the handshake
    // and reads the status, or says why not ("Incorrect COM Port"); true when
    // connected. Nothing is said when cancelCurrentOperation() stopped it.
    QCoro::Task<bool> connectToPort(QString portName);
    // Stops the exchange in progress (a connect, the read-out, the erase's
    // counts, the settings transfer); what was received stays.
    void cancelCurrentOperation();

    // --- tags ---
    // The rows of both tables (the tables are views of its models).
    ScanSession &session() const { return *scanSession; }
    // The memory table was exported after its last new row.
    bool isMemoryTableExported() const;

    // --- data safety ---
    int unsavedScanCount() const;
    // "N scans have not been saved." with Save / Discard / Cancel, only when
    // there are any; true when the caller may go on and drop the rows.
    bool confirmUnsavedScans();
    // Starts the journal of live scans in folder and offers to restore what a
    // run that did not end cleanly left there. The journal keeps the live
    // scans only while the history cannot (startHistory falls back to it).
    bool startScanJournal(const QString &folder);

    // --- history ---
    // Starts recording every scan into the history at location and returns;
    // what runs that did not end cleanly left unsaved (their markers, and any
    // scan journal, are in folder, the user's data folder) is offered back
    // as the session finds it. A history that cannot be used is said once,
    // with the operator's choice; the scan journal then keeps the live
    // scans. historyStarted() tells the end. main calls it once the window shows.
    void startHistory(const HistoryLocation &location, const QString &folder);
    bool isHistoryOn() const;
    HistoryWriter *historyWriter() const;
    // The open history window (File, "Scan History…"), or null.
    HistoryWindow *historyWindow() const;
    QAction *scanHistoryAction() const { return actionScanHistory; }
    // The status bar's lasting line: this session's live scans and animals.
    QString sessionText() const;
    // Where the station's name is kept (File, "Station Name…"); the scans
    // recorded from now on carry its name.
    void setStationSetting(const StationSetting &setting);
    QString stationName() const;
    QAction *stationNameAction() const { return actionStationName; }

    // --- typing ---
    // Shows the "Type scanned IDs" switch and its options as kept in
    // setting (the user's settings file in main), and types each live scan's
    // ID from now on while it is on; changes are kept there.
    void setTypingSetting(const TypingSetting &setting);
    TypingPanel *typingOptions() const { return typingPanel; }
    // Null until the switch was first turned on.
    KeyboardTyper *keyboardTyper() const { return typer; }

    // --- alerts ---
    // The Animals menu's "Alert Sound" as kept in setting (the user's
    // settings file in main); changes are kept there.
    void setAlertSetting(const AlertSetting &setting);
    AlertBanner *alertBanner() const { return banner; }
    AlertSound *alertSound() const { return sound; }
    LiveAlerts *liveAlerts() const { return alerts; }
    QMenu *animalsMenu() const { return menuAnimals; }
    QAction *alertSoundAction() const { return actionAlertSound; }
    // Animals, "Animal Register…" (and Animals… in the history window).
    QAction *animalRegisterAction() const { return actionAnimalRegister; }
    void openRegisterEditor();
    // The open register editor, or null.
    RegisterEditor *registerEditor() const;
    // Animals, "Check a Group…": one window, fed every live scan and the
    // records of a memory read-out while it is open.
    QAction *groupCheckAction() const { return actionGroupCheck; }
    void openGroupCheck();
    GroupCheckWindow *groupCheckWindow() const;

    // --- reconnecting ---
    // Brings a lost scanner back by itself while setting (the user's
    // settings file in main) says so; Setting, "Reconnect by Itself"
    // changes it there. Off until this is called.
    void setReconnectSetting(const ReconnectSetting &setting);
    Reconnector &scannerReconnector() const { return *reconnector; }
    QAction *reconnectAction() const { return actionReconnect; }

    // --- export ---
    // Asks for a file name, then writes the table before it returns (the
    // unsaved-scans question's Save); false when cancelled or not written.
    bool exportTableToCsv(TagTableModel *table);
    bool exportTableToCsv(TagTableModel *table, const QString &fileName);
    // Writes the table's rows as they are now on a worker thread (the Export
    // buttons and menu entries); csvExportFinished() follows. Rows added
    // meanwhile stay unsaved.
    void startCsvExport(TagTableModel *table, const QString &fileName);
    bool isCsvExportRunning() const { return csvExportsRunning > 0; }
    // Starts reading a CSV file into the instant table; the rows arrive in one batch.
    bool importCsvFile(const QString &fileName);
    bool isCsvImportRunning() const { return csvImportJob != nullptr; }
    CsvImportJob *runningCsvImport() const { return csvImportJob; }
    // Replaces the file dialogs (save: true for Save); tests set it.
    using FileChooser = std::function<QString(bool save, const QString &startFolder)>;
    void setCsvFileChooser(FileChooser chooser) { csvFileChooser = std::move(chooser); }
    // Replaces the system's port list in the port dialog (tests).
    void setPortLister(com_select_form::PortLister lister) { portLister = std::move(lister); }
    // The folders the file dialogs offer.
    RememberedFolders &folders() { return rememberedFolders; }

signals:
    // The history's start-up is over, the operator's questions answered;
    // on: scans are recorded.
    void historyStarted(bool on);
    // A background export ended; ok: the file is complete and its rows saved.
    void csvExportFinished(bool ok);

private slots:
    void openSerPort_getScanParameter(QString COMname);
    void SettingScannerParameter();
    void TableInstant_customContextMenuRequested(QPoint pos);
    void TableMemory_customContextMenuRequested(QPoint pos);
    void CopyRowToClipboard_Instant();
    void CopyRowToClipboard_Instant_Excel();
    void CopyRowToClipboard_Memory();
    void CopyRowToClipboard_Memory_Excel();
    void on_actionSetting_triggered();
    void on_pushButton_conscanner_clicked();
    void on_pushButton_CopyRow_clicked();
    void on_pushButton_writedata_clicked();
    void on_pushButton_MemDisplay_clicked();
    void on_pushButton_ScanData_clicked();
    void on_pushButton_ExpMemData_clicked();
    void on_pushButton_ReadScanMemory_clicked();
    void on_pushButton_ExpInstantData_clicked();
    void on_actionClear_Memory_triggered();
    void on_actionExport_instant_triggered();
    void on_actionExport_Memory_triggered();
    void on_actionopen_triggered();
    void on_actionExit_triggered();
    void on_actionAbout_triggered();
    void on_actionUpdateFW_triggered();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // --- operations, each a coroutine the slot of the same purpose starts ---
    QCoro::Task<> transferSettings();
    QCoro::Task<> openSettings();
    QCoro::Task<> readScanMemory();
    QCoro::Task<> clearMemory();

    // --- the scanner's signals ---
    void showConnected(bool connected);
    void reportPortLost();
    void showStatus(int code, bool applied);
    void showDamagedLiveScans(int total);
    void showNoDataInMemory();

    // --- history ---
    // The File menu's entries and the status bar's lines, and what the
    // session reports of the history (constructor).
    void setupHistory();
    void openHistoryWindow();
    void editStationName();
    void setupLanguage();
    void chooseLanguage();
    void showHistoryOpened(bool parked);
    void showHistoryOff(const QString &reason, bool wasOn);
    // The seen-before line and the session's counts after a live scan is stored.
    void showRecorded(const ScanRecord &scan);
    // Says once that the history cannot be used, and answers the session
    // with the operator's choice (a new history, or none).
    void askAboutUnusableHistory(HistoryStore::Status status, const QString &message);
    // "Pellorin did not close normally last time." with how many scans of
    // how many runs; true for Yes.
    bool askRestore(int scans, int runs);

    // --- alerts ---
    void setupAlerts();
    void showAlert(const AnimalEntry &animal, const QString &idText);

    // --- typing ---
    void setupTyping();
    void applyTypingSwitch(bool byHand);
    void typeLiveScan(const TagRowData &row, const QString &record);

    // --- reconnecting ---
    void setupReconnect();
    void showReconnecting(bool waiting);
    void growReconnectingLabel();
    void showReconnected(const QString &port, const QStringList &failures);

    // --- look ---
    void setDisconnectedLook();
    void refreshControls();
    void setupTables();
    void applyRuntimeFonts();

    // --- export helpers ---
    QString chooseCsvFile(bool save);
    void exportTableInBackground(TagTableModel *table);
    // The written rows are saved; says where.
    void showExported(const ScanSession::Snapshot &written, const QString &fileName);

    Ui::MainWindow *ui;
    Scanner *core;
    ScanSession *scanSession;
    scanner_setting_form *settingForm = nullptr;
    // The open port dialog; it deletes itself when it closes.
    QPointer<com_select_form> comSelectForm;
    RememberedFolders rememberedFolders;

    QMenu *menuInstant = nullptr;
    QMenu *menuMemory = nullptr;
    QAction *actionCopyInstantText = nullptr;
    QAction *actionCopyInstantExcel = nullptr;
    QAction *actionCopyMemoryText = nullptr;
    QAction *actionCopyMemoryExcel = nullptr;

    bool closeQuestionOpen = false;

    QPointer<HistoryWindow> historyView;
    QAction *actionScanHistory = nullptr;
    QAction *actionStationName = nullptr;
    QAction *actionLanguage = nullptr;
    StationSetting stationSetting;
    // The status bar's lines, labels so screen readers and automation can read them.
    QLabel *seenBeforeLabel = nullptr;
    QLabel *sessionLabel = nullptr;
    TypingPanel *typingPanel = nullptr;
    KeyboardTyper *typer = nullptr;
    // A settings file of its own in tests; main names the user's.
    TypingSetting typingSetting{QStringLiteral("/dev/null")};
    bool typingSwitchedByHand = false;
    LiveAlerts *alerts = nullptr;
    AlertBanner *banner = nullptr;
    AlertSound *sound = nullptr;
    QMenu *menuAnimals = nullptr;
    QAction *actionAlertSound = nullptr;
    QAction *actionAnimalRegister = nullptr;
    QPointer<RegisterEditor> registerView;
    QAction *actionGroupCheck = nullptr;
    QPointer<GroupCheckWindow> groupCheckView;
    // A settings file of its own in tests; main names the user's.
    AlertSetting alertSetting{QStringLiteral("/dev/null")};
    Reconnector *reconnector = nullptr;
    QAction *actionReconnect = nullptr;
    ReconnectSetting reconnectSetting{QStringLiteral("/dev/null")};
    CsvImportJob *csvImportJob = nullptr;
    int csvExportsRunning = 0;
    FileChooser csvFileChooser;
    com_select_form::PortLister portLister;
};
