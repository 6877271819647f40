#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiMaterial.h"

namespace Velmora::UI::Elements {

// Drives a soft fill-and-fade material on its image ("_FillAmount", "_FadeAmount", both 0..1). The image's
// own copy of the material is made on first use and dropped when the component is disabled; the image is
// drawn filled from the left by the fill amount.
class UIFadableImage : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::UiMaterial> m_SoftFadeMaterial;

    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    float FadeAmount() const { return m_FadeAmount; }
    void SetFadeAmount(float amount);
    Engine::UI::Image* ImageComponent();
    Engine::UI::UiMaterial* InstanceMaterial() const { return m_InstanceMaterial.get(); }

protected:
    void OnDisable() override;

private:
    void UpdateMaterial();
    Engine::Handle<Engine::UI::Image> m_ImageComponent;
    float m_FillAmount = 0;
    float m_FadeAmount = 0.1f;
    std::shared_ptr<Engine::UI::UiMaterial> m_InstanceMaterial;
};

} // namespace Velmora::UI::Elements
