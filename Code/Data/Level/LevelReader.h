#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Data/Level/LevelReadLog.h"

namespace Velmora::Data {

// One level object of a level database: its settings, its card lists (CardListReader), its star
// thresholds (StarThresholdReader) and its streak rewards. Throws for a level that must be left out
// (an unknown level type or reward type, a bad card record, a field of the wrong type); parts that can be
// replaced are logged and replaced.
class LevelReader {
public:
    static std::shared_ptr<LevelDataObject> Read(const nlohmann::json& entry, const std::string& levelName, LevelReadLog& log);
};

} // namespace Velmora::Data
