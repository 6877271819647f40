#pragma once
#include "Code/UI/Animation/UIBezier.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::UI::Animation {

// Puts its object on a curve at the progress an animation clip drives: the clip animates "m_Progress" and
// "m_OffsetAmount" on the object's animator; after each animator step the object is placed at
// Evaluate(progress) + offsetAmount × offset.
class UIBezierAnimator : public Engine::Component {
public:
    Engine::Handle<UIBezier> m_BezierSource;
    float m_Progress = 0;
    float m_OffsetAmount = 0;
    Engine::Vector3 m_Offset{};

    UIBezier* BezierSource() const { return m_BezierSource.Get(); }
    Engine::Vector3 Offset() const { return m_Offset; }
    void SetOffset(Engine::Vector3 offset) { m_Offset = offset; }
    // Places the object for the current progress; without a source nothing happens.
    void OnAnimatorApplied();

protected:
    void OnStart() override;
};

} // namespace Velmora::UI::Animation
