/*
 * Returns a level's star thresholds as written, or logs a warning and returns three zeros. One bad
 * element rejects the whole list, so values read before it are not used; an empty array is
 * accepted and gives an empty list.
 */
#include "Code/Data/Level/StarThresholdReader.h"

#include <cstdint>

#include "Engine/Assets/BoundedJson.h"

namespace Velmora::Data {

std::vector<int> StarThresholdReader::Read(const nlohmann::json& value, LevelReadLog& log, const std::string& levelName) {
    std::vector<int> thresholds;
    bool wellTyped = value.is_array();
    if (wellTyped)
        for (const auto& v : value) {
            // The type is tested first because get throws on a string. Comparing as long long
            // catches 3000000000 before it is narrowed to int.
            if (!v.is_number_integer() || v.get<long long>() > INT32_MAX || v.get<long long>() < INT32_MIN) {
                wellTyped = false;
                break;
            }
            thresholds.push_back(v.get<int>());
        }
    if (wellTyped && thresholds.size() <= MAX_THRESHOLDS) return thresholds;
    log.Warn(log.Database() + ": level '" + levelName + "' star thresholds " + Engine::BoundedJson::Excerpt(value) +
             " are not up to three whole-number scores; using 0, 0, 0");
    return {0, 0, 0};
}

} // namespace Velmora::Data
