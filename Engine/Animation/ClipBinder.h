#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Color.h"

namespace Velmora::Engine {

class SceneObject;
class Sprite;

// Resolves a clip's (path, property) pairs on a root object and writes the values at a clip time. Custom
// float fields and colours are reached through setters registered by the owner; sprites for sprite keys
// come from a lookup the owner provides.
class ClipBinder {
public:
    using FloatSetter = std::function<void(float)>;
    using ColorGetter = std::function<Color()>;
    using ColorSetter = std::function<void(Color)>;

    void SetRoot(SceneObject* root) { m_root = root; }
    // `path` as in the clip ("" for the root).
    void BindFloat(const std::string& path, const std::string& property, FloatSetter setter);
    void BindColor(const std::string& path, ColorGetter get, ColorSetter set);
    void SetSpriteLookup(std::function<std::shared_ptr<Sprite>(const std::string&)> lookup) {
        m_spriteLookup = std::move(lookup);
    }

    // Writes every curve of `clip` evaluated at `time` (seconds) and the sprite keys in effect then.
    void Apply(const AnimationClip& clip, float time);
    // The child under the root by a "/"-separated name path; null when absent.
    SceneObject* Resolve(const std::string& path) const;

private:
    static std::string Key(const std::string& path, const std::string& property) { return path + "\x1f" + property; }
    Handle<SceneObject> m_root;
    std::map<std::string, FloatSetter> m_floats;
    std::map<std::string, std::pair<ColorGetter, ColorSetter>> m_colors;
    std::function<std::shared_ptr<Sprite>(const std::string&)> m_spriteLookup;
    std::map<std::string, bool> m_warned;
};

} // namespace Velmora::Engine
