// The system that colours objects joining a settlement.
#include "game/world/settlements/grid/settlement_material_setter_system.hpp"

#include "game/world/settlements/grid/settlement_material_service.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;

// Reacts to the InSettlement component on game entities: the collector gathers them, Filter drops
// the disabled or destroyed ones, and Execute gives the rest their settlement's material.
std::unique_ptr<engine::ecs::Collector> SettlementMaterialSetterSystem::GetTrigger(
    ecs::core::ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector(GameMatcher::InSettlement());
}

bool SettlementMaterialSetterSystem::Filter(GameEntity& entity) {
    return entity.IsEnabled() && !entity.IsDestroyed();
}

void SettlementMaterialSetterSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        const MaterialRef material = _settlementMaterialService.GetMaterial(*entity);
        // Both components share one material object, so the entity's current look and the default
        // it is stored with agree after joining.
        entity->ReplaceDefaultMaterial(material);
        entity->ReplaceMaterial(material);
    }
}

}  // namespace terrarch::world::settlements
