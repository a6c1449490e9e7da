#pragma once

#include <QByteArray>
#include <QString>

// Validates the checksum of one received package (":" ... "#"). Logs the
// "PKCS_Checkqstr=" and "true"/"false" debug lines.
bool checkDTpackage(const QString &package);

// Builds an outgoing package from a command code and payload hex digits
// (uppercased, checksum appended). Returns an empty string when the payload
// is not an even number of hex digits or is longer than 254 bytes.
QString buildDTpackage(int command, const QString &payloadHex);
QString buildDTpackage(int command, const QByteArray &payloadBytes);

// The 16-bit two's complement checksum of a byte sum, as four uppercase hex
// digits. The one definition of the checksum text, for sending and checking.
QString dtChecksumText(unsigned sum);

// The hex digit rules of the whole program (packages, status values, tag
// records): the value of one digit in either case, or -1.
int dtHexDigit(QChar c);
// Value of two hex digits at pos, or 0 when either is not a hex digit or missing.
int dtHexPair(const QString &text, int pos);
// Value of the whole text as a hex number; 0 when it is empty, holds anything
// but hex digits (no sign, no blanks) or has more than 16 digits.
quint64 dtHexValue(const QString &text);

struct DTPackageParts {
    int length = 0;
    int command = 0;
    QString payload; // hex text, as received
};

// Splits an accepted package into length, command and payload text.
DTPackageParts decomposeDTpackage(const QString &package);
