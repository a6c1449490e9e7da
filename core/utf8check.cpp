#include "utf8check.h"

namespace utf8check
{

int validPrefix(const uchar *s, int n, bool *invalid)
{
    int i = 0;
    while (i < n) {
        const uchar c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        uint cp;
        uint least;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
            least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
            least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
            least = 0x10000;
        } else {
            *invalid = true;
            return i;
        }
        for (int j = 1; j < len; ++j) {
            if (i + j >= n)
                return i; // incomplete: wait for more bytes
            if ((s[i + j] & 0xC0) != 0x80) {
                *invalid = true;
                return i;
            }
            cp = (cp << 6) | (s[i + j] & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            *invalid = true;
            return i;
        }
        i += len;
    }
    return i;
}

} // namespace utf8check
