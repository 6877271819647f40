#include "Engine/Text/Guid.h"

#include <stdexcept>

namespace Velmora::Engine {

namespace {
// Byte order of the 32 hex digits of the text: the first three fields are little-endian numbers.
constexpr int TEXT_ORDER[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr char HEX[] = "0123456789abcdef";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
bool IsHyphenPosition(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }
} // namespace

Guid Guid::NewGuid(const RandomBytes& random) {
    if (!random) throw std::invalid_argument("Guid::NewGuid needs a source of random bytes");
    Bytes bytes{};
    random(bytes.data(), bytes.size());
    // The version lives in the high nibble of the third field, whose high byte is stored at index 7.
    bytes[7] = static_cast<uint8_t>((bytes[7] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Bytes bytes{};
    int digit = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsHyphenPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int v = HexValue(text[i]);
        if (v < 0) return std::nullopt;
        uint8_t& b = bytes[TEXT_ORDER[digit / 2]];
        b = static_cast<uint8_t>(digit % 2 == 0 ? v << 4 : b | v);
        ++digit;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const {
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        const uint8_t b = m_Bytes[TEXT_ORDER[i]];
        out += HEX[b >> 4];
        out += HEX[b & 0x0F];
    }
    return out;
}

bool Guid::IsEmpty() const {
    for (uint8_t b : m_Bytes)
        if (b != 0) return false;
    return true;
}

} // namespace Velmora::Engine
