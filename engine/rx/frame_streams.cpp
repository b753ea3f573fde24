// Frame-based streams, each a small routine on the frame scheduler.
#include "engine/rx/frame_streams.hpp"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/rx/frame_scheduler.hpp"

namespace terrarch::engine::rx {

namespace {

// Float deltas summed over many frames can miss a whole second by a rounding step.
constexpr double kTimeEpsilon = 1e-9;

double Delta(const app::Clock& clock, TimeKind kind) {
    return kind == TimeKind::Scaled ? clock.DeltaTime() : clock.UnscaledDeltaTime();
}

// Streams call this inside their subscribe function, so it gives the frame of the subscription,
// not the frame in which the stream was made. Throws when there is no frame loop.
std::int64_t FrameNow() {
    return FrameScheduler::Current().Loop().GetClock().FrameCount();
}

/// Emits a count at every pass of a frame later than the start frame.
class CycleRoutine final : public FrameRoutine {
  public:
    CycleRoutine(ObserverPtr<std::int64_t> o, std::int64_t startFrame)
        : observer_(std::move(o)), start_(startFrame) {}
    bool Advance(const app::Clock& clock) override {
        // A routine started before its phase has run still gets a pass in that same frame, which
        // this check skips: subscribed in frame 5, the stream emits 0 in frame 6.
        if (clock.FrameCount() <= start_) return true;
        observer_->OnNext(count_++);
        return true;
    }

  private:
    ObserverPtr<std::int64_t> observer_;
    std::int64_t start_;
    std::int64_t count_ = 0;
};

/// The end-of-frame cycle: the first pass primes, the later ones emit.
class PrimedCycleRoutine final : public FrameRoutine {
  public:
    explicit PrimedCycleRoutine(ObserverPtr<std::int64_t> o) : observer_(std::move(o)) {}
    bool Advance(const app::Clock&) override {
        // Counts passes, not frames. Subscribed during the update of frame 5, the routine is
        // primed at the end of frame 5 and emits 0 at the end of frame 6.
        if (!primed_) {
            primed_ = true;
            return true;
        }
        observer_->OnNext(count_++);
        return true;
    }

  private:
    ObserverPtr<std::int64_t> observer_;
    bool primed_ = false;
    std::int64_t count_ = 0;
};

/// Emits one value and completes once `ready` says so.
template <typename T, typename Ready>
class OnceRoutine final : public FrameRoutine {
  public:
    OnceRoutine(ObserverPtr<T> o, T value, Ready ready)
        : observer_(std::move(o)), value_(std::move(value)), ready_(std::move(ready)) {}
    bool Advance(const app::Clock& clock) override {
        // `ready_` may carry state, such as a pass count or summed time, so it must be asked
        // exactly once per pass.
        if (!ready_(clock)) return true;
        ObserverPtr<T> o = std::exchange(observer_, nullptr);
        o->OnNext(value_);
        o->OnCompleted();
        return false;
    }

  private:
    ObserverPtr<T> observer_;
    T value_;
    Ready ready_;
};

template <typename T, typename Ready>
Disposable StartOnce(app::Phase phase, const ObserverPtr<T>& o, T value, Ready ready) {
    return FrameScheduler::Current().Start(
        phase, std::make_shared<OnceRoutine<T, Ready>>(o, std::move(value), std::move(ready)));
}

// Sums frame time and emits once for each whole period in it, carrying the remainder over so that
// the ticks do not drift. With a period of 0.5, a frame of 1.2 emits 0 and 1 and leaves 0.2; a
// next frame of 0.3 then emits 2.
class IntervalRoutine final : public FrameRoutine {
  public:
    IntervalRoutine(ObserverPtr<std::int64_t> o, double period, TimeKind kind, std::int64_t startFrame)
        : observer_(std::move(o)), period_(period), kind_(kind), start_(startFrame) {}
    bool Advance(const app::Clock& clock) override {
        if (clock.FrameCount() <= start_) return true;
        elapsed_ += Delta(clock, kind_);
        // A handler may dispose the subscription in the middle of a long frame; without the cancel
        // check it would still hear the remaining periods.
        while (elapsed_ + kTimeEpsilon >= period_ && !IsCancelled()) {
            elapsed_ -= period_;
            observer_->OnNext(count_++);
        }
        return true;
    }

