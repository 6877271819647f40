/*
 * Recolours the marker's image once a frame by converting a colour to hue, saturation and value,
 * turning the hue and converting back. Each step starts from the colour saved at start rather than
 * from the last result, so rounding errors do not build up.
 */
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonBonusState.h"

#include <algorithm>
#include <cmath>

#include "Engine/Time/Time.h"

namespace Velmora::UI {

Engine::Color HubViewPlayButtonBonusState::ShiftHue(Engine::Color c, float shift) {
    const float maxC = std::max({c.r, c.g, c.b}), minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    // A grey has no hue and keeps 0; its saturation is 0 too, so a shift gives the same grey back.
    float h = 0;
    if (delta > 0) {
        if (maxC == c.r) h = std::fmod((c.g - c.b) / delta, 6.0f);
        else if (maxC == c.g) h = (c.b - c.r) / delta + 2;
        else h = (c.r - c.g) / delta + 4;
        h /= 6;
    }
    // Adding 2 lifts a negative hue, as a red leaning to blue has, above zero before the wrap:
    // -0.1 with shift 0.25 becomes 2.15, then 0.15.
    h = std::fmod(h + shift + 2.0f, 1.0f);
    const float s = maxC > 0 ? delta / maxC : 0, v = maxC;
    const float x = h * 6;
    const int i = static_cast<int>(std::floor(x)) % 6;
    const float f = x - std::floor(x);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    float r = v, g = t, b = p;
    switch (i) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
    return Engine::Color{r, g, b, c.a};
}

void HubViewPlayButtonBonusState::OnStart() {
    auto* image = m_BaseRenderer.Get();
    if (!image) return;
    m_BaseColor = image->GetColor();
    StartCoroutine(HueRoutine());
}

Engine::Coroutine HubViewPlayButtonBonusState::HueRoutine() {
    float elapsed = 0;
    for (;;) {
        // At speed 0.25, 5 seconds make 1.25 turns, kept as 0.25.
        m_Hue = std::fmod(m_HueInterpolationSpeed * elapsed, 1.0f);
        if (auto* image = m_BaseRenderer.Get()) image->SetColor(ShiftHue(m_BaseColor, m_Hue));
        co_await Engine::EndOfFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
}

} // namespace Velmora::UI
