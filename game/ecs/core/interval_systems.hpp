// Bases of systems that act periodically: every N seconds of scaled or of unscaled time, or every frame
// from the frame after their initialization.
#pragma once

#include <string>
#include <string_view>

#include "engine/ecs/systems.hpp"
#include "engine/rx/disposable.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/system_interfaces.hpp"

namespace terrarch::ecs::core {

/// One UpdateInterval per whole interval of scaled game time, with catch-up and no cap: a frame that
/// spans k intervals steps k times, and the remainder carries over. The first step comes one whole
/// interval after initialization (and again after every reset).
class IntervalExecuteSystem : public engine::ecs::IInitializeSystem, public engine::ecs::IUpdateSystem {
  public:
    float Interval() const { return interval_; }
    /// Takes effect at the next test of the update loop. Throws std::invalid_argument, naming the
    /// concrete class, when `interval` is zero or less; the old interval stays.
    void Interval(float interval);

    void Initialize() override { accumulator_ = 0.0f; }
    void Update() override;

  protected:
    /// `className` is the concrete system's class name without namespace, for error messages; the time
    /// provider must outlive the system.
    IntervalExecuteSystem(const ITimeProvider& timeProvider, float interval, std::string_view className);

    /// One step of the system.
    virtual void UpdateInterval() = 0;
    /// The seconds this frame adds.
    virtual float Delta() const { return timeProvider_.DeltaTime(); }
    const ITimeProvider& TimeProvider() const { return timeProvider_; }

  private:
    const ITimeProvider& timeProvider_;
    std::string className_;
    float accumulator_;  // seconds
    float interval_ = 0.0f;
};

/// The same on unscaled time, so it keeps counting while the time scale is 0.
class UnscaledIntervalExecuteSystem : public IntervalExecuteSystem {
  protected:
    using IntervalExecuteSystem::IntervalExecuteSystem;
    float Delta() const override { return TimeProvider().UnscaledDeltaTime(); }
};

/// Steps in every update from the frame after its initialization on; after Dispose it stays inactive
/// until initialized again. Needs a running frame loop.
class AActiveAfterFrameExecuteSystem : public engine::ecs::IInitializeSystem,
                                       public engine::ecs::IUpdateSystem,
                                       public IDisposeSystem {
  public:
    void Initialize() override;
    /// Runs ActiveUpdate once active.
    void Update() final {
        if (isActive_) ActiveUpdate();
    }
    /// Deactivates, also cancelling an activation still waiting for its frame.
    void Dispose() override;

    bool IsActive() const { return isActive_; }

  protected:
    AActiveAfterFrameExecuteSystem() = default;
    /// One step of the system.
    virtual void ActiveUpdate() = 0;

  private:
    bool isActive_ = false;
    engine::rx::Disposable activation_;  // kept so a system that goes away early is never called back
};

}  // namespace terrarch::ecs::core
