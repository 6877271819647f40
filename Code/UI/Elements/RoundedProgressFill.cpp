#include "Code/UI/Elements/RoundedProgressFill.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"

namespace Velmora::UI::Elements {

Engine::UI::Image* RoundedProgressFill::FillRenderer() {
    if (!m_FillRenderer) m_FillRenderer = Owner().GetComponent<Engine::UI::Image>();
    return m_FillRenderer.Get();
}

void RoundedProgressFill::SetFillAmount(float amount) {
    m_FillAmount = amount;
    UpdateFillMaterial();
}

void RoundedProgressFill::UpdateFillMaterial() {
    if (!m_FillMaterial) return;
    if (!m_Material) {
        m_Material = m_FillMaterial->Clone();
        m_Material->name = m_FillMaterial->name + " (cloned)";
    }
    Engine::UI::Image* image = FillRenderer();
    if (image && image->Material() != m_Material) image->SetMaterial(m_Material);
    m_Material->SetFloat("_FillAmount", m_FillAmount);
    if (image) {
        image->SetType(Engine::UI::Image::Type::Filled);
        image->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
        image->SetFillAmount(std::clamp(m_FillAmount, 0.0f, 1.0f));
    }
}

} // namespace Velmora::UI::Elements
