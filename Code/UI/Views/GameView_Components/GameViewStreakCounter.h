#pragma once
#include <functional>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Game::Streak {
class StreakCounter;
class StreakCycler;
}

namespace Velmora::UI::Elements {

class GameViewStreakCounterEntry;
class GameViewStreakCounterPayoutPreview;

// The game screen's streak meter: one entry per step of the current target, each in the colour of the
// card that filled it, the double-payout badge while every step shares one colour, and the preview of the
// reward played for and the one after it. It follows the counter and the cycler and never changes them.
class GameViewStreakCounter : public Engine::Component {
public:
    static constexpr const char* NO_REWARDS_LINE =
        "<color=yellow>[error] not enough rewards registered, disabling streak rendering.</color>";
    static constexpr float INFO_BUTTON_EXTRA_WIDTH = 90;

    Engine::Handle<Engine::UI::Canvas> m_Canvas;
    Engine::Handle<Engine::UI::HorizontalLayoutGroup> m_EntryLayout;
    Engine::Handle<GameViewStreakCounterEntry> m_EntryTemplate;
    // Builds a new entry under the layout (the template's look).
    std::function<GameViewStreakCounterEntry*(Engine::UI::RectTransform& parent)> m_EntryFactory;
    Engine::Handle<Engine::UI::RectTransform> m_InfoButton;
    Engine::Handle<Engine::Animator> m_DoublePayoutAnimator;
    Engine::Handle<GameViewStreakCounterPayoutPreview> m_PayoutPreview;
    Engine::Handle<Engine::UI::RectTransform> m_IncrementPunchTarget;
    float m_IncrementPunchDuration = 0.25f;
    Engine::AnimationCurve m_ScaleXInterpolation{{{0, 1}, {0.3f, 0.98f}, {0.8f, 1.02f}, {1, 1}}};
    Engine::AnimationCurve m_ScaleYInterpolation{{{0, 1}, {0.3f, 1.02f}, {0.8f, 0.99f}, {1, 1}}};

    void Initialize(Game::Streak::StreakCycler* cycler, Game::Streak::StreakCounter* counter);
    const std::vector<Engine::Handle<GameViewStreakCounterEntry>>& Entries() const { return m_EntryRenderers; }
    Engine::Vector3 FetchEntryPosition(int index) const;
    void UiEvent_OnInfoClicked();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void BuildEntries(int count);
    void HideEntries();
    void ClearColors();
    void OnStreakTotalChanged(int oldTotal, int newTotal);
    void OnStreakReached();
    void OnStreakTargetReduced();
    void OnDoubleChanged();
    void OnRewardCycled();
    Engine::Coroutine IncrementAnimationRoutine();
    void Unsubscribe();

    Engine::Handle<Game::Streak::StreakCycler> m_StreakCycler;
    Engine::Handle<Game::Streak::StreakCounter> m_StreakCounter;
    std::vector<Engine::Handle<GameViewStreakCounterEntry>> m_EntryRenderers;
    std::vector<Engine::Handle<GameViewStreakCounterEntry>> m_EntryPool;
    Engine::CoroutineHandle m_IncrementAnimationRoutine;
    bool m_Subscribed = false;
};

} // namespace Velmora::UI::Elements
