/*
 * Keeps a row of step entries and a reward preview in line with a streak counter and a reward
 * cycler. Initialize stores both sources, subscribes to their events, builds one entry per step of
 * the target and fills the preview. From then on the events drive recolouring, rebuilding, the
 * marking of reduced steps, the badge and the preview. Entries move between the shown list and a
 * pool, so a changed target reuses old ones before the factory is asked for more. The
 * subscriptions end when the component is disabled, and Initialize has to run again before the
 * meter follows anything.
 */
#include "Code/UI/Views/GameView_Components/GameViewStreakCounter.h"

#include <stdexcept>

#include "Code/Game/Streak/StreakCounter.h"
#include "Code/Game/Streak/StreakCycler.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounterEntry.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounterPayoutPreview.h"
#include "Code/UI/Views/GameView_Components/StreakMeterPopup.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI::Elements {

using Data::Card::SuitColor;

void GameViewStreakCounter::OnCreate() {
    if (auto* canvas = m_Canvas.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName("GAME.CARD.BOARD");
        canvas->SetSortingOrder(100);
    }
    // The template is a live entry in the scene, so it is hidden here; BuildEntries only reads its
    // width.
    if (auto* entry = m_EntryTemplate.Get()) entry->Owner().SetActive(false);
}

void GameViewStreakCounter::Initialize(Game::Streak::StreakCycler* cycler, Game::Streak::StreakCounter* counter) {
    // This has to come before the handles are replaced, because it removes the callbacks from the
    // sources they still point to.
    Unsubscribe();
    m_StreakCycler.Reset(cycler);
    m_StreakCounter.Reset(counter);
    if (!counter) return;
    // The flag is set before the first callback is added, so the early return below also leaves a
    // state that Unsubscribe cleans up.
    m_Subscribed = true;
    counter->OnStreakTotalChanged.AddKeyed(this, [this](Game::Streak::StreakCounter&, int o, int n) { OnStreakTotalChanged(o, n); });
    if (!cycler || cycler->Rewards().empty()) {
        Engine::Log::Info(NO_REWARDS_LINE);
        Owner().SetActive(false);
        return;
    }
    cycler->OnRewardCycled.AddKeyed(this, [this] { OnRewardCycled(); });
    counter->OnStreakBroken.AddKeyed(this, [this](Game::Streak::StreakCounter&) { ClearColors(); });
    counter->OnStreakReached.AddKeyed(this, [this](Game::Streak::StreakCounter&) { OnStreakReached(); });
    counter->OnStreakTargetReduced.AddKeyed(this, [this](Game::Streak::StreakCounter&) { OnStreakTargetReduced(); });
    counter->OnStreakDoubleEnabled.AddKeyed(this, [this] { OnDoubleChanged(); });
    counter->OnStreakDoubleDisabled.AddKeyed(this, [this] { OnDoubleChanged(); });
    BuildEntries(counter->StreakTarget());
    if (auto* preview = m_PayoutPreview.Get()) {
        preview->SetCurrent(cycler->RewardCurrent());
        preview->SetNext(cycler->RewardNext());
    }
}

void GameViewStreakCounter::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    if (auto* counter = m_StreakCounter.Get()) {
        counter->OnStreakTotalChanged.RemoveAll(this);
        counter->OnStreakBroken.RemoveAll(this);
        counter->OnStreakReached.RemoveAll(this);
        counter->OnStreakTargetReduced.RemoveAll(this);
        counter->OnStreakDoubleEnabled.RemoveAll(this);
        counter->OnStreakDoubleDisabled.RemoveAll(this);
    }
    if (auto* cycler = m_StreakCycler.Get()) cycler->OnRewardCycled.RemoveAll(this);
}

void GameViewStreakCounter::OnDisable() { Unsubscribe(); }

