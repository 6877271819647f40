#pragma once
#include <cstdint>

#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::UI {

// Waits until the state that is current on layer 0 when the wait is made has played to its end: the state
// machine is advanced twice by zero time first, then the wait lasts while that state is still current and
// its normalised time is below 1. A state machine destroyed meanwhile ends the wait.
class WaitForAnimation : public Engine::IWaitCondition {
public:
    // Throws "Animator reference cannot be null" without a state machine.
    explicit WaitForAnimation(Engine::Animator* animator);
    bool KeepWaiting() override;

private:
    Engine::Handle<Engine::Animator> m_Animator;
    std::int32_t m_State = 0;
};

} // namespace Velmora::UI
