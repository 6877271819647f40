#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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
    static constexpr const char* TREASURE_HUNT_DATABASE_PATH = "LevelDatabases/TreasureHunt/TreasureHunt";
    // The second treasure-hunt level set; a hunt draws one of the folder's databases.
    static constexpr const char* TREASURE_HUNT_LAGOON_DATABASE_PATH = "LevelDatabases/TreasureHunt/TreasureHunt (Lagoon)";

    // Never throws for a bad level; throws std::runtime_error when the document itself is not a
    // level database (not an object, wrong "type", "Levels" not an array).
    static std::shared_ptr<LevelDatabase> Read(const nlohmann::json& document, const std::string& fallbackName,
                                               LevelLoadReport* report = nullptr);
    static nlohmann::ordered_json Write(const LevelDatabase& database);
    static nlohmann::ordered_json WriteLevel(const LevelDataObject& level);

    // The reader's entry point: the bytes of one database file, read within the bounds of
    // Engine::BoundedJson (size and depth). Throws std::runtime_error with the reason when the text is not
    // a level database; bad levels inside are handled as Read handles them.
    static std::shared_ptr<LevelDatabase> FromText(std::string_view text, const std::string& fallbackName,
                                                   LevelLoadReport* report = nullptr);

    // Reads a database file. A missing, unreadable, oversized or unparsable file, or one that is not a
    // level database, is logged with the reason and throws std::runtime_error "no LevelDatabase found at
    // path " + path.
    static std::shared_ptr<LevelDatabase> LoadFile(const std::filesystem::path& file, LevelLoadReport* report = nullptr);
    // Loads a packaged database through the asset root ("LevelDatabases/MainLevelDatabase", the ".json"
    // added): paths that are absolute, step out with "..", or lead out through a link are refused like
    // missing ones, with the same error as LoadFile.
    static std::shared_ptr<LevelDatabase> LoadAsset(const std::string& assetPath, LevelLoadReport* report = nullptr);
    // The same confinement under another folder of packaged files (tests, tools, benchmarks).
    static std::shared_ptr<LevelDatabase> LoadAsset(const std::filesystem::path& assetsRoot, const std::string& assetPath,
                                                    LevelLoadReport* report = nullptr);
};

} // namespace Velmora::Data
