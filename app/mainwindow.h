#pragma once

#include "link/dtframer.h"
#include "tags/tagrow.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QSerialPort>
#include <QString>
#include <QVector>

#include <functional>

class QCloseEvent;
class QEventLoop;
class QLabel;
class QMenu;
class QAction;
class QTableWidget;
class QTimer;
class com_select_form;
class scanner_setting_form;
class UpdateFWDialog;

namespace Ui
{
class MainWindow;
}

class MainWindow;

// Process-wide state shared with the firmware update classes and the handshake.
extern MainWindow *theMainWindow;
extern bool fwUpdateDialogOpen;
extern bool handshakeWaiting;
extern bool handshakeAcknowledged;
extern bool handshakeTimedOut;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // --- link ---
    bool sendDTpackage(int expectedCode, const QString &package);
    static void delayMsec(int ms);
    // Writes a package without waiting for an answer.
    void writeDTpackage(const QString &package);
    // The connection check before an operation; shows "Scanner disconnect!" when it fails.
    bool checkConnection();
    // Ends the wait of sendDTpackage: the dispatcher calls it for the awaited answer.
    void markResponseReceived();
    bool isConnected() const;
    // Why the last open failed, in words an operator can act on (empty if it opened).
    QString lastOpenProblem;
    bool isScannerBusy() const { return scannerBusy; }

    // --- status ---
    bool GetScannerParameter();
    // Decodes one awaited status answer (codes 0x01..0x0E) into the panel.
    void applyStatusResponse(int code, const QString &payload);
    static void growLabelToText(QLabel *label);

    // --- tags ---
    void addTagRow(QTableWidget *table, const TagRowData &row, bool numberRows);
    // Sends the request for one stored record; true when a 0x40 reply ended the wait.
    bool requestMemoryRecord(int number);
    // Dispatcher cases for codes 0x73 and 0x40, with the payload text.
    void handleLiveScan(const QString &payload);
    void handleStoredRecord(const QString &payload);
    // Fills the current TagRow from a tag record with the current unit and base.
    void decodeTagRecord(const QString &record);
    // The read-out in progress (null when none): which records have answered.
    class MemoryReadout *memoryReadout = nullptr;
    // The memory-table export sets this after writing its file; new rows clear it.
    bool memoryTableExported = false;
    // The receive path hands over every package that failed its checksum;
    // damaged live scans are counted and shown in the status bar.
    void noteDamagedPackage(const QString &package);
    int damagedLiveScans = 0;

    // --- data safety ---
    // Rows added to each table since it was last saved (an opened CSV file is saved).
    int unsavedInstantRows = 0;
    int unsavedMemoryRows = 0;
    int unsavedScanCount() const;
    // "N scans have not been saved." with Save / Discard / Cancel, only when
    // there are any; true when the caller may go on and drop the rows.
    bool confirmUnsavedScans();
    // Starts the journal of live scans in folder and offers to restore what a
    // run that did not end cleanly left there (main calls it once the window shows).
    bool startScanJournal(const QString &folder);
    class ScanJournal *scanJournal = nullptr;

    // --- export ---
    // Asks for a file name, then writes the table; false when cancelled or not written.
    bool exportTableToCsv(QTableWidget *table);
    bool exportTableToCsv(QTableWidget *table, const QString &fileName);
    // Starts reading a CSV file into the instant table; the rows arrive in one batch.
    bool importCsvFile(const QString &fileName);
    bool isCsvImportRunning() const { return csvImportJob != nullptr; }
    // Rows in file order, inserted as addTagRow would insert them one by one.
    void addTagRows(QTableWidget *table, const QVector<TagRowData> &rows, bool numberRows);
    // Replaces the file dialogs (save: true for Save); tests set it.
    std::function<QString(bool save, const QString &startFolder)> csvFileChooser;
    class CsvImportJob *csvImportJob = nullptr;

    Ui::MainWindow *ui;

    QString comPortName;
    // The open port dialog; it deletes itself when it closes.
    QPointer<com_select_form> comSelectForm;
    scanner_setting_form *settingForm = nullptr;
    UpdateFWDialog *updateFWDialog = nullptr;
    QSerialPort *serialPort = nullptr;
    QString csvFolderPath;
    QString binFilePath;

    QMenu *menuInstant = nullptr;
    QMenu *menuMemory = nullptr;
    QAction *actionCopyInstantText = nullptr;
    QAction *actionCopyInstantExcel = nullptr;
    QAction *actionCopyMemoryText = nullptr;
    QAction *actionCopyMemoryExcel = nullptr;

    // Received bytes not yet forming a whole package, and finished packages
    // waiting to be dispatched.
    DTFramer receiveBuffer;
    QString lastDTpackage;
    int memoryRecordCount = 0;

    QString statusQueryPackages[15];
    QString eraseMemoryPackage;

    int expectedCommand = -1;
    int responsePending = 0;
    int resendEnabled = 0;
    int tickWaiting = 0;
    int timeoutCount = 0;

    TagRowData TagRow;

    QString btPinCode, writeEnable, dateTime, soundOnOff, autoOffTimer, temperatureUnit,
        displayBase, batteryLevel, btStatus, btAddress, firmwareVersion, firmwareBuild,
        boardVersion, rfVersion, deviceName, memoryUse;

    // Outgoing settings packages.
    QString setBluetoothPackage, setSoundPackage, setWriteEnablePackage, setAutoOffPackage,
        setDeviceNamePackage, setDateTimePackage, setTemperatureUnitPackage, setDisplayBasePackage;

    // True while one scanner operation (connect, read-out, erase, settings,
    // firmware update) owns the link.
    bool scannerBusy = false;
    void setScannerBusy(bool busy);
    // Enables the controls that fit the connection and busy state.
    void refreshControls();

signals:
    void receDTpackagesignal(QString Datapk);
    void updtDispSettingDialogSignal();

public slots:
    void readUARTdata();

private slots:
    void openSerPort_getScanParameter(QString COMname);
    bool openSerialPort(QString COMName);
    void readCOMdata();
    void update_timeoutFlag();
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
    void analysis_DTpackage(QString Datapackage);
    void on_actionClear_Memory_triggered();
    void on_actionExport_instant_triggered();
    void on_actionExport_Memory_triggered();
    void on_actionopen_triggered();
    void on_actionExit_triggered();
    void on_actionAbout_triggered();
    void on_actionUpdateFW_triggered();
    void mw_timeout();
    void onSerialPortError(QSerialPort::SerialPortError error);
    void reportPortLost();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setDisconnectedLook();
    void setupTables();
    void applyRuntimeFonts();

    QTimer *resendTimer = nullptr;
    QTimer *handshakeTimer = nullptr;
    QEventLoop *responseWait = nullptr;
    QEventLoop *handshakeWait = nullptr;
};
