#pragma once
#include "Engine/Backend/Input.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game::Tutorial {

// Waits for a completed tap anywhere: a frame in which the primary pointer button went up. Reads the raw
// pointer, past the UI's routing and gates; a finger already down when the wait begins ends it on release.
class WaitForTapInput : public Engine::IWaitCondition {
public:
    bool KeepWaiting() override { return !Engine::Input::PrimaryReleasedThisFrame(); }
};

} // namespace Velmora::Game::Tutorial
