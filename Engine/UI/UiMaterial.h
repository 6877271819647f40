#pragma once
#include <map>
#include <memory>
#include <string>

namespace Velmora::Engine::UI {

// Named float properties that effects set on a graphic ("_ShineLocation", "_Fade", ...). The drawing
// honours "_Alpha" (multiplies the graphic's alpha) and "_Brightness" (multiplies its colour); other
// properties are kept for the code that reads them. A graphic's instance material is its own copy.
class UiMaterial {
public:
    std::string name;
    float GetFloat(const std::string& key, float fallback = 0.0f) const {
        auto it = m_floats.find(key);
        return it == m_floats.end() ? fallback : it->second;
    }
    void SetFloat(const std::string& key, float value) { m_floats[key] = value; }
    bool HasProperty(const std::string& key) const { return m_floats.count(key) != 0; }
    std::shared_ptr<UiMaterial> Clone() const { return std::make_shared<UiMaterial>(*this); }

private:
    std::map<std::string, float> m_floats;
};

} // namespace Velmora::Engine::UI
