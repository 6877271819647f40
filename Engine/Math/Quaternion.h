#pragma once
#include "Engine/Math/Vector.h"

namespace Velmora::Engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation about z only, the common case of a 2D table.
    static Quaternion EulerZ(float degrees) { return AngleAxis(degrees, {0, 0, 1}); }
    // Rotation from Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    Vector3 EulerAngles() const; // degrees in [0, 360)
    float EulerZDegrees() const;  // signed, (-180, 180]
    Quaternion Normalized() const;
};

} // namespace Velmora::Engine
