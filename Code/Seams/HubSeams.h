#pragma once
#include <functional>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora {
class Routine;
}

namespace Velmora::Seams {

// The hub's side of the daily login bonus, the hourly reward and the promotions, until the hub screen
// exists: the hub raises OnHubViewCreated each time a hub view is created and fills the hooks when it
// registers its templates. The game calls the hooks through the static calls below, which use a stand-in
// that logs at information level what is not there yet (and does nothing else) while a hook is empty.
struct HubSeams {
    using ViewHandle = Engine::Handle<Engine::SceneObject>;

    // UIViewController.ForViewType<HubView>().OnViewCreated, with the new hub view's object. Subscribers
    // keyed by owner remove themselves before they add, so a repeated initialisation never doubles them.
    static inline Engine::Event<ViewHandle> OnHubViewCreated;

    // HubView.ScheduleSettlementRoutine(routine): the hub queues the routine and begins it in priority
    // order. The stand-in destroys the routine's object, so an unscheduled routine does not linger.
    static inline std::function<void(Routine* routine)> ScheduleSettlementRoutine;
    // HubView.DisableSettlementRoutine<HubViewLevelTransitionRoutine>() for this hub visit.
    static inline std::function<void()> DisableLevelTransition;
    // HubView.ScheduleSettlementRoutine<HourlyRewardIntroduction>(); onCompleted is called when the
    // introduction reports its completion.
    static inline std::function<void(std::function<void()> onCompleted)> ScheduleHourlyRewardIntroduction;
    // DailyLoginBonusView.Create(globalStreak, localStreak); an empty handle means no view was opened.
    static inline std::function<ViewHandle(int globalStreak, int localStreak)> OpenDailyLoginBonusView;
    // The completion wait of the scene's HubViewRewardsPayoutAnimator; none when there is no animator.
    static inline std::function<std::shared_ptr<Engine::IWaitCondition>()> RewardsPayoutAnimatorCompletion;

    // The calls through the hooks, with the stand-ins for empty ones.
    static void Schedule(Routine* routine);
    static void DisableTransition();
    static void ScheduleIntroduction(std::function<void()> onCompleted);
    static ViewHandle OpenDailyLoginView(int globalStreak, int localStreak);
    static std::shared_ptr<Engine::IWaitCondition> PayoutAnimatorCompletion();

    // Empties every hook (the event keeps its subscribers).
    static void ResetToDefaults();
};

} // namespace Velmora::Seams
