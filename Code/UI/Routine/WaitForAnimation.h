#pragma once
#include <cstdint>

#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::UI {

// Waits until the state that is current on the watched layer (layer 0 unless given) when the wait is made
// has played to its end: the state machine is advanced twice by zero time first, then the wait lasts while
// that state is still current on that layer and its normalised time is below 1. A state machine destroyed
// meanwhile ends the wait.
class WaitForAnimation : public Engine::IWaitCondition {
public:
    // Throws "Animator reference cannot be null" without a state machine.
    explicit WaitForAnimation(Engine::Animator* animator);
    WaitForAnimation(Engine::Animator* animator, int layer);
    bool KeepWaiting() override;
    int LayerIndex() const { return m_LayerIndex; }

private:
    Engine::Handle<Engine::Animator> m_Animator;
    int m_LayerIndex = 0;
    std::int32_t m_LayerHash = 0;
};

} // namespace Velmora::UI
