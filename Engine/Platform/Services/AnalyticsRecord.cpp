/*
 * Builds event records parameter by parameter and turns them into single lines of JSON. Each adder
 * on AnalyticsRecord appends one typed parameter and returns the record, so calls can be chained;
 * the kind stored with it later decides which of the value fields is written. Both ToJsonLine
 * methods use ordered_json, which keeps insertion order where plain nlohmann::json would sort the
 * keys.
 */
#include "Engine/Platform/Services/AnalyticsRecord.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Velmora::Engine {

const char* AnalyticsValueKindName(AnalyticsValueKind kind) {
    switch (kind) {
    case AnalyticsValueKind::Integer: return "integer";
    case AnalyticsValueKind::Floating: return "floating";
    case AnalyticsValueKind::Text: return "text";
    }
    // Reached only by a value outside the enum, which gets the name of the default kind.
    return "integer";
}

// Appends without looking for an existing parameter of the same name, so duplicates stay in the
// list. The integer and floating fields are separate, so a 64-bit integer is never rounded through
// a double.
AnalyticsRecord& AnalyticsRecord::Integer(std::string parameter, std::int64_t value) {
    AnalyticsParameter p;
    p.name = std::move(parameter);
    p.kind = AnalyticsValueKind::Integer;
    p.integer = value;
    parameters.push_back(std::move(p));
    return *this;
}

AnalyticsRecord& AnalyticsRecord::Floating(std::string parameter, double value) {
    AnalyticsParameter p;
    p.name = std::move(parameter);
    p.kind = AnalyticsValueKind::Floating;
    p.floating = value;
    parameters.push_back(std::move(p));
    return *this;
}

AnalyticsRecord& AnalyticsRecord::Text(std::string parameter, std::string value) {
    AnalyticsParameter p;
    p.name = std::move(parameter);
    p.kind = AnalyticsValueKind::Text;
    p.text = std::move(value);
    parameters.push_back(std::move(p));
    return *this;
}

// Linear search that returns the first match, or null when there is none. The pointer refers into
// the vector, so adding another parameter may invalidate it.
const AnalyticsParameter* AnalyticsRecord::Find(const std::string& parameter) const {
    for (auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

// A repeated name becomes one key, with the place of the first and the value of the last: after
// Integer("a", 1) and Integer("a", 2) the line holds 2, while Find("a") gives the parameter
// holding 1.
std::string AnalyticsRecord::ToJsonLine() const {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (auto& p : parameters) {
        switch (p.kind) {
        case AnalyticsValueKind::Integer: params[p.name] = p.integer; break;
        // JSON has no NaN or infinity; such a value is written as null rather than breaking the line.
        case AnalyticsValueKind::Floating:
            params[p.name] = std::isfinite(p.floating) ? nlohmann::ordered_json(p.floating) : nlohmann::ordered_json();
            break;
        case AnalyticsValueKind::Text: params[p.name] = p.text; break;
        }
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = name;
    line["parameters"] = std::move(params);
    // Replace invalid UTF-8 instead of throwing: a text from saved data must not stop analytics.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string AttributionRecord::ToJsonLine() const {
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    for (auto& [k, v] : values) map[k] = v;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = name;
    line["values"] = std::move(map);
    // An indent of -1 keeps the dump on one line, and line breaks inside texts are escaped, so one
    // record stays one line of the file.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace Velmora::Engine
