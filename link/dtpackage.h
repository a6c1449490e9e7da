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

// The 16-bit two's complement checksum of a byte sum, as four uppercase hex digits.
QString dtChecksumText(unsigned sum);

// Value of two hex digits at pos, or 0 when either is not a hex digit or missing.
int dtHexPair(const QString &text, int pos);

struct DTPackageParts {
    int length = 0;
    int command = 0;
    QString payload; // hex text, as received
};

// Splits an accepted package into length, command and payload text.
DTPackageParts decomposeDTpackage(const QString &package);
