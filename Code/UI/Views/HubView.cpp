#include "Code/UI/Views/HubView.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/AudioHandler.h"
#include "Code/Audio/MusicCue.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/HourlyReward/HourlyRewardHandler.h"
#include "Code/Data/HubVisitPlanner.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/Progression/FunctionalityConditions.h"
#include "Code/Data/Progression/ProgressionTags.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Data/ReviewRequest/ReviewRequestAvailability.h"
#include "Code/Data/StarsData.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButton.h"
#include "Code/UI/Views/HubView_Components/ILevelSetupScreen.h"
#include "Code/UI/Views/HubView_Components/ISettingsScreen.h"
#include "Code/UI/Views/Lives/LivesEmptyView.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewBonusPopupRoutine.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelProgressionRoutine.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewReviewRequestRoutine.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewStarDepositRoutine.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

using Engine::Log;

namespace {

std::string PrettyNameOf(const Routine& routine) { return TypeExtensions::ToPrettyType(typeid(routine)); }

// Player data the hub reads on its way in; a missing or failing source is logged and skipped, so the hub
// always opens.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Warning(std::string("[HubView] ") + what + " skipped: " + e.what());
    }
}

int CurrentLevelNumber() {
    int level = 1;
    Guarded("reading the current level", [&] { level = Data::ProgressionData::LevelNumber(); });
    return level;
}

} // namespace

// ---- the settlement queue ------------------------------------------------------------------------------

void HubView::ListSettlementTypes() {
    using Settlement::SettlementQueue;
    SettlementQueue::ListType<HubViewStarDepositRoutine>(0);
    SettlementQueue::ListType<HubViewLevelProgressionRoutine>(1);
    SettlementQueue::ListType<HubViewLevelTransitionRoutine>(SettlementQueue::LEVEL_TRANSITION_PRIORITY);
    SettlementQueue::ListType<HubViewReviewRequestRoutine>(12);
}

// ---- the view ----------------------------------------------------------------------------------------------

bool HubView::ReturnedFromGameWin() const { return ViewModel().GameResults != nullptr; }

void HubView::ApplyInputGate() {
    if (auto* group = m_CanvasGroup.Get()) group->interactable = m_Settled;
}

void HubView::OnCreate() { Settlement::ISettlementHub::Register(*this); }

std::vector<Engine::Component*> HubView::ViewSpaceOverrideCandidates() {
    if (auto* animator = Owner().GetComponent<HubViewAnimator>()) return {animator};
    return {};
}

void HubView::OnPrepareView() {
    auto* group = Owner().GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = Owner().AddComponent<Engine::UI::CanvasGroup>();
    m_CanvasGroup = group;
    m_Settled = false;
    ApplyInputGate();
    m_PlayButton = Owner().GetComponentInChildren<HubViewPlayButton>(true);
    if (auto* button = m_PlayButton.Get()) {
        const int level = CurrentLevelNumber();
        Guarded("showing the level on the play button", [&] { button->SetLevel(level); });
    }
}

void HubView::OnViewLoaded(const HubViewModel& model) {
    using namespace Data;
    Guarded("the hub music", [] {
        Audio::AudioCueSource* playing = nullptr;
        if (!Audio::AudioHandler::FetchCueSourceForCueType<Audio::MusicCueHub>(playing))
            Audio::AudioCueProvider::FetchCue<Audio::MusicCueHub>().Invoke();
    });
    const HubVisitPlan plan =
        HubVisitPlanner::Plan(model.GameResults != nullptr, [](const char* what, const HubVisitPlanner::Check& check) { Guarded(what, check); });
    if (plan.SettleGameResults) {
        ScheduleSettlementRoutine<HubViewStarDepositRoutine>();
        ScheduleSettlementRoutine<HubViewLevelProgressionRoutine>();
    }
    if (plan.HoldLevelTransition) DisableSettlementRoutine<HubViewLevelTransitionRoutine>();
    if (plan.RequestReview) ScheduleSettlementRoutine<HubViewReviewRequestRoutine>();
    if (plan.ShowBonusPopup) ScheduleSettlementRoutine<HubViewBonusPopupRoutine>();

    // The subsystems that settle something on the hub listen for its creation: announce it together with
    // the view manager's own per-type event, which follows this load within the same call.
    Engine::Handle<HubView> self(this);
    m_CreatedAnnouncement = UIViewController::ForViewType<HubView>().OnViewCreated.Add(
        [self](UIViewController::ViewEventHandler<HubView>& handler, HubView* view) {
            HubView* hub = self.Get();
            if (!hub || view != hub) return;
            handler.OnViewCreated.Remove(hub->m_CreatedAnnouncement);
            Settlement::SettlementQueue::AnnounceHub(*hub);
        });
    StartCoroutine(AwaitSettlement());
}

