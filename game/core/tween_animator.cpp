// Registration, switching and activation of tween animator states.
#include "game/core/tween_animator.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/log.hpp"

namespace terrarch::core {

namespace {

// Plays named animations one at a time from two sources: states added to the animator itself and a
// shared table whose makers build for this animator's transform. Both sources pass the same
// duplicate check, so a name stands for one state. Play stops the current animation, looks through
// the animator's own states and then the table, and keeps what a maker built for later plays. A
// request that cannot be met gets the do-nothing animation, so callers can use the result without
// a null check. An animator must be activated before Play has an effect.
class EmptyAnimation final : public IAnimation {
  public:
    bool IsComplete() const override { return false; }
    ICompletable& OnComplete() override { return Completable::Empty(); }
    void Play() override {}
    void Stop() override {}
};

}  // namespace

IAnimation& TweenAnimator::Animation::Empty() {
    static EmptyAnimation empty;
    return empty;
}

TweenAnimator& TweenAnimator::AddState(std::string name, std::unique_ptr<IAnimation> animation) {
    if (!animation) throw std::logic_error("[TweenAnimator] State without animation: " + name);
    return Add({std::move(name), std::move(animation), {}});
}

TweenAnimator& TweenAnimator::AddState(std::string name, AnimationMaker make) {
    // An empty maker is refused at registration; otherwise it would fail only when the state first
    // plays.
    if (!make) throw std::logic_error("[TweenAnimator] State without animation: " + name);
    return Add({std::move(name), nullptr, std::move(make)});
}

void TweenAnimator::ThrowIfAdded(const std::string& name) const {
    for (const auto& added : _animations) {
        if (added.Name == name) throw std::logic_error("[TweenAnimator] State already added: " + name);
    }
    if (!_shared) return;
    for (const auto& entry : _shared->Entries) {
        if (entry.Name == name) throw std::logic_error("[TweenAnimator] State already added: " + name);
    }
}

TweenAnimator& TweenAnimator::Add(AnimationState state) {
    // The check comes before the push, so a duplicate name leaves the list unchanged.
    ThrowIfAdded(state.Name);
    _animations.push_back(std::move(state));
    return *this;
}

TweenAnimator& TweenAnimator::UseSharedStates(const SharedAnimationStates& states, engine::scene::Transform& target) {
    if (_shared) throw std::logic_error("[TweenAnimator] Shared states already used");
    // The animations made from the table live in a fixed array indexed by table position; with
    // kMaxEntries at 4, a fifth entry would index past its end.
    if (states.Entries.size() > SharedAnimationStates::kMaxEntries) {
        throw std::logic_error(fmt::format("[TweenAnimator] More than {} shared states",
                                           SharedAnimationStates::kMaxEntries));
    }
    // _shared is still null here, so ThrowIfAdded sees only the animator's own states and the
    // inner loop has to compare the table with itself. For the names A, B, A the check fails at i
    // = 2 against j = 0, before either pointer is stored.
    for (std::size_t i = 0; i < states.Entries.size(); ++i) {
        const std::string& name = states.Entries[i].Name;
        ThrowIfAdded(name);
        for (std::size_t j = 0; j < i; ++j) {
            if (states.Entries[j].Name == name) throw std::logic_error("[TweenAnimator] State already added: " + name);
        }
    }
    _shared = &states;
    // Only the address is kept, so the target must still exist whenever a shared state is first
    // played.
    _sharedTarget = &target;
    return *this;
}

IAnimation& TweenAnimator::Play(std::string_view name) {
    if (!_isActive) return Animation::Empty();
    // Stopping comes before the lookup, so an unknown name also ends the running animation, while
    // Current() goes on returning it.
    Stop();
    if (_animations.empty() && (!_shared || _shared->Entries.empty())) {
        engine::app::Log::Info(
            "[TweenAnimator] _animations == null || _animations.Count < 1; State name = {}", name);
        return Animation::Empty();
    }
    for (auto& state : _animations) {
        if (state.Name != name) continue;
        if (!state.Animation) {
            state.Animation = state.Make();
            // A maker that returned null leaves the slot null, so the next play of this state
            // calls it again.
            if (!state.Animation) throw std::logic_error("[TweenAnimator] State without animation: " + state.Name);
        }
        _currentPlayed = state.Animation.get();
        _currentPlayed->Play();
        return *_currentPlayed;
    }
    if (_shared) {
        const auto& entries = _shared->Entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].Name != name) continue;
            // Slot i belongs to table entry i, so the table's order must not change once a state
            // has been made.
            std::unique_ptr<IAnimation>& made = _sharedMade[i];
            if (!made) {
                made = entries[i].Make(*_sharedTarget);
                if (!made) throw std::logic_error("[TweenAnimator] State without animation: " + entries[i].Name);
            }
            _currentPlayed = made.get();
            _currentPlayed->Play();
            return *_currentPlayed;
        }
    }
    engine::app::Log::Info("[TweenAnimator No state with name {}]", name);
    return Animation::Empty();
}

void TweenAnimator::Stop() {
    if (_isActive && _currentPlayed && !_currentPlayed->IsComplete()) _currentPlayed->Stop();
}

void TweenAnimator::SetActive(bool isActive) {
    if (isActive == _isActive) return;
    // Stop() does nothing on an inactive animator, so it has to run before the flag is cleared.
    if (!isActive) Stop();
    _isActive = isActive;
}

}  // namespace terrarch::core
