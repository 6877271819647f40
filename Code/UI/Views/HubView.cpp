#include "Code/UI/Views/HubView.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/AudioHandler.h"
#include "Code/Audio/MusicCue.h"
#include "Code/Data/DailyLoginBonus/DailyLoginBonusProgressionRoutine.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/HourlyReward/HourlyRewardHandler.h"
#include "Code/Data/IHubSettlementQueue.h"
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

// ---- settlement routines --------------------------------------------------------------------------------

void HubView::SettlementRoutine::Prepare() {
    OnPrepareRoutine();
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) {
        Provide(hub);
        return;
    }
    m_AwaitingHub = true;
    Engine::Handle<SettlementRoutine> self(this);
    auto& created = UIViewController::ForViewType<HubView>().OnViewCreated;
    m_HubCreatedSubscription = created.Add([self](UIViewController::ViewEventHandler<HubView>& handler, HubView* view) {
        SettlementRoutine* routine = self.Get();
        if (!routine || !routine->m_AwaitingHub) return;
        handler.OnViewCreated.Remove(routine->m_HubCreatedSubscription);
        routine->m_AwaitingHub = false;
        routine->Provide(view);
    });
}

void HubView::SettlementRoutine::Provide(HubView* hub) {
    m_AwaitingHub = false;
    m_HubView = hub;
    OnHubViewProvided(hub);
}

void HubView::SettlementRoutine::OnDestroy() {
    if (m_AwaitingHub) UIViewController::ForViewType<HubView>().OnViewCreated.Remove(m_HubCreatedSubscription);
}

// ---- the queue -------------------------------------------------------------------------------------------

std::vector<HubView::Entry>& HubView::Settlements() {
    static std::vector<Entry> settlements;
    return settlements;
}

std::vector<std::type_index>& HubView::IgnoreList() {
    static std::vector<std::type_index> list;
    return list;
}

std::vector<HubView::SettlementPriority>& HubView::PriorityTable() {
    using T = std::type_index;
    static std::vector<SettlementPriority> table = {
        {T(typeid(HubViewStarDepositRoutine)), "HubViewStarDepositRoutine"},
        {T(typeid(HubViewLevelProgressionRoutine)), "HubViewLevelProgressionRoutine"},
        {std::nullopt, "RestorationIntroduction"},
        {std::nullopt, "HubViewStreakTournamentProgressionRoutine"},
        {std::nullopt, "StreakTournamentCampaign.ClaimRewardRoutine"},
        {T(typeid(Data::DailyLoginBonusProgressionRoutine)), "DailyLoginBonusProgressionRoutine"},
        {T(typeid(HubViewLevelTransitionRoutine)), "HubViewLevelTransitionRoutine"},
        {std::nullopt, "LevelClimbIntroduction"},
        {std::nullopt, "TreasureHuntIntroduction"},
        {std::nullopt, "HelpingHandIntroduction"},
        {std::nullopt, "StreakTournamentIntroduction"},
        {std::nullopt, "HubViewPromoButtonShelf.PromoPopupViewCreationRoutine"},
        {T(typeid(HubViewReviewRequestRoutine)), "HubViewReviewRequestRoutine"},
    };
    return table;
}

const std::vector<HubView::SettlementPriority>& HubView::SettlementRoutinePriorityQueue() { return PriorityTable(); }

void HubView::ListSettlementType(int priority, std::type_index type, const std::string& prettyName) {
    auto& table = PriorityTable();
    if (priority < 0 || priority >= static_cast<int>(table.size())) {
        Log::Error("[HubView] no settlement priority " + std::to_string(priority) + " for " + prettyName);
        return;
    }
    table[static_cast<size_t>(priority)].type = type;
}

int HubView::PriorityOf(const Routine& routine) {
    const std::type_index type(typeid(routine));
    const auto& table = PriorityTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].type && *table[i].type == type) return static_cast<int>(i);
    return static_cast<int>(Settlements().size());
}

void HubView::ScheduleSettlementRoutine(Routine* routine) {
    if (!routine) return;
    ScheduleSettlementRoutine(routine, PriorityOf(*routine));
}

