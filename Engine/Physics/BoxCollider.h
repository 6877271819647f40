#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine {

// A box in its object's local space (centre offset and full size), placed by the object's world transform
// (rotation and lossy scale). Queries see it while it is enabled on an active object.
class BoxCollider : public Component {
public:
    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 s) {
        m_size = s;
        ++s_version;
    }
    void SetSize(Vector2 s) { SetSize(Vector3{s.x, s.y, m_size.z}); }
    Vector3 Offset() const { return m_offset; }
    void SetOffset(Vector3 o) {
        m_offset = o;
        ++s_version;
    }
    bool IsQueryable() const { return IsActiveAndEnabled(); }

    // World-space centre, the box's world axes (unit), and half extents along them.
    struct Oriented {
        Vector3 center;
        Vector3 axis[3];
        Vector3 half;
    };
    Oriented WorldBox() const;
    // Axis-aligned world bounds of the box.
    Bounds WorldBounds() const;

    // The colliders that are enabled on active objects, in the order they became so; queries read this list
    // instead of walking the scene for every ray.
    static const std::vector<BoxCollider*>& Enabled();
    // Changes whenever a collider is enabled, disabled, resized or moved off its object's centre.
    static std::uint64_t Version() { return s_version; }

protected:
    // Final: the registry of enabled colliders must not depend on a subclass calling up.
    void OnEnable() final;
    void OnDisable() final;

private:
    Vector3 m_size{1, 1, 0};
    Vector3 m_offset{};
    static inline std::uint64_t s_version = 0;
};

} // namespace Velmora::Engine
