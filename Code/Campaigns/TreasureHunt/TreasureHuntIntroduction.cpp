/*
 * Plays the hunt's introduction on the hub as one coroutine: popup, callback, any level set-up
 * still open, then the button's entrance. The hub callback has to store and hide the button before
 * that last step, or there is nothing to reveal. A popup or button that is lacking is skipped, and
 * the routine still marks itself completed at the end.
 */
#include "Code/Campaigns/TreasureHunt/TreasureHuntIntroduction.h"

#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntCampaignButton.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntIntroductionView.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

void TreasureHuntIntroduction::OnPrepareRoutine() { Engine::Log::Info("CampaignIntroduction<TreasureHuntCampaign>.OnPrepare()"); }

void TreasureHuntIntroduction::OnHubViewProvided(Settlement::ISettlementHub*) {
    HubViewCampaignButton<Data::Campaign::TreasureHuntCampaign>* button = nullptr;
    if (!HubViewCampaignButtonShelf::TryFetchButton(button, true) || !button) {
        // The popup still introduces the hunt; only the button's entrance is lost.
        Engine::Log::Error(std::string("[TreasureHuntIntroduction] ") + NO_BUTTON_ERROR);
        return;
    }
    m_CampaignButton = static_cast<TreasureHuntCampaignButton*>(button);
    // Out of sight until the popup has been seen.
    button->Owner().SetActive(false);
}

UIView* TreasureHuntIntroduction::CreateIntroductionView() { return UIViewController::CreateView<TreasureHuntIntroductionView>(); }

void TreasureHuntIntroduction::Begin() { StartCoroutine(Run()); }

Engine::Coroutine TreasureHuntIntroduction::Run() {
    if (UIView* view = CreateIntroductionView()) co_await UIView::WaitForViewClosed(view);
    if (OnIntroduced) OnIntroduced();
    // OnIntroduced may open a level set-up; waiting out the frame gives it time to reach the stack
    // before the check below.
    co_await Engine::EndOfFrame{};
    LevelSetupView* setup = nullptr;
    if (UIViewController::HasViewInStack<LevelSetupView>(setup) && setup) co_await UIView::WaitForViewClosed(setup);
    co_await Engine::WaitSeconds(0.4f);
    if (auto* button = m_CampaignButton.Get(); button && button->Renderable()) {
        HubViewCampaignButtonShelf::EnableButton<Data::Campaign::TreasureHuntCampaign>();
        button->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
        co_await Engine::WaitSeconds(0.1f);
        // The handle is read again here because the button may have been destroyed during the
        // wait.
        if (auto* b = m_CampaignButton.Get()) b->GetTransform().SetLocalScale({1, 1, 1});
    }
    co_await Engine::WaitSeconds(0.1f);
    SetCompleted(true);
}

} // namespace Velmora::UI
