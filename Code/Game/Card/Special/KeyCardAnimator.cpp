/*
 * Plays the key and lock clips as frame-by-frame coroutines driven by elapsed time. Each holds its
 * card through a handle and ends early if the card is destroyed.
 */
#include "Code/Game/Card/Special/KeyCardAnimator.h"

#include <algorithm>

#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Time/Time.h"

namespace Velmora::Game {

float KeyCardAnimator::ReleaseAlpha(float time) {
    // The key is opaque up to 0.65 s, then fades in a straight line to 0 at 1 s; at 0.825 s the
    // alpha is 1 - 0.175 / 0.35 = 0.5.
    float arrive = RELEASE_LENGTH * 0.65f;
    if (time <= arrive) return 1.0f;
    return std::clamp(1.0f - (time - arrive) / (RELEASE_LENGTH - arrive), 0.0f, 1.0f);
}

Engine::Coroutine KeyCardAnimator::AnimateKeyRelease(KeyCard& key, Progress onProgress) {
    Engine::Handle<KeyCard> handle(&key);
    float time = 0;
    while (true) {
        KeyCard* k = handle.Get();
        if (!k) co_return;
        // The reported time is capped, and the end test comes after the callback, so the last
        // report is exactly RELEASE_LENGTH even when a frame overshoots it.
        float s = std::min(time, RELEASE_LENGTH);
        if (auto* r = k->CardRenderer()) r->SetAlpha(ReleaseAlpha(s));
        if (onProgress) onProgress(s, RELEASE_LENGTH);
        if (time >= RELEASE_LENGTH) co_return;
        co_await Engine::NextFrame{};
        time += Engine::Time::DeltaTime();
    }
}

Engine::Coroutine LockCardAnimator::AwaitUnlockAnimation(LockCard& lock) {
    Engine::Handle<LockCard> handle(&lock);
    Engine::Vector3 scale = lock.GetTransform().LocalScale();
    float time = 0;
    while (time < UNLOCK_LENGTH) {
        co_await Engine::NextFrame{};
        time += Engine::Time::DeltaTime();
        LockCard* l = handle.Get();
        if (!l) co_return;
        float t = std::clamp(time / UNLOCK_LENGTH, 0.0f, 1.0f);
        l->GetTransform().SetLocalScale(scale * (1.0f + 0.15f * t));
        if (auto* r = l->CardRenderer()) r->SetAlpha(1.0f - t);
    }
    // Undoes the 15 % swell; the alpha is left at 0.
    if (LockCard* l = handle.Get()) l->GetTransform().SetLocalScale(scale);
}

} // namespace Velmora::Game
