// The timeline engine under every tween handle: loops, delays, callbacks and nesting in sequences.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/scene/quaternion.hpp"
#include "engine/scene/vector.hpp"
#include "engine/tween/ease.hpp"

namespace terrarch::engine::tween {

class TweenManager;

namespace detail {

/// One tween, callback or sequence. A top-level core is owned by its manager, a nested one by its sequence.
/// Its timeline runs from 0 to duration x loops; positions below 0 mean "not started".
class TweenCore {
  public:
    virtual ~TweenCore() = default;

    // set up before the first tick
    float duration = 0;  // one loop, seconds
    float delay = 0;
    int loops = 1;  // -1: endless
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    std::function<void()> onStart, onComplete;
    std::weak_ptr<const void> target;  // a tween whose target is destroyed dies quietly
    bool hasTarget = false;

    TweenManager* manager = nullptr;
    TweenCore* parent = nullptr;  // the sequence holding it
    std::int64_t createdFrame = 0;
    double elapsed = 0;  // top level: seconds ticked, delay included

    bool Alive() const { return !finished_ && !killed_; }
    bool Started() const { return started_; }
    bool TargetGone() const { return hasTarget && target.expired(); }
    /// Duration x loops; infinite when endless.
    double Span() const;

    /// Moves the timeline on to `t` (at most the span), running the callbacks passed when `callbacks`.
    void AdvanceTo(double t, bool callbacks);
    /// Jumps to the end (of the current loop when endless) and finishes.
    void Complete(bool callbacks);
    /// Stops where it is; nothing more runs.
    void Kill() { killed_ = true; }
    /// Back to "not started this pass" for a sequence that loops; start values stay as captured.
    virtual void Rewind();

  protected:
    /// Captures start values; runs once, when the timeline first reaches 0.
    virtual void Startup() {}
    /// One pass of a loop from local position `from` (negative: the pass begins) to `to` (at most the
    /// duration).
    virtual void Pass(double from, double to, bool callbacks) = 0;
    int CompletedLoops() const { return completedLoops_; }
    float Progress(double position) const {
        return duration > 0 ? static_cast<float>(position / duration) : 1.0f;
    }

  private:
    void Finish(bool callbacks);

    bool started_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool loopEntered_ = false;
    int completedLoops_ = 0;
    double last_ = -1;
};

inline float Interpolate(float a, float b, float t) {
    return scene::Lerp(a, b, t);
}
inline scene::Vector2 Interpolate(scene::Vector2 a, scene::Vector2 b, float t) {
    return {scene::Lerp(a.x, b.x, t), scene::Lerp(a.y, b.y, t)};
}
inline scene::Vector3 Interpolate(scene::Vector3 a, scene::Vector3 b, float t) {
    return scene::Lerp(a, b, t);
}
inline scene::Quaternion Interpolate(scene::Quaternion a, scene::Quaternion b, float t) {
    return scene::Slerp(a, b, t);
}
inline render::Color Interpolate(render::Color a, render::Color b, float t) {
    auto ch = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(scene::Lerp(float(x), float(y), t)));
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

/// Moves a value from its start (read at start-up unless given) to its end through a setter.
template <typename T>
class ValueTween : public TweenCore {
  public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T start{}, end{};
    bool hasFrom = false;

  protected:
    void Startup() override {
        if (!hasFrom) start = getter();
    }
    void Pass(double, double to, bool) override {
        setter(Interpolate(start, end, Evaluate(ease, Progress(to))));
    }
};

/// Runs a function as the timeline passes its position.
class CallbackCore : public TweenCore {
  public:
    std::function<void()> callback;

  protected:
    void Pass(double, double, bool callbacks) override {
        if (callbacks && callback) callback();
    }
};

/// Children placed on one timeline; a child runs as the sequence passes its span.
class SequenceCore : public TweenCore {
  public:
    struct Item {
        std::shared_ptr<TweenCore> core;
        double at;
    };
    std::vector<Item> items;
    double lastInsert = 0;  // where Join puts the next child

    SequenceCore();
    ~SequenceCore() override;
    void Rewind() override;

  protected:
    void Startup() override;
    void Pass(double from, double to, bool callbacks) override;
};

/// Offsets a start value along random directions that fade out, ending back at the start value.
class ShakeCore : public TweenCore {
  public:
    scene::Vector3 strength;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
    std::function<void(scene::Vector3 offset)> apply;  // offset from the start value
    std::function<void()> capture;                     // remembers the start value

  protected:
    void Startup() override;
    void Pass(double from, double to, bool callbacks) override;

  private:
    std::vector<scene::Vector3> points_;  // offsets at the end of each shake; the last is zero
};

}  // namespace detail
}  // namespace terrarch::engine::tween
