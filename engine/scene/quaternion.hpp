// Rotations as unit quaternions, with Euler angles in degrees applied z first, then x, then y.
#pragma once

#include "engine/scene/vector.hpp"

namespace terrarch::engine::scene {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    /// The rotation of `degrees` about z, then about x, then about y (each angle in degrees).
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    /// A rotation of `degrees` about `axis` (need not be normalised; a zero axis gives the identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    /// Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) is this rotation.
    Vector3 EulerAngles() const;
    /// The inverse rotation of a unit quaternion.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// `v` rotated by this rotation.
    Vector3 Rotate(Vector3 v) const;

    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion q, Vector3 v) { return q.Rotate(v); }
    friend constexpr bool operator==(Quaternion, Quaternion) = default;
};

/// The angle in degrees between two rotations (0 when they are the same rotation).
float Angle(Quaternion a, Quaternion b);
/// Spherical interpolation along the shorter arc; exact at t = 0 and t = 1.
Quaternion Slerp(Quaternion a, Quaternion b, float t);

}  // namespace terrarch::engine::scene
