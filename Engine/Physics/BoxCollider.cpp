/*
 * Places a box collider in the world and keeps the list of enabled colliders. Enabling and
 * disabling also raise the shared version, by which ColliderGrid notices that its copy is stale.
 */
#include "Engine/Physics/BoxCollider.h"

#include <cmath>

#include "Engine/Core/Transform.h"

namespace Velmora::Engine {

BoxCollider::Oriented BoxCollider::WorldBox() const {
    const Transform& t = GetTransform();
    Oriented o;
    o.center = t.TransformPoint(m_offset);
    Quaternion r = t.Rotation();
    Vector3 s = t.LossyScale();
    o.axis[0] = r * Vector3{1, 0, 0};
    o.axis[1] = r * Vector3{0, 1, 0};
    o.axis[2] = r * Vector3{0, 0, 1};
    // fabs keeps the half extents positive under a mirroring scale: size 2 at scale -3 gives 3.
    o.half = {std::fabs(m_size.x * s.x) / 2, std::fabs(m_size.y * s.y) / 2, std::fabs(m_size.z * s.z) / 2};
    return o;
}

Bounds BoxCollider::WorldBounds() const {
    Oriented o = WorldBox();
    Bounds b;
    b.center = o.center;
    // Sums what each box axis reaches along each world axis. A 2 by 2 square turned 45 degrees
    // gets 0.707 + 0.707 = 1.414 in x and y.
    for (int i = 0; i < 3; ++i) {
        Vector3 a = o.axis[i] * (i == 0 ? o.half.x : i == 1 ? o.half.y : o.half.z);
        b.extents += Vector3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)};
    }
    return b;
}

namespace {
std::vector<BoxCollider*>& EnabledList() {
    static std::vector<BoxCollider*> list;
    return list;
}
} // namespace

const std::vector<BoxCollider*>& BoxCollider::Enabled() { return EnabledList(); }
void BoxCollider::OnEnable() {
    EnabledList().push_back(this);
    ++s_version;
}
void BoxCollider::OnDisable() {
    // Erasing keeps the order of the others, which ColliderGrid records as the tie-break between
    // hits.
    std::erase(EnabledList(), this);
    ++s_version;
}

} // namespace Velmora::Engine
