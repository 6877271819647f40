#pragma once
#include <cstdint>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine {

class SceneObject;

// Position, rotation and scale of a scene object, local to its parent. World values compose the parents'
// (scale is applied component-wise in each parent's rotated frame, the usual lossy-scale convention).
class Transform {
public:
    explicit Transform(SceneObject& owner) : m_owner(owner) {}

    SceneObject& Object() const { return m_owner; }

    Vector3 LocalPosition() const { return m_localPosition; }
    Quaternion LocalRotation() const { return m_localRotation; }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    void SetLocalEulerZ(float degrees) { SetLocalRotation(Quaternion::EulerZ(degrees)); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerZ(float degrees) { SetRotation(Quaternion::EulerZ(degrees)); }

    Vector3 Right() const { return Rotation() * Vector3{1, 0, 0}; }
    Vector3 Up() const { return Rotation() * Vector3{0, 1, 0}; }

    Vector3 TransformPoint(Vector3 local) const;
    // Tolerates a zero scale on any axis: that axis maps to 0 instead of dividing by zero.
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }

    // Counts every change to any transform's local pose and every re-parenting, so a cache of world poses
    // (the physics queries') can tell at once whether anything may have moved since it was built.
    static std::uint64_t Changes() { return s_changes; }
    static void NoteChanged() { ++s_changes; }

private:
    SceneObject& m_owner;
    Vector3 m_localPosition{};
    Quaternion m_localRotation{};
    Vector3 m_localScale{1, 1, 1};
    static inline std::uint64_t s_changes = 0;
};

} // namespace Velmora::Engine
