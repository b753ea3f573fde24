// The two systems that finish a new world object in the update in which it is made: configuration from
// the static tables, then its view; and the factory that picks the view's kind.
#pragma once

#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "game/ecs/core/linkable_view.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/settlements/objects/configure_game_entity.hpp"

namespace terrarch::world::units {
class IUnitFactory;
}

namespace terrarch::world::settlements {

class IPlantFactory;
class IBuildingFactory;

/// Gives a Game entity its view.
class IObjectFactory : public ecs::core::ILinkableInstantiate<ecs::generated::GameEntity> {};

namespace Impls {

/// A plant, else a unit, else a building, to its own factory; anything else is an error.
class ObjectFactory final : public IObjectFactory {
  public:
    using Inject = engine::di::Inject<units::IUnitFactory&, IPlantFactory&, IBuildingFactory&>;
    using Contracts = engine::di::Contracts<IObjectFactory>;
    ObjectFactory(units::IUnitFactory& unitFactory, IPlantFactory& plantFactory, IBuildingFactory& buildingFactory)
        : _unitFactory(unitFactory), _plantFactory(plantFactory), _buildingFactory(buildingFactory) {}
    void Instantiate(ecs::generated::GameEntity& entity) override;

  private:
    units::IUnitFactory& _unitFactory;
    IPlantFactory& _plantFactory;
    IBuildingFactory& _buildingFactory;
};

}  // namespace Impls

using GameObjectReactiveSystem = ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity>;

/// Every object that got an ObjectType and is not destroyed is configured.
class ConfigureSystem final : public GameObjectReactiveSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&, IConfigureGameEntity&>;
    ConfigureSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& collectorFactory,
                    IConfigureGameEntity& configureGameEntity)
        : GameObjectReactiveSystem(collectorFactory, &GetTrigger), _configureGameEntity(configureGameEntity) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    IConfigureGameEntity& _configureGameEntity;
};

/// Every object flagged Instantiated without a Link, not destroyed, gets its view.
class InstantiateSystem final : public GameObjectReactiveSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&, IObjectFactory&>;
    InstantiateSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& collectorFactory,
                      IObjectFactory& objectFactory)
        : GameObjectReactiveSystem(collectorFactory, &GetTrigger), _objectFactory(objectFactory) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    IObjectFactory& _objectFactory;
};

}  // namespace terrarch::world::settlements
