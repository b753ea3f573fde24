// Keyed curves: values between keys follow cubic Hermite segments shaped by the keys' tangents.
#pragma once

#include <vector>

namespace terrarch::engine::tween {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it
    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// What a curve gives outside its keys. Once (and ClampForever, its twin) keeps the end values; Loop
/// repeats the keyed span.
enum class WrapMode { Once, ClampForever, Loop };

class AnimationCurve {
  public:
    AnimationCurve() = default;
    /// Keys are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    std::size_t Length() const { return keys_.size(); }
    const Keyframe& operator[](std::size_t i) const { return keys_.at(i); }
    /// Replaces key `i` (kept in time order); an index past the end throws std::out_of_range.
    void MoveKey(std::size_t i, Keyframe key);
    void AddKey(Keyframe key);

    WrapMode PreWrapMode() const { return pre_; }
    WrapMode PostWrapMode() const { return post_; }
    void SetPreWrapMode(WrapMode m) { pre_ = m; }
    void SetPostWrapMode(WrapMode m) { post_ = m; }

    /// The curve's value at `time`; 0 without keys, the key's value with one.
    float Evaluate(float time) const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

  private:
    void Sort();
    std::vector<Keyframe> keys_;
    WrapMode pre_ = WrapMode::ClampForever;
    WrapMode post_ = WrapMode::ClampForever;
};

}  // namespace terrarch::engine::tween
