// Photographs the real windows against the virtual scanner for the README.
// Run under a real X server for native rendering: tools/screenshots.sh
#include "animalregister.h"
#include "com_select_form.h"
#include "groupcheckwindow.h"
#include "historylocation.h"
#include "historystore.h"
#include "historywindow.h"
#include "mainwindow.h"
#include "reconnectsetting.h"
#include "registereditor.h"
#include "scanjournal.h"
#include "scanner.h"
#include "scanner_setting_form.h"
#include "scannerlink.h"
#include "scansession.h"
#include "stationdialog.h"
#include "stationsetting.h"
#include "tagrecord.h"
#include "translations.h"
#include "typingpanel.h"
#include "typingsetting.h"
#include "ui_groupcheckwindow.h"
#include "ui_mainwindow.h"
#include "ui_typingpanel.h"
#include "updatefwdialog.h"
#include "virtualscanner.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QLoggingCategory>
#include <QMargins>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

#include <qcoro/qcorosignal.h>

#include <qcoro/qcorotask.h>

namespace
{

QString outDir;
int failures = 0;
// With a language, only the pictures the README shows in every language are
// saved, named with the language ("screenshot-connected-de.png").
QString language;
const QStringList translatedPictures = {QStringLiteral("screenshot-connected.png"),
                                        QStringLiteral("screenshot-settings.png")};

void settle(int ms)
{
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

// The window manager's frame around top-level windows, learnt from the
// main window (Qt is told of a dialog's frame only some time after it maps).
QMargins frameMargins;

// What is on the screen where the window is, so dialogs over it and the
// window manager's frame are in the picture too.
void save(QWidget *w, const QString &shot)
{
    if (!language.isEmpty() && !translatedPictures.contains(shot))
        return;
    const QString name =
        language.isEmpty()
            ? shot
            : QString(shot).replace(QStringLiteral(".png"),
                                    QLatin1Char('-') + language + QStringLiteral(".png"));
    QApplication::processEvents();
    const QRect area = w->geometry().marginsAdded(frameMargins);
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(
        0, area.x(), area.y(), area.width(), area.height());
    const QString path = QDir(outDir).filePath(name);
    if (!picture.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        ++failures;
    } else {
        std::printf("%s\n", qPrintable(path));
    }
}

// Waits (at most 2 s) for the window manager to frame the window, when one runs.
void learnFrame(QWidget *w)
{
    if (!qEnvironmentVariableIsSet("SCREENSHOTS_FRAMED"))
        return;
    for (int i = 0; i < 100 && w->frameGeometry() == w->geometry(); ++i)
        settle(20);
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    frameMargins = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                            outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// Calls fn from the event loop, also from inside a dialog's exec(), once
// ready() holds (checked every 20 ms; given up after 30 s).
void when(std::function<bool()> ready, std::function<void()> fn)
{
    auto *timer = new QTimer;
    auto *elapsed = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, ready, fn] {
        *elapsed += 20;
        const bool go = ready();
        if (!go && *elapsed < 30000)
            return;
        timer->stop();
        timer->deleteLater();
        delete elapsed;
        if (go)
            fn();
        else
            ++failures;
    });
    timer->start(20);
}

template <typename T> T *shownWidget()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets)
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// The next message box, photographed with `around` (or alone) once painted,
// then answered with button.
void answerNextBox(QWidget *around, const QString &name, QMessageBox::StandardButton button)
{
    // Active once the window manager has taken it in (and framed it).
    when(
        [] {
            QMessageBox *box = shownWidget<QMessageBox>();
            return box && box->isActiveWindow();
        },
        [around, name, button] {
            QTimer::singleShot(300, [around, name, button] {
                QMessageBox *box = shownWidget<QMessageBox>();
                if (!box)
                    return;
                save(around ? around : box, name);
                if (QAbstractButton *b = box->button(button))
                    b->click();
                else
                    box->reject();
            });
        });
}

