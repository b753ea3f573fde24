// Affine 4x4 matrices.
#include "engine/scene/matrix.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

namespace terrarch::engine::scene {

namespace {

// The identity quaternion exactly, +0 in each of x, y and z: its products below are then +0 or 1 by rule.
bool IsExactIdentity(Quaternion q) {
    // Compares bits because -0 == 0 is true for floats: a quaternion with -0 in x, such as
    // Identity().Inverse(), takes the general form.
    return std::bit_cast<std::uint32_t>(q.x) == 0 && std::bit_cast<std::uint32_t>(q.y) == 0 &&
           std::bit_cast<std::uint32_t>(q.z) == 0 && q.w == 1.0f;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    if (IsExactIdentity(q)) {
        // Most objects never turn. The general form below gives, for this quaternion, 1 × s on the
        // diagonal and (+0) × s elsewhere, so writing those is the same matrix, bit for bit.
        constexpr float zero = 0.0f;
        Matrix4x4 r;
        r.m[0][0] = s.x;
        // A product, not a plain 0, to keep the sign: s.y = -2 gives -0 here, as the general form
        // does.
        r.m[0][1] = zero * s.y;
        r.m[0][2] = zero * s.z;
        r.m[1][0] = zero * s.x;
        r.m[1][1] = s.y;
        r.m[1][2] = zero * s.z;
        r.m[2][0] = zero * s.x;
        r.m[2][1] = zero * s.y;
        r.m[2][2] = s.z;
        r.m[0][3] = t.x;
        r.m[1][3] = t.y;
        r.m[2][3] = t.z;
        return r;
    }
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Expects a unit quaternion. Each column is a rotated axis times its scale: 90 degrees about z
    // with s.x = 2 makes the first column about (0, 2, 0), so local x points along y.
    r.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
    r.m[0][1] = 2 * (xy - wz) * s.y;
    r.m[0][2] = 2 * (xz + wy) * s.z;
    r.m[1][0] = 2 * (xy + wz) * s.x;
    r.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
    r.m[1][2] = 2 * (yz - wx) * s.z;
    r.m[2][0] = 2 * (xz - wy) * s.x;
    r.m[2][1] = 2 * (yz + wx) * s.y;
    r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// The product applies b first, then a: with a moving x by 5 and b doubling it, x = 1 goes to 7.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
            // b's unstored last row is (0, 0, 0, 1), so a's translation enters the fourth column
            // alone.
            if (j == 3) v += a.m[i][3];
            r.m[i][j] = v;
        }
    }
    return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
    const float(&a)[3][4] = m;
    // Cofactors of the first row; they give the determinant and are reused as the first column of
    // the inverse.
    const float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    const float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    const float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    const float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    // For a TRS matrix the determinant is about the product of the scales: 0.01 on each axis gives
    // 1e-6 and inverts, while 0.00005 gives about 1.25e-13 and returns the identity, translation
    // dropped.
    if (std::fabs(det) < 1e-12f) return Identity();
    const float inv = 1.0f / det;
    Matrix4x4 r;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = c01 * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = c02 * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    for (int i = 0; i < 3; ++i) {
        // Needs the finished 3x3 part of r, which carries the negated translation back: scale 2
        // with a move of 6 inverts to scale 0.5 with a move of -3.
        r.m[i][3] = -(r.m[i][0] * a[0][3] + r.m[i][1] * a[1][3] + r.m[i][2] * a[2][3]);
    }
    return r;
}

}  // namespace terrarch::engine::scene
