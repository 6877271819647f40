/*
 * Shows two reward pictures, current and next, and moves them on by one place when Cycle is
 * called. Entries come from a pool searched by reward or are built from a template, and return to
 * the pool when released. During a cycle a third entry, m_Pathing, holds the incoming picture
 * until a swap shifts it to next and next to current. Animated, interrupted and inactive cycles
 * share that swap, so a filled m_Pathing means the swap is still to come.
 */
#include "Code/UI/Views/GameView_Components/GameViewStreakCounterPayoutPreview.h"

#include <algorithm>

#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI::Elements {

using Reward = std::shared_ptr<const Data::StreakReward>;

namespace {
std::string TypeOf(const Reward& reward) { return reward ? reward->TypeName() : "null"; }
std::string TypeOf(const GameViewStreakCounterPayoutPreviewEntry* entry) { return entry ? TypeOf(entry->m_Target) : "null"; }
} // namespace

Reward GameViewStreakCounterPayoutPreview::Current() const { return m_Current ? m_Current->m_Target : nullptr; }
Reward GameViewStreakCounterPayoutPreview::Next() const { return m_Next ? m_Next->m_Target : nullptr; }

// Looks for a pooled entry of this reward first and builds one from the matching template
// otherwise. Rewards are compared by pointer, so an equal copy of an asset does not match. A null
// reward returns false without a log line, which lets callers leave a place empty.
bool GameViewStreakCounterPayoutPreview::FetchPreviewEntry(const Reward& reward, GameViewStreakCounterPayoutPreviewEntry*& entry) {
    entry = nullptr;
    if (!reward) return false;
    for (auto it = m_PreviewEntryPool.begin(); it != m_PreviewEntryPool.end(); ++it) {
        GameViewStreakCounterPayoutPreviewEntry* pooled = it->Get();
        if (pooled && pooled->m_Target == reward) {
            // The entry leaves the pool before it is used, so it cannot be handed out for two
            // places at once.
            m_PreviewEntryPool.erase(it);
            pooled->Owner().SetActive(true);
            entry = pooled;
            return true;
        }
    }
    auto* own = Owner().GetComponent<Engine::UI::RectTransform>();
    for (const EntryTemplate& t : m_Entries)
        if (t.Target == reward && t.Build && own) {
            entry = t.Build(*own);
            if (entry) entry->m_Target = reward;
            return entry != nullptr;
        }
    Engine::Log::Error(std::string("[GameViewStreakCounterPayoutPreview] failed to find a preview entry for reward asset ") +
                       TypeOf(reward) + " (count " + std::to_string(reward->Count()) + ", target " +
                       std::to_string(reward->StreakTarget()) + ") among the entry templates");
    return false;
}

// Hides an entry and makes it available again. The caller has to clear its own handle, or the
// entry would be both shown and pooled.
void GameViewStreakCounterPayoutPreview::Release(GameViewStreakCounterPayoutPreviewEntry* entry) {
    if (!entry) return;
    entry->Owner().SetActive(false);
    m_PreviewEntryPool.emplace_back(entry);
}

void GameViewStreakCounterPayoutPreview::Anchor(GameViewStreakCounterPayoutPreviewEntry& entry, Engine::UI::RectTransform& anchor) {
    entry.Owner().SetParent(&anchor.Owner(), false);
    entry.GetTransform().SetRotation(anchor.GetTransform().Rotation());
    entry.GetTransform().SetLocalScale({1, 1, 1});
    if (auto* rt = entry.RectTransform()) {
        // Anchors at the parent's corners with no offset stretch the entry over its anchor, so the
        // same picture is 120 wide in a 120 box and 78 wide in a 78 box.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetAnchoredPosition({0, 0});
        rt->SetSizeDelta({0, 0});
    }
}

void GameViewStreakCounterPayoutPreview::SetCurrent(const Reward& reward) {
    // Releasing comes before fetching, so setting the same reward again gets the same entry back
    // from the pool.
    Release(m_Current.Get());
    m_Current = nullptr;
    GameViewStreakCounterPayoutPreviewEntry* entry = nullptr;
    if (FetchPreviewEntry(reward, entry) && m_CurrentAnchor) {
        Anchor(*entry, *m_CurrentAnchor);
        m_Current.Reset(entry);
    }
}

void GameViewStreakCounterPayoutPreview::SetNext(const Reward& reward) {
    Release(m_Next.Get());
    m_Next = nullptr;
    GameViewStreakCounterPayoutPreviewEntry* entry = nullptr;
    if (FetchPreviewEntry(reward, entry) && m_NextAnchor) {
        Anchor(*entry, *m_NextAnchor);
        m_Next.Reset(entry);
    }
}

