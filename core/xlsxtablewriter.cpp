#include "xlsxtablewriter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTime>

#include <xlsxwriter.h>

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("XlsxTableWriter", text);
}

QString libraryError(lxw_error code)
{
    return QString::fromUtf8(lxw_strerror(code));
}

lxw_datetime dateTimeOf(const QDate &day, const QTime &time)
{
    lxw_datetime at{};
    if (day.isValid()) {
        at.year = day.year();
        at.month = day.month();
        at.day = day.day();
    }
    if (time.isValid()) {
        at.hour = time.hour();
        at.min = time.minute();
        at.sec = time.second() + time.msec() / 1000.0;
    }
    return at;
}

} // namespace

// The workbook being written, in a temporary file of its own until commit().
struct XlsxTableWriter::Workbook {
    QTemporaryFile temp;
    QByteArray tempName;
    QByteArray tempDir;
    lxw_workbook *workbook = nullptr;
    lxw_worksheet *sheet = nullptr;
    lxw_format *header = nullptr;
    lxw_format *text = nullptr;
    lxw_format *date = nullptr;
    lxw_format *time = nullptr;
    lxw_format *dateTime = nullptr;

    ~Workbook()
    {
        // An abandoned workbook is freed unwritten.
        if (workbook)
            lxw_workbook_free(workbook);
    }
};

XlsxTableWriter::XlsxTableWriter(const QStringList &titles, const QVector<double> &widths,
                                 const QString &sheetName)
    : titles(titles), widths(widths), sheetName(sheetName)
{
}

XlsxTableWriter::~XlsxTableWriter()
{
    cancel();
}

bool XlsxTableWriter::fail(const QString &message)
{
    if (error.isEmpty())
        error = message;
    return false;
}

bool XlsxTableWriter::open(const QString &fileName)
{
    cancel();
    error.clear();
    rows = 0;
    target = fileName;
    book = std::make_unique<Workbook>();
    book->temp.setFileTemplate(QDir::temp().filePath(QStringLiteral("pellorin-XXXXXX.xlsx")));
    if (!book->temp.open()) {
        const QString reason = book->temp.errorString();
        book.reset();
        return fail(tr("no temporary file can be made in %1: %2")
                        .arg(QDir::toNativeSeparators(QDir::tempPath()), reason));
    }
    book->temp.close();
    book->tempName = QFile::encodeName(book->temp.fileName());
    book->tempDir = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{};
    // Rows go to a temporary file as they come, whatever the table's length.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = book->tempDir.data();
    book->workbook = workbook_new_opt(book->tempName.constData(), &options);
    if (!book->workbook) {
        book.reset();
        return fail(tr("the workbook cannot be started"));
    }
    lxw_workbook *wb = book->workbook;
    const QByteArray sheet = sheetName.left(31).toUtf8();
    book->sheet = workbook_add_worksheet(wb, sheet.constData());
    book->header = workbook_add_format(wb);
    format_set_bold(book->header);
    book->text = workbook_add_format(wb);
    // "@": text, also when the cell is edited later.
    format_set_num_format(book->text, "@");
    book->date = workbook_add_format(wb);
    format_set_num_format(book->date, "yyyy-mm-dd");
    book->time = workbook_add_format(wb);
    // Not the built-in time format, which a spreadsheet may show in its locale's 12-hour form.
    format_set_num_format(book->time, "[hh]:mm:ss");
    book->dateTime = workbook_add_format(wb);
    format_set_num_format(book->dateTime, "yyyy-mm-dd hh:mm:ss");
    if (!book->sheet)
        return fail(tr("the worksheet cannot be made"));
    for (int c = 0; c < titles.size(); ++c) {
        double width = c < widths.size() ? widths.at(c) : 0;
        if (width <= 0)
            width = qMax(10, int(titles.at(c).size()) + 2);
        worksheet_set_column(book->sheet, lxw_col_t(c), lxw_col_t(c), width, nullptr);
        const QByteArray title = titles.at(c).toUtf8();
        worksheet_write_string(book->sheet, 0, lxw_col_t(c), title.constData(), book->header);
    }
    worksheet_freeze_panes(book->sheet, 1, 0);
    return true;
}

