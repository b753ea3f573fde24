// DestroyingVisualizeService: an object's end as its destroy animation, then its destruction 2 s later.
#pragma once

#include "engine/di/inject.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"

namespace terrarch::world::settlements::Impls {

class DestroyingVisualizeService final : public IDestroyingVisualizeService {
  public:
    static constexpr float kDestroyDelay = 2.0f;  // game seconds the animation plays
    static constexpr const char* kDestroyAnimation = "DestroyAnimation";

    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&>;
    using Contracts = engine::di::Contracts<IDestroyingVisualizeService>;
    explicit DestroyingVisualizeService(const ecs::core::ITimeProvider& timeProvider)
        : _timeProvider(timeProvider) {}

    /// DestroyAfterTime = now + 2 s and the animation "DestroyAnimation"; nothing for an entity already
    /// destroyed or on its way out, so the first call's end time and animation stay.
    void Destroy(ecs::generated::GameEntity& entity) override;

  private:
    const ecs::core::ITimeProvider& _timeProvider;
};

}  // namespace terrarch::world::settlements::Impls
