#include "Code/Data/Level/LevelDatabaseSerializer.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "Code/Data/Level/CoinStreakReward.h"
#include "Code/Data/Level/RankCardStreakReward.h"
#include "Code/Data/Level/TornadoCardStreakReward.h"
#include "Code/Data/Level/WildCardStreakReward.h"
#include "Code/Game/Card/Model/CardModelFields.h"
#include "Code/Game/Card/Model/CardModelFormatError.h"
#include "Code/Game/Card/Model/CardModelSerializer.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Assets/BoundedJson.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Files.h"

namespace Velmora::Data {

namespace {

using Card::CardModelFields;
using Card::CardModelFormatError;
using Engine::Log;

constexpr const char* DATABASE_TYPE = "LevelDatabase";

// Fixed table of streak reward kinds.
std::shared_ptr<StreakReward> CreateReward(const std::string& type) {
    if (type == "CoinStreakReward") return std::make_shared<CoinStreakReward>();
    if (type == "RankCardStreakReward") return std::make_shared<RankCardStreakReward>();
    if (type == "TornadoCardStreakReward") return std::make_shared<TornadoCardStreakReward>();
    if (type == "WildCardStreakReward") return std::make_shared<WildCardStreakReward>();
    return nullptr;
}

StreakCyclerInputModel::RewardList ReadRewards(const nlohmann::json& in, const char* field) {
    StreakCyclerInputModel::RewardList rewards;
    const auto it = in.find(field);
    if (it == in.end()) return rewards;
    if (!it->is_array()) throw CardModelFormatError(std::string(field) + " is not an array");
    for (const auto& entry : *it) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            throw CardModelFormatError(std::string(field) + " entry has no type");
        auto reward = CreateReward(entry["type"].get<std::string>());
        if (!reward) throw CardModelFormatError("unknown streak reward type '" + entry["type"].get<std::string>() + "'");
        int count = 0, target = 0;
        CardModelFields::ReadInt(entry, "m_Count", count);
        CardModelFields::ReadInt(entry, "m_StreakTarget", target);
        reward->SetCount(count);
        reward->SetStreakTarget(target);
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

nlohmann::ordered_json WriteRewards(const StreakCyclerInputModel::RewardList& rewards) {
    auto out = nlohmann::ordered_json::array();
    for (const auto& r : rewards)
        if (r) out.push_back({{"type", r->TypeName()}, {"m_Count", r->Count()}, {"m_StreakTarget", r->StreakTarget()}});
    return out;
}

// A level holds up to three thresholds, used as authored, in any order: the star count is the index of the
// last one reached, and the score counter decides what it can play with.
bool ThresholdsValid(const std::vector<int>& thresholds) { return thresholds.size() <= 3; }

std::string ThresholdText(const nlohmann::json& value) { return Engine::BoundedJson::Excerpt(value); }

class LevelReader {
public:
    LevelReader(const std::string& database, LevelLoadReport* report) : m_Database(database), m_Report(report) {}

    void Warn(const std::string& text) {
        Log::Warning(std::string(LevelDatabaseSerializer::LOG_TAG) + text);
        if (m_Report) m_Report->Warnings.push_back(text);
    }
    void Skip(const std::string& name, const std::string& why) {
        Log::Error(std::string(LevelDatabaseSerializer::LOG_TAG) + m_Database + ": skipped level '" + name + "': " + why);
        if (m_Report) m_Report->SkippedLevels.push_back(name);
    }
    const std::string& Database() const { return m_Database; }

private:
    std::string m_Database;
    LevelLoadReport* m_Report;
};

} // namespace

std::shared_ptr<LevelDatabase> LevelDatabaseSerializer::Read(const nlohmann::json& document,
                                                             const std::string& fallbackName, LevelLoadReport* report) {
    if (!document.is_object()) throw std::runtime_error("level database is not an object");
    if (document.value("type", std::string()) != DATABASE_TYPE)
        throw std::runtime_error("level database has no \"type\": \"LevelDatabase\" tag");
    const auto levels = document.find("Levels");
    if (levels == document.end() || !levels->is_array()) throw std::runtime_error("level database has no Levels array");
    std::string name = fallbackName;
    if (auto n = document.find("name"); n != document.end() && n->is_string()) name = n->get<std::string>();

    auto database = std::make_shared<LevelDatabase>(name);
    LevelReader reader(name, report);
    int index = 0;
    for (const auto& entry : *levels) {
        std::string levelName = "#" + std::to_string(index);
        ++index;
        if (entry.is_object())
            if (auto n = entry.find("name"); n != entry.end() && n->is_string()) levelName = n->get<std::string>();
        if (!entry.is_object()) {
            reader.Skip(levelName, "not a level object");
            continue;
        }
        try {
            auto level = std::make_shared<LevelDataObject>();
            level->m_Name = levelName;
            int value = static_cast<int>(level->m_BoosterAvailability);
            CardModelFields::ReadInt(entry, "m_BoosterAvailability", value);
            level->m_BoosterAvailability = static_cast<BoosterType>(value);
            value = static_cast<int>(level->m_LevelType);
            CardModelFields::ReadInt(entry, "m_LevelType", value);
            if (value != 0 && value != 1) throw CardModelFormatError("m_LevelType unknown: " + std::to_string(value));
            level->m_LevelType = static_cast<Data::LevelType>(value);
            value = static_cast<int>(level->m_Difficulty);
            CardModelFields::ReadInt(entry, "m_Difficulty", value);
            level->m_Difficulty = static_cast<LevelDifficulty>(value);
            CardModelFields::ReadFloat(entry, "m_RackAdvantage", level->m_RackAdvantage);
            CardModelFields::ReadFloat(entry, "m_BoardAdvantage", level->m_BoardAdvantage);

            for (const char* field : {"m_BoardCards", "m_RackedCards"}) {
                const bool board = field[2] == 'B';
                const auto list = entry.find(field);
                if (list == entry.end()) continue;
                if (!list->is_array()) throw CardModelFormatError(std::string(field) + " is not an array");
                auto& target = board ? level->m_BoardCards : level->m_RackedCards;
                int i = 0;
                for (const auto& record : *list) {
                    if (record.is_null()) {
                        if (board)
                            reader.Warn(reader.Database() + ": level '" + levelName + "' board record " +
                                        std::to_string(i) + " is empty; skipped");
                        else
                            target.push_back(nullptr);
                    } else {
                        try {
                            target.push_back(Card::CardModelSerializer::Read(record));
                        } catch (const CardModelFormatError& e) {
                            throw CardModelFormatError(std::string(field) + "[" + std::to_string(i) + "]: " + e.what());
                        }
                    }
                    ++i;
                }
            }

            if (const auto t = entry.find("starThresholds"); t != entry.end()) {
                std::vector<int> thresholds;
                bool wellTyped = t->is_array();
                if (wellTyped)
                    for (const auto& v : *t) {
                        if (!v.is_number_integer() || v.get<long long>() > INT32_MAX || v.get<long long>() < INT32_MIN) {
                            wellTyped = false;
                            break;
                        }
                        thresholds.push_back(v.get<int>());
                    }
                if (wellTyped && ThresholdsValid(thresholds)) {
                    level->starThresholds = thresholds;
                } else {
                    reader.Warn(reader.Database() + ": level '" + levelName + "' star thresholds " + ThresholdText(*t) +
                                " are not up to three whole-number scores; using 0, 0, 0");
                    level->starThresholds = {0, 0, 0};
                }
            }

            if (const auto s = entry.find("m_StreakCyclerInput"); s != entry.end() && !s->is_null()) {
                if (!s->is_object()) throw CardModelFormatError("m_StreakCyclerInput is not an object");
                level->m_StreakCyclerInput =
                    StreakCyclerInputModel(ReadRewards(*s, "m_PrimaryRewards"), ReadRewards(*s, "m_CycledRewards"));
            }
            database->AddLevel(std::move(level));
        } catch (const std::exception& e) {
            reader.Skip(levelName, e.what());
        }
    }
    return database;
}

nlohmann::ordered_json LevelDatabaseSerializer::WriteLevel(const LevelDataObject& level) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["name"] = level.Name();
    out["m_BoosterAvailability"] = static_cast<int>(level.m_BoosterAvailability);
    out["m_LevelType"] = static_cast<int>(level.m_LevelType);
    out["m_Difficulty"] = static_cast<int>(level.m_Difficulty);
    for (const char* field : {"m_BoardCards", "m_RackedCards"}) {
        const auto& list = field[2] == 'B' ? level.m_BoardCards : level.m_RackedCards;
        auto records = nlohmann::ordered_json::array();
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
    for (const auto& level : database)
        if (level) levels.push_back(WriteLevel(*level));
    out["Levels"] = std::move(levels);
    return out;
}

std::shared_ptr<LevelDatabase> LevelDatabaseSerializer::FromText(std::string_view text, const std::string& fallbackName,
                                                                 LevelLoadReport* report) {
    std::string error;
    const auto document = Engine::BoundedJson::Parse(text, error);
    if (!document) throw std::runtime_error(error);
    return Read(*document, fallbackName, report);
}

namespace {
// The database in `text` (read from `shown`), or the not-found error of `path` after an error log with the
// reason.
std::shared_ptr<LevelDatabase> LoadText(const std::optional<std::string>& text, const std::string& why,
                                        const std::string& shown, const std::string& path, LevelLoadReport* report) {
    const std::string notFound = "no LevelDatabase found at path " + path;
    if (!text) {
        Log::Error(std::string(LevelDatabaseSerializer::LOG_TAG) + "failed to read " + shown + ": " + why);
        throw std::runtime_error(notFound);
    }
    try {
        return LevelDatabaseSerializer::FromText(*text, std::filesystem::path(shown).stem().string(), report);
    } catch (const std::exception& e) {
        Log::Error(std::string(LevelDatabaseSerializer::LOG_TAG) + "failed to read " + shown + ": " + e.what());
        throw std::runtime_error(notFound);
    }
}
} // namespace

std::shared_ptr<LevelDatabase> LevelDatabaseSerializer::LoadFile(const std::filesystem::path& file,
                                                                 LevelLoadReport* report) {
    std::error_code ec;
    std::string why = "missing";
    std::optional<std::string> text;
    if (std::filesystem::is_regular_file(file, ec)) {
        text = Engine::Files::ReadAll(file.string(), Engine::BoundedJson::MAX_BYTES);
        why = "unreadable or larger than " + std::to_string(Engine::BoundedJson::MAX_BYTES) + " bytes";
    } else if (std::filesystem::exists(file, ec)) {
        why = "not a file";
    }
    return LoadText(text, why, file.string(), file.string(), report);
}

std::shared_ptr<LevelDatabase> LevelDatabaseSerializer::LoadAsset(const std::string& assetPath, LevelLoadReport* report) {
    std::string why;
    const std::string file = assetPath + ".json";
    return LoadText(Engine::AssetRoot::ReadText(file, &why), why, file, assetPath, report);
}

std::shared_ptr<LevelDatabase> LevelDatabaseSerializer::LoadAsset(const std::filesystem::path& assetsRoot,
                                                                  const std::string& assetPath, LevelLoadReport* report) {
    std::string why;
    const std::string file = assetPath + ".json";
    return LoadText(Engine::AssetRoot::ReadTextUnder(assetsRoot.string(), file, &why), why, file, assetPath, report);
}

} // namespace Velmora::Data
