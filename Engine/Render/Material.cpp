/*
 * Looks properties up by name in three separate maps, one per value type, and condenses the few
 * that drawing uses into a tint and a fill fraction. A lookup that misses returns the caller's
 * fallback and adds no entry.
 */
#include "Engine/Render/Material.h"

#include "Engine/Math/Mathf.h"

namespace Velmora::Engine {

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(*this);
    m->m_name = m_name + " (Instance)";
    return m;
}

bool Material::HasProperty(const std::string& n) const {
    return m_floats.count(n) || m_colors.count(n) || m_vectors.count(n);
}
float Material::GetFloat(const std::string& n, float fallback) const {
    auto it = m_floats.find(n);
    return it == m_floats.end() ? fallback : it->second;
}
Color Material::GetColor(const std::string& n, Color fallback) const {
    auto it = m_colors.find(n);
    return it == m_colors.end() ? fallback : it->second;
}
Vector4 Material::GetVector(const std::string& n, Vector4 fallback) const {
    auto it = m_vectors.find(n);
    return it == m_vectors.end() ? fallback : it->second;
}

Color Material::DrawTint() const {
    Color c = GetColor("_Color");
    float alpha = c.a * (1.0f - Mathf::Clamp01(GetFloat("_FadeAmount", 0.0f)));
    auto it = m_vectors.find("_HSVAAdjust");
    if (it != m_vectors.end()) alpha = Mathf::Clamp01(alpha + it->second.w);
    return c.WithAlpha(alpha);
}

float Material::DrawFill() const { return Mathf::Clamp01(GetFloat("_FillAmount", 1.0f)); }

} // namespace Velmora::Engine
