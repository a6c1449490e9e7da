// Tag record decoding on arbitrary text, against a second, plain reading of
// the record layout: type, date, time, country code, national ID.
#include "fuzzsupport.h"

#include "tagrecord.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <string>

namespace
{

// The field at [pos, pos+len) as a number; 0 when it is empty or any character is not hex.
uint64_t number(const std::string &record, size_t pos, size_t len)
{
    if (pos >= record.size())
        return 0;
    const std::string field = record.substr(pos, len);
    if (field.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return 0;
    return std::stoull(field, nullptr, 16);
}

std::string part(const std::string &record, size_t pos, size_t len)
{
    return pos < record.size() ? record.substr(pos, len) : std::string();
}

QString qs(const std::string &text)
{
    return QString::fromLatin1(text.data(), int(text.size()));
}

std::string padded(std::string text, size_t width)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

std::string inBase(uint64_t value, const std::string &base)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, base == "Dec" ? "%llu" : "%llx",
                  static_cast<unsigned long long>(value));
    return buffer;
}

TagRowData expectedRow(const std::string &record, const std::string &unit, const std::string &base)
{
    TagRowData row;
    const uint64_t type = number(record, 0, 2);
    static const char *names[] = {"", "FDX-B", "FDX-B", "FDX-A", "Trovan"};
    row.Type = QString::fromLatin1(type <= 4 ? names[type] : "");
    row.Date = qs("20" + part(record, 2, 2) + "-" + part(record, 4, 2) + "-" + part(record, 6, 2));
    row.Time = qs(part(record, 8, 2) + ":" + part(record, 10, 2) + ":" + part(record, 12, 2));
    if (type != 2) {
        row.Temperature = QStringLiteral("NULL");
    } else {
        const int c10 = int(number(record, 18, 2)) * 112 / 100 + 233;
        if (unit == "C")
            row.Temperature = QString::number(c10 / 10) + QLatin1Char('.') +
                              QString::number(c10 % 10) + QStringLiteral(" \u00B0C");
        else if (unit == "F") {
            const int f100 = c10 * 18 + 3200;
            row.Temperature = QString::number(f100 / 100) + QLatin1Char('.') +
                              QString::number(f100 % 100).rightJustified(2, QLatin1Char('0')) +
                              QStringLiteral(" \u00B0F");
        }
    }
    if (type == 3) {
        row.ID = qs(part(record, 18, 10));
    } else if (base == "Dec" || base == "Hex") {
        const std::string country = padded(inBase(number(record, 14, 4), base), 3);
        const std::string national = padded(inBase(number(record, 18, 10), base), 12);
        row.ID = qs(country + (base == "Dec" ? " " : ".") + national);
    }
    return row;
}

QString describe(const TagRowData &r)
{
    return QStringList{r.Type, r.Date, r.Time, r.Temperature, r.ID}.join(QStringLiteral(" | "));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 256)
        return 0;
    static const char *units[] = {"C", "F", "", "c"};
    static const char *bases[] = {"Dec", "Hex", "", "dec"};
    const std::string unit = units[data[0] & 3];
    const std::string base = bases[(data[0] >> 2) & 3];
    // Records reach the decoder as Latin-1 text cut out of a package.
    const std::string record(reinterpret_cast<const char *>(data + 1), size - 1);
    const QString text = QString::fromLatin1(record.data(), int(record.size()));

    const TagRowData row =
        decodeTagRecord(text, QString::fromLatin1(unit.c_str()), QString::fromLatin1(base.c_str()));
    const TagRowData expected = expectedRow(record, unit, base);
    FUZZ_CHECK(row.Index.isEmpty(), row.Index);
    FUZZ_CHECK(row == expected, fuzzsupport::shown(text) + QStringLiteral("\n  got      ") +
                                    fuzzsupport::shown(describe(row)) +
                                    QStringLiteral("\n  expected ") +
                                    fuzzsupport::shown(describe(expected)));
    // The export and the spreadsheet layout rely on 16-character IDs for
    // ordinary FDX-B and Trovan records.
    const uint64_t type = number(record, 0, 2);
    if (record.size() >= 28 && type != 3 && (base == "Dec" || base == "Hex") &&
        number(record, 14, 4) <= 999 && number(record, 18, 10) <= 999999999999ull &&
        (base == "Dec" || number(record, 18, 10) <= 0xFFFFFFFFFFFFull))
        FUZZ_CHECK(row.ID.size() == 16, fuzzsupport::shown(row.ID));
    return 0;
}
