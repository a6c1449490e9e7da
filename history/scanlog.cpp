#include "scanlog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{

// JSON by hand: it is made for every scan on the window's thread, where
// building a QJsonObject cost several times as much. The keys are the
// history's column names.
class LineWriter
{
public:
    LineWriter() { line.reserve(640); }

    void text(const char *key, const QString &value)
    {
        start(key);
        line += '"';
        const QByteArray utf8 = value.toUtf8();
        for (const char c : utf8) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                line += '\\';
                line += c;
            } else if (u < 0x20) {
                static const char hex[] = "0123456789abcdef";
                line += "\\u00";
                line += hex[u >> 4];
                line += hex[u & 15];
            } else {
                line += c;
            }
        }
        line += '"';
    }
    void number(const char *key, qint64 value)
    {
        start(key);
        line += QByteArray::number(value);
    }
    void flag(const char *key, bool value)
    {
        start(key);
        line += value ? "true" : "false";
    }
    QByteArray finish()
    {
        line += "}\n";
        return line;
    }

private:
    void start(const char *key)
    {
        line += line.isEmpty() ? "{\"" : ",\"";
        line += key;
        line += "\":";
    }

    QByteArray line;
};

QByteArray scanLine(const ScanRecord &s)
{
    LineWriter w;
    w.text("uid", s.uid);
    w.text("record", s.record);
    w.text("tag_type", s.tagType);
    w.text("tag_date", s.tagDate);
    w.text("tag_time", s.tagTime);
    w.text("id_text", s.idText);
    w.text("id_dec", s.idDec);
    w.text("id_hex", s.idHex);
    w.number("country_code", s.countryCode);
    w.number("national_id", s.nationalId);
    w.text("raw_id", s.rawId);
    w.number("temperature_c10", s.temperatureC10);
    w.text("temperature_text", s.temperatureText);
    w.number("received_at", s.receivedAt);
    w.number("source", int(s.source));
    w.text("scanner_name", s.scannerName);
    w.text("scanner_address", s.scannerAddress);
    w.text("station", s.station);
    w.text("run_id", s.runId);
    w.number("shown_index", s.shownIndex);
    w.flag("unsaved", s.unsaved);
    return w.finish();
}

QByteArray savedLine(const QStringList &uids)
{
    QJsonObject o;
    o.insert(QStringLiteral("saved"), QJsonArray::fromStringList(uids));
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

QString newPath(const QString &path)
{
    return path + QStringLiteral(".new");
}

enum class Line { Scan, Saved, Unreadable };

Line parseLine(const QByteArray &line, ScanRecord *s, QStringList *saved)
{
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    if (o.contains(QStringLiteral("saved"))) {
        const QJsonArray uids = o.value(QStringLiteral("saved")).toArray();
        for (const QJsonValue &uid : uids)
            *saved << uid.toString();
        return Line::Saved;
    }
    s->uid = o.value(QStringLiteral("uid")).toString();
    s->record = o.value(QStringLiteral("record")).toString();
    if (s->uid.isEmpty() || s->record.isEmpty())
        return Line::Unreadable;
    s->tagType = o.value(QStringLiteral("tag_type")).toString();
    s->tagDate = o.value(QStringLiteral("tag_date")).toString();
    s->tagTime = o.value(QStringLiteral("tag_time")).toString();
    s->idText = o.value(QStringLiteral("id_text")).toString();
    s->idDec = o.value(QStringLiteral("id_dec")).toString();
    s->idHex = o.value(QStringLiteral("id_hex")).toString();
    s->countryCode = qint64(o.value(QStringLiteral("country_code")).toDouble(-1));
    s->nationalId = qint64(o.value(QStringLiteral("national_id")).toDouble(-1));
    s->rawId = o.value(QStringLiteral("raw_id")).toString();
    s->temperatureC10 = o.value(QStringLiteral("temperature_c10")).toInt(-1);
    s->temperatureText = o.value(QStringLiteral("temperature_text")).toString();
    s->receivedAt = qint64(o.value(QStringLiteral("received_at")).toDouble());
    s->source = o.value(QStringLiteral("source")).toInt() == int(ScanRecord::Source::Memory)
                    ? ScanRecord::Source::Memory
                    : ScanRecord::Source::Live;
    s->scannerName = o.value(QStringLiteral("scanner_name")).toString();
    s->scannerAddress = o.value(QStringLiteral("scanner_address")).toString();
    s->station = o.value(QStringLiteral("station")).toString();
    s->runId = o.value(QStringLiteral("run_id")).toString();
    s->shownIndex = o.value(QStringLiteral("shown_index")).toInt();
    s->unsaved = o.value(QStringLiteral("unsaved")).toBool();
    return Line::Scan;
}

} // namespace

