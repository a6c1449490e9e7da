#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vscan
{

// One 28-character tag record: type, YYMMDDhhmmss, country code (4 hex),
// national ID (10 hex). For type 2 the top byte of the national ID is the
// temperature byte.
std::string makeTagRecord(int type, const std::string &dateTimeDigits, unsigned country,
                          uint64_t nationalId);

// Realistic records with rising time stamps: FDX-B (types 1 and 2, the
// latter with body temperatures), FDX-A and Trovan. Same seed, same records.
class TagRecordGenerator
{
public:
    explicit TagRecordGenerator(unsigned seed);
    std::string next();

private:
    uint64_t below(uint64_t limit);
    void advanceClock(int seconds);
    std::string clockDigits() const;

    std::mt19937 rng_;
    int year_ = 24, month_ = 3, day_ = 15, hour_ = 8, minute_ = 0, second_ = 0;
};

// The first n records of TagRecordGenerator(seed).
std::vector<std::string> generateRecords(int n, unsigned seed);

// Whether text is 28 hex digits (either case, as a scanner may send).
bool looksLikeTagRecord(const std::string &text);

} // namespace vscan
