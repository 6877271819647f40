/*
 * Decodes the text one sequence at a time: the lead byte gives the length, the following bytes are
 * checked and folded into a code point, and the first fault ends the scan. Empty text is valid.
 */
#include "Code/Serialization/Utf8.h"

#include <cstdint>

namespace Velmora::Serialization {

bool Utf8::IsValid(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<uint8_t>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t extra;
        uint32_t cp;
        if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            return false;
        }
        // Has to come before the loop, which reads up to text[i + extra].
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<uint8_t>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Indexed by the number of following bytes, so a form longer than needed fails: C0 80
        // decodes to 0, below the 0x80 of two-byte forms.
        static constexpr uint32_t MINIMUM[] = {0, 0x80, 0x800, 0x10000};
        if (cp < MINIMUM[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

} // namespace Velmora::Serialization