Engine::SceneObject* HubView::RestorationSceneObject() { return IRestorationSceneHost::Current().HeldRestorationScene(); }

void HubView::SetRestorationSceneObject(Engine::SceneObject* scene) { IRestorationSceneHost::Current().HoldRestorationScene(scene); }

void HubView::HoldRestorationScene(Engine::SceneObject* scene) {
    if (auto* old = m_RestorationScene.Get()) old->SetActive(false);
    m_RestorationScene = Engine::Handle<Engine::SceneObject>(scene);
    if (!scene) return;
    scene->SetParent(&Owner(), false);
    // Over the felt, under everything else.
    scene->SetSiblingIndex(Owner().FindChild("Backdrop") ? 1 : 0);
    // The area's scene takes the table's place: the card fan (on its parallax layer) goes.
    if (auto* table = Owner().FindChild("TableLayer"))
        if (auto* fan = table->FindChild("CardFan")) fan->SetActive(false);
    if (auto* fan = Owner().FindChild("CardFan")) fan->SetActive(false);
}

void HubView::OnViewUnloaded() {
    if (auto* scene = m_RestorationScene.Get()) Engine::SceneObject::Destroy(scene);
    UIViewController::ForViewType<HubView>().OnViewCreated.Remove(m_CreatedAnnouncement);
    Settlement::SettlementQueue::ClearDisabled();
}

Engine::Coroutine HubView::AwaitSettlement() {
    // Read only after this frame: the hub's creation subscribers and the transition handlers schedule and
    // disable routines after the call that opened it.
    co_await Engine::EndOfFrame{};

    std::vector<Engine::Handle<Routine>> run = Settlement::SettlementQueue::Collect();
    for (const Engine::Handle<Routine>& handle : run)
        if (Routine* routine = handle.Get()) routine->Owner().SetParent(&Owner(), false);

    for (const Engine::Handle<Routine>& handle : run) {
        Routine* routine = handle.Get();
        if (!routine) continue;
        co_await AwaitRoutine(handle, PrettyNameOf(*routine));
    }
    co_await Engine::WaitSeconds{SETTLED_INPUT_DELAY};
    OnSettled();
}

Engine::Coroutine HubView::AwaitRoutine(Engine::Handle<Routine> handle, std::string name) {
    Routine* routine = handle.Get();
    // A routine provided with an earlier hub (scheduled after that hub had collected its queue) is given
    // this one, the hub that runs it.
    if (auto* settlement = dynamic_cast<SettlementRoutine*>(routine); settlement && settlement->GetHubView() != this)
        settlement->Provide(*this);
    std::shared_ptr<const bool> completed = routine->CompletionState();
    try {
        routine->Begin();
    } catch (const std::exception& e) {
        Log::Error("[HubView] settlement routine " + name + " failed: " + e.what() + "; it is destroyed and the settlement goes on");
        if (Routine* r = handle.Get()) Engine::SceneObject::Destroy(&r->Owner());
        co_return;
    }
    Log::Info("HubView.AwaitSettlementRoutine<" + name + ">");
    // No time-out: a routine that never completes holds the queue, and the hub stays closed to input. A
    // routine destroyed before it completed (its object went away with something else) lets it go on.
    while (!*completed) {
        if (!handle.Get()) {
            Log::Warning("[HubView] settlement routine " + name + " was destroyed before it completed; the settlement goes on");
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void HubView::OnSettled() {
    Log::Info("[HubView] settlement ended; the hub takes input");
    m_Available = true;
    m_Settled = true;
    m_OnBecameAvailable.Raise(this);
    ApplyInputGate();
}

void HubView::UIEvent_OnSettingsButtonPress() {
    m_OnSettingsButtonPressed.Raise(this);
    ISettingsScreen::Current().Open();
}

void HubView::UIEvent_OnPlayButtonPress() {
    Log::Info("[HubView] play pressed");
    // An open setup screen (the level transition's, or one opened by an earlier press) stays as it is.
    ILevelSetupScreen& setup = ILevelSetupScreen::Current();
    if (setup.IsOpen()) return;
    // With no life to start a level, the out-of-lives popup offers a refill instead.
    bool noLives = false;
    Guarded("checking the lives", [&] {
        auto& lives = Data::DataSource::OfType<Data::LivesData>();
        noLives = lives.Lives() <= 0 && !lives.LivesInfinity();
    });
    if (noLives) {
        if (!UIViewController::HasViewInStack<LivesEmptyView>()) UIViewController::CreateView<LivesEmptyView>();
        return;
    }
    setup.Open(CurrentLevelNumber());
}

} // namespace Velmora::UI
