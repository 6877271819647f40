#pragma once
#include "Engine/Backend/Input.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game::Tutorial {

// Waits for a touch anywhere: a frame in which the primary pointer button went down (not its release).
class WaitForTapDown : public Engine::IWaitCondition {
public:
    bool KeepWaiting() override { return !Engine::Input::PrimaryPressedThisFrame(); }
};

} // namespace Velmora::Game::Tutorial
