/*
 * Blends three anchors into a quadratic curve, reading their positions afresh at each evaluation.
 */
#include "Code/UI/Animation/UIBezier.h"

#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Engine/Core/Transform.h"

namespace Velmora::UI::Animation {

Engine::Vector3 UIBezier::Read(const Engine::Handle<Engine::UI::RectTransform>& target, Engine::Vector3 stored) {
    // A live element wins over the stored point, which takes over once the element is gone.
    if (Engine::UI::RectTransform* rt = target.Get()) return UI::RectTransformExtensions::WorldPosition(*rt);
    return stored;
}

Engine::Vector3 UIBezier::Evaluate(float t) const {
    const float u = 1 - t;
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25.
    return AnchorA() * (u * u) + AnchorB() * (2 * t * u) + AnchorC() * (t * t);
}

} // namespace Velmora::UI::Animation
