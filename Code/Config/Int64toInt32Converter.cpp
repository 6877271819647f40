/*
 * Narrows a JSON integer to int32_t by checking its range before the cast, and hands every other
 * kind of value to Fail.
 */
#include "Code/Config/Int64toInt32Converter.h"

#include <limits>

#include "Code/Config/ConfigJson.h"

namespace Velmora::Config {

int32_t Int64toInt32Converter::Read(const nlohmann::json& value, std::string_view file, std::string_view where) {
    if (value.is_number_integer()) {
        // Unsigned values need their own comparison: 18446744073709551615 read as int64_t would
        // become -1 and pass the signed check below.
        if (value.is_number_unsigned()) {
            const uint64_t v = value.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                ConfigJson::Fail(file, where, "integer " + std::to_string(v) + " is outside the 32-bit range");
            return static_cast<int32_t>(v);
        }
        const int64_t v = value.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            ConfigJson::Fail(file, where, "integer " + std::to_string(v) + " is outside the 32-bit range");
        return static_cast<int32_t>(v);
    }
    ConfigJson::Fail(file, where, "expected an integer, found " + ConfigJson::KindOf(value));
}

} // namespace Velmora::Config
