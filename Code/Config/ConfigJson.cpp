/*
 * Parses configuration text and reads typed members out of JSON objects, with errors that name the
 * file and the member's path. The readers share one scheme: Find looks the key up, an absent
 * member gives a neutral value (0, false or an empty text), and a present one must have the right
 * kind. Integers go through Int64toInt32Converter before they are used. Fail always throws, so
 * code after a failed check is not reached.
 */
#include "Code/Config/ConfigJson.h"

#include <cctype>

#include "Code/Config/ConfigException.h"
#include "Code/Config/Int64toInt32Converter.h"
#include "Engine/Assets/BoundedJson.h"

namespace Velmora::Config {

ConfigJson::Json ConfigJson::Parse(std::string_view text, std::string_view file) {
    std::string error;
    auto document = Engine::BoundedJson::Parse(text, error);
    if (!document) throw ConfigException(std::string(file) + ": " + error);
    // The document is moved out of the optional, which spares a deep copy of the whole tree.
    return std::move(*document);
}

std::string ConfigJson::KindOf(const Json& value) {
    if (value.is_string()) return "a string";
    if (value.is_number_integer()) return "an integer";
    if (value.is_number_float()) return "a number with a fraction";
    if (value.is_boolean()) return "true or false";
    if (value.is_null()) return "null";
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    return "an unknown value";
}

void ConfigJson::Fail(std::string_view file, std::string_view where, std::string_view what) {
    throw ConfigException(std::string(file) + ": " + std::string(where) + " " + std::string(what));
}

// The library's find returns end() on a value that is not an object, so such a value looks like
// one with the key absent. Callers need RequireObject first if that is to be an error. A member
// holding null is found, not absent.
const ConfigJson::Json* ConfigJson::Find(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void ConfigJson::RequireObject(const Json& value, std::string_view file, std::string_view where) {
    if (!value.is_object()) Fail(file, where, "expected an object, found " + KindOf(value));
}

// An absent member and an explicit 0 give the same result; a caller that must tell them apart has
// to use Find.
int32_t ConfigJson::Int32(const Json& object, std::string_view key, std::string_view file, std::string_view where) {
    const Json* value = Find(object, key);
    return value ? Int64toInt32Converter::Read(*value, file, Path(where, key)) : 0;
}

// Both bounds are inclusive, and the 0 of an absent member is checked as well. With a range of
// 1..10 a missing key therefore fails as "0 is out of range 1..10", which makes the member
// required; with 0..10 it is optional.
int32_t ConfigJson::Int32InRange(const Json& object, std::string_view key, int32_t min, int32_t max, std::string_view file,
                                 std::string_view where) {
    const int32_t value = Int32(object, key, file, where);
    if (value < min || value > max)
        Fail(file, Path(where, key), std::to_string(value) + " is out of range " + std::to_string(min) + ".." + std::to_string(max));
    return value;
}

std::string ConfigJson::Text(const Json& object, std::string_view key, std::string_view file, std::string_view where) {
    const Json* value = Find(object, key);
    if (!value) return {};
    if (!value->is_string()) Fail(file, Path(where, key), "expected a text, found " + KindOf(*value));
    return value->get<std::string>();
}

bool ConfigJson::Bool(const Json& object, std::string_view key, std::string_view file, std::string_view where) {
    const Json* value = Find(object, key);
    if (!value) return false;
    if (!value->is_boolean()) Fail(file, Path(where, key), "expected true or false, found " + KindOf(*value));
    return value->get<bool>();
}

// Accepts a member's name or its number. An absent key gives 0 without a look at the list, so 0
// should be a meaningful value to the caller even if no member has it. A number written as 2.0 is
// a float to the parser and is refused, while 2 is accepted if a member has that number.
int ConfigJson::EnumByNameOrNumber(const Json& object, std::string_view key,
                                   std::initializer_list<std::pair<std::string_view, int>> members,
                                   std::string_view enumName, std::string_view file, std::string_view where) {
    const Json* value = Find(object, key);
    if (!value) return 0;
    const std::string path = Path(where, key);
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        // An exact match is tried over the whole list before case is ignored, so members that
        // differ only in case stay distinct. If just the second pass matches, the first such
        // member in list order wins.
        for (const auto& [name, number] : members)
            if (name == text) return number;
        auto lower = [](std::string_view s) {
            std::string out(s);
            // The cast to unsigned char is needed because tolower is undefined for negative values
            // other than EOF, which a plain char may hold for non-ASCII bytes.
            for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return out;
        };
        for (const auto& [name, number] : members)
            if (lower(name) == lower(text)) return number;
        Fail(file, path, "'" + text + "' names no " + std::string(enumName));
    }
    if (value->is_number_integer()) {
        const int32_t number = Int64toInt32Converter::Read(*value, file, path);
        for (const auto& member : members)
            if (member.second == number) return number;
        Fail(file, path, std::to_string(number) + " names no " + std::string(enumName));
    }
    Fail(file, path, "expected a " + std::string(enumName) + " name or number, found " + KindOf(*value));
}

// An empty where marks a member of the root and adds no leading dot: "type" stays "type", while
// "shop" and "rows" give "shop.rows".
std::string ConfigJson::Path(std::string_view where, std::string_view key) {
    return where.empty() ? std::string(key) : std::string(where) + "." + std::string(key);
}

// The index is zero-based, so the fourth entry of that list is "shop.rows[3]".
std::string ConfigJson::Path(std::string_view where, std::string_view key, size_t index) {
    return Path(where, key) + "[" + std::to_string(index) + "]";
}

} // namespace Velmora::Config
