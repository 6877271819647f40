#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The maker's web-service request body: a plain record kept outside the game's namespaces, written as one
// compact JSON object with its two string members in this order.
struct JsonObject {
    std::string sectionName;
    std::string sectionContent;

    JsonObject(std::string section, std::string content)
        : sectionName(std::move(section)), sectionContent(std::move(content)) {}

    std::string ToJson() const {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        j["sectionName"] = sectionName;
        j["sectionContent"] = sectionContent;
        return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
};
