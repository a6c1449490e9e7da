#include "packageframer.h"

namespace vscan
{

bool PackageFramer::push(char c, std::string *package)
{
    if (c == ':') {
        buffer_.assign(1, ':');
        inPackage_ = true;
        return false;
    }
    if (!inPackage_)
        return false;
    buffer_ += c;
    if (c == '#') {
        *package = buffer_;
        reset();
        return true;
    }
    if (buffer_.size() >= maxPackageSize)
        reset(); // no terminator in sight: resynchronise on the next ":"
    return false;
}

void PackageFramer::reset()
{
    buffer_.clear();
    inPackage_ = false;
}

} // namespace vscan