// Takes the reward that is to become current and the one to follow it. The first should already be
// in the next place and is put there if not; the second waits in m_Pathing until the swap.
void GameViewStreakCounterPayoutPreview::Cycle(const Reward& from, const Reward& next) {
    Engine::Log::Info("[StreakCycler] Cycle(e_current: " + TypeOf(m_Current.Get()) + ", t_current: " + TypeOf(from) +
                      ", e_next: " + TypeOf(m_Next.Get()) + ", t_next: " + TypeOf(next) + ")");
    // A cycle still running is finished at once, so the pictures never end up between two places.
    const bool running = m_CycleRoutine.Running();
    // Whether a cycle was running is read above, because stopping it loses that answer.
    m_CycleRoutine.Stop();
    if (running || m_Pathing) {
        // A filled m_Pathing means the old cycle stopped before its swap, so the swap is made up
        // for here; otherwise the entries only need to be put back on their anchors.
        if (m_Pathing) AnimationEvent_OnEntriesSwapped();
        for (auto* e : {m_Current.Get(), m_Next.Get()})
            if (e) e->GetTransform().SetLocalScale({1, 1, 1});
        if (m_Current && m_CurrentAnchor) Anchor(*m_Current, *m_CurrentAnchor);
        if (m_Next && m_NextAnchor) Anchor(*m_Next, *m_NextAnchor);
    }
    if (Next() != from) SetNext(from);
    GameViewStreakCounterPayoutPreviewEntry* entry = nullptr;
    if (FetchPreviewEntry(next, entry) && m_PathingAnchor) {
        Anchor(*entry, *m_PathingAnchor);
        m_Pathing.Reset(entry);
    }
    if (Owner().ActiveInHierarchy()) {
        m_CycleRoutine = StartCoroutine(CycleRoutine());
    } else {
        // An inactive object plays no animation, so the end state is set directly: release the
        // current entry, swap, then anchor both.
        AnimationEvent_OnEntryOccluded();
        AnimationEvent_OnEntriesSwapped();
        if (m_Current && m_CurrentAnchor) Anchor(*m_Current, *m_CurrentAnchor);
        if (m_Next && m_NextAnchor) Anchor(*m_Next, *m_NextAnchor);
    }
}

void GameViewStreakCounterPayoutPreview::AnimationEvent_OnEntryOccluded() {
    Release(m_Current.Get());
    m_Current = nullptr;
}

void GameViewStreakCounterPayoutPreview::AnimationEvent_OnEntriesSwapped() {
    // A current entry that was not released yet goes to the pool first, as the assignment below
    // would drop its handle.
    if (m_Current) AnimationEvent_OnEntryOccluded();
    m_Current = m_Next;
    m_Next = m_Pathing;
    m_Pathing = nullptr;
    // The entries leave their anchors but keep their world position, so they can be moved freely
    // between two places.
    for (auto* e : {m_Current.Get(), m_Next.Get()})
        if (e) e->Owner().SetParent(&Owner(), true);
    if (m_Current && m_CurrentAnchor) m_Current->GetTransform().SetPosition(RectTransformExtensions::WorldPosition(*m_CurrentAnchor));
}

// The current picture shrinks away; the next one slides into its place while the new next one comes in
// from the path's start.
Engine::Coroutine GameViewStreakCounterPayoutPreview::CycleRoutine() {
    // Local copies keep naming the same three entries after the swap has shifted the members.
    Engine::Handle<GameViewStreakCounterPayoutPreviewEntry> leaving = m_Current, moving = m_Next, arriving = m_Pathing;
    Engine::Handle<Engine::UI::RectTransform> currentAnchor = m_CurrentAnchor, nextAnchor = m_NextAnchor, path = m_PathingAnchor;
    if (!currentAnchor || !nextAnchor || !path) co_return;
    const Engine::Vector3 currentAt = RectTransformExtensions::WorldPosition(*currentAnchor);
    const Engine::Vector3 nextAt = RectTransformExtensions::WorldPosition(*nextAnchor);
    const Engine::Vector3 pathAt = RectTransformExtensions::WorldPosition(*path);
    // Each phase takes half the cycle, 0.3 of 0.6 seconds: first the shrinking, then the sliding.
    const float half = CYCLE_DURATION * 0.5f;
    co_await WaitForDurationWithCallback(half, [leaving](float elapsed, float duration) {
        const float s = 1 - std::clamp(elapsed / duration, 0.0f, 1.0f);
        if (auto* e = leaving.Get()) e->GetTransform().SetLocalScale({s, s, 1});
    });
    if (m_Current == leaving && leaving) AnimationEvent_OnEntryOccluded();
    if (m_Pathing != arriving) co_return; // a newer cycle took over
    AnimationEvent_OnEntriesSwapped();
    // The entry is pooled by now, and its scale is restored after the shrink.
    if (auto* e = leaving.Get()) e->GetTransform().SetLocalScale({1, 1, 1});
    co_await WaitForDurationWithCallback(half, [moving, arriving, currentAt, nextAt, pathAt](float elapsed, float duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // A smoothstep, slow at both ends: t = 0.25 gives 0.156, t = 0.5 gives 0.5 and t = 1 gives
        // 1.
        const float e = t * t * (3 - 2 * t);
        if (auto* m = moving.Get()) m->GetTransform().SetPosition(nextAt + (currentAt - nextAt) * e);
        if (auto* a = arriving.Get()) a->GetTransform().SetPosition(pathAt + (nextAt - pathAt) * e);
    });
    // Anchoring at the end gives the entries the size of their new places, which the slide does
    // not change. The comparison skips an entry that has been replaced meanwhile.
    if (m_Current == moving && m_Current && m_CurrentAnchor) Anchor(*m_Current, *m_CurrentAnchor);
    if (m_Next == arriving && m_Next && m_NextAnchor) Anchor(*m_Next, *m_NextAnchor);
}

} // namespace Velmora::UI::Elements
