#pragma once
#include <functional>

#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {

class KeyCard;

// The key's release clip (a timed stand-in for its skeletal "release" animation): plays for
// RELEASE_LENGTH seconds, fades the key by its alpha curve (opaque until it reaches the lock at 65 %,
// then out) and reports the clip's time every frame.
class KeyCardAnimator {
public:
    static constexpr float RELEASE_LENGTH = 1.0f;
    using Progress = std::function<void(float time, float length)>;

    static float ReleaseLength() { return RELEASE_LENGTH; }
    static float ReleaseAlpha(float time);
    static Engine::Coroutine AnimateKeyRelease(KeyCard& key, Progress onProgress);
};

// The lock's unlock clip (stand-in for its skeletal "unlock" animation): the padlock swells and
// fades over UNLOCK_LENGTH seconds.
class LockCard;
class LockCardAnimator {
public:
    static constexpr float UNLOCK_LENGTH = 0.5f;
    static Engine::Coroutine AwaitUnlockAnimation(LockCard& lock);
};

} // namespace Velmora::Game