// Moves the shown entries to the pool in a neutral state, so BuildEntries can hand them out again
// without knowing what they showed.
void GameViewStreakCounter::HideEntries() {
    for (auto& handle : m_EntryRenderers) {
        GameViewStreakCounterEntry* entry = handle.Get();
        if (!entry) continue;
        // The reduced state goes first: SetColor leaves the sprite alone while an entry is
        // reduced, so the other order would keep the reduced picture on a reused entry.
        entry->SetReduced(false);
        entry->SetColor(SuitColor::None);
        entry->GetTransform().SetLocalScale({1, 1, 1});
        entry->Owner().SetActive(false);
        m_EntryPool.push_back(handle);
    }
    m_EntryRenderers.clear();
}

// Rebuilds the row from nothing: the shown entries go to the pool, then count entries are taken
// from it or from the factory. If neither yields one, the row stays shorter than count.
void GameViewStreakCounter::BuildEntries(int count) {
    const std::size_t before = m_EntryRenderers.size();
    HideEntries();
    auto* layout = m_EntryLayout.Get();
    auto* layoutRect = layout ? layout->Owner().GetComponent<Engine::UI::RectTransform>() : nullptr;
    const int reduction = m_StreakCounter ? m_StreakCounter->StreakTargetReduction() : 0;
    for (int i = 0; i < count; ++i) {
        GameViewStreakCounterEntry* entry = nullptr;
        // Handles whose entry is gone yield null; they are dropped from the pool and the search
        // goes on.
        while (!m_EntryPool.empty() && !entry) {
            entry = m_EntryPool.front().Get();
            m_EntryPool.erase(m_EntryPool.begin());
        }
        if (!entry && m_EntryFactory && layoutRect) entry = m_EntryFactory(*layoutRect);
        if (!entry) break;
        entry->Owner().SetActive(true);
        // Sibling order decides the place in the row, so each entry is moved to the end to keep
        // its position equal to its index.
        entry->Owner().SetAsLastSibling();
        // The reduced steps are the last ones: with a count of 5 and a reduction of 2, indices 3
        // and 4 are marked.
        if (i >= count - reduction) entry->SetReduced(true);
        m_EntryRenderers.emplace_back(entry);
    }
    // The width depends on the count alone, so an unchanged count needs no resize.
    if (static_cast<std::size_t>(count) == before || !layoutRect) return;
    float entryWidth = 0;
    if (auto* t = m_EntryTemplate.Get())
        if (auto* rt = t->Owner().GetComponent<Engine::UI::RectTransform>()) entryWidth = rt->SizeDelta().x;
    // With entries 46 wide, a spacing of 10 and a padding of 22 on both sides, 5 entries give 230
    // + 50 + 44 = 324, and the info button becomes 414.
    const float width = entryWidth * static_cast<float>(count) + layout->spacing * static_cast<float>(count) +
                        layout->padding.left + layout->padding.right;
    RectTransformExtensions::SetWidth(*layoutRect, width);
    if (auto* info = m_InfoButton.Get()) RectTransformExtensions::SetWidth(*info, width + INFO_BUTTON_EXTRA_WIDTH);
}

void GameViewStreakCounter::ClearColors() {
    for (auto& handle : m_EntryRenderers)
        if (auto* entry = handle.Get()) entry->SetColor(SuitColor::None);
}

// Runs on each change of the total, up or down. Only a rise plays the punch; the colours are then
// written again from the counter's lookup, so a drop also clears the steps that lost theirs.
void GameViewStreakCounter::OnStreakTotalChanged(int oldTotal, int newTotal) {
    Game::Streak::StreakCounter* counter = m_StreakCounter.Get();
    if (!counter) return;
    if (oldTotal < newTotal && m_IncrementPunchTarget && Owner().ActiveInHierarchy()) {
        // A punch still running is stopped first, so two routines never write the same scale.
        m_IncrementAnimationRoutine.Stop();
        m_IncrementAnimationRoutine = StartCoroutine(IncrementAnimationRoutine());
    }
    const int target = counter->StreakTarget();
    if (target != static_cast<int>(m_EntryRenderers.size())) BuildEntries(target);
    const auto& colors = counter->ClearedColorLookup();
    // The loop ends one short of the target: with a target of 5 it writes indices 0 to 3. Steps
    // without a colour in the lookup become None.
    for (int i = 0; i < target - 1 && i < static_cast<int>(m_EntryRenderers.size()); ++i) {
        const SuitColor c = colors && i < static_cast<int>(colors->size()) ? (*colors)[static_cast<std::size_t>(i)] : SuitColor::None;
        if (auto* entry = m_EntryRenderers[static_cast<std::size_t>(i)].Get()) entry->SetColor(c);
    }
}

