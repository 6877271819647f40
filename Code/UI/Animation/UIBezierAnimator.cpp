/*
 * Feeds two animated values into the component and moves the object after they are written: the
 * bound setters store progress and offset amount, then the after-apply callback reads both to
 * place the object.
 */
#include "Code/UI/Animation/UIBezierAnimator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Velmora::UI::Animation {

void UIBezierAnimator::OnStart() {
    auto* animator = Owner().GetComponent<Engine::Animator>();
    if (!animator) return;
    // The callbacks hold a handle and check it on every call, so one that runs after this
    // component is gone does nothing.
    Engine::Handle<UIBezierAnimator> self(this);
    animator->BindFloat("m_Progress", [self](float v) {
        if (auto* a = self.Get()) a->m_Progress = v;
    });
    animator->BindFloat("m_OffsetAmount", [self](float v) {
        if (auto* a = self.Get()) a->m_OffsetAmount = v;
    });
    animator->SetAfterApply([self] {
        if (auto* a = self.Get()) a->OnAnimatorApplied();
    });
}

void UIBezierAnimator::OnAnimatorApplied() {
    UIBezier* source = m_BezierSource.Get();
    if (!source) return;
    GetTransform().SetPosition(source->Evaluate(m_Progress) + m_Offset * m_OffsetAmount);
}

} // namespace Velmora::UI::Animation
