// The personality vector as a 3-vector (warlike, collector, trader), and the one measure that weighs a
// candidate building or unit type against a settlement bot's desired personality.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/vector.hpp"
#include "game/data/item_vo.hpp"

// The operations live beside the type's namespace so that argument lookup finds them everywhere.
namespace terrarch::data {

inline constexpr BehaviourParameters BehaviourOne{1, 1, 1};
inline constexpr BehaviourParameters BehaviourZero{0, 0, 0};

/// Below or at this length a vector has no direction, and normalizing it gives the zero vector.
inline constexpr float kBehaviourNormalizeEpsilon = 0.00001f;

constexpr BehaviourParameters operator+(BehaviourParameters a, BehaviourParameters b) {
    return {a.warlike + b.warlike, a.collector + b.collector, a.trader + b.trader};
}
constexpr BehaviourParameters operator-(BehaviourParameters a, BehaviourParameters b) {
    return {a.warlike - b.warlike, a.collector - b.collector, a.trader - b.trader};
}
constexpr BehaviourParameters operator*(BehaviourParameters a, BehaviourParameters b) {
    return {a.warlike * b.warlike, a.collector * b.collector, a.trader * b.trader};
}
constexpr BehaviourParameters operator/(BehaviourParameters a, BehaviourParameters b) {
    return {a.warlike / b.warlike, a.collector / b.collector, a.trader / b.trader};
}
constexpr BehaviourParameters operator+(int n, BehaviourParameters b) {
    const auto f = static_cast<float>(n);
    return {f + b.warlike, f + b.collector, f + b.trader};
}
constexpr BehaviourParameters operator-(int n, BehaviourParameters b) {
    const auto f = static_cast<float>(n);
    return {f - b.warlike, f - b.collector, f - b.trader};
}
constexpr BehaviourParameters operator*(BehaviourParameters a, float f) {
    return {a.warlike * f, a.collector * f, a.trader * f};
}
constexpr BehaviourParameters operator*(float f, BehaviourParameters a) { return a * f; }
constexpr BehaviourParameters operator/(BehaviourParameters a, float f) {
    return {a.warlike / f, a.collector / f, a.trader / f};
}
constexpr BehaviourParameters& operator+=(BehaviourParameters& a, BehaviourParameters b) { return a = a + b; }

constexpr float Dot(BehaviourParameters lhs, BehaviourParameters rhs) {
    return lhs.warlike * rhs.warlike + lhs.collector * rhs.collector + lhs.trader * rhs.trader;
}
constexpr float SqrMagnitude(BehaviourParameters p) { return Dot(p, p); }
/// The strongest trait, never below 0.
constexpr float GetWeight(BehaviourParameters p) { return std::max({0.0f, p.warlike, p.collector, p.trader}); }
constexpr engine::scene::Vector3 ToVector3(BehaviourParameters p) { return {p.warlike, p.collector, p.trader}; }

/// The vector divided by its length; the zero vector when the length is not above the epsilon, so that a
/// settlement without any profile yet never turns its weights into NaN.
inline BehaviourParameters Normalized(BehaviourParameters p) {
    const float length = std::sqrt(SqrMagnitude(p));
    return length > kBehaviourNormalizeEpsilon ? p / length : BehaviourZero;
}
/// Normalizes in place, as Normalized.
inline void Normalize(BehaviourParameters& p) { p = Normalized(p); }

}  // namespace terrarch::data

namespace terrarch::world::settlements::BehaviourUtils {

/// How well adding a candidate of profile `behaviour` to a settlement of profile `currentBehaviour` keeps
/// the settlement's gap to `desiredBehaviour` pointing the same way: 1 − angle / 180°, in [0, 1]. A gap no
/// longer than the normalizing epsilon, before or after, has no direction: the angle is 0.
float CalculateProfitability(data::BehaviourParameters desiredBehaviour, data::BehaviourParameters currentBehaviour,
                             data::BehaviourParameters behaviour);

}  // namespace terrarch::world::settlements::BehaviourUtils
