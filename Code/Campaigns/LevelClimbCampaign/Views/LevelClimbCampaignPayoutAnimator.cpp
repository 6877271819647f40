/*
 * Runs the presentation of a paid chest as a routine on its own scene object. Create stores the
 * icon and the rewards, and Begin hands them to the popup and starts its animation. The routine
 * completes when the popup closes, or finishes at once if the popup does not open.
 */
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutAnimator.h"

#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutView.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

LevelClimbCampaignPayoutAnimator* LevelClimbCampaignPayoutAnimator::Create(
    Engine::UI::RectTransform* icon, std::shared_ptr<Data::Rewards::RewardableItemCollection> rewards) {
    Engine::SceneObject* object = Engine::SceneObject::Create(OBJECT_NAME);
    auto* routine = object->AddComponent<LevelClimbCampaignPayoutAnimator>();
    routine->m_Icon = icon;
    routine->m_Rewards = std::move(rewards);
    return routine;
}

void LevelClimbCampaignPayoutAnimator::Begin() {
    LevelClimbPayoutViewModel model;
    model.Icon = m_Icon;
    model.Rewards = m_Rewards;
    // The chest is paid already: a popup that cannot open ends the presentation, it must not hold the
    // rack-up for ever.
    LevelClimbCampaignPayoutView* view = nullptr;
    try {
        view = UIViewController::CreateView<LevelClimbCampaignPayoutView, LevelClimbPayoutViewModel>(model);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[LevelClimbCampaign] failed to open the chest screen: ") + e.what());
    }
    // Reached with null both after an exception and when CreateView returns no view.
    if (!view) {
        FinaliseRoutine();
        return;
    }
    // The close handler holds a handle instead of this, so a routine destroyed before its popup is
    // not touched.
    Engine::Handle<LevelClimbCampaignPayoutAnimator> self(this);
    view->OnClose().Add([self](UIView*) {
        if (auto* routine = self.Get()) routine->SetCompleted(true);
    });
    view->BeginPayoutAnimation();
}

} // namespace Velmora::UI
