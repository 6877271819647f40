/*
 * Remembers which state a layer is in at construction and compares against it at each KeepWaiting
 * call.
 */
#include "Code/UI/Routine/WaitForAnimation.h"

#include <stdexcept>

#include "Engine/Core/SceneObject.h"
#include "Engine/Animation/Animator.h"

namespace Velmora::UI {

WaitForAnimation::WaitForAnimation(Engine::Animator* animator) : WaitForAnimation(animator, 0) {}

WaitForAnimation::WaitForAnimation(Engine::Animator* animator, int layer) : m_Animator(animator), m_LayerIndex(layer) {
    if (!animator) throw std::runtime_error("Animator reference cannot be null");
    // This must come before the hash is read: a state change still pending would otherwise end the
    // wait as soon as it happened.
    animator->Update(0);
    animator->Update(0);
    m_LayerHash = animator->GetCurrentAnimatorStateInfo(layer).fullPathHash;
}

bool WaitForAnimation::KeepWaiting() {
    Engine::Animator* a = m_Animator.Get();
    if (!a) return false;
    Engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(m_LayerIndex);
    return info.fullPathHash == m_LayerHash && info.normalizedTime < 1.0f;
}

} // namespace Velmora::UI
