#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Velmora::Config {

// Every integer of the configuration files is a 32-bit integer: a JSON integer outside that range is an
// error, and so is any other token where an integer member is declared (a number in quotation marks, a
// number with a fraction, true/false, null, an object or an array). Read only: configuration is never
// written back.
class Int64toInt32Converter {
public:
    static int32_t Read(const nlohmann::json& value, std::string_view file, std::string_view where);
};

} // namespace Velmora::Config
