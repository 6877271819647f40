/*
 * Keeps each pose relative to the parent and works out world values on demand by recursing up the
 * parent chain, so a read costs more the deeper the object sits. World setters convert into the
 * parent's space and then go through the local setters, which count real changes.
 */
#include "Engine/Core/Transform.h"

#include <cmath>

#include "Engine/Core/SceneObject.h"

namespace Velmora::Engine {

namespace {
const Transform* ParentOf(const Transform& t) {
    SceneObject* p = t.Object().Parent();
    return p ? &p->GetTransform() : nullptr;
}
float SafeInverse(float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; }
} // namespace

// A write of the value already held is no change: layout passes rewrite every pose each time they run.
void Transform::SetLocalPosition(Vector3 p) {
    if (p == m_localPosition) return;
    m_localPosition = p;
    ++s_changes;
}
void Transform::SetLocalRotation(Quaternion q) {
    // The normalized value is what gets stored, so it is also what must be compared.
    Quaternion n = q.Normalized();
    if (n == m_localRotation) return;
    m_localRotation = n;
    ++s_changes;
}
void Transform::SetLocalScale(Vector3 s) {
    if (s == m_localScale) return;
    m_localScale = s;
    ++s_changes;
}

Vector3 Transform::Position() const {
    const Transform* p = ParentOf(*this);
    return p ? p->TransformPoint(m_localPosition) : m_localPosition;
}

Quaternion Transform::Rotation() const {
    const Transform* p = ParentOf(*this);
    return p ? p->Rotation() * m_localRotation : m_localRotation;
}

Vector3 Transform::LossyScale() const {
    const Transform* p = ParentOf(*this);
    return p ? Vector3::Scale(p->LossyScale(), m_localScale) : m_localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, rotate, then translate: with scale 2, no rotation and position (5,0,0), local (1,0,0)
    // gives (7,0,0).
    Vector3 inParent = m_localRotation * Vector3::Scale(local, m_localScale) + m_localPosition;
    const Transform* p = ParentOf(*this);
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = ParentOf(*this);
    // Ancestors are undone first, then this node's steps in reverse: (7,0,0) becomes (2,0,0), then
    // (1,0,0).
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 v = Quaternion::Inverse(m_localRotation) * (inParent - m_localPosition);
    return {v.x * SafeInverse(m_localScale.x), v.y * SafeInverse(m_localScale.y), v.z * SafeInverse(m_localScale.z)};
}

void Transform::SetPosition(Vector3 p) {
    const Transform* parent = ParentOf(*this);
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    const Transform* parent = ParentOf(*this);
    // Since world is parent * local, the inverse must multiply from the left; quaternion products
    // do not commute.
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * q : q);
}

} // namespace Velmora::Engine
