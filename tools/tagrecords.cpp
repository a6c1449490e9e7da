#include "tagrecords.h"

#include <cstdio>
#include <random>

namespace vscan
{

namespace
{

struct Stamp {
    int year = 24, month = 3, day = 15, hour = 8, minute = 0, second = 0;

    void advance(int seconds)
    {
        static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        second += seconds;
        minute += second / 60;
        second %= 60;
        hour += minute / 60;
        minute %= 60;
        day += hour / 24;
        hour %= 24;
        for (;;) {
            int days = monthDays[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
            if (day <= days)
                break;
            day -= days;
            if (++month > 12) {
                month = 1;
                year = (year + 1) % 100;
            }
        }
    }

    std::string digits() const
    {
        char text[16];
        std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d", year, month, day, hour, minute,
                      second);
        return text;
    }
};

// Country codes seen on real animals: test code 999, France, Germany, UK,
// and manufacturer codes.
const unsigned countries[] = {999, 250, 276, 826, 900, 941, 985};

} // namespace

std::string makeTagRecord(int type, const std::string &dateTimeDigits, unsigned country,
                          uint64_t nationalId)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02X%s%04X%010llX", unsigned(type & 0xFF),
                  dateTimeDigits.substr(0, 12).c_str(), country & 0xFFFF,
                  static_cast<unsigned long long>(nationalId & 0xFFFFFFFFFFull));
    return text;
}

std::vector<std::string> generateRecords(int n, unsigned seed)
{
    // mt19937's output is fixed by the standard; the distributions are not,
    // so plain modulo keeps the records identical on every library.
    std::mt19937 rng(seed);
    auto below = [&rng](uint64_t limit) {
        uint64_t v = (uint64_t(rng()) << 32) | rng();
        return v % limit;
    };
    std::vector<std::string> records;
    records.reserve(n > 0 ? std::size_t(n) : 0);
    Stamp stamp;
    for (int i = 0; i < n; ++i) {
        stamp.advance(int(5 + below(116)));
        const unsigned pick = unsigned(below(10));
        std::string record;
        if (pick < 6) { // FDX-B, ISO 38-bit national ID
            record = makeTagRecord(1, stamp.digits(), countries[below(7)], below(274877906944ull));
        } else if (pick < 8) { // FDX-B with a temperature byte of 32..39 degrees C
            uint64_t temperature = 80 + below(61);
            record = makeTagRecord(2, stamp.digits(), countries[below(7)],
                                   (temperature << 32) | below(1ull << 32));
        } else if (pick < 9) { // FDX-A: ten hex digits of raw tag code
            record = makeTagRecord(3, stamp.digits(), 0, below(1ull << 40));
        } else { // Trovan
            record = makeTagRecord(4, stamp.digits(), 0, below(1ull << 40));
        }
        records.push_back(record);
    }
    return records;
}

bool looksLikeTagRecord(const std::string &text)
{
    if (text.size() != 28)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace vscan
