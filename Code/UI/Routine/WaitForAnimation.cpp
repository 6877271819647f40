#include "Code/UI/Routine/WaitForAnimation.h"

#include <stdexcept>

#include "Engine/Core/SceneObject.h"
#include "Engine/Animation/Animator.h"

namespace Velmora::UI {

WaitForAnimation::WaitForAnimation(Engine::Animator* animator) : m_Animator(animator) {
    if (!animator) throw std::runtime_error("Animator reference cannot be null");
    animator->Update(0);
    animator->Update(0);
    m_State = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
}

bool WaitForAnimation::KeepWaiting() {
    Engine::Animator* a = m_Animator.Get();
    if (!a) return false;
    Engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    return info.fullPathHash == m_State && info.normalizedTime < 1.0f;
}

} // namespace Velmora::UI
