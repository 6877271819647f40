/*
 * Builds rewards and reward collections from configuration JSON. Each value is checked for its
 * shape, turned into an item through the asset factory and, for a random reward, filled with
 * candidates that are read by the same method again. The path of the value is extended at each
 * level, so an error inside a nested candidate still points at the exact place.
 */
#include "Code/Data/Rewards/RewardableItemReader.h"

#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"
#include "Code/Data/Rewards/RandomReward.h"

namespace Velmora::Data::Rewards {

std::shared_ptr<RewardableItem> RewardableItemReader::ReadItem(const nlohmann::json& value, std::string_view file,
                                                               std::string_view where) {
    Config::ConfigJson::RequireObject(value, file, where);
    const std::string kind = Config::ConfigJson::Text(value, "type", file, where);
    // An absent quantity means 1; a present one must pass the integer check.
    const int quantity = Config::ConfigJson::Find(value, "m_Quantity") ? Config::ConfigJson::Int32(value, "m_Quantity", file, where) : 1;
    auto item = RewardableItem::FromAsset(kind, quantity);
    if (!item) Config::ConfigJson::Fail(file, Config::ConfigJson::Path(where, "type"), "'" + kind + "' names no reward kind");
    // Candidates can only be filled in on the concrete type, since the factory returns the base
    // class.
    if (auto* random = dynamic_cast<RandomReward*>(item.get())) {
        if (const auto* candidates = Config::ConfigAsset::Array(value, "m_Candidates", file, where))
            for (size_t i = 0; i < candidates->size(); ++i) {
                const std::string at = Config::ConfigJson::Path(where, "m_Candidates", i);
                const nlohmann::json& entry = (*candidates)[i];
                Config::ConfigJson::RequireObject(entry, file, at);
                RandomReward::RewardCandidate candidate;
                // An absent or null item is allowed and keeps its place in the list, but
                // RandomItem passes over it, so its weight takes no part in the draw.
                if (const auto* inner = Config::ConfigJson::Find(entry, "Item"); inner && !inner->is_null())
                    candidate.Item = ReadItem(*inner, file, Config::ConfigJson::Path(at, "Item"));
                // The candidate's own default is the fallback: without a "Weight", an entry weighs
                // 50, the same as one that says 50.
                candidate.Weight = Config::ConfigAsset::Float(entry, "Weight", candidate.Weight, file, at);
                random->m_Candidates.push_back(std::move(candidate));
            }
    } else if (Config::ConfigJson::Find(value, "m_Candidates")) {
        // Refused rather than ignored, so a candidate list on a plain reward is noticed when the
        // asset is read.
        Config::ConfigJson::Fail(file, Config::ConfigJson::Path(where, "m_Candidates"), "belongs to a RandomReward only");
    }
    return item;
}

std::shared_ptr<RewardableItemCollection> RewardableItemReader::ReadCollection(const nlohmann::json& value,
                                                                               std::string_view file,
                                                                               std::string_view where) {
    Config::ConfigJson::RequireObject(value, file, where);
    std::vector<RewardableItemCollection::Item> rewards;
    if (const auto* list = Config::ConfigAsset::Array(value, "m_Rewards", file, where))
        for (size_t i = 0; i < list->size(); ++i)
            rewards.push_back((*list)[i].is_null() ? nullptr
                                                   : ReadItem((*list)[i], file, Config::ConfigJson::Path(where, "m_Rewards", i)));
    return RewardableItemCollection::Create(rewards, Config::ConfigJson::Text(value, "m_QuickRewardViewTitle", file, where),
                                            Config::ConfigJson::Text(value, "m_QuickRewardViewDescription", file, where));
}

} // namespace Velmora::Data::Rewards
