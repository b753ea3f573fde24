// Frame-based streams: every-frame streams, next-frame notifications, frame-count waits and timers.
#pragma once

#include <cstdint>

#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"

namespace terrarch::engine::rx {

/// Which point of a frame a next-frame notification waits for.
enum class FrameCountType { Update, EndOfFrame };

/// Which clock a timer counts: scaled game time (stops at time scale 0) or unscaled time.
enum class TimeKind { Scaled, Unscaled };

// Every stream below is cold: each subscription starts its own routine on the frame scheduler of the
// current frame loop (FrameScheduler::Current()), in the update, late-update or end-of-frame phase, after
// that phase's tickables. Frames are numbered by the loop's frame count; work requested before the first
// frame counts as requested in frame 0.

/// 0, 1, 2... at the update point of every frame after the frame of the subscription.
Observable<std::int64_t> EveryUpdate();
/// 0, 1, 2... at the late-update point of every frame after the frame of the subscription.
Observable<std::int64_t> EveryLateUpdate();
/// 0, 1, 2... at the end-of-frame points: the first point after the subscription only primes the stream,
/// each later one emits the next count. So a subscription made during a frame first emits at the end of
/// the next frame.
Observable<std::int64_t> EveryEndOfFrame();

/// One Unit, then completion. Update kind: at the update point of the frame after the frame of the call.
/// End-of-frame kind: at the second end-of-frame point after the call (the end of the next frame when
/// called during a frame's update).
Observable<Unit> NextFrame(FrameCountType kind = FrameCountType::Update);
/// 0, then completion, at the first update point of frame (call frame + `frames`).
Observable<std::int64_t> TimerFrame(std::int64_t frames);
/// 0, then completion, at the first update point at which `seconds` of the chosen time have passed since
/// the frame of the call; zero or less waits for the next frame's update.
Observable<std::int64_t> Timer(double seconds, TimeKind kind = TimeKind::Scaled);
/// 0, 1, 2... once per whole `period` of the chosen time, counted from the frame of the call; a frame that
/// spans several periods emits that many values. Throws std::invalid_argument when `period` <= 0.
Observable<std::int64_t> Interval(double period, TimeKind kind = TimeKind::Scaled);

}  // namespace terrarch::engine::rx
