// XLSX files as a spreadsheet reads them: LibreOffice (headless) opens what
// XlsxTableWriter wrote and turns it back into CSV and into its own flat
// format, where each cell says its type. And files that cannot be written.
#include "tagxlsx.h"
#include "xlsxtablewriter.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTime>
#include <QtTest>

#include <sys/fsuid.h>
#include <unistd.h>

namespace
{

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TagRowData tag(const char *index, const char *type, const char *date, const char *time,
               const char *id, const char *temperature)
{
    TagRowData r;
    r.Index = QLatin1String(index);
    r.Type = QLatin1String(type);
    r.Date = QLatin1String(date);
    r.Time = QLatin1String(time);
    r.ID = QLatin1String(id);
    r.Temperature = QString::fromUtf8(temperature);
    return r;
}

} // namespace

class TestXlsx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openedByLibreOffice();
    void unwritableTargets_data();
    void unwritableTargets();
    void failedWriteKeepsTheOldFile();

private:
    // Converts file with LibreOffice into format (e.g. "csv:...") in out/.
    bool convert(const QString &file, const QString &format);

    QTemporaryDir dir;
    QString office;
};

void TestXlsx::initTestCase()
{
    QVERIFY(dir.isValid());
    office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
}

bool TestXlsx::convert(const QString &file, const QString &format)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(office, {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless",
                     "--convert-to", format, "--outdir", dir.filePath("out"), file});
    const bool ok = p.waitForFinished(180000) && p.exitCode() == 0;
    if (!ok)
        qWarning().noquote() << p.errorString() << p.readAll();
    return ok;
}

// Every ID exact (an FDX-A ID's leading zero, one of digits alone), dates and
// times as date cells, the index a number.
void TestXlsx::openedByLibreOffice()
{
    if (office.isEmpty()) {
        if (qgetenv("CI") == "true")
            QFAIL("libreoffice is not installed");
        QSKIP("libreoffice is not installed");
    }
    const QString path = dir.filePath(QStringLiteral("tags.xlsx"));
    QString error;
    QVERIFY2(
        tagxlsx::save(path,
                      {tag("1", "FDX-A", "2024-03-15", "14:30:05", "0123456789", "NULL"),
                       tag("2", "FDX-B", "2024-03-15", "14:30:06", "999 000000123456",
                           "33.3 \xC2\xB0"
                           "C"),
                       tag("3", "FDX-A", "2024-03-16", "08:00:00", "0000000001", "NULL"),
                       tag("4", "Trovan", "2000-00-00", "99:99:99", "000 000123456789", "NULL")},
                      &error),
        qPrintable(error));

    QVERIFY(convert(path, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false"));
    const QStringList lines = QString::fromUtf8(fileBytes(dir.filePath("out/tags.csv")))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{
                        "Index,Type,Date,Time,ID,Temperature",
                        "1,FDX-A,2024-03-15,14:30:05,0123456789,NULL",
                        QStringLiteral("2,FDX-B,2024-03-15,14:30:06,999 000000123456,33.3 \u00B0C"),
                        "3,FDX-A,2024-03-16,08:00:00,0000000001,NULL",
                        "4,Trovan,2000-00-00,99:99:99,000 000123456789,NULL"}));

    // The flat format says each cell's type.
    QVERIFY(convert(path, "fods"));
    const QString flat = QString::fromUtf8(fileBytes(dir.filePath("out/tags.fods")));
    auto cellType = [&flat](const QString &shown) {
        const int at = flat.indexOf(QStringLiteral("<text:p>%1</text:p>").arg(shown));
        const int cell = flat.lastIndexOf(QLatin1String("<table:table-cell"), at);
        const int type = flat.indexOf(QLatin1String("office:value-type=\""), cell);
        if (at < 0 || cell < 0 || type < 0 || type > at)
            return QString();
        return flat.mid(type + 19, flat.indexOf(QLatin1Char('"'), type + 19) - type - 19);
    };
    QCOMPARE(cellType("0123456789"), QStringLiteral("string"));
    QCOMPARE(cellType("0000000001"), QStringLiteral("string"));
    QCOMPARE(cellType("999 000000123456"), QStringLiteral("string"));
    QCOMPARE(cellType("2024-03-16"), QStringLiteral("date"));
    QCOMPARE(cellType("08:00:00"), QStringLiteral("time"));
    QCOMPARE(cellType("2000-00-00"), QStringLiteral("string"));
    QCOMPARE(cellType("3"), QStringLiteral("float"));
}

void TestXlsx::unwritableTargets_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a folder that takes no files") << "locked";
    QTest::newRow("a full disk") << "/dev/full";
}

// One message, and no file (nor a temporary one) left behind.
void TestXlsx::unwritableTargets()
{
    QFETCH(QString, where);
    QString target = where;
    const QString locked = dir.filePath(QStringLiteral("locked"));
    if (where == QLatin1String("locked")) {
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        target = locked + QStringLiteral("/tags.xlsx");
    } else if (!QFileInfo(where).isWritable()) {
        QSKIP("/dev/full cannot be written here");
    }
    // Root may write anywhere: this thread acts as an ordinary user.
    const bool asRoot = geteuid() == 0;
    if (asRoot)
        setfsuid(65534);
    auto restore = qScopeGuard([&] {
        if (asRoot)
            setfsuid(0);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    });
    if (where == QLatin1String("locked")) {
        QFile probe(locked + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("files can be made in a read-only folder here");
    }
    const QStringList tempsBefore = QDir::temp().entryList({"pellorin-*.xlsx"}, QDir::Files);

    XlsxTableWriter writer({"ID", "Seen"});
    QVERIFY(writer.open(target));
    for (int i = 0; i < 2000; ++i)
        QVERIFY(writer.addRow({QStringLiteral("0%1").arg(i, 9, 10, QLatin1Char('0')),
                               QDateTime(QDate(2026, 12, 1), QTime(8, 0))}));
    QVERIFY(!writer.commit());
    QVERIFY(!writer.errorString().isEmpty());
    if (where == QLatin1String("locked"))
        QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir::temp().entryList({"pellorin-*.xlsx"}, QDir::Files), tempsBefore);
}

// A write that fails leaves the file it would replace as it was.
void TestXlsx::failedWriteKeepsTheOldFile()
{
    const QString path = dir.filePath(QStringLiteral("keep.xlsx"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    XlsxTableWriter writer({"ID"});
    QVERIFY(writer.open(path));
    QVERIFY(writer.addRow({QStringLiteral("0123456789")}));
    writer.cancel();
    QCOMPARE(fileBytes(path), QByteArray("old"));
    // A cell longer than a spreadsheet takes is refused, and nothing is written.
    XlsxTableWriter full({"ID"});
    QVERIFY(full.open(path));
    QVERIFY(!full.addRow({QString(40000, QLatin1Char('x'))}));
    QVERIFY2(full.errorString().contains(QLatin1String("row 1")), qPrintable(full.errorString()));
    QVERIFY(!full.commit());
    QCOMPARE(fileBytes(path), QByteArray("old"));
}

QTEST_GUILESS_MAIN(TestXlsx)
#include "tst_xlsx.moc"
