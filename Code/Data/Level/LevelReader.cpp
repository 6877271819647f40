/*
 * Builds one level from its JSON object. Settings and streak rewards are read here, while the card
 * lists and star thresholds go to their own readers, which share the log. A fault that rules the
 * level out is thrown, so the half-built object is discarded and the caller decides what to do;
 * LevelDatabaseSerializer::Read logs it and goes on with the next entry.
 */
#include "Code/Data/Level/LevelReader.h"

#include "Code/Data/Level/CardListReader.h"
#include "Code/Data/Level/StreakRewardAssets.h"
#include "Code/Data/Level/CoinStreakReward.h"
#include "Code/Data/Level/RankCardStreakReward.h"
#include "Code/Data/Level/StarThresholdReader.h"
#include "Code/Data/Level/TornadoCardStreakReward.h"
#include "Code/Data/Level/WildCardStreakReward.h"
#include "Code/Data/Card/CardModelFields.h"
#include "Code/Data/Card/CardModelFormatError.h"

namespace Velmora::Data {
namespace {

using Card::CardModelFields;
using Card::CardModelFormatError;

// A missing field gives an empty list, but a field that is present and not an array, null
// included, throws. One bad entry refuses the whole level, since the exception leaves Read as
// well.
StreakCyclerInputModel::RewardList ReadRewards(const nlohmann::json& in, const char* field) {
    StreakCyclerInputModel::RewardList rewards;
    const auto it = in.find(field);
    if (it == in.end()) return rewards;
    if (!it->is_array()) throw CardModelFormatError(std::string(field) + " is not an array");
    for (const auto& entry : *it) {
        // A packaged reward asset by name: every level that names it shares the one asset.
        if (entry.is_object() && entry.contains("asset")) {
            // An "asset" key takes precedence: type, count and target in the same entry are not
            // looked at, because those values belong to the shared asset.
            if (!entry["asset"].is_string()) throw CardModelFormatError(std::string(field) + " entry's asset is not a name");
            auto asset = StreakRewardAssets::Find(entry["asset"].get<std::string>());
            if (!asset) throw CardModelFormatError("unknown streak reward asset '" + entry["asset"].get<std::string>() + "'");
            rewards.push_back(std::move(asset));
            continue;
        }
        // The order of these tests matters: operator[] on a const JSON object requires the key to
        // exist, so contains has to come first.
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            throw CardModelFormatError(std::string(field) + " entry has no type");
        // This creates a separate object for the entry, so setting its numbers below does not
        // touch a shared asset.
        auto reward = StreakRewardAssets::CreateReward(entry["type"].get<std::string>());
        if (!reward) throw CardModelFormatError("unknown streak reward type '" + entry["type"].get<std::string>() + "'");
        int count = 0, target = 0;
        CardModelFields::ReadInt(entry, "m_Count", count);
        CardModelFields::ReadInt(entry, "m_StreakTarget", target);
        // Both ends of each range are allowed, and both numbers are checked before either is
        // stored in the reward.
        if (count < 0 || count > StreakRewardAssets::MAX_COUNT)
            throw CardModelFormatError("m_Count " + std::to_string(count) + " is out of range 0.." + std::to_string(StreakRewardAssets::MAX_COUNT));
        if (target < 0 || target > StreakRewardAssets::MAX_STREAK_TARGET)
            throw CardModelFormatError("m_StreakTarget " + std::to_string(target) + " is out of range 0.." +
                                       std::to_string(StreakRewardAssets::MAX_STREAK_TARGET));
        reward->SetCount(count);
        reward->SetStreakTarget(target);
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

} // namespace

std::shared_ptr<LevelDataObject> LevelReader::Read(const nlohmann::json& entry, const std::string& levelName, LevelReadLog& log) {
    auto level = std::make_shared<LevelDataObject>();
    level->m_Name = levelName;
    // The variable is loaded with the level's current value before each read, so the default goes
    // in and the result is cast back to the enum. It is reused for the next two settings and has
    // to be reloaded each time.
    int value = static_cast<int>(level->m_BoosterAvailability);
    CardModelFields::ReadInt(entry, "m_BoosterAvailability", value);
    level->m_BoosterAvailability = static_cast<BoosterType>(value);
    value = static_cast<int>(level->m_LevelType);
    CardModelFields::ReadInt(entry, "m_LevelType", value);
    // Checked before the cast, so m_LevelType can only hold Standard or SideScrolling.
    if (value != 0 && value != 1) throw CardModelFormatError("m_LevelType unknown: " + std::to_string(value));
    level->m_LevelType = static_cast<Data::LevelType>(value);
    value = static_cast<int>(level->m_Difficulty);
    CardModelFields::ReadInt(entry, "m_Difficulty", value);
    level->m_Difficulty = static_cast<LevelDifficulty>(value);
    CardModelFields::ReadFloat(entry, "m_RackAdvantage", level->m_RackAdvantage);
    CardModelFields::ReadFloat(entry, "m_BoardAdvantage", level->m_BoardAdvantage);

    CardListReader::Read(entry, "m_BoardCards", true, level->m_BoardCards, log, levelName);
    CardListReader::Read(entry, "m_RackedCards", false, level->m_RackedCards, log, levelName);

    // Without the field, the thresholds that LevelDataObject starts with remain.
    if (const auto t = entry.find("starThresholds"); t != entry.end())
        level->starThresholds = StarThresholdReader::Read(*t, log, levelName);

    // An explicit null counts as absent and keeps the default rewards; any other value that is not
    // an object refuses the level.
    if (const auto s = entry.find("m_StreakCyclerInput"); s != entry.end() && !s->is_null()) {
        if (!s->is_object()) throw CardModelFormatError("m_StreakCyclerInput is not an object");
        level->m_StreakCyclerInput =
            StreakCyclerInputModel(ReadRewards(*s, "m_PrimaryRewards"), ReadRewards(*s, "m_CycledRewards"));
    }
    return level;
}

} // namespace Velmora::Data
