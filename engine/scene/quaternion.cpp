// Rotations as unit quaternions.
#include "engine/scene/quaternion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace terrarch::engine::scene {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Normalize360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // fmod can hand back 360 - epsilon rounded up to 360
    return d >= 360.0f ? 0.0f : d;
}

Quaternion Normalized(Quaternion q) {
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (n <= 0) return Quaternion::Identity();
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float len = axis.Magnitude();
    if (len <= 0) return Identity();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    const Quaternion qx = AngleAxis(d.x, {1, 0, 0});
    const Quaternion qy = AngleAxis(d.y, {0, 1, 0});
    const Quaternion qz = AngleAxis(d.z, {0, 0, 1});
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized(*this);
    // rotation matrix entries of R = Ry * Rx * Rz that the angles are read from
    const float m02 = 2 * (q.x * q.z + q.w * q.y);
    const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    const float m10 = 2 * (q.x * q.y + q.w * q.z);
    const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    const float m12 = 2 * (q.y * q.z - q.w * q.x);
    const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    const float m20 = 2 * (q.x * q.z - q.w * q.y);
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx), ay = 0, az = 0;
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // looking straight up or down: y and z turn about the same axis, so z takes none of it
        ay = std::atan2(-m20, m00);
    }
    return {Normalize360(ax * kRadToDeg), Normalize360(ay * kRadToDeg), Normalize360(az * kRadToDeg)};
}

Vector3 Quaternion::Rotate(Vector3 v) const {
    // v' = v + 2w (u x v) + 2 u x (u x v), with u the vector part
    const Vector3 u{x, y, z};
    const Vector3 t{2 * (u.y * v.z - u.z * v.y), 2 * (u.z * v.x - u.x * v.z), 2 * (u.x * v.y - u.y * v.x)};
    const Vector3 c{u.y * t.z - u.z * t.y, u.z * t.x - u.x * t.z, u.x * t.y - u.y * t.x};
    return v + t * w + c;
}

float Angle(Quaternion a, Quaternion b) {
    // atan2 of the relative rotation keeps small angles precise where acos of a dot product does not
    const Quaternion d = a.Inverse() * b;
    const float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2.0f * std::atan2(v, std::fabs(d.w)) * kRadToDeg;
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // a half turn sits at dot 0, where rounding must not pick the way round
    if (dot < -1e-6f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1 - t, wb = t;
    if (dot < 0.9995f) {
        const float theta = std::acos(dot);
        const float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalized({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

}  // namespace terrarch::engine::scene
