// The receive path on arbitrary byte streams: the link's framer fed in reads
// of varying size, then the program's own dispatcher on each accepted
// package, awaited and unawaited. A package is found exactly when a plain
// reading of the stream finds it: nothing well formed is lost, nothing
// malformed gets through, and the dispatcher keeps its rules on every one.
#include "fuzzsupport.h"

#include "dispatcher.h"
#include "dtpackage.h"
#include "scanner.h"
#include "scannerlink.h"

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

// What the dispatcher does with one accepted package, checked against the
// package's own fields: as the answer of a request waiting for its code, and
// with no request waiting.
void dispatch(const QString &package, Dispatcher &dispatcher)
{
    const DTPackageParts parts = decomposeDTpackage(package);
    FUZZ_CHECK(package.size() == 2 * parts.length + 8, fuzzsupport::shown(package));
    FUZZ_CHECK(parts.payload.size() == 2 * parts.length - 2, fuzzsupport::shown(package));
    FUZZ_CHECK(parts.payload == package.mid(5, parts.payload.size()), fuzzsupport::shown(package));
    const int code = parts.command;
    const QString &payload = parts.payload;

    int answered = 0, statuses = 0, scans = 0, records = 0;
    TagRowData lastScan, lastRecord;
    int recordNumber = -1;
    bool recordHasData = false;
    const QMetaObject::Connection c1 =
        QObject::connect(&dispatcher, &Dispatcher::requestAnswered, [&] { ++answered; });
    const QMetaObject::Connection c2 =
        QObject::connect(&dispatcher, &Dispatcher::statusReceived, [&] { ++statuses; });
    const QMetaObject::Connection c3 =
        QObject::connect(&dispatcher, &Dispatcher::liveScan, [&](const TagRowData &row) {
            ++scans;
            lastScan = row;
        });
    const QMetaObject::Connection c4 =
        QObject::connect(&dispatcher, &Dispatcher::storedRecord,
                         [&](int number, bool hasData, const TagRowData &row) {
                             ++records;
                             recordNumber = number;
                             recordHasData = hasData;
                             lastRecord = row;
                         });

    // Unawaited: nothing is answered and no status value changes.
    const ScannerStatus before = dispatcher.status();
    dispatcher.dispatch(package, -1);
    FUZZ_CHECK(answered == 0 && statuses == 0, fuzzsupport::shown(package));
    FUZZ_CHECK(dispatcher.status().deviceName == before.deviceName &&
                   dispatcher.status().memoryUse == before.memoryUse,
               fuzzsupport::shown(package));

    // Awaited.
    dispatcher.dispatch(package, code);
    const bool status = code >= 0x01 && code <= 0x0E;
    const bool acknowledgement = (code >= 0x20 && code <= 0x28) || code == 0xF0;
    const bool shouldAnswer = code == 0x00 || status || code == 0x40 ||
                              (acknowledgement && payload == QLatin1String("00"));
    FUZZ_CHECK(answered == (shouldAnswer ? 1 : 0), fuzzsupport::shown(package));
    FUZZ_CHECK(statuses == (status ? 1 : 0), fuzzsupport::shown(package));
    FUZZ_CHECK(scans == (code == 0x73 ? 2 : 0), fuzzsupport::shown(package));
    FUZZ_CHECK(records == (code == 0x40 ? 2 : 0), fuzzsupport::shown(package));

    const ScannerStatus &now = dispatcher.status();
    if (code == 0x04)
        FUZZ_CHECK(now.btPinCode.size() == payload.size() / 2, fuzzsupport::shown(package));
    if (code == 0x0C)
        FUZZ_CHECK(now.deviceName.size() == payload.size() / 2, fuzzsupport::shown(package));
    if (code == 0x05)
        FUZZ_CHECK(now.memoryRecordCount >= 0 &&
                       now.memoryUse == QString::number(now.memoryRecordCount),
                   fuzzsupport::shown(package));
    if (code == 0x40) {
        FUZZ_CHECK(recordNumber == int(dtHexValue(payload.left(4))), fuzzsupport::shown(package));
        FUZZ_CHECK(recordHasData == (payload.mid(4, 2) == QLatin1String("01")),
                   fuzzsupport::shown(package));
        FUZZ_CHECK(recordHasData == !lastRecord.Index.isEmpty(), fuzzsupport::shown(package));
    }
    // A full record of a known tag type always names its type.
    if (code == 0x73 && payload.size() >= 28 && payload.at(0) == QLatin1Char('0') &&
        payload.at(1) >= QLatin1Char('1') && payload.at(1) <= QLatin1Char('4'))
        FUZZ_CHECK(!lastScan.Type.isEmpty(), fuzzsupport::shown(package));

    for (const QMetaObject::Connection &c : {c1, c2, c3, c4})
        QObject::disconnect(c);
}

// Feeds the stream to the link in one read (seed 0) or in reads whose sizes
// come from seed; returns the accepted packages and counts the damaged ones.
QStringList receive(const QByteArray &stream, unsigned seed, int *damaged)
{
    const bool pieces = seed != 0;
    ScannerLink link;
    QStringList accepted;
    QObject::connect(&link, &ScannerLink::packageReceived,
                     [&accepted](const QString &package) { accepted << package; });
    QObject::connect(&link, &ScannerLink::damagedPackage, [damaged] { ++*damaged; });
    int pos = 0;
    while (pos < stream.size()) {
        seed = seed * 1103515245u + 12345u;
        const int step = pieces ? int((seed >> 16) % 97u) + 1 : stream.size();
        link.feed(stream.mid(pos, step));
        pos += step;
        FUZZ_CHECK(link.maxPendingSeen() <= longestPackage,
                   QStringLiteral("max pending %1").arg(link.maxPendingSeen()));
    }
    for (const QString &package : accepted)
        FUZZ_CHECK(wellFormed(package.toLatin1()),
                   QStringLiteral("accepted a malformed package ") + fuzzsupport::shown(package));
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

    int damagedInOneRead = 0, damagedInPieces = 0;
    const QStringList inOneRead = receive(stream, 0, &damagedInOneRead);
    const QStringList inPieces = receive(stream, seed, &damagedInPieces);
    FUZZ_CHECK(inOneRead == expected, QStringLiteral("one read: got %1 of %2 packages: ")
                                              .arg(inOneRead.size())
                                              .arg(expected.size()) +
                                          fuzzsupport::shown(inOneRead.join(QLatin1Char(' '))));
    FUZZ_CHECK(inPieces == expected, QStringLiteral("in pieces: got %1 of %2 packages")
                                         .arg(inPieces.size())
                                         .arg(expected.size()));
    FUZZ_CHECK(damagedInOneRead == damagedInPieces,
               QStringLiteral("damaged %1 vs %2").arg(damagedInOneRead).arg(damagedInPieces));

    Dispatcher dispatcher;
    for (const QString &package : inPieces) {
        FUZZ_CHECK(checkDTpackage(package), fuzzsupport::shown(package));
        dispatch(package, dispatcher);
    }

    // The whole Scanner on the same stream: every live scan it hands out is
    // one of the accepted 0x73 packages.
    Scanner scanner;
    int liveScans = 0;
    QObject::connect(&scanner, &Scanner::liveScan, [&liveScans] { ++liveScans; });
    scanner.link().feed(stream);
    int expectedScans = 0;
    for (const QString &package : inOneRead)
        if (package.mid(3, 2) == QLatin1String("73"))
            ++expectedScans;
    FUZZ_CHECK(liveScans == expectedScans,
               QStringLiteral("%1 live scans, %2 expected").arg(liveScans).arg(expectedScans));
    return 0;
}
