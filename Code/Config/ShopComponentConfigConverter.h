#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "Code/Config/ShopComponentConfig.h"

namespace Velmora::Config {

// Builds one shop component from its JSON object by its "componentType": a member name (case-sensitive)
// or a member's number. SingleItem, Bundle and Promo build their kind; None builds nothing (null result);
// a missing key or a value that names no member is a ConfigException. Read only.
class ShopComponentConfigConverter {
public:
    static constexpr std::string_view COMPONENT_TYPE_KEY = "componentType";

    static std::shared_ptr<const ShopComponentConfig> ReadJson(const nlohmann::json& object, std::string_view file,
                                                               std::string_view where);
};

} // namespace Velmora::Config
