#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// A 128-bit identifier kept in the 16-byte layout of the usual platform GUID value: a 32-bit, then two
// 16-bit fields stored little-endian, then 8 bytes as they are. Its text is the 36-character lower-case
// hyphenated form, which prints the first three fields as numbers ("33221100-5544-7766-8899-aabbccddeeff"
// for the bytes 00 11 22 ... ff).
class Guid {
public:
    using Bytes = std::array<uint8_t, 16>;
    // Supplies random bytes; the system passes the engine generator, tests a fixed sequence.
    using RandomBytes = std::function<void(uint8_t* buffer, size_t count)>;

    Guid() = default;
    explicit Guid(const Bytes& bytes) : m_Bytes(bytes) {}

    // A version 4 (random) identifier: 122 random bits, the version nibble 4 and the variant bits 10.
    static Guid NewGuid(const RandomBytes& random);
    // Reads the 36-character hyphenated form (either case); nothing for anything else.
    static std::optional<Guid> TryParse(std::string_view text);

    const Bytes& ToByteArray() const { return m_Bytes; }
    std::string ToString() const;
    bool IsEmpty() const;
    bool operator==(const Guid&) const = default;

private:
    Bytes m_Bytes{};
};

} // namespace Velmora::Engine
