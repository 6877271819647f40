#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiMaterial.h"

namespace Velmora::UI::Elements {

// Drives the rounded progress-bar material of its image ("_FillAmount"); the image is drawn filled from the
// left by the same amount.
class RoundedProgressFill : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::UiMaterial> m_FillMaterial;

    float FillAmount() const { return m_FillAmount; }
    // Stored as given (no clamp).
    void SetFillAmount(float amount);
    Engine::UI::Image* FillRenderer();
    Engine::UI::UiMaterial* MaterialInUse() const { return m_Material.get(); }

private:
    void UpdateFillMaterial();
    Engine::Handle<Engine::UI::Image> m_FillRenderer;
    float m_FillAmount = 0;
    std::shared_ptr<Engine::UI::UiMaterial> m_Material;
};

} // namespace Velmora::UI::Elements
