/*
 * Converts level databases between JSON text and LevelDatabase objects. The loaders fetch text
 * from a plain file or from the asset root and meet in LoadText, which parses it through FromText
 * and builds the levels in Read. A fault inside one level costs that level alone, while a fault in
 * the document throws; LoadText logs the reason and replaces it with one uniform not-found error.
 * Writing runs from Write through WriteLevel to WriteRewards and uses ordered JSON, so keys stay
 * in the order in which they are set.
 */
#include "Code/Data/Level/LevelDatabaseSerializer.h"

#include "Code/Data/Level/StreakRewardAssets.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "Code/Data/Level/LevelReadLog.h"
#include "Code/Data/Level/LevelReader.h"
#include "Code/Data/Card/CardModelSerializer.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Assets/BoundedJson.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Files.h"

namespace Velmora::Data {

namespace {

using Engine::Log;

constexpr const char* DATABASE_TYPE = "LevelDatabase";

// A reward that StreakRewardAssets can name from its pointer is written as that name alone, so the
// reader looks up the shared asset again. Other rewards spell out their type and numbers, and null
// entries are left out.
nlohmann::ordered_json WriteRewards(const StreakCyclerInputModel::RewardList& rewards) {
    auto out = nlohmann::ordered_json::array();
    for (const auto& r : rewards) {
        if (!r) continue;
        if (const std::string asset = StreakRewardAssets::NameOf(r.get()); !asset.empty()) out.push_back({{"asset", asset}});
        else out.push_back({{"type", r->TypeName()}, {"m_Count", r->Count()}, {"m_StreakTarget", r->StreakTarget()}});
    }
    return out;
}

} // namespace

std::shared_ptr<LevelDatabase> LevelDatabaseSerializer::Read(const nlohmann::json& document,
                                                             const std::string& fallbackName, LevelLoadReport* report) {
    if (!document.is_object()) throw std::runtime_error("level database is not an object");
    if (document.value("type", std::string()) != DATABASE_TYPE)
        throw std::runtime_error("level database has no \"type\": \"LevelDatabase\" tag");
    const auto levels = document.find("Levels");
    if (levels == document.end() || !levels->is_array()) throw std::runtime_error("level database has no Levels array");
    std::string name = fallbackName;
    // A name that is absent or not a string does not refuse the document; the fallback name stays.
    if (auto n = document.find("name"); n != document.end() && n->is_string()) name = n->get<std::string>();

    auto database = std::make_shared<LevelDatabase>(name);
    LevelReadLog log(name, report);
    int index = 0;
    for (const auto& entry : *levels) {
        // The index advances before an entry can be skipped, so the label gives the place in the
        // file: a nameless third entry is "#2" even when the first two were left out.
        std::string levelName = "#" + std::to_string(index);
        ++index;
        if (!entry.is_object()) {
            log.Skip(levelName, "not a level object");
            continue;
        }
        if (auto n = entry.find("name"); n != entry.end() && n->is_string()) levelName = n->get<std::string>();
        try {
            // LevelReader throws for a level that must be left out. Catching inside the loop keeps
            // that to one entry, and no placeholder is added for it, so the database can hold
            // fewer levels than the file.
            database->AddLevel(LevelReader::Read(entry, levelName, log));
        } catch (const std::exception& e) {
            log.Skip(levelName, e.what());
        }
    }
    return database;
}

// Enums are written as their integer values, the form in which LevelReader reads them back.
nlohmann::ordered_json LevelDatabaseSerializer::WriteLevel(const LevelDataObject& level) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["name"] = level.Name();
    out["m_BoosterAvailability"] = static_cast<int>(level.m_BoosterAvailability);
    out["m_LevelType"] = static_cast<int>(level.m_LevelType);
    out["m_Difficulty"] = static_cast<int>(level.m_Difficulty);
    for (const char* field : {"m_BoardCards", "m_RackedCards"}) {
        // field[2] is the first letter after "m_": 'B' selects the board cards, and the 'R' of
        // m_RackedCards falls to the other branch.
        const auto& list = field[2] == 'B' ? level.m_BoardCards : level.m_RackedCards;
        auto records = nlohmann::ordered_json::array();
        // A null card is written as JSON null instead of being dropped, so the records after it
        // keep their positions.
        for (const auto& r : list) records.push_back(r ? Card::CardModelSerializer::Write(*r) : nlohmann::ordered_json());
        out[field] = std::move(records);
    }
    out["m_RackAdvantage"] = level.m_RackAdvantage;
    out["m_BoardAdvantage"] = level.m_BoardAdvantage;
    out["starThresholds"] = level.starThresholds;
    out["m_StreakCyclerInput"] = {{"m_PrimaryRewards", WriteRewards(level.m_StreakCyclerInput.PrimaryRewards())},
                                  {"m_CycledRewards", WriteRewards(level.m_StreakCyclerInput.CycledRewards())}};
    return out;
}

