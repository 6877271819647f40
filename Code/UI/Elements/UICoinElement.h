#pragma once
#include <functional>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Elements {

// A coin icon that can be sent to a point, with a callback when it gets there.
class UICoinElement : public Engine::Component {
public:
    Engine::UI::RectTransform* RectTransform();
    // Moves the world position to `target` over `duration` seconds after `delay`, with the tweens' default
    // easing; calls `completionHandler` (when given) as the move ends.
    virtual void MoveTo(Engine::Vector3 target, float duration, float delay) { MoveTo(target, duration, delay, nullptr); }
    virtual void MoveTo(Engine::Vector3 target, float duration, float delay, std::function<void()> completionHandler);

private:
    Engine::Handle<Engine::UI::RectTransform> m_RectTransform;
    Engine::TweenKillHandle m_Move;
};

} // namespace Velmora::UI::Elements
