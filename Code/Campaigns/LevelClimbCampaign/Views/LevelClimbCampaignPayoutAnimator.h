#pragma once
#include <memory>

#include "Code/Data/Rewards/RewardableItemCollection.h"
#include "Code/Routine/Routine.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// Presents a chest the level climb has just paid: opens the payout popup with the chest flying from the
// widget's chest icon and ends when the popup closes.
class LevelClimbCampaignPayoutAnimator : public Routine {
public:
    static constexpr const char* OBJECT_NAME = "LevelClimb PayoutAnimator";

    // Made on a new scene object, not begun.
    static LevelClimbCampaignPayoutAnimator* Create(Engine::UI::RectTransform* icon,
                                                   std::shared_ptr<Data::Rewards::RewardableItemCollection> rewards);
    void Begin() override;

    Engine::Handle<Engine::UI::RectTransform> m_Icon;
    std::shared_ptr<Data::Rewards::RewardableItemCollection> m_Rewards;
};

} // namespace Velmora::UI
