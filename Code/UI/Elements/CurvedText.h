#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI::Elements {

// Bends a label's characters along an arch: a positive amount raises the middle of the text by
// CURVE_MULTIPLIER units per unit of amount and tilts each character along the curve; a negative one sags.
// Applied again whenever the label lays its text out.
class CurvedText : public Engine::Component {
public:
    static constexpr float CURVE_MULTIPLIER = 100;

    float CurveAmount() const { return m_CurveAmount; }
    void SetCurveAmount(float amount) {
        m_CurveAmount = amount;
        Apply();
    }
    void Apply();

protected:
    void OnCreate() override;

private:
    void Bend();
    Engine::Handle<Engine::UI::Label> m_TextComponent;
    float m_CurveAmount = 1;
    bool m_Bending = false;
};

} // namespace Velmora::UI::Elements
