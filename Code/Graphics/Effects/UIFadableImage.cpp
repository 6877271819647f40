/*
 * Holds a fill and a fade amount and pushes both to the image on the same object. Either setter
 * clamps its value and runs one shared update, which also makes a private copy of the material
 * when first needed. Disabling drops that copy, and the next setter call makes a new one.
 */
#include "Code/Graphics/Effects/UIFadableImage.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"

namespace Velmora::UI::Elements {

Engine::UI::Image* UIFadableImage::ImageComponent() {
    // The lookup is repeated as long as nothing has been found, and the result can be null, so
    // callers check it.
    if (!m_ImageComponent) m_ImageComponent = Owner().GetComponent<Engine::UI::Image>();
    return m_ImageComponent.Get();
}

void UIFadableImage::SetFillAmount(float amount) {
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
    UpdateMaterial();
}

void UIFadableImage::SetFadeAmount(float amount) {
    m_FadeAmount = std::clamp(amount, 0.0f, 1.0f);
    UpdateMaterial();
}

void UIFadableImage::UpdateMaterial() {
    Engine::UI::Image* image = ImageComponent();
    // The fill shows on the image itself; the soft edge of the fade needs the material, when there is one.
    if (image) {
        image->SetType(Engine::UI::Image::Type::Filled);
        image->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
        image->SetFillAmount(m_FillAmount);
    }
    if (!m_SoftFadeMaterial) return;
    if (!m_InstanceMaterial) {
        // Writing to a clone keeps this image's amounts out of the shared material.
        m_InstanceMaterial = m_SoftFadeMaterial->Clone();
        if (image) image->SetMaterial(m_InstanceMaterial);
    }
    m_InstanceMaterial->SetFloat("_FillAmount", m_FillAmount);
    m_InstanceMaterial->SetFloat("_FadeAmount", m_FadeAmount);
}

void UIFadableImage::OnDisable() {
    if (!m_InstanceMaterial) return;
    // The shared material is put back only if the image still uses our copy; one assigned by other
    // code since then stays.
    if (Engine::UI::Image* image = m_ImageComponent.Get(); image && image->Material() == m_InstanceMaterial)
        image->SetMaterial(m_SoftFadeMaterial);
    m_InstanceMaterial.reset();
}

} // namespace Velmora::UI::Elements
