// Registration, switching and activation of tween animator states.
#include "game/core/tween_animator.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/log.hpp"

namespace terrarch::core {

namespace {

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
    if (!make) throw std::logic_error("[TweenAnimator] State without animation: " + name);
    return Add({std::move(name), nullptr, std::move(make)});
}

TweenAnimator& TweenAnimator::Add(AnimationState state) {
    for (const auto& added : _animations) {
        if (added.Name == state.Name) throw std::logic_error("[TweenAnimator] State already added: " + state.Name);
    }
    _animations.push_back(std::move(state));
    return *this;
}

IAnimation& TweenAnimator::Play(std::string_view name) {
    if (!_isActive) return Animation::Empty();
    Stop();
    if (_animations.empty()) {
        engine::app::Log::Info(
            "[TweenAnimator] _animations == null || _animations.Count < 1; State name = {}", name);
        return Animation::Empty();
    }
    for (auto& state : _animations) {
        if (state.Name != name) continue;
        if (!state.Animation) {
            state.Animation = state.Make();
            if (!state.Animation) throw std::logic_error("[TweenAnimator] State without animation: " + state.Name);
        }
        _currentPlayed = state.Animation.get();
        _currentPlayed->Play();
        return *_currentPlayed;
    }
    engine::app::Log::Info("[TweenAnimator No state with name {}]", name);
    return Animation::Empty();
}

void TweenAnimator::Stop() {
    if (_isActive && _currentPlayed && !_currentPlayed->IsComplete()) _currentPlayed->Stop();
}

void TweenAnimator::SetActive(bool isActive) {
    if (isActive == _isActive) return;
    if (!isActive) Stop();
    _isActive = isActive;
}

}  // namespace terrarch::core
