// Runs every tween once per frame, in scaled time unless a tween asks for unscaled time.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/tween/tween_core.hpp"

namespace terrarch::engine::tween {

/// Owns the running tweens. Attached to a frame loop it ticks them in the Update phase; without one the
/// owner calls Tick. A tween made during a frame first moves in the next one, so its first step is a whole
/// frame of time after it was made. The tween constructors use the current manager (the newest alive).
class TweenManager {
  public:
    explicit TweenManager(app::FrameLoop* loop = nullptr);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The manager most recently made and still alive; nullptr when there is none.
    static TweenManager* Current();
    /// Current(), or std::logic_error "[TweenManager] ..." when there is none.
    static TweenManager& Require();

    /// Advances every running tween by `deltaTime` (or `unscaledDeltaTime` for unscaled ones).
    void Tick(float deltaTime, float unscaledDeltaTime);
    /// Top-level tweens still running.
    std::size_t ActiveCount() const;
    /// Kills every tween without running callbacks.
    void KillAll();

    /// Seeds the generator that shakes draw their directions from (shakes are then repeatable).
    void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }
    /// A uniform value in [lo, hi).
    float RandomRange(float lo, float hi);

    /// Takes ownership of a new top-level tween.
    void Add(std::shared_ptr<detail::TweenCore> core);
    /// How much the tween constructors log: 0 nothing, above 0 the warnings of misuse. Process-wide.
    static int LogLevel();
    static void SetLogLevel(int level);

    /// The frame number a tween made now records.
    std::int64_t Frame() const;

  private:
    app::FrameLoop* loop_;
    app::Connection hook_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::int64_t ticks_ = 0;
    int depth_ = 0;  // Tick is running: the list is compacted only when it ends
    std::mt19937 random_{0x7e7e7e7eu};
    TweenManager* previous_;
};

}  // namespace terrarch::engine::tween
