#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Code/Data/Level/StreakReward.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Elements {

// The picture of one reward asset in the meter's preview.
class GameViewStreakCounterPayoutPreviewEntry : public Engine::Component {
public:
    std::shared_ptr<const Data::StreakReward> m_Target;
    const std::shared_ptr<const Data::StreakReward>& StreakTarget() const { return m_Target; }
    Engine::UI::RectTransform* RectTransform() const { return Owner().GetComponent<Engine::UI::RectTransform>(); }
};

// The reward the streak works towards and the one after it. Entries are pooled per reward asset; a cycle
// slides the next reward into the current place and brings the new next one in along its path.
class GameViewStreakCounterPayoutPreview : public Engine::Component {
public:
    static constexpr float CYCLE_DURATION = 0.6f;
    // One template per reward asset the levels use: the asset, and how to build its picture under a parent.
    struct EntryTemplate {
        std::shared_ptr<const Data::StreakReward> Target;
        std::function<GameViewStreakCounterPayoutPreviewEntry*(Engine::UI::RectTransform& parent)> Build;
    };

    std::vector<EntryTemplate> m_Entries;
    Engine::Handle<Engine::UI::RectTransform> m_CurrentAnchor, m_NextAnchor, m_PathingAnchor;

    std::shared_ptr<const Data::StreakReward> Current() const;
    void SetCurrent(const std::shared_ptr<const Data::StreakReward>& reward);
    std::shared_ptr<const Data::StreakReward> Next() const;
    void SetNext(const std::shared_ptr<const Data::StreakReward>& reward);
    void Cycle(const std::shared_ptr<const Data::StreakReward>& from, const std::shared_ptr<const Data::StreakReward>& next);

    void AnimationEvent_OnEntryOccluded();
    void AnimationEvent_OnEntriesSwapped();

    GameViewStreakCounterPayoutPreviewEntry* CurrentEntry() const { return m_Current.Get(); }
    GameViewStreakCounterPayoutPreviewEntry* NextEntry() const { return m_Next.Get(); }
    const std::vector<Engine::Handle<GameViewStreakCounterPayoutPreviewEntry>>& Pool() const { return m_PreviewEntryPool; }

private:
    bool FetchPreviewEntry(const std::shared_ptr<const Data::StreakReward>& reward, GameViewStreakCounterPayoutPreviewEntry*& entry);
    void Release(GameViewStreakCounterPayoutPreviewEntry* entry);
    static void Anchor(GameViewStreakCounterPayoutPreviewEntry& entry, Engine::UI::RectTransform& anchor);
    Engine::Coroutine CycleRoutine();

    Engine::Handle<GameViewStreakCounterPayoutPreviewEntry> m_Current, m_Next, m_Pathing;
    std::vector<Engine::Handle<GameViewStreakCounterPayoutPreviewEntry>> m_PreviewEntryPool;
    Engine::CoroutineHandle m_CycleRoutine;
};

} // namespace Velmora::UI::Elements