ScanLog::ScanLog() = default;

ScanLog::~ScanLog() = default;

bool ScanLog::open(const QString &path)
{
    close();
    error.clear();
    // Unbuffered: each line goes to the system in one write(2) as it is appended.
    auto f = std::make_unique<QFile>(path);
    if (!f->open(QIODevice::Append | QIODevice::Unbuffered)) {
        error = f->errorString();
        return false;
    }
    bytes = f->size();
    file = std::move(f);
    return true;
}

void ScanLog::close()
{
    file.reset();
    bytes = 0;
}

bool ScanLog::isOpen() const
{
    return file && file->isOpen();
}

QString ScanLog::filePath() const
{
    return file ? file->fileName() : QString();
}

bool ScanLog::write(const QByteArray &line)
{
    if (!isOpen())
        return false;
    if (file->write(line) == line.size()) {
        bytes += line.size();
        return true;
    }
    error = file->errorString();
    // A part of a line (a full disk) would spoil the next one too.
    file->resize(bytes);
    return false;
}

bool ScanLog::append(const ScanRecord &scan)
{
    return write(scanLine(scan));
}

bool ScanLog::appendSaved(const QStringList &uids)
{
    return write(savedLine(uids));
}

bool ScanLog::clear()
{
    if (!isOpen() || bytes == 0)
        return isOpen();
    if (!file->resize(0)) {
        error = file->errorString();
        return false;
    }
    bytes = 0;
    return true;
}

bool ScanLog::rewrite(const QVector<ScanRecord> &scans, const QList<QStringList> &saves)
{
    if (!isOpen())
        return false;
    QByteArray lines;
    for (const ScanRecord &scan : scans)
        lines += scanLine(scan);
    for (const QStringList &uids : saves)
        lines += savedLine(uids);
    // Beside it first, then over it in one rename: a kill leaves one or the other whole.
    const QString path = file->fileName();
    QFile next(newPath(path));
    if (!next.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        next.write(lines) != lines.size() || !next.flush()) {
        error = next.errorString();
        next.remove();
        return false;
    }
    next.close();
    if (std::rename(QFile::encodeName(next.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        next.remove();
        return false;
    }
    return open(path);
}

void ScanLog::remove(const QString &path)
{
    QFile::remove(path);
    QFile::remove(newPath(path));
}

ScanLog::Contents &ScanLog::Contents::operator+=(const Contents &other)
{
    scans += other.scans;
    saved += other.saved;
    return *this;
}

ScanLog::Contents ScanLog::read(const QString &path)
{
    Contents contents;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return contents;
    const QByteArray bytes = f.readAll();
    int from = 0;
    // Only whole lines: the last one may have been cut off mid-write.
    for (int end = bytes.indexOf('\n'); end >= 0; from = end + 1, end = bytes.indexOf('\n', from)) {
        ScanRecord scan;
        if (parseLine(bytes.mid(from, end - from), &scan, &contents.saved) == Line::Scan)
            contents.scans << scan;
    }
    const QSet<QString> saved(contents.saved.begin(), contents.saved.end());
    for (ScanRecord &scan : contents.scans) {
        if (saved.contains(scan.uid))
            scan.unsaved = false;
    }
    return contents;
}
