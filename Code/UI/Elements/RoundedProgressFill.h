#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiMaterial.h"

namespace Velmora::UI::Elements {

// Drives the rounded progress-bar material of its image ("_FillAmount"). The material draws the fill as a
// rounded bar: the image (a sliced rounded panel) keeps its round ends and grows from the left of the
// extent its rect had when first filled, from a round dot just above 0 to the whole extent at 1; at 0 or
// less nothing is drawn.
class RoundedProgressFill : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::UiMaterial> m_FillMaterial;

    float FillAmount() const { return m_FillAmount; }
    // Stored as given (no clamp).
    void SetFillAmount(float amount);
    Engine::UI::Image* FillRenderer();
    Engine::UI::UiMaterial* MaterialInUse() const { return m_Material.get(); }

    // The shared template of the rounded fill material.
    static std::shared_ptr<Engine::UI::UiMaterial> RoundedFillMaterial();
    // A "Fill" bar of `color` inside `track`, inset by `inset` on every side, with its round ends and the
    // rounded fill material; starts empty.
    static RoundedProgressFill* Create(Engine::UI::RectTransform& track, Engine::Color color, float inset);

private:
    void UpdateFillMaterial();
    void PlaceBar();
    Engine::Handle<Engine::UI::Image> m_FillRenderer;
    float m_FillAmount = 0;
    std::shared_ptr<Engine::UI::UiMaterial> m_Material;
    // The rect's right edge at full fill, as first seen.
    bool m_ExtentKnown = false;
    Engine::Vector2 m_FullAnchorMax;
    Engine::Vector2 m_FullOffsetMax;
};

} // namespace Velmora::UI::Elements
