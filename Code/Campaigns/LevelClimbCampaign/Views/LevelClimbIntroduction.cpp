/*
 * Runs the introduction as one sequence: hide the hub button, show the popup, wait for what
 * follows it, then move the button in. OnHubViewProvided has to come before Begin, because it
 * finds the button and its shelf layout, which PrepareButton and BringButtonIn then use. These are
 * kept as handles and checked at each use, so a missing button costs the entrance but not the
 * popup. The shelf layout is switched off for the movement and handed back by Run.
 */
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbIntroduction.h"

#include <algorithm>

#include "Code/Data/DataSource.h"
#include "Code/Data/LivesData.h"
#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/UIViewController.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignButton.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbIntroductionView.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Code/UI/Helpers/LayoutGroupExtensions.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

void LevelClimbIntroduction::OnPrepareRoutine() { Engine::Log::Info("CampaignIntroduction<LevelClimbCampaign>.OnPrepare()"); }

void LevelClimbIntroduction::OnHubViewProvided(Settlement::ISettlementHub*) {
    HubViewCampaignButton<Data::Campaign::LevelClimbCampaign>* button = nullptr;
    if (!HubViewCampaignButtonShelf::TryFetchButton(button, true) || !button) {
        // The popup still introduces the climb; only the button's entrance is lost.
        Engine::Log::Error(std::string("[LevelClimbIntroduction] ") + NO_BUTTON_ERROR);
        // The button handle stays empty, which makes PrepareButton and BringButtonIn return at
        // once.
        return;
    }
    // The cast relies on the shelf's button for this campaign type being a
    // LevelClimbCampaignButton.
    m_CampaignButton = static_cast<LevelClimbCampaignButton*>(button);
    if (Engine::SceneObject* shelf = button->Owner().Parent()) m_CampaignButtonLayout = shelf->GetComponent<Engine::UI::VerticalLayoutGroup>();
    // Out of sight until the popup has been seen.
    auto* canvas = button->Owner().GetComponent<Engine::UI::CanvasGroup>();
    // Alpha is used for hiding rather than deactivation, so the button can still be laid out on
    // the shelf.
    if (!canvas) canvas = button->Owner().AddComponent<Engine::UI::CanvasGroup>();
    canvas->SetAlpha(0);
    m_ButtonCanvas = canvas;
}

// The order matters: the layout is rebuilt with the button in first place, and only then switched
// off, so m_Origin is the button's final place. An enabled layout could overwrite the offset set
// below. With an origin at x 100 the button starts at -140.
void LevelClimbIntroduction::PrepareButton() {
    auto* button = m_CampaignButton.Get();
    if (!button) return;
    // First on the shelf, laid out there once, then held in place while it moves.
    button->Owner().SetAsFirstSibling();
    if (auto* layout = m_CampaignButtonLayout.Get()) {
        LayoutGroupExtensions::RebuildLayout(layout);
        layout->SetEnabled(false);
    }
    button->GetTransform().SetLocalScale({START_SCALE, START_SCALE, 1});
    if (auto* rt = button->Owner().GetComponent<Engine::UI::RectTransform>()) {
        m_Origin = rt->AnchoredPosition();
        rt->SetAnchoredPosition({m_Origin.x - SLIDE_DISTANCE, m_Origin.y});
    }
}

// Slides first and grows second. Both loops start at elapsed 0 and test for the end after applying
// the value, so the last pass lands exactly on t = 1 even when a long frame overshoots the
// duration.
Engine::Coroutine LevelClimbIntroduction::BringButtonIn() {
    auto* button = m_CampaignButton.Get();
    if (!button || !button->Renderable()) co_return;
    if (!button->Owner().ActiveSelf()) HubViewCampaignButtonShelf::EnableButton<Data::Campaign::LevelClimbCampaign>();
    if (auto* canvas = m_ButtonCanvas.Get()) canvas->SetAlpha(1);
    Engine::Handle<Engine::UI::RectTransform> rt(button->Owner().GetComponent<Engine::UI::RectTransform>());
    const Engine::Vector2 from = rt ? rt->AnchoredPosition() : m_Origin;
    for (float elapsed = 0;; elapsed += Engine::Time::DeltaTime()) {
        const float t = std::clamp(elapsed / SLIDE_DURATION, 0.0f, 1.0f);
        if (auto* r = rt.Get()) r->SetAnchoredPosition(from + (m_Origin - from) * Engine::Easing::Evaluate(Engine::Ease::InOutSine, t));
        if (t >= 1) break;
        co_await Engine::NextFrame{};
    }
    for (float elapsed = 0;; elapsed += Engine::Time::DeltaTime()) {
        const float t = std::clamp(elapsed / GROW_DURATION, 0.0f, 1.0f);
        // OutBack runs past 1 before it settles, so the scale climbs from 0.8 to slightly over 1
        // and comes back to 1.
        const float s = START_SCALE + (1 - START_SCALE) * Engine::Easing::Evaluate(Engine::Ease::OutBack, t);
        if (auto* b = m_CampaignButton.Get()) b->GetTransform().SetLocalScale({s, s, 1});
        if (t >= 1) break;
        co_await Engine::NextFrame{};
    }
}

// The button is moved aside before the popup is created, while it is still transparent.
void LevelClimbIntroduction::Begin() {
    PrepareButton();
    StartCoroutine(Run());
}

// Closing without Play opens nothing. After Play, zero lives leads to the out-of-lives popup
// instead of the level setup.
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
        // Play raises OnWantsContinue before it closes the view, so the flag is already set when
        // this handler reads it. The handler keeps a pointer into this routine, which therefore
        // has to outlive the popup.
        view->OnClose().Add([wants](UIView*) { OnPopupClosed(*wants); });
        co_await UIView::WaitForViewClosed(view);
    }
    if (OnIntroduced) OnIntroduced();
    // The stack is searched only after the frame has ended; a level setup view found there holds
    // the entrance back until it closes.
    co_await Engine::EndOfFrame{};
    LevelSetupView* setup = nullptr;
    if (UIViewController::HasViewInStack<LevelSetupView>(setup) && setup) co_await UIView::WaitForViewClosed(setup);
    co_await Engine::WaitSeconds(0.4f);
    co_await BringButtonIn();
    // Back in the shelf's hands, whatever became of the entrance.
    if (auto* button = m_CampaignButton.Get()) {
        button->GetTransform().SetLocalScale({1, 1, 1});
        if (auto* canvas = m_ButtonCanvas.Get()) canvas->SetAlpha(1);
    }
    // Also needed when BringButtonIn returned early, or the shelf would stop arranging its
    // buttons.
    if (auto* layout = m_CampaignButtonLayout.Get()) layout->SetEnabled(true);
    co_await Engine::WaitSeconds(0.1f);
    SetCompleted(true);
}

} // namespace Velmora::UI
