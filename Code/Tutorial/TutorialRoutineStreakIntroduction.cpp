#include "Code/Tutorial/TutorialRoutineStreakIntroduction.h"

#include "Code/Data/ProgressionData.h"

namespace Velmora::Game::Tutorial {

bool TutorialRoutineStreakIntroduction::RoutineTrigger::Available(const GameModeContents&) {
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
