// Handles to running tweens and sequences: set them up, complete them or kill them.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.hpp"
#include "engine/tween/tween_core.hpp"

namespace terrarch::engine::tween {

/// A weak handle: copying it is cheap, dropping it leaves the tween running, and every call on a tween
/// that has ended does nothing. A tween nested in a sequence is run by the sequence: Kill and Complete on
/// it are errors (logged, nothing done).
class Tween {
  public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}

    /// Neither finished nor killed.
    bool IsActive() const;
    /// Length of one loop in seconds (0 for an ended tween).
    float Duration() const;

    /// Stops the tween where it is; no callback runs.
    void Kill();
    /// Jumps to the end (of the current loop when endless), running every callback on the way and OnComplete.
    void Complete();

    /// Runs once, when the tween first moves (after its delay).
    Tween& OnStart(std::function<void()> callback);
    /// Runs when the tween ends by itself or through Complete; not when it is killed.
    Tween& OnComplete(std::function<void()> callback);
    /// Plays `loops` times, each from the start; -1 plays for ever. Other values below 1 play once.
    Tween& SetLoops(int loops);
    Tween& SetEase(Ease ease);
    /// Waits `seconds` before the first move; in a sequence the child starts that much later.
    Tween& SetDelay(float seconds);
    /// Runs in unscaled time (it keeps going while the game's time scale is 0).
    Tween& SetUnscaled(bool unscaled = true);

  protected:
    friend class Sequence;
    /// The core while the tween runs at top level; logs an error naming `operation` otherwise.
    detail::TweenCore* Controllable(const char* operation) const;
    std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }

    std::weak_ptr<detail::TweenCore> core_;
};

/// A tween of one value of type T.
template <typename T>
class Tweener : public Tween {
  public:
    using Tween::Tween;

    /// Starts from `value` instead of the value found when the tween starts, and sets it at once.
    Tweener& From(T value) {
        if (auto core = std::static_pointer_cast<detail::ValueTween<T>>(Lock()); core && core->Alive()) {
            core->start = value;
            core->hasFrom = true;
            core->setter(value);
        }
        return *this;
    }
};

/// Children placed on one timeline. Children can be added until the sequence first moves.
class Sequence : public Tween {
  public:
    using Tween::Tween;

    /// A new, empty sequence in the current manager.
    static Sequence Create();

    /// Puts `child` at the end of the sequence.
    Sequence& Append(const Tween& child);
    /// Puts `child` where the last child, interval or callback added begins.
    Sequence& Join(const Tween& child);
    /// Puts `child` at `seconds` from the start.
    Sequence& Insert(float seconds, const Tween& child);
    /// Lengthens the sequence by `seconds` of waiting.
    Sequence& AppendInterval(float seconds);
    /// Runs `callback` when the sequence reaches its current end.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Runs `callback` when the sequence reaches `seconds` from the start.
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

  private:
    detail::SequenceCore* Open(const char* operation) const;
    void Place(const Tween& child, double at, const char* operation);
};

}  // namespace terrarch::engine::tween
