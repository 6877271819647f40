/*
 * Builds the tournament's configuration from a JSON asset. Load passes the parsed asset to Read,
 * which starts from a default-constructed config and overwrites only what the JSON supplies, so an
 * absent key keeps its default. Read sends the three rival templates through ReadTemplate and the
 * rewards through the shared reward reader. HasRewardForRank later looks up the payout list, where
 * position alone decides the rank, so the order and gaps of the JSON array have to survive
 * reading.
 */
#include "Code/Campaigns/StreakTournament/StreakTournamentConfig.h"

#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"
#include "Code/Data/Rewards/RewardableItemReader.h"

namespace Velmora::Data::Campaign {
namespace {

using Json = nlohmann::json;

int IntOr(const Json& object, const char* key, int fallback, std::string_view file, const std::string& where) {
    return Config::ConfigJson::Find(object, key) ? Config::ConfigJson::Int32(object, key, file, where) : fallback;
}

// A rival's sessions a day and games a session size the simulation of its whole window: bounded, as are
// the spreads drawn around them.
constexpr int MAX_PER_DAY = 100, MAX_SPREAD = 100;

// Only a value found in the JSON is held to min and max. The fallback is returned unchecked, so a
// template default has to lie within the range by itself.
int BoundedOr(const Json& object, const char* key, int fallback, int min, int max, std::string_view file, const std::string& where) {
    return Config::ConfigJson::Find(object, key) ? Config::ConfigJson::Int32InRange(object, key, min, max, file, where) : fallback;
}

// Merges into t in place, using each field's current value as its fallback: a template that gives
// only "SPD" changes that one field, and a missing template leaves t untouched.
void ReadTemplate(const Json& object, const char* key, StreakTournamentConfig::ParticipantTemplate& t, std::string_view file) {
    const Json* value = Config::ConfigJson::Find(object, key);
    if (!value) return;
    const std::string where = key;
    Config::ConfigJson::RequireObject(*value, file, where);
    if (Config::ConfigJson::Find(*value, "Name")) t.Name = Config::ConfigJson::Text(*value, "Name", file, where);
    t.SPD = BoundedOr(*value, "SPD", t.SPD, 0, MAX_PER_DAY, file, where);
    // Spreads are signed, unlike the counts they belong to: -100 is accepted here, while SPD
    // starts at 0.
    t.SPDRangeMin = BoundedOr(*value, "SPDRangeMin", t.SPDRangeMin, -MAX_SPREAD, MAX_SPREAD, file, where);
    t.SPDRangeMax = BoundedOr(*value, "SPDRangeMax", t.SPDRangeMax, -MAX_SPREAD, MAX_SPREAD, file, where);
    t.GPS = BoundedOr(*value, "GPS", t.GPS, 0, MAX_PER_DAY, file, where);
    t.GPSRangeMin = BoundedOr(*value, "GPSRangeMin", t.GPSRangeMin, -MAX_SPREAD, MAX_SPREAD, file, where);
    t.GPSRangeMax = BoundedOr(*value, "GPSRangeMax", t.GPSRangeMax, -MAX_SPREAD, MAX_SPREAD, file, where);
    t.WLR = Config::ConfigAsset::Float(*value, "WLR", t.WLR, file, where);
    t.WLRRangeMin = Config::ConfigAsset::Float(*value, "WLRRangeMin", t.WLRRangeMin, file, where);
    t.WLRRangeMax = Config::ConfigAsset::Float(*value, "WLRRangeMax", t.WLRRangeMax, file, where);
}

} // namespace

// Ranks are 1-based: with three payouts, rank 3 reads index 2 and rank 4 returns false. A null
// entry also gives false. The output is cleared first, so a failed lookup cannot leave the caller
// holding a reward from an earlier call.
bool StreakTournamentConfig::HasRewardForRank(int rank, RankReward& rewards) const {
    rewards.reset();
    if (rank <= 0 || rank > static_cast<int>(m_RewardPayouts.size())) return false;
    rewards = m_RewardPayouts[static_cast<size_t>(rank - 1)];
    return rewards != nullptr;
}

std::shared_ptr<StreakTournamentConfig> StreakTournamentConfig::Read(const Json& object, std::string_view file) {
    auto config = std::make_shared<StreakTournamentConfig>();
    ReadTemplate(object, "m_ParticipantTemplateTop", config->m_ParticipantTemplateTop, file);
    ReadTemplate(object, "m_ParticipantTemplateMid", config->m_ParticipantTemplateMid, file);
    ReadTemplate(object, "m_ParticipantTemplateBot", config->m_ParticipantTemplateBot, file);
    if (const Json* list = Config::ConfigAsset::Array(object, "m_RewardPayouts", file, ""))
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& entry = (*list)[i];
            // A null entry keeps its slot. In [A, null, B], rank 2 has no reward and rank 3 gets
            // B; skipping the null would move B up to rank 2.
            if (entry.is_null()) {
                config->m_RewardPayouts.push_back(nullptr);
                continue;
            }
            const std::string where = Config::ConfigJson::Path("", "m_RewardPayouts", i);
            auto read = Rewards::RewardableItemReader::ReadCollection(entry, file, where);
            auto reward = std::make_shared<Rewards::StreakTournamentRewardableItemCollection>();
            // The reader yields a plain collection, so its contents are assigned to the base part
            // of the derived reward. The gift icon belongs to the derived type and is read
            // separately.
            static_cast<Rewards::RewardableItemCollection&>(*reward) = *read;
            if (Config::ConfigJson::Find(entry, "m_StandingsEntryGiftIcon"))
                reward->m_StandingsEntryGiftIcon = Config::ConfigJson::Text(entry, "m_StandingsEntryGiftIcon", file, where);
            config->m_RewardPayouts.push_back(std::move(reward));
        }
    // An explicit null is treated like a missing key, so both reach the empty-prize fallback
    // below.
    if (const Json* prize = Config::ConfigJson::Find(object, "m_ConsolidationPrize"); prize && !prize->is_null())
        config->m_ConsolidationPrize = Rewards::RewardableItemReader::ReadCollection(*prize, file, "m_ConsolidationPrize");
    if (Config::ConfigJson::Find(object, "m_QuitConfirmationProgressLossWidget"))
        config->m_QuitConfirmationProgressLossWidget = Config::ConfigJson::Text(object, "m_QuitConfirmationProgressLossWidget", file, "");
    config->m_QualificationRequirement = IntOr(object, "m_QualificationRequirement", config->m_QualificationRequirement, file, "");
    config->m_QualificationPayoutUnlimitedLivesAmount =
        IntOr(object, "m_QualificationPayoutUnlimitedLivesAmount", config->m_QualificationPayoutUnlimitedLivesAmount, file, "");
    config->m_TournamentCapacity = IntOr(object, "m_TournamentCapacity", config->m_TournamentCapacity, file, "");
    if (Config::ConfigJson::Find(object, "m_PayoutIcon")) config->m_PayoutIcon = Config::ConfigJson::Text(object, "m_PayoutIcon", file, "");
    // Without a consolation prize a rank without reward still pays something well-formed: nothing.
    if (!config->m_ConsolidationPrize) config->m_ConsolidationPrize = Rewards::RewardableItemCollection::Create({});
    return config;
}

std::shared_ptr<StreakTournamentConfig> StreakTournamentConfig::Load() {
    // Read does the whole conversion, so calling it with JSON already at hand gives the same
    // result without the asset lookup.
    return Config::ConfigAsset::LoadOrNone<StreakTournamentConfig>(ASSET_PATH, ASSET_TYPE, "[StreakTournamentCampaign] ",
                                                           [](const Json& object, std::string_view file) { return Read(object, file); });
}

} // namespace Velmora::Data::Campaign
