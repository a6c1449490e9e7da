#include "jsonformat.h"

namespace jsonformat
{

namespace
{

void appendMember(QByteArray &out, const char *key, const QString &value, bool null)
{
    if (out.size() > 1)
        out += ',';
    out += '"';
    out += key;
    out += "\":";
    out += null ? QByteArray("null") : quoted(value);
}

} // namespace

QByteArray quoted(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (uchar(c) < 0x20)
                out +=
                    QByteArray("\\u00") + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    out += '"';
    return out;
}

QByteArray rowObject(const TagRowData &row)
{
    // FDX-B and Trovan IDs are shown as country and national number, split
    // by a blank (decimal) or a dot (hex); an FDX-A code is one number.
    QString country, national;
    bool split = false;
    if (row.Type != QLatin1String("FDX-A")) {
        int at = row.ID.indexOf(QLatin1Char(' '));
        if (at < 0)
            at = row.ID.indexOf(QLatin1Char('.'));
        if (at > 0) {
            country = row.ID.left(at);
            national = row.ID.mid(at + 1);
            split = true;
        }
    }
    const bool noTemperature =
        row.Temperature.isEmpty() || row.Temperature == QLatin1String("NULL");

    QByteArray out("{");
    appendMember(out, "index", row.Index, false);
    appendMember(out, "type", row.Type, false);
    appendMember(out, "date", row.Date, false);
    appendMember(out, "time", row.Time, false);
    appendMember(out, "id", row.ID, false);
    appendMember(out, "country", country, !split);
    appendMember(out, "national", national, !split);
    appendMember(out, "temperature", row.Temperature, noTemperature);
    out += '}';
    return out;
}

QByteArray withMember(const QByteArray &object, const char *key, const QString &value)
{
    QByteArray out = object;
    if (out.endsWith('}'))
        out.chop(1);
    appendMember(out, key, value, false);
    return out + '}';
}

} // namespace jsonformat
