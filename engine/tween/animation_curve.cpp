// Keyed Hermite curves.
#include "engine/tween/animation_curve.hpp"

#include <algorithm>
#include <cmath>

namespace terrarch::engine::tween {

// Keeps keys in time order and reads a cubic Hermite curve through them. Construction, MoveKey and
// AddKey end in Sort, because Evaluate finds its segment by binary search. Evaluate first brings
// the time into the keyed span by the wrap modes, then blends the two keys around it.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

void AnimationCurve::Sort() {
    // Stable, so keys with equal times keep the order they were given in.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::MoveKey(std::size_t i, Keyframe key) {
    keys_.at(i) = key;
    Sort();
}

void AnimationCurve::AddKey(Keyframe key) {
    keys_.push_back(key);
    Sort();
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    const float first = keys_.front().time, last = keys_.back().time;
    const float span = last - first;
    if (time < first) {
        // With keys at 1 and 3, looping turns 0.5 into 3 - 0.5 = 2.5. A zero span would make fmod
        // return NaN.
        time = pre_ == WrapMode::Loop && span > 0 ? last - std::fmod(first - time, span) : first;
    } else if (time > last) {
        time = post_ == WrapMode::Loop && span > 0 ? first + std::fmod(time - first, span) : last;
    }
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float s = (time - a.time) / dt, s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * dt * b.inTangent;
}

}  // namespace terrarch::engine::tween
