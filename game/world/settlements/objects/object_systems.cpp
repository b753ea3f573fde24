// Configuration and instantiation of new world objects.
#include "game/world/settlements/objects/object_systems.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "game/ecs/generated/game_context.hpp"
#include "game/world/settlements/buildings/building_factory.hpp"
#include "game/world/settlements/objects/plant_factory.hpp"
#include "game/world/units/life/unit_factory.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;

// The first matching flag wins, so an entity flagged both plant and building goes to the plant
// factory. An entity with none of the three throws, which also ends the loop in
// InstantiateSystem::Execute and leaves the rest of that batch without views.
void Impls::ObjectFactory::Instantiate(GameEntity& entity) {
    if (entity.IsPlant()) {
        _plantFactory.Instantiate(entity);
    } else if (entity.IsUnit()) {
        _unitFactory.Instantiate(entity);
    } else if (entity.IsBuilding()) {
        _buildingFactory.Instantiate(entity);
    } else {
        throw std::logic_error(fmt::format("[{}] Cannot instantiate entity {}", "ObjectFactory", entity.ToString()));
    }
}

std::unique_ptr<engine::ecs::Collector> ConfigureSystem::GetTrigger(
    ecs::core::ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector(GameMatcher::ObjectType());
}

bool ConfigureSystem::Filter(GameEntity& entity) {
    return entity.HasObjectType() && !entity.IsDestroyed();
}

void ConfigureSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) _configureGameEntity.Configure(*entity);
}

std::unique_ptr<engine::ecs::Collector> InstantiateSystem::GetTrigger(
    ecs::core::ICollectorFactory<GameEntity>& factory) {
    // The trigger is the Instantiated flag and not ObjectType, so an object can be configured
    // without getting a view.
    return factory.CreateCollector(GameMatcher::Instantiated());
}

bool InstantiateSystem::Filter(GameEntity& entity) {
    return entity.IsInstantiated() && !entity.HasLink() && !entity.IsDestroyed();
}

void InstantiateSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) _objectFactory.Instantiate(*entity);
}

}  // namespace terrarch::world::settlements