void GameViewStreakCounter::OnStreakReached() {
    ClearColors();
    Game::Streak::StreakCycler* cycler = m_StreakCycler.Get();
    if (!cycler) return;
    // The row is rebuilt only when the current reward asks for another number of steps than is
    // shown.
    if (auto current = cycler->RewardCurrent(); current && current->StreakTarget() != static_cast<int>(m_EntryRenderers.size()))
        BuildEntries(current->StreakTarget());
}

void GameViewStreakCounter::OnStreakTargetReduced() {
    Game::Streak::StreakCounter* counter = m_StreakCounter.Get();
    if (!counter) return;
    const int target = counter->StreakTarget();
    // Marks the same tail as BuildEntries, but on the entries already shown, so their colours stay
    // recorded. The lower bound is held at 0 for a reduction larger than the target.
    for (int i = std::max(0, target - counter->StreakTargetReduction()); i < target && i < static_cast<int>(m_EntryRenderers.size()); ++i)
        if (auto* entry = m_EntryRenderers[static_cast<std::size_t>(i)].Get()) entry->SetReduced(true);
}

void GameViewStreakCounter::OnDoubleChanged() {
    Engine::Animator* badge = m_DoublePayoutAnimator.Get();
    Game::Streak::StreakCounter* counter = m_StreakCounter.Get();
    if (!badge || !counter || !badge->Owner().ActiveInHierarchy()) return;
    // Both double events end here, and the counter's present state picks the clip. The names must
    // match the states of the badge's animator.
    badge->Play(counter->DoublePayout() ? "Reveal" : "Conceal");
}

void GameViewStreakCounter::OnRewardCycled() {
    Game::Streak::StreakCycler* cycler = m_StreakCycler.Get();
    if (auto* preview = m_PayoutPreview.Get(); preview && cycler) preview->Cycle(cycler->RewardCurrent(), cycler->RewardNext());
}

Engine::Coroutine GameViewStreakCounter::IncrementAnimationRoutine() {
    // The handle is copied, so a target destroyed during the wait is skipped instead of used.
    Engine::Handle<Engine::UI::RectTransform> target = m_IncrementPunchTarget;
    co_await WaitForDurationWithCallback(m_IncrementPunchDuration, [this, target](float elapsed, float duration) {
        // A duration of zero counts as finished, which avoids dividing by it.
        const float t = duration > 0 ? elapsed / duration : 1.0f;
        if (auto* rt = target.Get()) rt->GetTransform().SetLocalScale({m_ScaleXInterpolation.Evaluate(t), m_ScaleYInterpolation.Evaluate(t), 0});
    });
    if (auto* rt = target.Get()) rt->GetTransform().SetLocalScale({1, 1, 1});
}

// Gives the world position of a shown entry. An index outside the row and an entry that no longer
// exists both throw std::out_of_range, so callers have to check against Entries() or catch it.
Engine::Vector3 GameViewStreakCounter::FetchEntryPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(m_EntryRenderers.size())) throw std::out_of_range("entry index out of range");
    GameViewStreakCounterEntry* entry = m_EntryRenderers[static_cast<std::size_t>(index)].Get();
    if (!entry) throw std::out_of_range("entry index out of range");
    if (auto* rt = entry->Owner().GetComponent<Engine::UI::RectTransform>()) return RectTransformExtensions::WorldPosition(*rt);
    return entry->GetTransform().Position();
}

void GameViewStreakCounter::UiEvent_OnInfoClicked() { UIViewController::CreateView<StreakMeterPopup>(); }

} // namespace Velmora::UI::Elements
