#include "mainwindow.h"

#include "textfit.h"
#include "ui_mainwindow.h"

#include "historywindow.h"
#include "scanner.h"
#include "scanner_setting_form.h"
#include "scansession.h"
#include "tagtablemodel.h"

#include <QAction>
#include <QFont>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableView>

static void initResources()
{
    Q_INIT_RESOURCE(images);
}

// The form names two CJK families that many Linux desktops lack; point them
// at fonts that are usually there so the window never falls back to something odd.
static void addFontFallbacks()
{
    const QStringList fallbacks = {
        QStringLiteral("Noto Sans CJK SC"),  QStringLiteral("WenQuanYi Micro Hei"),
        QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("Liberation Sans"),   QStringLiteral("Sans Serif")};
    QFont::insertSubstitutions(QStringLiteral("黑体"), fallbacks);
    QFont::insertSubstitutions(QStringLiteral("宋体"), fallbacks);
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), core(new Scanner(this)),
      scanSession(new ScanSession(*core, this))
{
    initResources();
    addFontFallbacks();
    settingForm = new scanner_setting_form(*core, this);

    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/images/LOGO.ico")));
    ui->actionUpdateFW->setEnabled(false);

    setupTables();
    applyRuntimeFonts();
    // The tool bar holds no actions; shown, its empty strip pushes the
    // bottom of the status panel out of the window.
    ui->mainToolBar->hide();

    setupHistory();
    setupTyping();
    setupLanguage();
    setupAlerts();
    // Before the loss is reported: the waiting starts while the box is up.
    setupReconnect();
    // Longer words of other languages: widgets grow rather than cut them off.
    TextFit::fit(this);

    connect(core, &Scanner::connectedChanged, this, &MainWindow::showConnected);
    connect(core, &Scanner::connectionLost, this, &MainWindow::reportPortLost);
    connect(core, &Scanner::busyChanged, this, &MainWindow::refreshControls);
    connect(core, &Scanner::statusReceived, this, &MainWindow::showStatus);
    connect(core, &Scanner::noDataInMemory, this, &MainWindow::showNoDataInMemory);
    connect(core, &Scanner::damagedLiveScan, this, &MainWindow::showDamagedLiveScans);
    connect(settingForm, &scanner_setting_form::SettingScannerSignal, this,
            &MainWindow::SettingScannerParameter);
}

MainWindow::~MainWindow()
{
    delete historyView;
    delete ui;
}

// Fonts that set only a pixel size, so the family comes from the parent.
void MainWindow::applyRuntimeFonts()
{
    auto pixelFont = [](QWidget *w, int px) {
        QFont f;
        f.setPixelSize(px);
        w->setFont(f);
    };
    for (QWidget *w : {static_cast<QWidget *>(ui->pushButton_ReadScanMemory),
                       static_cast<QWidget *>(ui->pushButton_ExpMemData),
                       static_cast<QWidget *>(ui->pushButton_MemDisplay),
                       static_cast<QWidget *>(ui->pushButton_ExpInstantData),
                       static_cast<QWidget *>(ui->pushButton_ScanData)})
        pixelFont(w, 13);
    const QList<QLabel *> labels = ui->groupBox->findChildren<QLabel *>();
    for (QLabel *label : labels)
        pixelFont(label, 13);
    pixelFont(ui->menuBar, 13);
    for (QAction *a : {ui->actionopen, ui->actionExport_instant, ui->actionExport_Memory,
                       ui->actionExit, ui->actionSetting, ui->actionClear_Memory}) {
        QFont f;
        f.setPixelSize(13);
        a->setFont(f);
    }
    for (QTableView *t : {ui->tableWidget_ScanData, ui->tableWidget_ScanMemory}) {
        pixelFont(t, 14);
        pixelFont(t->horizontalHeader(), 14);
    }
    pixelFont(ui->pushButton_conscanner, 14);
    for (QWidget *w : {static_cast<QWidget *>(ui->groupBox), static_cast<QWidget *>(ui->groupBox_2),
                       static_cast<QWidget *>(ui->groupBox_3)})
        pixelFont(w, 15);
}

bool MainWindow::isConnected() const
{
    return core->isConnected();
}

bool MainWindow::isScannerBusy() const
{
    return core->isBusy();
}

// While an operation runs, the controls that would start another exchange are
// greyed out; Disconnect stays available so the operator can always get out.
void MainWindow::refreshControls()
{
    const bool busy = core->isBusy();
    ui->pushButton_ReadScanMemory->setEnabled(!busy);
    ui->actionClear_Memory->setEnabled(!busy);
    ui->actionSetting->setEnabled(!busy);
    ui->actionUpdateFW->setEnabled(!busy && isConnected());
    ui->pushButton_conscanner->setEnabled(!busy || isConnected());
}

void MainWindow::on_actionAbout_triggered()
{
    QMessageBox box;
    box.setText(tr("<p align='center'>Pellorin V2.3</p>"));
    box.exec();
}

void MainWindow::on_actionExit_triggered()
{
    close();
}
