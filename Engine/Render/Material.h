#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine {

// Named shader-style properties for a renderer. The drawing honours the cheap ones: "_Color" tints,
// "_FadeAmount" (0 visible … 1 gone) and the alpha of "_HSVAAdjust" (w, added) scale alpha, "_FillAmount"
// (0 … 1) cuts the quad from the left. Others ("_DissolvePower", "_ScrollSpeed", "_Width", ...) are kept
// for scripts and tweens. Renderers share a material until one asks for its own instance copy.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : m_name(std::move(name)) {}
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string n) { m_name = std::move(n); }

    bool HasProperty(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { m_floats[name] = v; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    void SetColor(const std::string& name, Color c) { m_colors[name] = c; }
    Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    void SetVector(const std::string& name, Vector4 v) { m_vectors[name] = v; }
    Vector4 GetVector(const std::string& name, Vector4 fallback = {}) const;

    // What the drawing applies: multiplied tint (colour × fade), and the fill fraction.
    Color DrawTint() const;
    float DrawFill() const;

private:
    std::string m_name = "Default";
    std::map<std::string, float> m_floats;
    std::map<std::string, Color> m_colors;
    std::map<std::string, Vector4> m_vectors;
};

} // namespace Velmora::Engine
