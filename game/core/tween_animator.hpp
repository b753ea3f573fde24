// A small named-state player for world object views: one animation per state name, one playing at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/callbacks.hpp"

namespace terrarch::engine::scene {
class Transform;
}

namespace terrarch::core {

/// One playable animation.
class IAnimation {
  public:
    virtual ~IAnimation() = default;
    /// True when the animation has nothing left to run.
    virtual bool IsComplete() const = 0;
    /// Signalled when the animation ends by itself (tween-based ones also when stopped).
    virtual ICompletable& OnComplete() = 0;
    /// Starts, or restarts, the animation.
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

/// Makes a state's animation when it first plays.
using AnimationMaker = std::function<std::unique_ptr<IAnimation>()>;

/// States that every animator of one kind of view has, each made for the view's transform when it first
/// plays: the names and makers are kept once for all of them (a map's thousands of plants).
struct SharedAnimationStates {
    static constexpr std::size_t kMaxEntries = 4;  // an animator keeps room for their animations in itself
    using Maker = std::unique_ptr<IAnimation> (*)(engine::scene::Transform& target);
    struct Entry {
        std::string Name;
        Maker Make;
    };
    std::vector<Entry> Entries;
};

struct AnimationState {
    std::string Name;
    std::unique_ptr<IAnimation> Animation;  // null until the first play of a state added with a maker
    AnimationMaker Make;
};

/// Owns its states. Inactive after construction; only an active animator plays.
class TweenAnimator {
  public:
    struct Animation {
        /// The shared do-nothing animation: never complete, its completion never signalled.
        static IAnimation& Empty();
    };

    TweenAnimator() = default;
    TweenAnimator(const TweenAnimator&) = delete;
    TweenAnimator& operator=(const TweenAnimator&) = delete;

    /// Registers `animation` under `name`; a name already registered throws std::logic_error
    /// "[TweenAnimator] State already added: <name>". Returns the animator, so registrations chain.
    TweenAnimator& AddState(std::string name, std::unique_ptr<IAnimation> animation);
    /// The same with an animation made by `make` when the state first plays: views of which most never
    /// play a state (a map's thousands of plants) hold no animation for it. A maker that makes none throws
    /// std::logic_error "[TweenAnimator] State without animation: <name>" then.
    TweenAnimator& AddState(std::string name, AnimationMaker make);
    /// Plays the states of `states` (which outlives the animator) on `target`, after the states added
    /// here; a name among both throws std::logic_error "[TweenAnimator] State already added: <name>"; a
    /// second table, or one of more than SharedAnimationStates::kMaxEntries states, throws too.
    TweenAnimator& UseSharedStates(const SharedAnimationStates& states, engine::scene::Transform& target);
    /// Room for `count` states, so registering them allocates once.
    TweenAnimator& ReserveStates(std::size_t count) {
        _animations.reserve(count);
        return *this;
    }
    /// Stops what played and plays the state `name`; returns it, or Animation::Empty() when the animator is
    /// inactive or has no such state.
    IAnimation& Play(std::string_view name);
    /// Stops the current animation unless the animator is inactive or it is already complete.
    void Stop();
    /// Deactivating stops the current animation first; an unchanged value does nothing.
    void SetActive(bool isActive);
    bool IsActive() const { return _isActive; }
    /// The animation played last, or nullptr.
    IAnimation* Current() const { return _currentPlayed; }

  private:
    TweenAnimator& Add(AnimationState state);
    void ThrowIfAdded(const std::string& name) const;

    std::vector<AnimationState> _animations;
    const SharedAnimationStates* _shared = nullptr;
    engine::scene::Transform* _sharedTarget = nullptr;
    // made at the first play of a shared state, in the table's order
    std::unique_ptr<IAnimation> _sharedMade[SharedAnimationStates::kMaxEntries];
    IAnimation* _currentPlayed = nullptr;
    bool _isActive = false;
};

}  // namespace terrarch::core
