#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Code/Data/Level/LevelReadLog.h"

namespace Velmora::Data {

// A level's "starThresholds": up to three whole-number scores, used as authored, in any order (the star
// count is the index of the last one reached, and the score counter decides what it can play with).
// Anything else is logged and replaced by 0, 0, 0.
class StarThresholdReader {
public:
    static constexpr size_t MAX_THRESHOLDS = 3;
    static std::vector<int> Read(const nlohmann::json& value, LevelReadLog& log, const std::string& levelName);
};

} // namespace Velmora::Data
