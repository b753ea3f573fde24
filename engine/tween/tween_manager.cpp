// Running tweens once per frame.
#include "engine/tween/tween_manager.hpp"

#include <stdexcept>

namespace terrarch::engine::tween {

namespace {
// Keeps a current manager that new tweens join, and advances top-level tweens once per tick. A new
// manager becomes current and remembers the one before it, which its destructor restores. Tick
// turns frame time into a timeline position for each core, then drops ended and nested ones.
TweenManager* gCurrent = nullptr;
}

TweenManager::TweenManager(app::FrameLoop* loop) : loop_(loop), previous_(gCurrent) {
    gCurrent = this;
    if (loop_) {
        hook_ = loop_->On(app::Phase::Update, [this] {
            const app::Clock& c = loop_->GetClock();
            Tick(c.DeltaTime(), c.UnscaledDeltaTime());
        });
    }
}

TweenManager::~TweenManager() {
    if (gCurrent == this) gCurrent = previous_;
}

TweenManager* TweenManager::Current() {
    return gCurrent;
}

TweenManager& TweenManager::Require() {
    if (!gCurrent) throw std::logic_error("[TweenManager] No tween manager is running");
    return *gCurrent;
}

std::int64_t TweenManager::Frame() const {
    // Without a loop the tick count serves as the frame: a tween added before the first tick
    // records 0 and moves in tick 1.
    return loop_ ? loop_->GetClock().FrameCount() : ticks_;
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    core->manager = this;
    core->createdFrame = Frame();
    tweens_.push_back(std::move(core));
}

void TweenManager::Tick(float deltaTime, float unscaledDeltaTime) {
    ++ticks_;
    const std::int64_t frame = Frame();
    ++depth_;
    // Fixed before the loop, so tweens added by callbacks wait for a later tick. The list can't
    // shrink meanwhile, as removal waits for depth_ to be 0.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // a callback may add tweens (so the list may move) or drop the last reference to this one
        std::shared_ptr<detail::TweenCore> core = tweens_[i];
        if (!core->Alive() || core->parent || core->createdFrame >= frame) continue;
        if (core->TargetGone()) {
            core->Kill();
            continue;
        }
        core->elapsed += core->unscaled ? unscaledDeltaTime : deltaTime;
        const double t = core->elapsed - core->delay;
        if (t >= 0) core->AdvanceTo(t, true);
    }
    if (--depth_ == 0) {
        // Letting go of a nested core is harmless, since its sequence holds a reference.
        std::erase_if(tweens_, [](const auto& c) { return !c->Alive() || c->parent; });
    }
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t n = 0;
    for (const auto& c : tweens_)
        n += c->Alive() && !c->parent;
    return n;
}

void TweenManager::KillAll() {
    for (auto& c : tweens_)
        c->Kill();
    // During a tick the list must keep its length, so the killed tweens are erased when the
    // outermost tick ends.
    if (depth_ == 0) tweens_.clear();
}

float TweenManager::RandomRange(float lo, float hi) {
    // our own mapping, so the same seed gives the same shakes with any standard library
    const float unit = static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
    // A unit is a 24-bit integer over 2^24, which a float holds exactly, so it stays below 1. From
    // -90 to 90, a unit of 0.75 gives 45.
    return lo + (hi - lo) * unit;
}

namespace {
int logLevel = 0;
}

int TweenManager::LogLevel() { return logLevel; }

void TweenManager::SetLogLevel(int level) { logLevel = level; }

}  // namespace terrarch::engine::tween
