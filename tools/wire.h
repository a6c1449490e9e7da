#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The scanner's own view of the wire format, written independently of the
// program's package code so that each checks the other.
namespace vscan
{

// ":" + length + command + payload + checksum + "#", all uppercase. An odd or
// non-hex payload, or one longer than 254 bytes, gives an empty string.
std::string makePackage(int command, const std::string &payloadHex);

// Four uppercase hex digits: 0x10000 minus the byte sum of the hex body.
std::string checksumHex(const std::string &bodyHex);

// Strict check of a received ":...#" text: uppercase hex only, length field
// agreeing with the size, checksum matching.
bool isValidPackage(const std::string &package);

// Command and payload of a valid package; false when it is not valid.
bool parsePackage(const std::string &package, int *command, std::string *payloadHex);

std::string hexByte(int value);              // two uppercase digits
std::string toHex(const std::string &bytes); // each byte as two uppercase digits
bool fromHex(const std::string &hex, std::string *bytes);
bool isUpperHex(const std::string &text);

// CRC-16/XMODEM: polynomial 0x1021, initial 0, no reflection.
uint16_t crc16Xmodem(const void *data, std::size_t size);

} // namespace vscan
