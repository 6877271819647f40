/*
 * Turns marked-up UTF-8 text into a flat list of characters that each carry their own style. Parse
 * decodes the whole text first, then walks the code points once, keeping stacks of open colours
 * and sizes and a count of open bold tags, and stamps the innermost values on each character it
 * emits. Recognised tags change only that state and emit nothing. StripTags runs the same parser
 * and encodes the characters again, so both agree on what counts as a tag.
 */
#include "Engine/UI/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Velmora::Engine::UI {
namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
std::string Lower(std::string_view s) {
    std::string o(s);
    for (auto& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return o;
}
// Quotes come off only as a matching pair, so a lone or mismatched quote stays and makes the value
// fail later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}
} // namespace

// The lead byte gives the sequence length and each continuation byte adds six bits: E2 82 AC
// starts with 2 and becomes 0x82, then U+20AC. Offsets are appended in step with the code points,
// one for each.
std::vector<char32_t> RichText::DecodeUtf8(std::string_view s, std::vector<int>* offsets) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = 0xFFFD;
        // An invalid lead byte or a sequence cut off by the end of the text uses up one byte, so
        // decoding resumes at the very next one.
        if (len == 0 || i + len > s.size()) len = 1;
        else {
            // A single byte is taken whole, since the mask for length 1 would drop its bit 6.
            cp = len == 1 ? c : c & (0x7F >> len);
            for (int k = 1; k < len; ++k) {
                unsigned char cc = static_cast<unsigned char>(s[i + k]);
                if ((cc >> 6) != 2) {
                    cp = 0xFFFD;
                    // Only the lead byte is consumed, so a valid character that follows a broken
                    // sequence is not swallowed.
                    len = 1;
                    break;
                }
                cp = (cp << 6) | (cc & 0x3F);
            }
        }
        if (offsets) offsets->push_back(static_cast<int>(i));
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// Picks the shortest form by range: U+00E9 is below 0x800 and becomes C3 A9.
void RichText::AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<Color> RichText::ParseColor(std::string_view raw) {
    std::string_view v = Unquote(raw);
    if (v.empty()) return std::nullopt;
    if (v[0] == '#') {
        std::string_view h = v.substr(1);
        // All digits are checked first, so the arithmetic below never meets Hex's -1.
        for (char c : h)
            if (Hex(c) < 0) return std::nullopt;
        auto byte = [&](size_t i) { return Hex(h[i]) * 16 + Hex(h[i + 1]); };
        if (h.size() == 3 || h.size() == 4) {
            // Times 17 doubles a digit, so F gives 255 and 8 gives 136, the same as 88. Without an
            // alpha digit the colour is opaque.
            int a = h.size() == 4 ? Hex(h[3]) * 17 : 255;
            return Color::RGBA8(Hex(h[0]) * 17, Hex(h[1]) * 17, Hex(h[2]) * 17, a);
        }
        if (h.size() == 6) return Color::RGBA8(byte(0), byte(2), byte(4));
        if (h.size() == 8) return Color::RGBA8(byte(0), byte(2), byte(4), byte(6));
        return std::nullopt;
    }
    static const std::pair<const char*, Color> NAMES[] = {
        {"black", Color::RGBA8(0, 0, 0)},         {"white", Color::RGBA8(255, 255, 255)},
        {"red", Color::RGBA8(255, 0, 0)},         {"green", Color::RGBA8(0, 255, 0)},
        {"blue", Color::RGBA8(0, 0, 255)},        {"yellow", Color::RGBA8(255, 255, 0)},
        {"orange", Color::RGBA8(255, 128, 0)},    {"purple", Color::RGBA8(160, 32, 240)},
        {"grey", Color::RGBA8(128, 128, 128)},    {"gray", Color::RGBA8(128, 128, 128)},
        {"cyan", Color::RGBA8(0, 255, 255)},      {"magenta", Color::RGBA8(255, 0, 255)},
        {"lightblue", Color::RGBA8(173, 216, 230)}};
    std::string name = Lower(v);
    for (auto& [n, c] : NAMES)
        if (name == n) return c;
    return std::nullopt;
}

std::vector<StyledChar> RichText::Parse(std::string_view text, bool richText, float baseSize) {
    std::vector<int> offsets;
    std::vector<char32_t> cps = DecodeUtf8(text, &offsets);
    std::vector<StyledChar> out;
    out.reserve(cps.size());
    std::vector<Color> colors;
    std::vector<float> sizes;
    // A count rather than a flag, so closing an inner bold tag leaves the outer one in force.
    int bold = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (richText && cps[i] == '<') {
            // The search for '>' stops at another '<', so in "a < <b>" the first sign stays text
            // and the second still opens a tag. It also gives up after 64 steps, which bounds the
            // work for a stray '<'.
            size_t j = i + 1;
            while (j < cps.size() && cps[j] != '>' && cps[j] != '<' && j - i < 64) ++j;
            if (j < cps.size() && cps[j] == '>') {
                std::string tag;
                for (size_t k = i + 1; k < j; ++k) AppendUtf8(tag, cps[k]);
                std::string lower = Lower(tag);
                bool handled = true;
                if (lower == "b") ++bold;
                else if (lower == "/b") bold = std::max(0, bold - 1);
                else if (lower == "/color") {
                    // A closing tag with nothing open is still swallowed.
                    if (!colors.empty()) colors.pop_back();
                } else if (lower == "/size") {
                    if (!sizes.empty()) sizes.pop_back();
                } else if (lower.rfind("color=", 0) == 0) {
                    auto c = ParseColor(std::string_view(tag).substr(6));
                    if (c) colors.push_back(*c);
                    else handled = false;
                } else if (lower.rfind("size=", 0) == 0) {
                    std::string v(Unquote(std::string_view(tag).substr(5)));
                    char* end = nullptr;
                    float n = std::strtof(v.c_str(), &end);
                    bool percent = end && *end == '%';
                    // Writing the test as !(n > 0) rejects NaN along with zero and negative
                    // numbers. The limit of 1000 applies to the number as written, before a
                    // percentage is scaled.
                    if (end == v.c_str() || (end && *end && !percent) || !(n > 0) || n > 1000) handled = false;
                    else {
                        float cur = sizes.empty() ? baseSize : sizes.back();
                        // Percentages refer to the base size, not the enclosing tag: with base 20,
                        // 150% is 30 at any depth.
                        sizes.push_back(percent ? baseSize * n / 100.0f : n);
                        (void)cur;
                    }
                } else handled = false;
                if (handled) {
                    // Jumps to the '>', which the loop's increment then passes. An unhandled tag
                    // falls through instead, so its '<' is emitted and the rest follows as
                    // ordinary characters.
                    i = j;
                    continue;
                }
            }
        }
        StyledChar sc;
        sc.codepoint = cps[i];
        if (!colors.empty()) sc.color = colors.back();
        sc.bold = bold > 0;
        sc.size = sizes.empty() ? -1 : sizes.back();
        sc.sourceIndex = offsets[i];
        out.push_back(sc);
    }
    return out;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    // The base size of 1 has no effect here, because only the code points are used. "<b>Hi</b>
    // <x>" gives "Hi <x>".
    for (auto& c : Parse(text, true, 1)) AppendUtf8(out, c.codepoint);
    return out;
}

} // namespace Velmora::Engine::UI
