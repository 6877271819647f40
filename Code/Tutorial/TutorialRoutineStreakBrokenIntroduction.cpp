/*
 * Holds back the streak meter explanation until the player's run breaks. OnPrepareRoutine
 * subscribes to the streak counter, the handler only raises a flag, and Routine polls that flag
 * once a frame before starting the inherited Explanation. The counter must therefore be resolved
 * before preparation, and the subscription is dropped on both completion and cancelling.
 */
#include "Code/Tutorial/TutorialRoutineStreakBrokenIntroduction.h"

#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/Streak/StreakCounter.h"
#include "Code/Tutorial/TutorialIntroductions.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineStreakBrokenIntroduction::TutorialRoutineStreakBrokenIntroduction()
    : TutorialRoutineStreakMeterIntroduction(TutorialIntroductions::STREAK_BROKEN) {}

bool TutorialRoutineStreakBrokenIntroduction::Available(const GameModeContents&) {
    return Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::StreakFunctionalityUnlock>();
}

bool TutorialRoutineStreakBrokenIntroduction::ResolveComponentDependancies(GameMode& game) {
    m_StreakCounter = game.GetStreakCounter();
    m_Rack = game.Owner().GetComponentInChildren<RackedCardCollection>(false);
    ResolveStreakMeter();
    return m_Rack && m_StreakCounter && m_StreakMeter;
}

void TutorialRoutineStreakBrokenIntroduction::OnPrepareRoutine() {
    TutorialRoutineStreakMeterIntroduction::OnPrepareRoutine();
    // A break remembered from an earlier preparation must not start the explanation at once.
    m_StreakBroken = false;
    // Only one subscription id is kept, so an older handler is removed before its id is
    // overwritten.
    Unsubscribe();
    // The handler captures this object, so it has to be removed before the routine is destroyed.
    if (Streak::StreakCounter* counter = m_StreakCounter.Get())
        m_Subscription = counter->OnStreakBroken.Add([this](Streak::StreakCounter& c) { OnStreakBroken(c); });
}

void TutorialRoutineStreakBrokenIntroduction::OnStreakBroken(Streak::StreakCounter&) { m_StreakBroken = true; }

Engine::Coroutine TutorialRoutineStreakBrokenIntroduction::Routine() {
    while (!m_StreakBroken) co_await Engine::NextFrame{};
    co_await Explanation();
}

void TutorialRoutineStreakBrokenIntroduction::Unsubscribe() {
    if (Streak::StreakCounter* counter = m_StreakCounter.Get(); counter && m_Subscription)
        counter->OnStreakBroken.Remove(m_Subscription);
    // The id is cleared even when the counter has gone, so Subscribed then reports false.
    m_Subscription = 0;
}

void TutorialRoutineStreakBrokenIntroduction::OnComplete() {
    Unsubscribe();
    TutorialRoutineStreakMeterIntroduction::OnComplete();
}

void TutorialRoutineStreakBrokenIntroduction::OnCancelled() {
    Unsubscribe();
    TutorialRoutineStreakMeterIntroduction::OnCancelled();
}

} // namespace Velmora::Game::Tutorial
