/*
 * Drives the win streak from game events. A new hub adds the button and may activate and introduce
 * the campaign; a new session takes the current streak as its help, and the end of the session
 * raises or resets it and saves. The session and level set-up handlers first ask Available and
 * Counted, so nothing changes outside the window, before the introduction or in other kinds of
 * level. The configuration is shared by the whole class and loaded when first needed.
 */
#include "Code/Campaigns/HelpingHand/HelpingHandCampaign.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Campaigns/CampaignPopups.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/HelpingHand/Routines/HelpingHandPayoutRoutine.h"
#include "Code/Campaigns/HelpingHand/Routines/HelpingHandProgressionRoutine.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandCampaignButton.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandInformationView.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandIntroduction.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandIntroductionView.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandProgressionView.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandProgressWidget.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewCampaignButtonShelf.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Data::Campaign {

using Services::GameSessionContext;

namespace {
// Called before each place that may open one of these views, so the templates do not depend on
// which handler runs first.
void EnsurePopups() {
    EnsurePopupTemplate<UI::HelpingHandIntroductionView>(&UI::HelpingHandIntroductionView::BuildTemplate);
    EnsurePopupTemplate<UI::HelpingHandInformationView>(&UI::HelpingHandInformationView::BuildTemplate);
    EnsurePopupTemplate<UI::HelpingHandProgressionView>(&UI::HelpingHandProgressionView::BuildTemplate);
}
} // namespace

// Callers may pass a value outside the range: a win at 3 passes 4 and stays at 3, and a stored 7
// would load as 3.
void HelpingHandCampaign::SetWinStreak(int value) { m_WinStreak = std::clamp(value, 0, WIN_STREAK_MAX); }

bool HelpingHandCampaign::Available() { return Active() && Introduced() && !Ended(); }

// Takes a plain int because the level set-up view and the game mode each cast their own context
// value before asking.
bool HelpingHandCampaign::Counted(int context) {
    return context == static_cast<int>(GameSessionContext::main) || context == static_cast<int>(GameSessionContext::end_of_content);
}

// A failed load is not remembered: the pointer stays empty, so the next call tries again and
// throws again if the asset is still missing.
const HelpingHandConfig& HelpingHandCampaign::CampaignConfig() {
    if (!m_CampaignConfig) m_CampaignConfig = HelpingHandConfig::Load();
    if (!m_CampaignConfig) throw std::runtime_error(CONFIG_ERROR);
    return *m_CampaignConfig;
}

// References handed out earlier by CampaignConfig must not be used after this, since the object
// behind them may be gone.
void HelpingHandCampaign::ReloadConfig() { m_CampaignConfig.reset(); }

// The cast is needed because this override is const, while Available reaches the range through the
// non-const AvailabilityCondition. Nothing is modified through it.
bool HelpingHandCampaign::Applicable() const {
    if (!const_cast<HelpingHandCampaign*>(this)->Available()) return false;
    // A missing configuration costs the widget, never the quit itself.
    try {
        return CampaignConfig().HasQuitConfirmationProgressLossWidget();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[HelpingHandCampaign] ") + e.what());
        return false;
    }
}

// Returns null when the configuration names no widget or its template is not registered. Unlike
// Applicable it does not catch a missing configuration, so the exception reaches the caller.
Engine::SceneObject* HelpingHandCampaign::CreateWidget(Engine::SceneObject& parent) {
    return CampaignConfig().CreateQuitConfirmationProgressLossWidget(parent);
}

void HelpingHandCampaign::Initialise() {
    // Makes a repeated call harmless: the old handlers, keyed by this object, go first, so one win
    // cannot be counted twice.
    RemoveSubscriptions();
    Game::GameSessionHandler::OnSessionCreated.AddKeyed(this, [this](Game::GameMode& game) { OnSessionCreated(game); });
    Game::GameSessionHandler::OnSessionCompleted.AddKeyed(this, [this](Game::GameMode& game) { OnSessionCompleted(game); });
    Game::GameSessionHandler::OnSessionFailed.AddKeyed(this, [this](Game::GameMode& game) { OnSessionFailed(game); });
    UI::UIViewController::ForViewType<UI::LevelSetupView>().OnViewCreated.AddKeyed(
        this, [this](UI::UIViewController::ViewEventHandler<UI::LevelSetupView>&, UI::LevelSetupView* view) {
            if (view) OnLevelSetupViewCreated(*view);
        });
    UI::UIViewController::ForViewType<UI::HubView>().OnViewCreated.AddKeyed(
        this, [this](UI::UIViewController::ViewEventHandler<UI::HubView>&, UI::HubView*) { OnHubViewCreated(); });
}

void HelpingHandCampaign::RemoveSubscriptions() {
    Game::GameSessionHandler::OnSessionCreated.RemoveAll(this);
    Game::GameSessionHandler::OnSessionCompleted.RemoveAll(this);
    Game::GameSessionHandler::OnSessionFailed.RemoveAll(this);
    UI::UIViewController::ForViewType<UI::LevelSetupView>().OnViewCreated.RemoveAll(this);
    UI::UIViewController::ForViewType<UI::HubView>().OnViewCreated.RemoveAll(this);
}

