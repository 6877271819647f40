/*
 * Passes the game's calls on to the hub's static hooks, testing each hook at the time of the call,
 * so a hook filled later takes effect from the next call on. Callers need no test of their own
 * before calling, but must accept an empty handle or a null wait as a result.
 */
#include "Code/Seams/HubSeams.h"

#include "Code/Routine/Routine.h"
#include "Engine/Log/Log.h"

namespace Velmora::Seams {

namespace {
void Missing(const std::string& what) { Engine::Log::Info("[HubSeams] " + what); }
} // namespace

void HubSeams::Schedule(Routine* routine) {
    if (ScheduleSettlementRoutine) return ScheduleSettlementRoutine(routine);
    Missing("no hub settlement queue yet; the routine is dropped");
    // Destroys the whole object, not just the component, because Routine::Create gives each
    // routine an object of its own.
    if (routine) Engine::SceneObject::Destroy(&routine->Owner());
}

void HubSeams::DisableTransition() {
    if (DisableLevelTransition) return DisableLevelTransition();
    Missing("no hub level transition to disable yet");
}

// While the hook is empty, onCompleted is not called.
void HubSeams::ScheduleIntroduction(std::function<void()> onCompleted) {
    if (ScheduleHourlyRewardIntroduction) return ScheduleHourlyRewardIntroduction(std::move(onCompleted));
    Missing("no hourly reward introduction yet");
}

HubSeams::ViewHandle HubSeams::OpenDailyLoginView(int globalStreak, int localStreak) {
    if (OpenDailyLoginBonusView) return OpenDailyLoginBonusView(globalStreak, localStreak);
    Missing("no daily login bonus view yet");
    return ViewHandle();
}

// Gives null without logging when the hook is empty, so test the result before awaiting it.
std::shared_ptr<Engine::IWaitCondition> HubSeams::PayoutAnimatorCompletion() {
    return RewardsPayoutAnimatorCompletion ? RewardsPayoutAnimatorCompletion() : nullptr;
}

void HubSeams::ResetToDefaults() {
    ScheduleSettlementRoutine = nullptr;
    DisableLevelTransition = nullptr;
    ScheduleHourlyRewardIntroduction = nullptr;
    OpenDailyLoginBonusView = nullptr;
    RewardsPayoutAnimatorCompletion = nullptr;
}

} // namespace Velmora::Seams
