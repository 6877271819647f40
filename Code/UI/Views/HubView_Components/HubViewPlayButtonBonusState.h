#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Image.h"

namespace Velmora::UI {

// The bonus-mode marker of the play button: its base image cycles through the hues, one turn every
// 1 / m_HueInterpolationSpeed seconds, starting from the image's own colour.
class HubViewPlayButtonBonusState : public Engine::Component {
public:
    Engine::Handle<Engine::UI::Image> m_BaseRenderer;
    float m_HueInterpolationSpeed = 0.25f;

    // The hue shift (0..1) last applied.
    float Hue() const { return m_Hue; }
    // `color` with its hue turned by `shift` (0..1), saturation, value and alpha kept.
    static Engine::Color ShiftHue(Engine::Color color, float shift);

protected:
    void OnStart() override;

private:
    Engine::Coroutine HueRoutine();
    Engine::Color m_BaseColor;
    float m_Hue = 0;
};

} // namespace Velmora::UI
