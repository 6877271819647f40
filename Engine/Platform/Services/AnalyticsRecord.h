#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::Engine {

// The three kinds an analytics parameter value can have on the wire.
enum class AnalyticsValueKind { Integer, Floating, Text };

const char* AnalyticsValueKindName(AnalyticsValueKind kind); // "integer", "floating", "text"

struct AnalyticsParameter {
    std::string name;
    AnalyticsValueKind kind = AnalyticsValueKind::Integer;
    std::int64_t integer = 0;
    double floating = 0;
    std::string text;
};

// One analytics event as it is handed to the analytics SDK: a name and an ordered parameter list.
struct AnalyticsRecord {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    AnalyticsRecord& Integer(std::string parameter, std::int64_t value);
    AnalyticsRecord& Floating(std::string parameter, double value);
    AnalyticsRecord& Text(std::string parameter, std::string value);
    const AnalyticsParameter* Find(const std::string& parameter) const;

    // One compact JSON object, keys in order: {"event": name, "parameters": {name: value, ...}}. Integers
    // are JSON integers, floating values JSON numbers with a fraction or exponent, texts JSON strings.
    std::string ToJsonLine() const;
};

// One event handed to the install-attribution SDK: a name and an ordered map of texts.
struct AttributionRecord {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;

    // {"event": name, "values": {key: text, ...}}, keys in order.
    std::string ToJsonLine() const;
};

} // namespace Velmora::Engine
