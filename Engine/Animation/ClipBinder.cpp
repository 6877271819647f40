/*
 * Writes an animation clip's values onto a tree of scene objects at a given time. Apply takes the
 * clip's curves one by one, finds the target under the root through Resolve, and routes each value
 * by property name: a registered float setter first, then transform axes, the active flag, or a
 * colour channel. Sprite keys are handled after the curves, through the lookup given by the owner.
 * The root must be set first, since Apply returns at once without it.
 */
#include "Engine/Animation/ClipBinder.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Engine {

void ClipBinder::BindFloat(const std::string& path, const std::string& property, FloatSetter setter) {
    // Binding the same path and property again replaces the earlier setter.
    m_floats[Key(path, property)] = std::move(setter);
}

void ClipBinder::BindColor(const std::string& path, ColorGetter get, ColorSetter set) {
    m_colors[path] = {std::move(get), std::move(set)};
}

// Walks down one name at a time: "arm/hand" finds "arm" under the root, then "hand" under that. An
// empty path yields the root itself, empty segments as in "arm//hand" are skipped, and a missing
// child ends the walk with null.
SceneObject* ClipBinder::Resolve(const std::string& path) const {
    SceneObject* o = m_root.Get();
    size_t start = 0;
    while (o && start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) o = o->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return o;
}

namespace {
int AxisOf(const std::string& prop, const char* prefix) {
    std::string p = prefix;
    // The name must be the prefix, a dot and one letter: "position.y" has 8 + 2 characters and
    // gives 1, while "position.w" gives -1.
    if (prop.size() != p.size() + 2 || prop.compare(0, p.size(), p) != 0 || prop[p.size()] != '.') return -1;
    char c = prop.back();
    return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : -1;
}
void SetAxis(Vector3& v, int axis, float value) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value; }
} // namespace

void ClipBinder::Apply(const AnimationClip& clip, float time) {
    if (!m_root) return;
    for (const ClipCurve& c : clip.Curves()) {
        SceneObject* target = Resolve(c.path);
        float v = c.curve.Evaluate(time);
        const std::string& prop = c.property;
        // Checked before the target is tested for null, so a registered setter works even when its
        // path names no object.
        auto custom = m_floats.find(Key(c.path, prop));
        if (custom != m_floats.end()) {
            custom->second(v);
            continue;
        }
        if (!target) {
            // Apply runs again for each new time, so a key is remembered once reported and warns
            // only once per binder.
            if (!m_warned[Key(c.path, prop)]) {
                m_warned[Key(c.path, prop)] = true;
                Log::Warning("[Animation] clip \"" + clip.Name() + "\" path \"" + c.path + "\" not found");
            }
            continue;
        }
        Transform& t = target->GetTransform();
        if (int a = AxisOf(prop, "position"); a >= 0) {
            // Curves drive one axis each, so the whole vector is read back and the other two axes
            // keep their values.
            Vector3 p = t.LocalPosition();
            SetAxis(p, a, v);
            t.SetLocalPosition(p);
        } else if (int a = AxisOf(prop, "scale"); a >= 0) {
            Vector3 s = t.LocalScale();
            SetAxis(s, a, v);
            t.SetLocalScale(s);
        } else if (int a = AxisOf(prop, "rotation"); a >= 0) {
            Vector3 e = t.LocalRotation().EulerAngles();
            SetAxis(e, a, v);
            t.SetLocalRotation(Quaternion::Euler(e.x, e.y, e.z));
        } else if (prop == "active") {
            target->SetActive(v >= 0.5f);
        } else if (prop == "alpha" || prop.rfind("color.", 0) == 0) {
            int channel = prop == "alpha" ? 3 : prop == "color.r" ? 0 : prop == "color.g" ? 1 : prop == "color.b" ? 2 : 3;
            auto bound = m_colors.find(c.path);
            std::function<Color()> get;
            std::function<void(Color)> set;
            // A colour pair registered for the path takes precedence over a SpriteRenderer on the
            // target.
            if (bound != m_colors.end()) {
                get = bound->second.first;
                set = bound->second.second;
            } else if (auto* sr = target->GetComponent<SpriteRenderer>()) {
                get = [sr] { return sr->GetColor(); };
                set = [sr](Color col) { sr->SetColor(col); };
            }
            if (!get || !set) continue;
            Color col = get();
            (channel == 0 ? col.r : channel == 1 ? col.g : channel == 2 ? col.b : col.a) = v;
            set(col);
        } else if (!m_warned[Key(c.path, prop)]) {
            m_warned[Key(c.path, prop)] = true;
            Log::Warning("[Animation] clip \"" + clip.Name() + "\" has no binding for \"" + prop + "\"");
        }
    }
    if (!clip.SpriteKeys().empty() && m_spriteLookup) {
        // The last key at or before `time`, per path.
        std::map<std::string, const ClipSpriteKey*> current;
        // Relies on keys being listed in time order, as a later match overwrites an earlier one.
        // With keys at 0.5 and 1.0, time 0.7 picks the first; time 0.2 also picks it, because a
        // path with no key reached yet takes its first one.
        for (const ClipSpriteKey& k : clip.SpriteKeys())
            if (k.time <= time || current.find(k.path) == current.end()) current[k.path] = &k;
        for (auto& [path, key] : current)
            if (SceneObject* o = Resolve(path))
                if (auto* sr = o->GetComponent<SpriteRenderer>())
                    if (auto s = m_spriteLookup(key->sprite)) sr->SetSprite(s);
    }
}

} // namespace Velmora::Engine
