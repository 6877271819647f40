#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbIntroduction.h"

#include "Code/Data/DataSource.h"
#include "Code/Data/LivesData.h"
#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/UIViewController.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignButton.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbIntroductionView.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

void LevelClimbIntroduction::OnPrepareRoutine() { Engine::Log::Info("CampaignIntroduction<LevelClimbCampaign>.OnPrepare()"); }

void LevelClimbIntroduction::OnHubViewProvided(HubView*) {
    HubViewCampaignButton<Data::Campaign::LevelClimbCampaign>* button = nullptr;
    if (!HubViewCampaignButtonShelf::TryFetchButton(button, true) || !button) {
        // The popup still introduces the climb; only the button's entrance is lost.
        Engine::Log::Error(std::string("[LevelClimbIntroduction] ") + NO_BUTTON_ERROR);
        return;
    }
    m_CampaignButton = static_cast<LevelClimbCampaignButton*>(button);
    // Out of sight until the popup has been seen.
    button->Owner().SetActive(false);
}

void LevelClimbIntroduction::Begin() { StartCoroutine(Run()); }

void LevelClimbIntroduction::OnPopupClosed(bool wantsContinue) {
    if (!wantsContinue) return;
    if (Data::DataSource::OfType<Data::LivesData>().Lives() <= 0) CommonViewBuilder::CreateOutOfLivesView();
    else CommonViewBuilder::CreateDefaultLevelSetupView<Game::DefaultTransitionHandler>(Services::GameSessionContext::main);
}

Engine::Coroutine LevelClimbIntroduction::Run() {
    auto* view = UIViewController::CreateView<LevelClimbIntroductionView>();
    if (view) {
        view->OnWantsContinue.Add([this] { m_WantsContinue = true; });
        const bool* wants = &m_WantsContinue;
        view->OnClose().Add([wants](UIView*) { OnPopupClosed(*wants); });
        co_await UIView::WaitForViewClosed(view);
    }
    if (OnIntroduced) OnIntroduced();
    co_await Engine::EndOfFrame{};
    LevelSetupView* setup = nullptr;
    if (UIViewController::HasViewInStack<LevelSetupView>(setup) && setup) co_await UIView::WaitForViewClosed(setup);
    co_await Engine::WaitSeconds(0.4f);
    if (auto* button = m_CampaignButton.Get(); button && button->Renderable()) {
        HubViewCampaignButtonShelf::EnableButton<Data::Campaign::LevelClimbCampaign>();
        button->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
        co_await Engine::WaitSeconds(0.1f);
        button->GetTransform().SetLocalScale({1, 1, 1});
    }
    co_await Engine::WaitSeconds(0.1f);
    SetCompleted(true);
}

} // namespace Velmora::UI
