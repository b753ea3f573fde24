// SettlementMaterialSetterSystem: an object that joins a settlement takes its colour.
#pragma once

#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/settlements/grid/settlement_material_service.hpp"

namespace terrarch::world::settlements {

// Hands each entity that enters a settlement, or changes to another one, over to a colouring step,
// so its look follows its owner. GetTrigger picks the component change to watch, Filter narrows
// the collected entities, and Execute applies the material that the settlement material service
// supplies. The system keeps no state of its own beyond the reference to that service.
class SettlementMaterialSetterSystem final
    : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&,
                                      ISettlementMaterialService&>;
    SettlementMaterialSetterSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& collectorFactory,
                                   ISettlementMaterialService& settlementMaterialService)
        : AReactiveSystemWithPool(collectorFactory, &SettlementMaterialSetterSystem::GetTrigger),
          _settlementMaterialService(settlementMaterialService) {}

  protected:
    /// InSettlement added or replaced.
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory);
    // Runs on entities already collected, so it judges their present state, not the state at the
    // moment of the trigger.
    bool Filter(ecs::generated::GameEntity& entity) override;
    /// DefaultMaterial, then Material, replaced with the settlement's material.
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    // Held by reference and not owned: the service must outlive this system.
    ISettlementMaterialService& _settlementMaterialService;
};

}  // namespace terrarch::world::settlements