nlohmann::ordered_json LevelDatabaseSerializer::Write(const LevelDatabase& database) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["type"] = DATABASE_TYPE;
    out["name"] = database.Name();
    auto levels = nlohmann::ordered_json::array();
    // Null levels are left out, so the written array can be shorter than the database.
    for (const auto& level : database)
        if (level) levels.push_back(WriteLevel(*level));
    out["Levels"] = std::move(levels);
    return out;
}

std::shared_ptr<LevelDatabase> LevelDatabaseSerializer::FromText(std::string_view text, const std::string& fallbackName,
                                                                 LevelLoadReport* report) {
    std::string error;
    const auto document = Engine::BoundedJson::Parse(text, error);
    // An empty parse result is the failure signal; the reason that Parse put in error becomes the
    // exception text.
    if (!document) throw std::runtime_error(error);
    return Read(*document, fallbackName, report);
}

namespace {
// The database in `text` (read from `shown`), or the not-found error of `path` after an error log with the
// reason.
std::shared_ptr<LevelDatabase> LoadText(const std::optional<std::string>& text, const std::string& why,
                                        const std::string& shown, const std::string& path, LevelLoadReport* report) {
    const std::string notFound = "no LevelDatabase found at path " + path;
    // The reason in why counts only when there is no text, so callers may fill it in before they
    // know whether reading worked.
    if (!text) {
        Log::Error(std::string(LevelDatabaseSerializer::LOG_TAG) + "failed to read " + shown + ": " + why);
        throw std::runtime_error(notFound);
    }
    try {
        // The file stem serves as the fallback name: "LevelDatabases/MainLevelDatabase.json" gives
        // "MainLevelDatabase".
        return LevelDatabaseSerializer::FromText(*text, std::filesystem::path(shown).stem().string(), report);
    } catch (const std::exception& e) {
        // The detailed reason goes to the log only; the caller gets the same error as for a
        // missing file.
        Log::Error(std::string(LevelDatabaseSerializer::LOG_TAG) + "failed to read " + shown + ": " + e.what());
        throw std::runtime_error(notFound);
    }
}
} // namespace

std::shared_ptr<LevelDatabase> LevelDatabaseSerializer::LoadFile(const std::filesystem::path& file,
                                                                 LevelLoadReport* report) {
    // The error_code overloads report filesystem errors without throwing. A check that fails this
    // way returns false, so the file ends up reported as "missing".
    std::error_code ec;
    std::string why = "missing";
    std::optional<std::string> text;
    if (std::filesystem::is_regular_file(file, ec)) {
        text = Engine::Files::ReadAll(file.string(), Engine::BoundedJson::MAX_BYTES);
        // Set whether or not the read succeeded, because LoadText ignores it once there is text.
        why = "unreadable or larger than " + std::to_string(Engine::BoundedJson::MAX_BYTES) + " bytes";
    } else if (std::filesystem::exists(file, ec)) {
        why = "not a file";
    }
    return LoadText(text, why, file.string(), file.string(), report);
}

std::shared_ptr<LevelDatabase> LevelDatabaseSerializer::LoadAsset(const std::string& assetPath, LevelLoadReport* report) {
    std::string why;
    const std::string file = assetPath + ".json";
    // LoadText takes why by reference, so it sees what ReadText wrote there, whichever argument is
    // evaluated first.
    return LoadText(Engine::AssetRoot::ReadText(file, &why), why, file, assetPath, report);
}

std::shared_ptr<LevelDatabase> LevelDatabaseSerializer::LoadAsset(const std::filesystem::path& assetsRoot,
                                                                  const std::string& assetPath, LevelLoadReport* report) {
    std::string why;
    const std::string file = assetPath + ".json";
    // Must come before the database is read: its levels can name reward assets, and LevelReader
    // refuses a level whose asset name is not found.
    StreakRewardAssets::LoadUnder(assetsRoot.string());
    return LoadText(Engine::AssetRoot::ReadTextUnder(assetsRoot.string(), file, &why), why, file, assetPath, report);
}

} // namespace Velmora::Data
