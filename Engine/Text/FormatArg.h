#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Velmora::Engine {

// One argument of a composite format: a number, a text, a boolean, a date or a span, written the way the
// format item asks ("{0}", "{0:N0}", "{0:dd/MM/yyyy}", "{0:hh\:mm\:ss}").
class FormatArg {
public:
    using Value = std::variant<int64_t, uint64_t, double, std::string, bool, DateTime, TimeSpan>;

    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>)
    FormatArg(T value) : m_Value(static_cast<int64_t>(value)) {}
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>)
    FormatArg(T value) : m_Value(static_cast<uint64_t>(value)) {}
    template <typename T>
        requires std::is_enum_v<T>
    FormatArg(T value) : m_Value(static_cast<int64_t>(value)) {}
    FormatArg(double value) : m_Value(value) {}
    FormatArg(float value) : m_Value(static_cast<double>(value)) {}
    FormatArg(bool value) : m_Value(value) {}
    FormatArg(const char* value) : m_Value(std::string(value ? value : "")) {}
    FormatArg(std::string_view value) : m_Value(std::string(value)) {}
    FormatArg(const std::string& value) : m_Value(value) {}
    FormatArg(DateTime value) : m_Value(value) {}
    FormatArg(TimeSpan value) : m_Value(value) {}

    // Throws std::invalid_argument for a format this argument's kind does not know.
    std::string ToString(std::string_view format) const;

private:
    Value m_Value;
};

} // namespace Velmora::Engine
