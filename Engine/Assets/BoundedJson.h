#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Velmora::Engine {

// The one reader of untrusted JSON (packaged configuration, level databases, build and service settings,
// saved JSON): a document larger than maxBytes or nested deeper than maxDepth is refused before it is
// parsed, so no later walk over a document (reading, printing, destroying) can run away with memory or
// the stack. Nothing here throws.
class BoundedJson {
public:
    static constexpr std::size_t MAX_BYTES = 16u * 1024u * 1024u;
    static constexpr int MAX_DEPTH = 64;

    struct Limits {
        std::size_t maxBytes = MAX_BYTES;
        int maxDepth = MAX_DEPTH;
    };

    // The document, or none with `error` saying why, in words a log line can carry after the file's name:
    // "larger than N bytes", "nested deeper than N levels (at byte N)", "not valid JSON (at byte N)",
    // "not valid JSON (a number is out of range)".
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error, Limits limits);
    // The same, keeping the order of object members.
    static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text, std::string& error);

    // The offset of the first '[' or '{' (outside strings) that opens a level beyond maxDepth, or none.
    static std::optional<std::size_t> FindTooDeep(std::string_view text, int maxDepth);

    // At most maxChars characters of the value's compact JSON text, ending in "..." when cut; it walks only
    // as much of the value as it prints, so a log line never carries (or pays for) a whole document.
    static std::string Excerpt(const nlohmann::json& value, std::size_t maxChars = 96);
    static std::string Excerpt(const nlohmann::ordered_json& value, std::size_t maxChars = 96);
};

} // namespace Velmora::Engine
