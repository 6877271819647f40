/*
 * Looks the rect transform up on first use and keeps it, and runs the coin's flight as a delayed
 * tween whose handle stays in m_Move.
 */
#include "Code/UI/Elements/UICoinElement.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Velmora::UI::Elements {

Engine::UI::RectTransform* UICoinElement::RectTransform() {
    if (!m_RectTransform) m_RectTransform = Owner().GetComponent<Engine::UI::RectTransform>();
    return m_RectTransform.Get();
}

void UICoinElement::MoveTo(Engine::Vector3 target, float duration, float delay, std::function<void()> completionHandler) {
    // The handler is tested when the move ends, which lets the shorter overload pass null.
    m_Move = Engine::Tweens::Move(GetTransform(), target, duration).SetDelay(delay).OnComplete([completionHandler] {
        if (completionHandler) completionHandler();
    });
}

} // namespace Velmora::UI::Elements
