#pragma once

#include <string>

namespace vscan
{

// Cuts ":...#" texts out of a byte stream that arrives in arbitrary pieces.
// Bytes outside a package are skipped; a ":" inside a package starts over, so
// a torn package never swallows the next one.
class PackageFramer
{
public:
    // Longest package: length FF gives 2 * 255 + 8 characters.
    static constexpr std::size_t maxPackageSize = 518;

    // Takes one byte; returns true and fills *package when it completed one.
    bool push(char c, std::string *package);
    void reset();

private:
    std::string buffer_;
    bool inPackage_ = false;
};

} // namespace vscan
