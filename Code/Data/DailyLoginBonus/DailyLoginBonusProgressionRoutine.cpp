#include "Code/Data/DailyLoginBonus/DailyLoginBonusProgressionRoutine.h"

#include "Code/Promotions/HubSeams.h"

namespace Velmora::Data {

using Seams::HubSeams;

DailyLoginBonusProgressionRoutine* DailyLoginBonusProgressionRoutine::Create(int localStreak, int globalStreak) {
    auto* routine = Routine::Create<DailyLoginBonusProgressionRoutine>();
    routine->LocalStreak = localStreak;
    routine->GlobalStreak = globalStreak;
    return routine;
}

void DailyLoginBonusProgressionRoutine::Begin() { StartCoroutine(Run()); }

Engine::Coroutine DailyLoginBonusProgressionRoutine::Run() {
    const auto view = HubSeams::OpenDailyLoginView(GlobalStreak, LocalStreak);
    co_await Engine::WaitWhile{[view] { return static_cast<bool>(view); }};
    if (auto animator = HubSeams::PayoutAnimatorCompletion()) co_await animator;
    FinaliseRoutine();
}

} // namespace Velmora::Data
