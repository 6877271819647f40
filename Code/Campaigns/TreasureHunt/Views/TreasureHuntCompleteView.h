#pragma once
#include <memory>

#include "Code/Data/Rewards/RewardableItemCollection.h"
#include "Code/UI/UIView.h"

namespace Velmora::UI {

// All ten hunt levels won: the hunt's chest to claim. Claim pays it ("treasure_hunt"), opens the chest
// opening view with what it paid, and closes; the hunt counts its chest claimed when this view unloads.
class TreasureHuntCompleteView : public UIView {
public:
    static constexpr const char* NO_CHEST_ERROR = "failed to load TreasureHunt campaign chest .. :(";

    static TreasureHuntCompleteView* BuildTemplate(Engine::SceneObject& root);
    void UIEvent_OnClaimButtonPress();
    // Unloads under its own view type.
    void Close() override;

protected:
    void OnPrepareView() override;

private:
    std::shared_ptr<Data::Rewards::RewardableItemCollection> m_TreasureHuntCompletionPayout;
    bool m_Claimed = false;
    bool m_ClosingAsOwnType = false;
};

} // namespace Velmora::UI
