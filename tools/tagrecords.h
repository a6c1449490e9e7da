#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vscan
{

// One 28-character tag record: type, YYMMDDhhmmss, country code (4 hex),
// national ID (10 hex). For type 2 the top byte of the national ID is the
// temperature byte.
std::string makeTagRecord(int type, const std::string &dateTimeDigits, unsigned country,
                          uint64_t nationalId);

// n realistic records with rising time stamps: FDX-B (types 1 and 2, the
// latter with body temperatures), FDX-A and Trovan. Same seed, same records.
std::vector<std::string> generateRecords(int n, unsigned seed);

// Whether text is 28 hex digits (either case, as a scanner may send).
bool looksLikeTagRecord(const std::string &text);

} // namespace vscan