void HubView::ScheduleSettlementRoutine(Routine* routine, int priority) {
    if (!routine) return;
    auto& settlements = Settlements();
    // Keyed by routine: scheduling one twice keeps its first place.
    for (const Entry& e : settlements)
        if (e.routine.Get() == routine) return;
    static std::uint64_t order = 0;
    settlements.push_back({Engine::Handle<Routine>(routine), priority, ++order});
    Log::Info("HubView.SheduleSettlementRoutine<" + PrettyNameOf(*routine) + ">(priority: " + std::to_string(priority) + ")");
}

void HubView::DisableSettlementRoutine(std::type_index type, const std::string& prettyName) {
    IgnoreList().push_back(type);
    Log::Info("HubView.DisableSettlementRoutine<" + prettyName + ">()");
}

int HubView::ScheduledCount() { return static_cast<int>(Settlements().size()); }

bool HubView::IsDisabled(std::type_index type) {
    const auto& list = IgnoreList();
    return std::find(list.begin(), list.end(), type) != list.end();
}

void HubView::ResetQueueForTests() {
    for (Entry& e : Settlements())
        if (Routine* r = e.routine.Get()) Engine::SceneObject::Destroy(&r->Owner());
    Settlements().clear();
    IgnoreList().clear();
}

// ---- the view ----------------------------------------------------------------------------------------------

bool HubView::ReturnedFromGameWin() const { return ViewModel().GameResults != nullptr; }

void HubView::ApplyInputGate() {
    if (auto* group = m_CanvasGroup.Get()) group->interactable = m_Settled;
}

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
            Data::IHubSettlementQueue::OnHubViewCreated.Raise(Engine::Handle<Engine::SceneObject>(&hub->Owner()));
        });
    StartCoroutine(AwaitSettlement());
}

Engine::SceneObject* HubView::RestorationSceneObject() {
    HubView* hub = nullptr;
    if (!UIViewController::HasViewInStack<HubView>(hub) || !hub)
        throw std::runtime_error("failed to return RestorationScene as no HubView instance was found");
    return hub->m_RestorationScene.Get();
}

void HubView::SetRestorationSceneObject(Engine::SceneObject* scene) {
    HubView* hub = nullptr;
    if (!UIViewController::HasViewInStack<HubView>(hub) || !hub)
        throw std::runtime_error("failed to return RestorationScene as no HubView instance was found");
    if (auto* old = hub->m_RestorationScene.Get()) old->SetActive(false);
    hub->m_RestorationScene = Engine::Handle<Engine::SceneObject>(scene);
    if (!scene) return;
    scene->SetParent(&hub->Owner(), false);
    // Over the felt, under everything else.
    scene->SetSiblingIndex(hub->Owner().FindChild("Backdrop") ? 1 : 0);
    // The area's scene takes the table's place: the card fan (on its parallax layer) goes.
    if (auto* table = hub->Owner().FindChild("TableLayer"))
        if (auto* fan = table->FindChild("CardFan")) fan->SetActive(false);
    if (auto* fan = hub->Owner().FindChild("CardFan")) fan->SetActive(false);
}

void HubView::OnViewUnloaded() {
    if (auto* scene = m_RestorationScene.Get()) Engine::SceneObject::Destroy(scene);
    UIViewController::ForViewType<HubView>().OnViewCreated.Remove(m_CreatedAnnouncement);
    IgnoreList().clear();
}

Engine::Coroutine HubView::AwaitSettlement() {
    // Read only after this frame: the hub's creation subscribers and the transition handlers schedule and
    // disable routines after the call that opened it.
    co_await Engine::EndOfFrame{};

    std::vector<Entry> ordered = Settlements();
    std::stable_sort(ordered.begin(), ordered.end(), [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
    std::reverse(ordered.begin(), ordered.end());
    std::vector<Engine::Handle<Routine>> run;
    for (const Entry& e : ordered) {
        Routine* routine = e.routine.Get();
        if (!routine) continue;
        if (IsDisabled(std::type_index(typeid(*routine)))) {
            Engine::SceneObject::Destroy(&routine->Owner());
            continue;
        }
        routine->Owner().SetParent(&Owner(), false);
        run.push_back(e.routine);
    }
    Settlements().clear();
    IgnoreList().clear();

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
        settlement->Provide(this);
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
