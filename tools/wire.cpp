#include "wire.h"

namespace vscan
{

namespace
{

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

const char digits[] = "0123456789ABCDEF";

} // namespace

bool isUpperHex(const std::string &text)
{
    for (char c : text)
        if (hexValue(c) < 0)
            return false;
    return true;
}

std::string hexByte(int value)
{
    std::string out(2, '0');
    out[0] = digits[(value >> 4) & 0xF];
    out[1] = digits[value & 0xF];
    return out;
}

std::string toHex(const std::string &bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes)
        out += hexByte(b);
    return out;
}

bool fromHex(const std::string &hex, std::string *bytes)
{
    if (hex.size() % 2 != 0 || !isUpperHex(hex))
        return false;
    bytes->clear();
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes->push_back(char(hexValue(hex[i]) * 16 + hexValue(hex[i + 1])));
    return true;
}

std::string checksumHex(const std::string &bodyHex)
{
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < bodyHex.size(); i += 2) {
        int hi = hexValue(bodyHex[i]), lo = hexValue(bodyHex[i + 1]);
        if (hi >= 0 && lo >= 0)
            sum += unsigned(hi * 16 + lo);
    }
    unsigned value = (0x10000u - (sum & 0xFFFFu)) & 0xFFFFu;
    return hexByte(int(value >> 8)) + hexByte(int(value & 0xFF));
}

std::string makePackage(int command, const std::string &payloadHex)
{
    std::string payload;
    for (char c : payloadHex)
        payload += (c >= 'a' && c <= 'f') ? char(c - 'a' + 'A') : c;
    if (payload.size() % 2 != 0 || payload.size() > 2 * 254 || !isUpperHex(payload))
        return {};
    std::string body = hexByte(int(payload.size() / 2 + 1)) + hexByte(command & 0xFF) + payload;
    return ":" + body + checksumHex(body) + "#";
}

bool isValidPackage(const std::string &package)
{
    const std::size_t n = package.size();
    if (n < 10 || n % 2 != 0 || package.front() != ':' || package.back() != '#')
        return false;
    const std::string inner = package.substr(1, n - 2);
    if (!isUpperHex(inner))
        return false;
    const int length = hexValue(inner[0]) * 16 + hexValue(inner[1]);
    if (length < 1 || std::size_t(2 * length + 8) != n)
        return false;
    const std::string body = inner.substr(0, inner.size() - 4);
    return checksumHex(body) == inner.substr(inner.size() - 4);
}

bool parsePackage(const std::string &package, int *command, std::string *payloadHex)
{
    if (!isValidPackage(package))
        return false;
    *command = hexValue(package[3]) * 16 + hexValue(package[4]);
    *payloadHex = package.substr(5, package.size() - 10);
    return true;
}

uint16_t crc16Xmodem(const void *data, std::size_t size)
{
    const auto *p = static_cast<const unsigned char *>(data);
    uint16_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= uint16_t(p[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

} // namespace vscan
