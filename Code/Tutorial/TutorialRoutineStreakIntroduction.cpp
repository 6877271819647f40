/*
 * Explains the streak meter without waiting for an event in play. The meter must be found while
 * components are resolved; Routine then lets the current frame end and hands over to the inherited
 * Explanation.
 */
#include "Code/Tutorial/TutorialRoutineStreakIntroduction.h"

#include "Code/Data/ProgressionData.h"
#include "Code/Tutorial/TutorialIntroductions.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineStreakIntroduction::TutorialRoutineStreakIntroduction()
    : TutorialRoutineStreakMeterIntroduction(TutorialIntroductions::STREAK) {}

bool TutorialRoutineStreakIntroduction::Available(const GameModeContents&) {
    return Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::StreakFunctionalityUnlock>();
}

bool TutorialRoutineStreakIntroduction::ResolveComponentDependancies(GameMode&) {
    ResolveStreakMeter();
    return static_cast<bool>(m_StreakMeter);
}

Engine::Coroutine TutorialRoutineStreakIntroduction::Routine() {
    co_await Engine::EndOfFrame{};
    co_await Explanation();
}

} // namespace Velmora::Game::Tutorial
