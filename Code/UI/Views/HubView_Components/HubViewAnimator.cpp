/*
 * Moves hub elements out of the way of a screen and brings them back once the last such screen has
 * closed. A request enters through Override, which looks up the source's type in a process-wide
 * table, stacks the source if it is a view, and hides elements through HideAllExcept. One
 * coroutine then waits on the top of the stack, pops it, and calls ShowAll when nothing is left. A
 * type must be listed before Override can match it, and OnPrepareAnimation must have supplied the
 * hub before anything moves.
 */
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"

#include <algorithm>
#include <cmath>

#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/Views/HubView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI {

using Room = HubViewAnimator::Room;

std::vector<HubViewAnimator::OverrideSource>& HubViewAnimator::SourceTable() {
    // Built on the first call and shared by all animators, so a type listed once stays known to
    // hubs opened later.
    static std::vector<OverrideSource> table = {
        {"SettingsView", Room::HideAll, std::nullopt},
        {"StarChestProgressView", Room::HideAll, std::nullopt},
        {"LevelSetupView", Room::HideAll, std::nullopt},
        {"TreasureHuntView", Room::HideAll, std::nullopt},
        {"TreasureHuntIntroductionView", Room::HideAll, std::nullopt},
        {"LevelClimbIntroductionView", Room::HideAll, std::nullopt},
        {"HelpingHandIntroductionView", Room::HideAll, std::nullopt},
        {"DailyLoginBonusView", Room::HideAll, std::nullopt},
        {"ShopView", Room::HideAll, std::nullopt},
        {"LivesEmptyView", Room::KeepLivesAndBalances, std::nullopt},
        {"LivesStatusView", Room::HideAll, std::nullopt},
        {"LivesFullView", Room::HideAll, std::nullopt},
        {"PromoPopupView", Room::HideAll, std::nullopt},
        {"RatePopup", Room::HideAll, std::nullopt},
        {"RateFeedbackPopup", Room::HideAll, std::nullopt},
        {"RateThanksPopup", Room::HideAll, std::nullopt},
        {"BonusIntroPopup", Room::HideAll, std::nullopt},
        {"StreakTournamentInformationView", Room::HideAll, std::nullopt},
        {"StreakTournamentStandingsView", Room::HideAll, std::nullopt},
        {"StreakTournamentResultsView", Room::HideAll, std::nullopt},
        {"StreakTournamentIntroductionView", Room::HideAll, std::nullopt},
        {"RestorationPlaybackRoutine", Room::PlaybackOnly, std::nullopt},
        {"RestorationTaskLogView", Room::HideAll, std::nullopt},
        {"RestorationComingSoonView", Room::HideAll, std::nullopt},
        {"RestorationAreaCollectionListView", Room::HideAll, std::nullopt},
        {"RestorationAreaUnlockView", Room::HideAll, std::nullopt},
        {"RestorationAreaCompleteView", Room::HideAll, std::nullopt},
        {"RestorationAreaVisitView", Room::HideAll, std::nullopt},
        {"HourlyRewardUnavailableView", Room::HideAll, std::nullopt},
        {"HourlyRewardClaimableView", Room::KeepBalances, std::nullopt},
    };
    return table;
}

const std::vector<HubViewAnimator::OverrideSource>& HubViewAnimator::OverrideSources() { return SourceTable(); }

bool HubViewAnimator::ListOverrideSource(std::type_index type, const std::string& prettyName) {
    for (OverrideSource& source : SourceTable())
        if (prettyName == source.name) {
            source.type = type;
            return true;
        }
    Engine::Log::Error("[HubViewAnimator] the hub makes no room for " + prettyName);
    return false;
}

void HubViewAnimator::ForgetOverrideSourcesForTests() {
    for (OverrideSource& source : SourceTable()) source.type.reset();
}

void HubViewAnimator::OnPrepareAnimation(HubView* view) { m_HubView = view; }

// Completion comes first because the view manager makes the canvas group interactable after an
// entry; applying the gate afterwards closes it again while the settlement is still running.
void HubViewAnimator::OnAnimateEntry() {
    InvokeEntryAnimationCompletion();
    if (HubView* hub = View()) hub->ApplyInputGate();
}

void HubViewAnimator::OnAnimateExit() {
    // The elements stay where they are: the hub is on its way out.
    if (!m_ControlViewStack.empty()) m_ControlViewAwaitRoutine.Stop();
    InvokeExitAnimationCompletion();
}

