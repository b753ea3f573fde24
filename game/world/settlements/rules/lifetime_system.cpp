// LifeTimeSystem: the pending list, completed by swapping the last entry in.
#include "game/world/settlements/rules/lifetime_system.hpp"

namespace terrarch::world::settlements {

LifeTimeSystem::LifeTimeSystem(const ecs::core::ITimeProvider& timeProvider) : _timeProvider(timeProvider) {
    _processed.reserve(kInitialCapacity);
}

core::Completable& LifeTimeSystem::Obtain() {
    if (!_lifeTimesPool.empty()) {
        core::Completable* reused = _lifeTimesPool.back();
        _lifeTimesPool.pop_back();
        return *reused;
    }
    _owned.push_back(std::make_unique<core::Completable>());
    return *_owned.back();
}

core::ICompletable& LifeTimeSystem::Create(float lifeTime) {
    core::Completable& completable = Obtain();
    _processed.push_back({&completable, _timeProvider.Time() + lifeTime});
    return completable;
}

void LifeTimeSystem::Update() {
    _currentTime = _timeProvider.Time();
    for (std::size_t i = 0; i < _processed.size();) {
        if (_processed[i].CompleteTime > _currentTime) {
            ++i;
            continue;
        }
        core::Completable* completed = _processed[i].OnComplete;
        // taken off the list before its actions run: an action may create lifetimes, which go at the end
        _processed[i] = _processed.back();
        _processed.pop_back();
        completed->Invoke();
        _lifeTimesPool.push_back(completed);
    }
}

void LifeTimeSystem::Reset() {
    for (const LifeTime& pending : _processed) {
        pending.OnComplete->Clear();
        _lifeTimesPool.push_back(pending.OnComplete);
    }
    _processed.clear();
}

}  // namespace terrarch::world::settlements
