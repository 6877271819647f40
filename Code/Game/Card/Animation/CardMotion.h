#pragma once
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {

// Plain timed moves of a card's object used by the piles (undo returns, put-backs, payouts), eased with
// the animation library's default ease (in and out). Each runs as a routine on `host`.
class CardMotion {
public:
    // World position over `duration`, then `onComplete`.
    static Engine::CoroutineHandle MoveTo(Engine::Component& host, Engine::SceneObject& target, Engine::Vector3 position,
                                          float duration, std::function<void()> onComplete = {}, bool local = false);
    // World rotation over `duration`.
    static Engine::CoroutineHandle RotateTo(Engine::Component& host, Engine::SceneObject& target, Engine::Quaternion rotation,
                                            float duration, bool local = false);
    static Engine::CoroutineHandle ScaleTo(Engine::Component& host, Engine::SceneObject& target, Engine::Vector3 scale, float duration);
    // The default ease: smooth in and out over 0..1.
    static float Ease(float t);
};

} // namespace Velmora::Game
