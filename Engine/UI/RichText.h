#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"

namespace Velmora::Engine::UI {

// One character of a parsed rich text with the style its tags give it.
struct StyledChar {
    char32_t codepoint = 0;
    std::optional<Color> color; // from a colour tag
    bool bold = false;
    float size = -1; // from a size tag; negative = the label's size
    int sourceIndex = 0; // byte offset in the source text
};

// Parses the supported tags: <color=name|#RGB|#RRGGBB|#RRGGBBAA> ... </color>, <b> ... </b>,
// <size=N> / <size=N%> ... </size>. Tags nest; an unknown or malformed tag is kept as literal text.
// Invalid UTF-8 bytes become U+FFFD.
class RichText {
public:
    static std::vector<StyledChar> Parse(std::string_view text, bool richText, float baseSize);
    // "red", "#FF0000", "#FF000080", "#F00"; nullopt when not a colour.
    static std::optional<Color> ParseColor(std::string_view value);
    // Text without tags (what the characters spell).
    static std::string StripTags(std::string_view text);
    static std::vector<char32_t> DecodeUtf8(std::string_view text, std::vector<int>* offsets = nullptr);
    static void AppendUtf8(std::string& out, char32_t cp);
};

} // namespace Velmora::Engine::UI