bool XlsxTableWriter::addRow(const QVariantList &cells)
{
    if (!book || !error.isEmpty())
        return false;
    if (rows >= MaxRows)
        return fail(tr("a sheet holds at most %1 rows; save this table as CSV").arg(MaxRows));
    const lxw_row_t row = lxw_row_t(rows + 1);
    lxw_worksheet *sheet = book->sheet;
    for (int c = 0; c < cells.size(); ++c) {
        const QVariant &v = cells.at(c);
        const lxw_col_t col = lxw_col_t(c);
        lxw_error result = LXW_NO_ERROR;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const int type = v.typeId();
#else
        const int type = v.userType();
#endif
        if (v.isNull() || !v.isValid()) {
            continue;
        } else if (type == QMetaType::QDate) {
            lxw_datetime at = dateTimeOf(v.toDate(), QTime());
            result = worksheet_write_datetime(sheet, row, col, &at, book->date);
        } else if (type == QMetaType::QTime) {
            lxw_datetime at = dateTimeOf(QDate(), v.toTime());
            result = worksheet_write_datetime(sheet, row, col, &at, book->time);
        } else if (type == QMetaType::QDateTime) {
            const QDateTime local = v.toDateTime().toLocalTime();
            lxw_datetime at = dateTimeOf(local.date(), local.time());
            result = worksheet_write_datetime(sheet, row, col, &at, book->dateTime);
        } else if (type == QMetaType::Int || type == QMetaType::LongLong ||
                   type == QMetaType::UInt || type == QMetaType::ULongLong ||
                   type == QMetaType::Double) {
            result = worksheet_write_number(sheet, row, col, v.toDouble(), nullptr);
        } else {
            const QString s = v.toString();
            if (s.isEmpty())
                continue;
            const QByteArray utf8 = s.toUtf8();
            result = worksheet_write_string(sheet, row, col, utf8.constData(), book->text);
        }
        if (result != LXW_NO_ERROR)
            return fail(tr("row %1 cannot be written: %2").arg(rows + 1).arg(libraryError(result)));
    }
    ++rows;
    return true;
}

bool XlsxTableWriter::commit()
{
    if (!book)
        return fail(tr("the workbook was not started"));
    if (!error.isEmpty()) {
        cancel();
        return false;
    }
    const lxw_error closed = workbook_close(book->workbook);
    book->workbook = nullptr;
    if (closed != LXW_NO_ERROR) {
        const QString reason = libraryError(closed);
        cancel();
        return fail(tr("the workbook cannot be written in %1: %2")
                        .arg(QDir::toNativeSeparators(QDir::tempPath()), reason));
    }
    QFile made(book->temp.fileName());
    if (!made.open(QIODevice::ReadOnly)) {
        const QString reason = made.errorString();
        cancel();
        return fail(reason);
    }
    // Written beside the target and renamed over it when complete.
    QSaveFile out(target);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly)) {
        const QString reason = out.errorString();
        cancel();
        return fail(reason);
    }
    while (!made.atEnd()) {
        const QByteArray chunk = made.read(1 << 16);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            const QString reason = chunk.isEmpty() ? made.errorString() : out.errorString();
            out.cancelWriting();
            cancel();
            return fail(reason);
        }
    }
    // Flushed here: commit() does not report a failed last flush of a file
    // written in place.
    if (!out.flush() || !out.commit()) {
        const QString reason = out.errorString();
        out.cancelWriting();
        cancel();
        return fail(reason);
    }
    book.reset();
    return true;
}

void XlsxTableWriter::cancel()
{
    book.reset();
}
