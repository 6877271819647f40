#pragma once
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Velmora::Config {

// Strict reading of configuration JSON. Keys are camel case; a key that is absent gives the member's
// default (0, "", false), a key that no member uses is ignored, and a value of the wrong kind is a
// ConfigException naming the file and the path of the value ("config/shop.json: components[1].cost.amount
// expected an integer, found a string").
class ConfigJson {
public:
    using Json = nlohmann::json;

    // The document, read within the bounds of Engine::BoundedJson, or ConfigException "<file>: " + why:
    // "not valid JSON (at byte N)", "not valid JSON (a number is out of range)", "larger than N bytes",
    // "nested deeper than N levels (at byte N)".
    static Json Parse(std::string_view text, std::string_view file);

    // "a string", "an integer", "a number with a fraction", "true or false", "null", "an object", "an array".
    static std::string KindOf(const Json& value);
    [[noreturn]] static void Fail(std::string_view file, std::string_view where, std::string_view what);

    static const Json* Find(const Json& object, std::string_view key);
    static void RequireObject(const Json& value, std::string_view file, std::string_view where);

    static int32_t Int32(const Json& object, std::string_view key, std::string_view file, std::string_view where);
    // The same, refused (Fail, naming the value) outside min..max: for counts that size work or memory.
    static int32_t Int32InRange(const Json& object, std::string_view key, int32_t min, int32_t max, std::string_view file,
                                std::string_view where);
    static std::string Text(const Json& object, std::string_view key, std::string_view file, std::string_view where);
    static bool Bool(const Json& object, std::string_view key, std::string_view file, std::string_view where);

    // An enumeration given by member name (exact, then ignoring case) or by the number of a defined member.
    // Absent: the member at 0.
    static int EnumByNameOrNumber(const Json& object, std::string_view key,
                                  std::initializer_list<std::pair<std::string_view, int>> members,
                                  std::string_view enumName, std::string_view file, std::string_view where);

    static std::string Path(std::string_view where, std::string_view key);
    static std::string Path(std::string_view where, std::string_view key, size_t index);
};

} // namespace Velmora::Config
