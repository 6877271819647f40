#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Code/Data/Level/LevelDatabase.h"
#include "Code/Data/Level/LevelLoadReport.h"

namespace Velmora::Data {

// The level database file: {"type": "LevelDatabase", "name": ..., "Levels": [level, ...]}, each level
// {"name", "m_BoosterAvailability", "m_LevelType", "m_Difficulty", "m_BoardCards", "m_RackedCards",
// "m_RackAdvantage", "m_BoardAdvantage", "starThresholds", "m_StreakCyclerInput"} with card records
// in the form of CardModelSerializer and streak rewards as {"type", "m_Count", "m_StreakTarget"}.
//
// Levels are untrusted input and are checked as they are read: a level with an unknown record or
// reward type, a rank, suit or colour out of range, a position or angle that is not finite, an
// unknown level type or a field of the wrong type is logged by name and left out; an empty board
// record is logged and dropped; star thresholds that are not at most three ascending positive scores
// are logged and replaced by the default 0, 0, 0. Empty rack entries are kept (the deal skips them).
class LevelDatabaseSerializer {
public:
    static constexpr const char* LOG_TAG = "[LevelDatabase] ";
    static constexpr const char* MAIN_LEVEL_DATABASE_PATH = "LevelDatabases/MainLevelDatabase";
    static constexpr const char* BONUS_LEVEL_DATABASE_PATH = "LevelDatabases/BonusLevelDatabase";
    static constexpr const char* TREASURE_HUNT_DATABASE_PATH = "LevelDatabases/TreasureHunt";

    // Never throws for a bad level; throws std::runtime_error when the document itself is not a
    // level database (not an object, wrong "type", "Levels" not an array).
    static std::shared_ptr<LevelDatabase> Read(const nlohmann::json& document, const std::string& fallbackName,
                                               LevelLoadReport* report = nullptr);
    static nlohmann::ordered_json Write(const LevelDatabase& database);
    static nlohmann::ordered_json WriteLevel(const LevelDataObject& level);

    // Reads a database file. A missing, unreadable or unparsable file, or one that is not a level
    // database, is logged and throws std::runtime_error "no LevelDatabase found at path " + path.
    static std::shared_ptr<LevelDatabase> LoadFile(const std::filesystem::path& file, LevelLoadReport* report = nullptr);
    // Loads an asset by its path under the assets root ("LevelDatabases/MainLevelDatabase", the
    // ".json" added). Paths that are absolute or step out of the root are refused like missing ones.
    static std::shared_ptr<LevelDatabase> LoadAsset(const std::filesystem::path& assetsRoot, const std::string& assetPath,
                                                    LevelLoadReport* report = nullptr);
};

} // namespace Velmora::Data