  private:
    ObserverPtr<std::int64_t> observer_;
    double period_;
    TimeKind kind_;
    std::int64_t start_;
    double elapsed_ = 0.0;
    std::int64_t count_ = 0;
};

Observable<std::int64_t> Cycle(app::Phase phase) {
    return Create<std::int64_t>([phase](const ObserverPtr<std::int64_t>& o) {
        return FrameScheduler::Current().Start(phase, std::make_shared<CycleRoutine>(o, FrameNow()));
    });
}

}  // namespace

Observable<std::int64_t> EveryUpdate() {
    return Cycle(app::Phase::Update);
}

Observable<std::int64_t> EveryLateUpdate() {
    return Cycle(app::Phase::LateUpdate);
}

Observable<std::int64_t> EveryEndOfFrame() {
    return Create<std::int64_t>([](const ObserverPtr<std::int64_t>& o) {
        return FrameScheduler::Current().Start(app::Phase::EndOfFrame,
                                               std::make_shared<PrimedCycleRoutine>(o));
    });
}

Observable<Unit> NextFrame(FrameCountType kind) {
    if (kind == FrameCountType::EndOfFrame) {
        return Create<Unit>([](const ObserverPtr<Unit>& o) {
            // The count lives in the predicate, new for each subscription: the first end-of-frame
            // pass makes it 1, the second makes it 2 and fires.
            return StartOnce(app::Phase::EndOfFrame, o, Unit{},
                             [passes = 0](const app::Clock&) mutable { return ++passes >= 2; });
        });
    }
    return Create<Unit>([](const ObserverPtr<Unit>& o) {
        return StartOnce(app::Phase::Update, o, Unit{},
                         [start = FrameNow()](const app::Clock& c) { return c.FrameCount() > start; });
    });
}

Observable<std::int64_t> TimerFrame(std::int64_t frames) {
    return Create<std::int64_t>([frames](const ObserverPtr<std::int64_t>& o) {
        // Three frames asked for in frame 10 give the target 13. Zero or less is ready at the next
        // update pass, which may still belong to the frame of the call.
        return StartOnce(
            app::Phase::Update, o, std::int64_t{0},
            [target = FrameNow() + frames](const app::Clock& c) { return c.FrameCount() >= target; });
    });
}

Observable<std::int64_t> Timer(double seconds, TimeKind kind) {
    return Create<std::int64_t>([seconds, kind](const ObserverPtr<std::int64_t>& o) {
        return StartOnce(app::Phase::Update, o, std::int64_t{0},
                         [seconds, kind, start = FrameNow(), elapsed = 0.0](const app::Clock& c) mutable {
                             // Leaves the start frame's time out of the sum and makes even a zero
                             // wait last until the next frame.
                             if (c.FrameCount() <= start) return false;
                             elapsed += Delta(c, kind);
                             // Four frames of 0.25 meet a wait of 1.0; the epsilon keeps a sum
                             // that rounds just below it from costing another frame.
                             return elapsed + kTimeEpsilon >= seconds;
                         });
    });
}

Observable<std::int64_t> Interval(double period, TimeKind kind) {
    // The negated test refuses NaN too. With a zero period the emitting loop would take nothing
    // off the elapsed time and run until cancelled.
    if (!(period > 0.0)) throw std::invalid_argument("[Interval] The period must be greater than zero");
    return Create<std::int64_t>([period, kind](const ObserverPtr<std::int64_t>& o) {
        return FrameScheduler::Current().Start(
            app::Phase::Update, std::make_shared<IntervalRoutine>(o, period, kind, FrameNow()));
    });
}

}  // namespace terrarch::engine::rx
