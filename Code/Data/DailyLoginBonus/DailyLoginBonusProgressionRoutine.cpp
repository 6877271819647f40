#include "Code/Data/DailyLoginBonus/DailyLoginBonusProgressionRoutine.h"

#include "Code/Data/DailyLoginBonus/IDailyLoginBonusScreen.h"

namespace Velmora::Data {

DailyLoginBonusProgressionRoutine* DailyLoginBonusProgressionRoutine::Create(int localStreak, int globalStreak) {
    auto* routine = Routine::Create<DailyLoginBonusProgressionRoutine>();
    routine->LocalStreak = localStreak;
    routine->GlobalStreak = globalStreak;
    return routine;
}

void DailyLoginBonusProgressionRoutine::Begin() { StartCoroutine(Run()); }

Engine::Coroutine DailyLoginBonusProgressionRoutine::Run() {
    // The screen is kept in a member, so the wait's predicate captures nothing but the routine, which the
    // coroutine cannot outlive.
    m_View = IDailyLoginBonusScreen::Current().Open(GlobalStreak, LocalStreak);
    co_await Engine::WaitWhile{[this] { return static_cast<bool>(m_View); }};
    if (auto animator = IDailyLoginBonusScreen::Current().PayoutAnimatorCompletion()) co_await animator;
    FinaliseRoutine();
}

} // namespace Velmora::Data
