// LifeTimeSystem: completions after a given game time, for callers that must learn when a lifetime ends
// (particle effects). It is also the lifetime service.
#pragma once

#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/core/callbacks.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/system_interfaces.hpp"

namespace terrarch::world::settlements {

class ILifeTimeService {
  public:
    virtual ~ILifeTimeService() = default;
    /// A completable that fires at the first update of the system at or after now + `lifeTime` seconds of
    /// game time (never inside this call, even for 0). Valid until it fires or the world is reset.
    virtual core::ICompletable& Create(float lifeTime) = 0;
};

/// One pending completion.
struct LifeTime {
    core::Completable* OnComplete = nullptr;  // owned by the system
    float CompleteTime = 0.0f;                // game seconds
};

/// Completes, at each update, every pending lifetime whose time is not later than now; a completed entry
/// is replaced by the last one, which is tested at the same place, so completions within one update follow
/// list positions, not creation order. A reset drops the pending ones without running them.
class LifeTimeSystem final : public ILifeTimeService, public engine::ecs::IUpdateSystem, public ecs::core::IResetable {
  public:
    static constexpr std::size_t kInitialCapacity = 512;

    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&>;
    using Contracts = engine::di::Contracts<ILifeTimeService, ecs::core::IResetable>;
    explicit LifeTimeSystem(const ecs::core::ITimeProvider& timeProvider);

    core::ICompletable& Create(float lifeTime) override;
    void Update() override;
    void Reset() override;

    std::size_t PendingCount() const { return _processed.size(); }

  private:
    core::Completable& Obtain();

    const ecs::core::ITimeProvider& _timeProvider;
    std::vector<std::unique_ptr<core::Completable>> _owned;  // every completable ever made
    std::vector<core::Completable*> _lifeTimesPool;          // finished completables, reused
    std::vector<LifeTime> _processed;                         // pending
    float _currentTime = 0.0f;
};

}  // namespace terrarch::world::settlements