bool HubViewAnimator::Override(std::type_index sourceType, IViewSpaceOverrideSource* source) {
    const auto& table = SourceTable();
    // An entry not yet listed holds an empty optional, which equals no type_index, so its source
    // is refused just like an unknown one.
    const auto entry = std::find_if(table.begin(), table.end(), [&](const OverrideSource& s) { return s.type == sourceType; });
    if (entry == table.end()) return false;
    if (entry->room == Room::PlaybackOnly) {
        HideAll();
        return true;
    }
    // A source that is not a view still hides the elements but is not stacked. Stacking before
    // hiding cannot bring ShowAll too early, as the new wait first yields until the end of the
    // frame.
    if (auto* view = dynamic_cast<UIView*>(source)) OnControlViewAssigned(view);
    switch (entry->room) {
    case Room::KeepLivesAndBalances:
        HideAllExcept({HubElement::Lives, HubElement::CoinBalance, HubElement::RestorationBalance});
        break;
    case Room::KeepBalances:
        HideAllExcept({HubElement::CoinBalance, HubElement::RestorationBalance});
        break;
    default:
        HideAll();
        break;
    }
    return true;
}

// The distances are multiplied in place, so this must take effect only once: at a scale factor of
// 1.5, 200 becomes 300, and a second pass would make it 450. An element absent from m_Hideables at
// that moment is not scaled later.
void HubViewAnimator::ScaleDistancesToCanvas() {
    if (m_DistancesScaled) return;
    auto* canvas = Owner().GetComponentInParent<Engine::UI::Canvas>(true);
    if (canvas) canvas = canvas->RootCanvas();
    if (!canvas) return; // not on screen yet; try again on the next move
    m_DistancesScaled = true;
    const float scale = canvas->ScaleFactor();
    for (auto& handle : m_Hideables)
        if (auto* element = handle.Get()) element->m_HideDistance *= scale;
}

void HubViewAnimator::HideAll() { HideAllExcept({}); }

void HubViewAnimator::HideAllExcept(std::initializer_list<HubElement> keep) {
    if (!m_HubView.Get()) return;
    ScaleDistancesToCanvas();
    for (size_t i = 0; i < m_Hideables.size(); ++i) {
        // The index doubles as the HubElement value, so m_Hideables must follow the enum's order:
        // for KeepBalances, 1 and 2 stay while 0 and 3 to 10 hide.
        if (std::find(keep.begin(), keep.end(), static_cast<HubElement>(i)) != keep.end()) continue;
        if (auto* element = m_Hideables[i].Get()) element->Hide();
    }
}

void HubViewAnimator::ShowAll() {
    if (!m_HubView.Get()) return;
    ScaleDistancesToCanvas();
    for (auto& handle : m_Hideables)
        if (auto* element = handle.Get()) element->Show();
}

bool HubViewAnimator::ElementsInPlace() {
    for (auto& handle : m_Hideables) {
        auto* element = handle.Get();
        if (!element || !element->Owner().ActiveInHierarchy()) continue;
        if (element->Hidden()) return false;
        auto* rt = element->Owner().GetComponent<Engine::UI::RectTransform>();
        const Engine::Vector3 at = rt ? RectTransformExtensions::WorldPosition(*rt) : element->GetTransform().Position();
        const Engine::Vector3 home = element->PositionOrigin();
        // Each axis may be up to half a unit off: with home x at 100, 100.4 counts as in place and
        // 100.6 does not.
        if (std::abs(at.x - home.x) > 0.5f || std::abs(at.y - home.y) > 0.5f) return false;
    }
    return true;
}

Engine::Coroutine HubViewAnimator::AwaitElementsInPlace(Engine::Handle<HubViewAnimator> animator) {
    bool asked = false;
    // The handle is resolved again after each wait, so an animator destroyed meanwhile ends the
    // loop.
    while (auto* a = animator.Get()) {
        if (a->ElementsInPlace()) co_return;
        // Asked once: a second ShowAll would start the slide again and it would never end.
        if (!asked && a->ControlViewCount() == 0) {
            asked = true;
            a->ShowAll();
        }
        co_await Engine::EndOfFrame{};
    }
}

// Only one wait may run, since two would both pop the stack; the old one is stopped and its
// replacement starts from the newest view.
void HubViewAnimator::OnControlViewAssigned(UIView* view) {
    if (!m_ControlViewStack.empty()) m_ControlViewAwaitRoutine.Stop();
    m_ControlViewStack.emplace_back(view);
    m_ControlViewAwaitRoutine = StartCoroutine(AwaitControlViewsReleased());
}

// With A opened and then B, this waits for B, pops it, does the same for A, and only then shows
// the elements.
Engine::Coroutine HubViewAnimator::AwaitControlViewsReleased() {
    co_await Engine::EndOfFrame{};
    while (true) {
        if (m_ControlViewStack.empty()) {
            ShowAll();
            co_return;
        }
        // A view that has already gone is dropped at once, so views closing in any order all count.
        co_await UIView::WaitForViewClosed(m_ControlViewStack.back().Get());
        // The top is still the view awaited above, because a push during the wait stops this
        // coroutine first.
        m_ControlViewStack.pop_back();
    }
}

} // namespace Velmora::UI
