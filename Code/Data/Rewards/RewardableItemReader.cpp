#include "Code/Data/Rewards/RewardableItemReader.h"

#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"
#include "Code/Data/Rewards/RandomReward.h"

namespace Velmora::Data::Rewards {

std::shared_ptr<RewardableItem> RewardableItemReader::ReadItem(const nlohmann::json& value, std::string_view file,
                                                               std::string_view where) {
    ConfigJson::RequireObject(value, file, where);
    const std::string kind = ConfigJson::Text(value, "type", file, where);
    const int quantity = ConfigJson::Find(value, "m_Quantity") ? ConfigJson::Int32(value, "m_Quantity", file, where) : 1;
    auto item = RewardableItem::FromAsset(kind, quantity);
    if (!item) ConfigJson::Fail(file, ConfigJson::Path(where, "type"), "'" + kind + "' names no reward kind");
    if (auto* random = dynamic_cast<RandomReward*>(item.get())) {
        if (const auto* candidates = ConfigAsset::Array(value, "m_Candidates", file, where))
            for (size_t i = 0; i < candidates->size(); ++i) {
                const std::string at = ConfigJson::Path(where, "m_Candidates", i);
                const nlohmann::json& entry = (*candidates)[i];
                ConfigJson::RequireObject(entry, file, at);
                RandomReward::RewardCandidate candidate;
                if (const auto* inner = ConfigJson::Find(entry, "Item"); inner && !inner->is_null())
                    candidate.Item = ReadItem(*inner, file, ConfigJson::Path(at, "Item"));
                candidate.Weight = ConfigAsset::Float(entry, "Weight", candidate.Weight, file, at);
                random->m_Candidates.push_back(std::move(candidate));
            }
    } else if (ConfigJson::Find(value, "m_Candidates")) {
        ConfigJson::Fail(file, ConfigJson::Path(where, "m_Candidates"), "belongs to a RandomReward only");
    }
    return item;
}

std::shared_ptr<RewardableItemCollection> RewardableItemReader::ReadCollection(const nlohmann::json& value,
                                                                               std::string_view file,
                                                                               std::string_view where) {
    ConfigJson::RequireObject(value, file, where);
    std::vector<RewardableItemCollection::Item> rewards;
    if (const auto* list = ConfigAsset::Array(value, "m_Rewards", file, where))
        for (size_t i = 0; i < list->size(); ++i)
            rewards.push_back((*list)[i].is_null() ? nullptr
                                                   : ReadItem((*list)[i], file, ConfigJson::Path(where, "m_Rewards", i)));
    return RewardableItemCollection::Create(rewards, ConfigJson::Text(value, "m_QuickRewardViewTitle", file, where),
                                            ConfigJson::Text(value, "m_QuickRewardViewDescription", file, where));
}

} // namespace Velmora::Data::Rewards
