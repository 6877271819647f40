#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Animation {

// A quadratic curve through three anchors, each a fixed world point or a live element followed as it moves.
// Setting an anchor from code stores the point and lets go of the element from then on.
class UIBezier : public Engine::Component {
public:
    Engine::Vector3 m_AnchorA{}, m_AnchorB{}, m_AnchorC{};
    Engine::Handle<Engine::UI::RectTransform> m_TargetA, m_TargetB, m_TargetC;

    Engine::Vector3 AnchorA() const { return Read(m_TargetA, m_AnchorA); }
    Engine::Vector3 AnchorB() const { return Read(m_TargetB, m_AnchorB); }
    Engine::Vector3 AnchorC() const { return Read(m_TargetC, m_AnchorC); }
    void SetAnchorA(Engine::Vector3 p) { Write(m_TargetA, m_AnchorA, p); }
    void SetAnchorB(Engine::Vector3 p) { Write(m_TargetB, m_AnchorB, p); }
    void SetAnchorC(Engine::Vector3 p) { Write(m_TargetC, m_AnchorC, p); }

    // (1 − t)²A + 2t(1 − t)B + t²C with the anchors as they stand now; t is not clamped.
    Engine::Vector3 Evaluate(float t) const;

private:
    static Engine::Vector3 Read(const Engine::Handle<Engine::UI::RectTransform>& target, Engine::Vector3 stored);
    static void Write(Engine::Handle<Engine::UI::RectTransform>& target, Engine::Vector3& stored, Engine::Vector3 p) {
        stored = p;
        target = {};
    }
};

} // namespace Velmora::UI::Animation
