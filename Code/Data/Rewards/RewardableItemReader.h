#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "Code/Data/Rewards/RewardableItemCollection.h"

namespace Velmora::Data::Rewards {

// Reads the rewards authored in configuration assets. An item is {"type": <kind class name>, "m_Quantity":
// n} (a random reward adds "m_Candidates": [{"Item": item, "Weight": w}]); a collection is {"m_Rewards":
// [item or null, ...], "m_QuickRewardViewTitle": text, "m_QuickRewardViewDescription": text}. Anything
// else is a ConfigException naming the file and the path of the value.
class RewardableItemReader {
public:
    static std::shared_ptr<RewardableItem> ReadItem(const nlohmann::json& value, std::string_view file,
                                                    std::string_view where);
    static std::shared_ptr<RewardableItemCollection> ReadCollection(const nlohmann::json& value, std::string_view file,
                                                                    std::string_view where);
};

} // namespace Velmora::Data::Rewards
