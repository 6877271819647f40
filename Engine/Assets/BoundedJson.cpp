/*
 * Parses JSON under size and depth limits and prints short excerpts of parsed values. Parsing
 * checks the byte count, then scans the raw text for nesting, and only then calls the library
 * parser, whose exceptions become error texts. Excerpts are built by a recursive walk that stops
 * once its character budget is used, followed by a trim to the exact length. Both paths are
 * templates, so the sorted and the order-keeping JSON types share the same code.
 */
#include "Engine/Assets/BoundedJson.h"

namespace Velmora::Engine {
namespace {

// Indent -1 gives single-line text. The replace handler substitutes invalid UTF-8 instead of
// throwing, which is needed because AppendExcerpt may cut a string in the middle of a character.
template <class Json>
std::string Compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Appends to `out` until it holds `budget` characters; deeper than MAX_DEPTH is shown as "...".
template <class Json>
void AppendExcerpt(const Json& value, std::string& out, std::size_t budget, int depth) {
    // The budget is a stopping point, not an exact length: closing brackets, quotes and escapes
    // can push `out` past it, and ExcerptOf trims the result.
    if (out.size() >= budget) return;
    if (depth > BoundedJson::MAX_DEPTH) {
        out += "...";
        return;
    }
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() < budget; ++it) {
            if (!first) out += ',';
            first = false;
            // Cutting the key first keeps a huge key from being copied and escaped in full for a
            // short excerpt.
            out += Compact(Json(it.key().substr(0, budget)));
            out += ':';
            AppendExcerpt(it.value(), out, budget, depth + 1);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() < budget; ++it) {
            if (!first) out += ',';
            first = false;
            AppendExcerpt(*it, out, budget, depth + 1);
        }
        out += ']';
    } else if (value.is_string()) {
        const auto& text = value.template get_ref<const std::string&>();
        out += Compact(Json(text.size() > budget ? text.substr(0, budget) : text));
    } else {
        out += Compact(value);
    }
}

// On success `error` is left untouched, so callers should test the returned optional and not the
// text.
template <class Json>
std::optional<Json> ParseBounded(std::string_view text, std::string& error, BoundedJson::Limits limits) {
    if (text.size() > limits.maxBytes) {
        error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    // The parser itself keeps its nesting on the heap, but the document's later walks recurse: the depth is
    // checked first, on the bytes, at the cost of one pass.
    if (auto at = BoundedJson::FindTooDeep(text, limits.maxDepth)) {
        error = "nested deeper than " + std::to_string(limits.maxDepth) + " levels (at byte " + std::to_string(*at) + ")";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const typename Json::parse_error& e) {
        error = "not valid JSON (at byte " + std::to_string(e.byte) + ")";
    } catch (const typename Json::out_of_range&) {
        // A number beyond the range of a double ("5e400") is refused by the parser itself.
        error = "not valid JSON (a number is out of range)";
    } catch (const std::exception&) {
        // The general handler has to come last, as the two library exceptions above also derive
        // from std::exception.
        error = "not valid JSON";
    }
    return std::nullopt;
}

template <class Json>
std::string ExcerptOf(const Json& value, std::size_t maxChars) {
    std::string out;
    // The extra character tells an exact fit from a cut. With maxChars 5, the text "abc" with its
    // quotes is 5 long and is returned whole; anything longer reaches 6 and is trimmed. The added
    // dots come on top of maxChars.
    AppendExcerpt(value, out, maxChars + 1, 0);
    if (out.size() > maxChars) {
        // Cut at a character boundary, not inside a UTF-8 sequence.
        while (maxChars > 0 && (static_cast<unsigned char>(out[maxChars]) & 0xC0) == 0x80) --maxChars;
        out.resize(maxChars);
        out += "...";
    }
    return out;
}

} // namespace

// Counts open brackets without checking that they pair up, which is left to the parser. With
// maxDepth 2, "[[[" returns offset 2, the third bracket.
std::optional<std::size_t> BoundedJson::FindTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // An escape covers exactly one following character, so \" does not end the string,
            // while in \\" the quote does.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > maxDepth) return i;
            break;
        case ']':
        case '}':
            // Stray closing brackets must not take the count below zero, or later opening ones
            // could exceed the limit unnoticed.
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return std::nullopt;
}

std::optional<nlohmann::json> BoundedJson::Parse(std::string_view text, std::string& error) {
    return Parse(text, error, Limits{});
}

std::optional<nlohmann::json> BoundedJson::Parse(std::string_view text, std::string& error, Limits limits) {
    return ParseBounded<nlohmann::json>(text, error, limits);
}

std::optional<nlohmann::ordered_json> BoundedJson::ParseOrdered(std::string_view text, std::string& error) {
    return ParseBounded<nlohmann::ordered_json>(text, error, Limits{});
}

std::string BoundedJson::Excerpt(const nlohmann::json& value, std::size_t maxChars) { return ExcerptOf(value, maxChars); }
std::string BoundedJson::Excerpt(const nlohmann::ordered_json& value, std::size_t maxChars) {
    return ExcerptOf(value, maxChars);
}

} // namespace Velmora::Engine
