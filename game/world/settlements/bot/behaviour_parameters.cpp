#include "game/world/settlements/bot/behaviour_parameters.hpp"

#include <algorithm>
#include <cmath>

namespace terrarch::world::settlements::BehaviourUtils {

namespace {

/// No longer than the normalizing epsilon: rounding noise rather than a direction. A settlement profile one
/// rounding step away from the personality (normalized (3, 3, 3) against normalized (1, 1, 1)) has no gap,
/// and must not get the angle of that noise.
bool IsNoise(data::BehaviourParameters p) { return std::sqrt(data::SqrMagnitude(p)) <= data::kBehaviourNormalizeEpsilon; }

/// The angle between two vectors in degrees; 0 when either is (nearly) zero.
float AngleDegrees(data::BehaviourParameters from, data::BehaviourParameters to) {
    if (IsNoise(from) || IsNoise(to)) return 0.0f;
    // The product of two float squares is exact in double, so parallel vectors give a ratio of exactly 1.
    const double denominator = std::sqrt(static_cast<double>(data::SqrMagnitude(from)) *
                                         static_cast<double>(data::SqrMagnitude(to)));
    const double cosine = std::clamp(static_cast<double>(data::Dot(from, to)) / denominator, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine)) * 57.29578f;
}

}  // namespace

float CalculateProfitability(data::BehaviourParameters desiredBehaviour, data::BehaviourParameters currentBehaviour,
                             data::BehaviourParameters behaviour) {
    const data::BehaviourParameters gap = desiredBehaviour - currentBehaviour;
    const data::BehaviourParameters gapAfter = desiredBehaviour - data::Normalized(currentBehaviour + behaviour);
    return 1.0f - AngleDegrees(gap, gapAfter) / 180.0f;
}

}  // namespace terrarch::world::settlements::BehaviourUtils
