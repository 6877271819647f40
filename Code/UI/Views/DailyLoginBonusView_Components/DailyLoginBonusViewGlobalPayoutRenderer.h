#pragma once
#include <memory>

#include "Code/Data/Rewards/RewardableItemCollection.h"
#include "Code/UI/Views/DailyLoginBonusView_Components/DailyLoginBonusViewPayoutRenderer.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// A fixed bonus chest placed on the thirty-day bar at its day.
class DailyLoginBonusViewGlobalPayoutRenderer : public DailyLoginBonusViewPayoutRenderer {
public:
    // Where the chest's first reward is drawn.
    Engine::UI::RectTransform* m_RewardParent = nullptr;
    void SetReward(const std::shared_ptr<const Data::Rewards::RewardableItemCollection>& chest);
    void SetStatus(PayoutStatus) override {}
};

} // namespace Velmora::UI
