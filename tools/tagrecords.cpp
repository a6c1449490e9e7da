#include "tagrecords.h"

#include <cstdio>

namespace vscan
{

namespace
{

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

TagRecordGenerator::TagRecordGenerator(unsigned seed) : rng_(seed) {}

// mt19937's output is fixed by the standard; the distributions are not, so
// plain modulo keeps the records identical on every library.
uint64_t TagRecordGenerator::below(uint64_t limit)
{
    uint64_t v = (uint64_t(rng_()) << 32) | rng_();
    return v % limit;
}

void TagRecordGenerator::advanceClock(int seconds)
{
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    second_ += seconds;
    minute_ += second_ / 60;
    second_ %= 60;
    hour_ += minute_ / 60;
    minute_ %= 60;
    day_ += hour_ / 24;
    hour_ %= 24;
    for (;;) {
        int days = monthDays[month_ - 1] + (month_ == 2 && year_ % 4 == 0 ? 1 : 0);
        if (day_ <= days)
            break;
        day_ -= days;
        if (++month_ > 12) {
            month_ = 1;
            year_ = (year_ + 1) % 100;
        }
    }
}

std::string TagRecordGenerator::clockDigits() const
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d", year_, month_, day_, hour_,
                  minute_, second_);
    return text;
}

std::string TagRecordGenerator::next()
{
    advanceClock(int(5 + below(116)));
    const unsigned pick = unsigned(below(10));
    if (pick < 6) // FDX-B, ISO 38-bit national ID
        return makeTagRecord(1, clockDigits(), countries[below(7)], below(274877906944ull));
    if (pick < 8) { // FDX-B with a temperature byte of 32..39 degrees C
        uint64_t temperature = 80 + below(61);
        return makeTagRecord(2, clockDigits(), countries[below(7)],
                             (temperature << 32) | below(1ull << 32));
    }
    if (pick < 9) // FDX-A: ten hex digits of raw tag code
        return makeTagRecord(3, clockDigits(), 0, below(1ull << 40));
    return makeTagRecord(4, clockDigits(), 0, below(1ull << 40)); // Trovan
}

std::vector<std::string> generateRecords(int n, unsigned seed)
{
    TagRecordGenerator generator(seed);
    std::vector<std::string> records;
    for (int i = 0; i < n; ++i)
        records.push_back(generator.next());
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
