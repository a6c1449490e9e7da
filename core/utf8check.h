#pragma once

#include <QtGlobal>

// The one check of UTF-8 that files read in pieces and files read whole share.
namespace utf8check
{

// How many leading bytes of s form complete, valid UTF-8 sequences. Sets
// *invalid on a malformed sequence (an overlong form, a surrogate, a code
// point past U+10FFFF); an incomplete one at the end is left for more bytes.
int validPrefix(const uchar *s, int n, bool *invalid);

// All n bytes are valid UTF-8, the last sequence complete.
inline bool isValid(const uchar *s, int n)
{
    bool invalid = false;
    return validPrefix(s, n, &invalid) == n && !invalid;
}

} // namespace utf8check
