#pragma once
#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Data {

// What the daily login bonus's progression routine opens and waits for: the bonus screen and the hub's
// rewards payout animation. The hub's reward screens implement it and register it; with nothing
// registered no screen opens (logged) and there is no animation to wait for.
class IDailyLoginBonusScreen {
public:
    using ViewHandle = Engine::Handle<Engine::SceneObject>;
    virtual ~IDailyLoginBonusScreen() = default;

    // The bonus screen for the streaks; an empty handle means no view was opened.
    virtual ViewHandle Open(int globalStreak, int localStreak) = 0;
    // The completion wait of the scene's rewards payout animator; none when there is no animator.
    virtual std::shared_ptr<Engine::IWaitCondition> PayoutAnimatorCompletion() = 0;

    static IDailyLoginBonusScreen& Current();
    static void SetCurrent(std::unique_ptr<IDailyLoginBonusScreen> screen);
};

} // namespace Velmora::Data