// A journal as a crashed run leaves it: live scans and no clean end.
void leaveCrashedJournal(const QString &folder)
{
    ScanJournal journal;
    if (!journal.open(folder))
        return;
    int index = 0;
    for (const std::string &record : vscan::generateRecords(6, 21)) {
        TagRowData row = decodeTagRecord(QString::fromStdString(record), QStringLiteral("C"),
                                         QStringLiteral("Dec"));
        row.Index = QString::number(++index);
        journal.append(row);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    QApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    if (argc > 2) {
        language = QString::fromLocal8Bit(argv[2]);
        QLocale::setDefault(QLocale(language));
    }
    // English too has a catalog: its plural forms ("4 scans").
    Translations::install(app, language.isEmpty() ? QLocale(QLocale::English) : QLocale(language));
    QDir().mkpath(outDir);
    // Short, readable paths for the file dialogs in the pictures.
    QDir scratchDir(QDir::temp().filePath(QStringLiteral("pellorin")));
    scratchDir.removeRecursively();
    QDir().mkpath(scratchDir.path());
    struct Scratch {
        QDir dir;
        QString filePath(const QString &name) const { return dir.filePath(name); }
        ~Scratch() { dir.removeRecursively(); }
    } scratch{scratchDir};

    vscan::VirtualScanner scanner;
    scanner.setRecords(vscan::generateRecords(12, 4));
    if (!scanner.start()) {
        std::fprintf(stderr, "virtual scanner did not start\n");
        return 1;
    }
    const QString port = QString::fromStdString(scanner.portPath());

    // The port dialog, with the virtual scanner offered as an extra port.
    qputenv("PELLORIN_EXTRA_PORTS", port.toUtf8());
    {
        com_select_form dialog;
        dialog.show();
        settle(300);
        learnFrame(&dialog);
        save(&dialog, QStringLiteral("screenshot-portselect.png"));
    }

    MainWindow w;
    w.show();
    settle(300);
    save(&w, QStringLiteral("screenshot-main.png"));

    // The port dialog while its connect runs, against a scanner that does not answer.
    {
        vscan::Faults mute;
        mute.silent = true;
        scanner.setFaults(mute);
        w.form()->pushButton_conscanner->click();
        QPointer<com_select_form> dialog = shownWidget<com_select_form>();
        if (dialog) {
            dialog->findChild<QComboBox *>()->setEditText(port);
            settle(300);
            // The dialog closes itself (and is deleted) when a connect
            // succeeds: nothing of it is held by a bare pointer.
            QPointer<QPushButton> connectButton =
                dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ConnectScanner"));
            when([connectButton] { return connectButton && !connectButton->isEnabled(); },
                 [dialog] {
                     QTimer::singleShot(300, [dialog] {
                         if (dialog)
                             save(dialog, QStringLiteral("screenshot-portselect-connecting.png"));
                     });
                 });
            const auto answered = std::make_shared<bool>(false);
            when([] { return shownWidget<QMessageBox>() != nullptr; },
                 [answered] {
                     shownWidget<QMessageBox>()->accept();
                     *answered = true;
                 });
            connectButton->click();
            // The connect runs on; it fails against the silent scanner, and
            // its box is answered above. Only then may the scanner answer.
            for (int i = 0; i < 1500 && !*answered; ++i)
                settle(20);
            if (!*answered)
                ++failures;
            if (dialog)
                dialog->close();
        }
        scanner.setFaults(vscan::Faults());
        settle(100);
    }

    // At start: the live scans a crashed run left behind are offered back.
    const QString journalFolder = scratch.filePath(QStringLiteral("data"));
    leaveCrashedJournal(journalFolder);
    answerNextBox(&w, QStringLiteral("screenshot-restore.png"), QMessageBox::Yes);
    // This station's name, set from the File menu and kept in a settings
    // file of the scratch folder; every scan records it.
    w.setStationSetting(StationSetting(scratch.filePath(QStringLiteral("pellorin.conf"))));
    when([] { return shownWidget<StationDialog>() != nullptr; },
         [] {
             StationDialog *d = shownWidget<StationDialog>();
             d->findChild<QLineEdit *>()->setText(QStringLiteral("Crush race"));
             QTimer::singleShot(300, [] {
                 if (StationDialog *d = shownWidget<StationDialog>()) {
                     save(d, QStringLiteral("screenshot-station.png"));
                     d->accept();
                 }
             });
         });
    w.stationNameAction()->trigger();
    // The history in the scratch folder: it records everything from here on.
    {
        QEventLoop started;
        QObject::connect(&w, &MainWindow::historyStarted, &started, &QEventLoop::quit);
        w.startHistory(HistoryLocation::parse(QStringLiteral("sqlite://") +
                                              scratch.filePath(QStringLiteral("history.sqlite"))),
                       journalFolder);
        started.exec();
    }
    settle(200);
    w.form()->pushButton_ScanData->click();

    // Connected, live scans in, the memory read out.
    QCoro::waitFor(w.connectToPort(port));
    for (int i = 0; i < 4; ++i)
        scanner.pushLiveScan(vscan::generateRecords(20, 11 + i)[size_t(i)]);
    settle(300);
    w.form()->pushButton_ReadScanMemory->click();
    if (w.isScannerBusy())
        QCoro::waitFor(qCoro(&w.scanner(), &Scanner::busyChanged));
    settle(300);
    save(&w, QStringLiteral("screenshot-connected.png"));

    // An animal seen before: the status bar says when, beside the session's count.
    scanner.pushLiveScan(vscan::generateRecords(20, 12)[1]);
    settle(300);
    save(&w, QStringLiteral("screenshot-seen-before.png"));

    // The history window over what this session recorded.
    w.scanHistoryAction()->trigger();
    if (HistoryWindow *history = w.historyWindow()) {
        history->move(20, w.y() + 60);
        // The animal just seen again: all its reads, with how often and when.
        auto *search = history->findChild<QLineEdit *>(QStringLiteral("lineEdit_Search"));
        search->setText(QStringLiteral("1608 b1e"));
        {
            // Return in the search line, as the operator presses it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(search, &press);
        }
        settle(600);
        save(history, QStringLiteral("screenshot-history.png"));
        history->close();
        settle(100);
    }

    // A long read-out at the real line rate, live scans arriving meanwhile.
    w.form()->pushButton_MemDisplay->click();
    scanner.setRecords(vscan::generateRecords(4000, 5));
    vscan::Faults paced;
    paced.pace115200 = true;
    scanner.setFaults(paced);
    when(
        [] {
            QProgressDialog *p = shownWidget<QProgressDialog>();
            return p && p->value() >= 240;
        },
        [&] {
            scanner.pushLiveScan(vscan::generateRecords(1, 77).front());
            QTimer::singleShot(300, [&] {
                save(&w, QStringLiteral("screenshot-readout.png"));
                if (QProgressDialog *p = shownWidget<QProgressDialog>())
                    p->cancel();
            });
        });
    w.form()->pushButton_ReadScanMemory->click();
    if (w.isScannerBusy())
        QCoro::waitFor(qCoro(&w.scanner(), &Scanner::busyChanged));
    scanner.setFaults(vscan::Faults());
    settle(300);

    // The settings dialog, then a refused value.
    auto *settingForm = w.findChild<scanner_setting_form *>();
    w.form()->actionSetting->trigger();
    settle(400);
    save(settingForm, QStringLiteral("screenshot-settings.png"));
    settingForm->findChild<QRadioButton *>(QStringLiteral("radioButton_DTmanual"))
        ->setChecked(true);
    settingForm->findChild<QLineEdit *>(QStringLiteral("lineEdit_date_time"))
        ->setText(QStringLiteral("2026-02-30 08:00:00"));
    answerNextBox(settingForm, QStringLiteral("screenshot-settings-check.png"), QMessageBox::Ok);
    settingForm->findChild<QPushButton *>(QStringLiteral("pushButton_setting"))->click();
    settle(200);
    settingForm->hide();

    // Typing the IDs into another program: the switch on, the forms offered.
    {
        const QString conf = scratch.filePath(QStringLiteral("typing.conf"));
        TypingSetting typing(conf);
        QString error;
        typing.store(true, typedid::Form::Decimal, typedid::Suffix::Enter, &error);
        w.setTypingSetting(typing);
        settle(300);
        QComboBox *forms = w.typingOptions()->widgets()->comboBox_TypeForm;
        forms->showPopup();
        settle(300);
        save(&w, QStringLiteral("screenshot-typing.png"));
        forms->hidePopup();
        typing.store(false, typedid::Form::Decimal, typedid::Suffix::Enter, &error);
        w.setTypingSetting(typing);
    }

    // The animal register: names and groups for the animals of this session
    // and two more, an alert on one.
    const QString historyPath = scratch.filePath(QStringLiteral("history.sqlite"));
    {
        HistoryStore store(HistoryLocation::parse(QStringLiteral("sqlite://") + historyPath));
        if (store.open() == HistoryStore::Status::Open) {
            AnimalRegister animals(store);
            const QStringList names = {QStringLiteral("Bella"), QStringLiteral("Daisy"),
                                       QStringLiteral("Rosie"), QStringLiteral("Clover"),
                                       QStringLiteral("Maple"), QStringLiteral("Poppy")};
            QVector<std::string> records;
            for (int i = 0; i < 4; ++i)
                records << vscan::generateRecords(20, 11 + i)[size_t(i)];
            for (const std::string &r : vscan::generateRecords(2, 90))
                records << r;
            for (int i = 0; i < records.size(); ++i) {
                AnimalEdit edit;
                edit.id = TagId::fromRecord(QString::fromStdString(records.at(i)));
                edit.values.insert(AnimalEntry::Field::Name, names.at(i));
                edit.values.insert(AnimalEntry::Field::Group, QStringLiteral("North paddock"));
                if (i == 0)
                    edit.values.insert(AnimalEntry::Field::Alert, QStringLiteral("treat: footrot"));
                animals.apply(edit, QStringLiteral("Crush 1"));
            }
        }
    }
    // An animal with an alert comes through: the banner, the row's colour.
    scanner.pushLiveScan(vscan::generateRecords(20, 11)[0]);
    settle(400);
    save(&w, QStringLiteral("screenshot-alert.png"));
    scanner.pushLiveScan(vscan::generateRecords(20, 13)[2]); // the next scan clears it
    settle(300);

    // The register's editor with a spreadsheet's file in its preview.
    w.openRegisterEditor();
    if (RegisterEditor *editor = w.registerEditor()) {
        editor->move(20, w.y() + 40);
        const QString herd = scratch.filePath(QStringLiteral("herd-2026.csv"));
        QFile f(herd);
        if (f.open(QIODevice::WriteOnly))
            f.write("EID;Visual tag;Mob;Notes;Treatment\r\n"
                    "999 000000123470;Willow;South paddock;bought 2025;\r\n"
                    "999 000000123471;Hazel;South paddock;;treat: footrot\r\n"
                    "999-000000123472;Juniper;Heifers;;\r\n"
                    "9.99E+14;Sorrel;Heifers;;\r\n");
        f.close();
        settle(400);
        editor->inspect(herd);
        settle(600);
        save(editor, QStringLiteral("screenshot-register.png"));
        editor->close();
        settle(100);
    }

    // Who is missing: the group checked against the scans coming in.
    w.openGroupCheck();
    if (GroupCheckWindow *check = w.groupCheckWindow()) {
        check->move(40, w.y() + 60);
        settle(600);
        QComboBox *groups = check->form()->comboBox_Group;
        groups->setCurrentIndex(groups->findData(QStringLiteral("North paddock")));
        check->form()->pushButton_Start->click();
        settle(400);
        for (int i = 0; i < 3; ++i)
            scanner.pushLiveScan(vscan::generateRecords(20, 11 + i)[size_t(i)]);
        scanner.pushLiveScan(vscan::generateRecords(3, 91)[2]);
        settle(500);
        save(check, QStringLiteral("screenshot-groupcheck.png"));
        check->close();
        settle(100);
    }

    // Saving the instant table: the Save File dialog.
    w.folders().csv = scratch.filePath(QStringLiteral("Documents"));
    QDir().mkpath(w.folders().csv);
    for (const char *name : {"farm-north-2024-03-14.csv", "shelter-intake.csv"}) {
        QFile f(QDir(w.folders().csv).filePath(QLatin1String(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write("1,FDX-A,2024-03-15,14:30:05,0123456789,NULL,\n");
    }
    when([] { return shownWidget<QFileDialog>() != nullptr; },
         [&] {
             QTimer::singleShot(400, [&] {
                 QFileDialog *d = shownWidget<QFileDialog>();
                 if (!d)
                     return;
                 if (auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                     name->setText(QStringLiteral("farm-north-2024-03-15"));
                 settle(100);
                 save(&w, QStringLiteral("screenshot-export.png"));
                 d->reject();
             });
         });
    w.exportTableToCsv(w.session().liveScans());
    settle(200);

    // Closing with scans never saved asks first (Cancel keeps the window).
    answerNextBox(&w, QStringLiteral("screenshot-unsaved.png"), QMessageBox::Cancel);
    w.close();
    settle(200);

    // A firmware update under way, at the real line rate.
    const QString image = scratch.filePath(QStringLiteral("scanner-fw-2.4.bin"));
    {
        QFile f(image);
        QByteArray bytes(14336, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 37 + 11) & 0xFF);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            ++failures;
    }
    scanner.setFaults(paced);
    when([] { return shownWidget<UpdateFWDialog>() != nullptr; },
         [&] {
             UpdateFWDialog *d = shownWidget<UpdateFWDialog>();
             d->findChild<QLineEdit *>(QStringLiteral("ldt_UD_FW_pathbox"))->setText(image);
             d->findChild<QPushButton *>(QStringLiteral("pbtn_UD_FW_Start"))->click();
         });
    when(
        [] {
            UpdateFWDialog *d = shownWidget<UpdateFWDialog>();
            auto *bar = d ? d->findChild<QProgressBar *>() : nullptr;
            return bar && bar->value() >= 60;
        },
        [&] {
            save(&w, QStringLiteral("firmware-update.png"));
            if (UpdateFWDialog *d = shownWidget<UpdateFWDialog>())
                d->reject();
        });
    w.form()->actionUpdateFW->trigger();
    settle(200);

    // The scanner unplugged: the window waits for it to come back by itself.
    {
        vscan::VirtualScanner lost;
        const QString link = scratch.filePath(QStringLiteral("usb-scanner-if00"));
        lost.setLink(link.toStdString());
        if (!lost.start())
            ++failures;
        MainWindow r;
        r.setReconnectSetting(ReconnectSetting(scratch.filePath(QStringLiteral("pellorin.conf"))));
        r.show();
        settle(300);
        r.connectToPort(link);
        for (int i = 0; i < 3; ++i)
            lost.pushLiveScan(vscan::generateRecords(20, 11 + i)[size_t(i)]);
        settle(300);
        when([] { return shownWidget<QMessageBox>() != nullptr; },
             [] { shownWidget<QMessageBox>()->accept(); });
        lost.hangUp();
        settle(3400);
        save(&r, QStringLiteral("screenshot-reconnecting.png"));
        lost.start();
        settle(1500);
        r.form()->pushButton_ScanData->click();
        r.close();
    }

    if (failures > 0)
        std::fprintf(stderr, "%d pictures are missing\n", failures);
    return failures > 0 ? 1 : 0;
}
