// Frame scheduling: per-frame callbacks and frame routines, run in the phases of a frame loop.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/rx/disposable.hpp"

namespace terrarch::engine::rx {

/// Work that a phase advances once per pass until it reports that it has finished.
class FrameRoutine {
  public:
    virtual ~FrameRoutine() = default;
    /// One pass of the routine's phase; returns false once the routine has finished.
    virtual bool Advance(const app::Clock& clock) = 0;
    /// True once the routine's handle was disposed; a routine that emits several values in one pass
    /// stops there.
    bool IsCancelled() const { return cancelled_; }

  private:
    friend class FrameScheduler;
    bool cancelled_ = false;
};

/// Runs the frame-based streams and the containers' ticking of one frame loop. In every pass of a phase
/// it runs first that phase's callbacks (in subscription order), then its routines (in start order), so
/// a next-frame notification of the update phase always comes after the frame's tickables.
/// Main thread only.
class FrameScheduler {
  public:
    /// The scheduler of `loop`, made on first use; it lives as long as the loop.
    static FrameScheduler& For(app::FrameLoop& loop);
    /// The scheduler of app::FrameLoop::Current(); throws std::logic_error when there is no loop.
    static FrameScheduler& Current();

    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;
    ~FrameScheduler();

    app::FrameLoop& Loop() const { return *loop_; }
    /// Runs `callback` in every pass of `phase`, before the phase's routines, until the handle is disposed.
    [[nodiscard]] Disposable OnPhase(app::Phase phase, std::function<void()> callback);
    /// Advances `routine` in every pass of `phase` that begins after this call, until it finishes or
    /// the handle is disposed.
    [[nodiscard]] Disposable Start(app::Phase phase, std::shared_ptr<FrameRoutine> routine);

  private:
    struct Runner;
    struct Registry;
    explicit FrameScheduler(app::FrameLoop& loop);
    Runner& RunnerFor(app::Phase phase);
    void RunPhase(std::size_t phase);
    bool Alive() const;

    app::FrameLoop* loop_;
    std::weak_ptr<void> token_;  // held only by the phase hooks, so it expires when the loop dies
    bool hooked_ = false;
    std::array<std::unique_ptr<Runner>, static_cast<std::size_t>(app::Phase::Count)> runners_;
    std::vector<app::Connection> hooks_;
};

}  // namespace terrarch::engine::rx
