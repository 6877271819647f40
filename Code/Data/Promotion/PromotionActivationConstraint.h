#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Rewards/RewardableItem.h"

namespace Velmora::Data::Promotions {

// A condition for starting a promotion. Kept beside the promotion types; neither the configuration nor
// the manager refers to it.
class PromotionActivationConstraint {
public:
    virtual ~PromotionActivationConstraint() = default;
    virtual bool Satisfied() const = 0;
};

// Satisfied when the player's level number has reached LevelTarget.
class PromotionActivationLevelConstraint : public PromotionActivationConstraint {
public:
    int LevelTarget = 0;
    bool Satisfied() const override;
};

// A promotion's presentation (title, icon, contents); like the constraints, unreferenced.
struct ActivePromotionData {
    std::string Title;
    std::string Icon;
    std::vector<std::shared_ptr<Rewards::RewardableItem>> Content;
};

} // namespace Velmora::Data::Promotions
