/*
 * Draws a fixed chest's first non-empty reward under the reward parent, and draws nothing when the
 * chest or parent is null or no reward is left.
 */
#include "Code/UI/Views/DailyLoginBonusView_Components/DailyLoginBonusViewGlobalPayoutRenderer.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/RewardLines.h"

namespace Velmora::UI {

void DailyLoginBonusViewGlobalPayoutRenderer::SetReward(const std::shared_ptr<const Data::Rewards::RewardableItemCollection>& chest) {
    if (!chest || !m_RewardParent) return;
    auto rewards = chest->NonEmpty();
    if (!rewards.empty()) RewardLines::BuildTile(m_RewardParent, *rewards.front(), Graphics::Palette::TEXT_LIGHT, 0);
}

} // namespace Velmora::UI
