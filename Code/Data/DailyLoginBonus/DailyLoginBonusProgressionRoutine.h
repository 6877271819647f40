#pragma once
#include "Code/Routine/Routine.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Data {

// The hub settlement step of a granted day: opens the daily login screen with the day of the 30-day and
// of the weekly cycle, waits until it has closed and for a running hub rewards payout animation, then
// finishes.
class DailyLoginBonusProgressionRoutine : public Routine {
public:
    static DailyLoginBonusProgressionRoutine* Create(int localStreak, int globalStreak);

    void Begin() override;

    int LocalStreak = 0;
    int GlobalStreak = 0;

private:
    Engine::Coroutine Run();

    Engine::Handle<Engine::SceneObject> m_View;
};

} // namespace Velmora::Data