void HelpingHandCampaign::OnHubViewCreated() {
    EnsurePopups();
    // Every hub gets the helping hand's button on its shelf; the button shows itself while it runs.
    if (auto* shelf = UI::HubViewCampaignButtonShelf::Instance()) {
        UI::HubViewCampaignButton<HelpingHandCampaign>* button = nullptr;
        // A button is built just when the shelf does not have one yet, so handling the hub again
        // adds no second one.
        if (!UI::HubViewCampaignButtonShelf::TryFetchButton(button, true))
            if (auto* rt = shelf->Owner().GetComponent<Engine::UI::RectTransform>()) UI::HelpingHandCampaignButton::Build(*rt);
    }
    // A campaign that is active but not yet introduced passes this test, so the introduction is
    // scheduled again when the hub opens after a restart or an interrupted introduction.
    if (Active() && Introduced()) return;
    if (GameplayCampaignHandler::CampaignActivationAvailable<HelpingHandCampaign>()) Activate();
    // Asked afresh because the line above may or may not have activated the campaign. Activation
    // has already saved the window through OnBecameActive, before the player sees the
    // introduction.
    if (Active() && !Introduced()) {
        auto* introduction = Settlement::SettlementQueue::Schedule<UI::HelpingHandIntroduction>();
        // A window that ended while the introduction was open has erased the campaign's keys: an inactive
        // campaign records nothing, so its next window starts with the introduction again.
        introduction->OnIntroduced = [this] {
            if (Active()) SetIntroduced(true);
        };
        Settlement::SettlementQueue::Disable<UI::HubViewLevelTransitionRoutine>();
    }
}

void HelpingHandCampaign::OnLevelSetupViewCreated(UI::LevelSetupView& view) {
    if (!Available() || !Counted(static_cast<int>(view.LevelSetupContext()))) return;
    EnsurePopups();
    UI::HelpingHandProgressWidget::ProgressWidgetModel model;
    model.Campaign = this;
    UI::UIViewController::CreateWidget<UI::HelpingHandProgressWidget>(view, model);
}

void HelpingHandCampaign::OnSessionCreated(Game::GameMode& game) {
    if (!Available() || !Counted(static_cast<int>(game.LevelContext()))) return;
    // With no streak there is neither help to pay out nor progress to lose on quitting, so the
    // session gets no routine and no quit widget.
    if (m_WinStreak <= 0) return;
    // The streak is passed by value when the session is created, so a session begun at 2 pays out
    // for 2 whatever the streak becomes later.
    game.SchedulePreSettlementRoutine(HelpingHandPayoutRoutine::Create(m_WinStreak));
    // The campaign lives for the whole process: the game mode holds it without owning it.
    game.AddQuitProgressLossWidgetProvider(std::shared_ptr<Game::IQuitConfirmationProgressLossWidgetProvider>(
        std::shared_ptr<void>(), static_cast<Game::IQuitConfirmationProgressLossWidgetProvider*>(this)));
}

void HelpingHandCampaign::OnSessionCompleted(Game::GameMode& game) {
    if (!Available() || !Counted(static_cast<int>(game.LevelContext()))) return;
    EnsurePopups();
    // Tests the streak before it is raised: a win at 2 schedules the progression and then stores
    // 3, while a win at 3 schedules nothing and stays at 3. Raising it first would drop the
    // progression for the step from 2 to 3.
    if (m_WinStreak < WIN_STREAK_MAX)
        UI::LevelCompleteRackupView::SchedulePostRackupRoutine(Routine::Create<UI::HelpingHandProgressionRoutine>());
    SetWinStreak(m_WinStreak + 1);
    Save();
}

void HelpingHandCampaign::OnSessionFailed(Game::GameMode& game) {
    if (!Available() || !Counted(static_cast<int>(game.LevelContext()))) return;
    // One counted failure loses the whole streak, from any tier, and the zero is saved at once so
    // a restart cannot bring it back.
    SetWinStreak(0);
    Save();
}

// Runs inside the transaction opened by Save, so the streak is stored together with the flags.
// Save skips it while the campaign is inactive.
void HelpingHandCampaign::OnSaveCampaign() { Engine::Prefs::SetInt(SAVE_ID_WIN_STREAK, m_WinStreak); }

Engine::Coroutine HelpingHandCampaign::OnLoadCampaign() {
    // Goes through SetWinStreak so that a stored value outside the range is clamped; a missing key
    // starts at 0.
    SetWinStreak(Engine::Prefs::GetInt(SAVE_ID_WIN_STREAK, 0));
    co_await Engine::NextFrame{};
}

// Both the key and the member must go: a streak left in memory would be written again by the first
// save of the next window.
void HelpingHandCampaign::OnClearSaveData() {
    Engine::Prefs::DeleteKey(SAVE_ID_WIN_STREAK);
    m_WinStreak = 0;
}

} // namespace Velmora::Data::Campaign
