// Affine 4x4 matrices (translation, rotation, scale) that carry points between local and world space.
#pragma once

#include "engine/scene/quaternion.hpp"
#include "engine/scene/vector.hpp"

namespace terrarch::engine::scene {

/// Row-major; the last row is always (0, 0, 0, 1).
struct Matrix4x4 {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static constexpr Matrix4x4 Identity() { return {}; }
    /// Scale first, then rotation, then translation.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);

    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    /// The inverse; a singular matrix (a zero scale) gives the identity.
    Matrix4x4 Inverse() const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace terrarch::engine::scene
