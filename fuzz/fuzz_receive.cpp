// The receive path on arbitrary byte streams: the framer cut into reads of
// varying size, then what the dispatcher does with each accepted package.
// A package is found exactly when a plain reading of the stream finds it:
// nothing well formed is lost, nothing malformed gets through.
#include "fuzzsupport.h"

#include "link/dtframer.h"
#include "link/dtpackage.h"
#include "status/statusdecoder.h"
#include "tags/tagrecord.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>

namespace
{

constexpr int longestPackage = 2 * 255 + 8;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Whether text is one well-formed package: ":", length L >= 1, command,
// L-1 payload bytes, an uppercase checksum that completes the sum to 0x10000,
// "#"; every digit hex and the size exactly 2L+8.
bool wellFormed(const QByteArray &text)
{
    if (text.size() < 10 || text.front() != ':' || text.back() != '#')
        return false;
    for (int i = 1; i < text.size() - 1; ++i)
        if (hexValue(text[i]) < 0)
            return false;
    const int length = hexValue(text[1]) * 16 + hexValue(text[2]);
    if (length < 1 || text.size() != 2 * length + 8)
        return false;
    unsigned sum = 0;
    for (int i = 0; i <= length; ++i)
        sum += unsigned(hexValue(text[1 + 2 * i]) * 16 + hexValue(text[2 + 2 * i]));
    const QByteArray field = text.mid(2 * length + 3, 4);
    if (field != field.toUpper())
        return false;
    return field.toUInt(nullptr, 16) == 0x10000u - sum;
}

// The packages a reader of the whole stream sees: NUL bytes vanish, a
// package runs from ":" to the next "#" unless another ":" comes first, and
// a run too long to be a package is not one.
QList<QByteArray> packagesIn(const QByteArray &stream)
{
    QByteArray clean = stream;
    clean.replace('\0', QByteArray());
    QList<QByteArray> found;
    int i = clean.indexOf(':');
    while (i >= 0) {
        int j = i + 1;
        while (j < clean.size() && clean[j] != ':' && clean[j] != '#')
            ++j;
        if (j == clean.size())
            break;
        if (clean[j] == ':') {
            i = j;
            continue;
        }
        if (j - i + 1 <= longestPackage)
            found << clean.mid(i, j - i + 1);
        i = clean.indexOf(':', j + 1);
    }
    return found;
}

struct WindowState {
    QString unit, base;
};

// What the dispatcher takes from an accepted package, checked on the way.
void dispatch(const QString &package, WindowState &state)
{
    const DTPackageParts parts = decomposeDTpackage(package);
    FUZZ_CHECK(package.size() == 2 * parts.length + 8, fuzzsupport::shown(package));
    FUZZ_CHECK(parts.payload.size() == 2 * parts.length - 2, fuzzsupport::shown(package));
    FUZZ_CHECK(parts.payload == package.mid(5, parts.payload.size()), fuzzsupport::shown(package));
    const QString &payload = parts.payload;
    using namespace statusdecode;
    switch (parts.command) {
    case 0x01:
    case 0x05:
    case 0x0B:
        hexNumber(payload);
        break;
    case 0x02:
        choice(payload, {"off", "ready", "connected"});
        break;
    case 0x04:
    case 0x0C:
        FUZZ_CHECK(bytesAsText(payload).size() == payload.size() / 2, fuzzsupport::shown(package));
        break;
    case 0x07:
        clockText(payload);
        break;
    case 0x08:
    case 0x09:
        versionText(payload, 0);
        versionText(payload, 4);
        break;
    case 0x0D:
        if (const QString s = choice(payload, {"C", "F"}); !s.isNull())
            state.unit = s;
        break;
    case 0x0E:
        if (const QString s = choice(payload, {"Dec", "Hex"}); !s.isNull())
            state.base = s;
        break;
    case 0x40: {
        bool ok = false;
        payload.left(4).toInt(&ok, 16);
        decodeTagRecord(payload.mid(6), state.unit, state.base);
        break;
    }
    case 0x73: {
        const TagRowData row = decodeTagRecord(payload, state.unit, state.base);
        // A full record of a known tag type always names its type.
        if (payload.size() >= 28 && payload.at(0) == QLatin1Char('0') &&
            payload.at(1) >= QLatin1Char('1') && payload.at(1) <= QLatin1Char('4'))
            FUZZ_CHECK(!row.Type.isEmpty(), fuzzsupport::shown(package));
        break;
    }
    default:
        break;
    }
}

// Feeds the stream in one read (seed 0) or in reads whose sizes come from
// seed; returns the accepted packages.
QStringList receive(const QByteArray &stream, unsigned seed)
{
    const bool pieces = seed != 0;
    DTFramer framer;
    QStringList accepted;
    int pos = 0;
    while (pos < stream.size()) {
        seed = seed * 1103515245u + 12345u;
        const int step = pieces ? int((seed >> 16) % 97u) + 1 : stream.size();
        framer.feed(stream.mid(pos, step));
        pos += step;
        FUZZ_CHECK(framer.pending().size() < longestPackage,
                   QStringLiteral("pending %1").arg(framer.pending().size()));
        FUZZ_CHECK(framer.maxPendingSeen() <= longestPackage,
                   QStringLiteral("max pending %1").arg(framer.maxPendingSeen()));
        while (framer.hasFrame()) {
            const DTFramer::Frame frame = framer.takeFrame();
            if (frame.valid) {
                FUZZ_CHECK(wellFormed(frame.text.toLatin1()),
                           QStringLiteral("accepted a malformed package ") +
                               fuzzsupport::shown(frame.text));
                accepted << frame.text;
            }
        }
    }
    return accepted;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned seed = data[0] + 1u;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), int(size - 1));

    QStringList expected;
    for (const QByteArray &package : packagesIn(stream))
        if (wellFormed(package))
            expected << QString::fromLatin1(package);

    const QStringList inOneRead = receive(stream, 0);
    const QStringList inPieces = receive(stream, seed);
    FUZZ_CHECK(inOneRead == expected, QStringLiteral("one read: got %1 of %2 packages: ")
                                              .arg(inOneRead.size())
                                              .arg(expected.size()) +
                                          fuzzsupport::shown(inOneRead.join(QLatin1Char(' '))));
    FUZZ_CHECK(inPieces == expected, QStringLiteral("in pieces: got %1 of %2 packages")
                                         .arg(inPieces.size())
                                         .arg(expected.size()));

    WindowState state;
    for (const QString &package : inPieces) {
        FUZZ_CHECK(checkDTpackage(package), fuzzsupport::shown(package));
        dispatch(package, state);
    }
    return 0;
}
