// AddSettlementGridSystem: a settlement gets its centre and an empty grid when its first building appears.
#pragma once

#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::ecs::core {
class ISettlementUtils;
}

namespace terrarch::world::settlements {

/// Bound directly before the system that adds a building's zone, so that the grid exists by then.
class AddSettlementGridSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&,
                                      ecs::core::ISettlementUtils&>;
    AddSettlementGridSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& collectorFactory,
                            ecs::core::ISettlementUtils& settlementUtils)
        : AReactiveSystemWithPool(collectorFactory, &AddSettlementGridSystem::GetTrigger),
          _settlementUtils(settlementUtils) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    /// A settlement without a grid gets CenterPosition (the building's nearest cell, halves to even) unless
    /// it has one, then an empty Grid; a settlement with a grid is left alone.
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    ecs::core::ISettlementUtils& _settlementUtils;
};

}  // namespace terrarch::world::settlements
