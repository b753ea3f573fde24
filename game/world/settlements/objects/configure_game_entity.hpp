// Configuration of new world objects: the parameters of a unit, plant or building from the static tables,
// added in the update in which the object is made. A loaded object gets only the values no save keeps.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::data {
class IBuildingRaceDatabase;
class IObjectParametersDatabase;
class IPlantsParametersDatabase;
class IUnitRaceDatabase;
class IUnitSettingsDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IRandomProvider;
}
namespace terrarch::world::map {
class IObjectsOnMapService;
}
namespace terrarch::world::units {
class IActionInitializeService;
class ICombatService;
class INameGeneratorService;
}  // namespace terrarch::world::units

namespace terrarch::world::settlements {

class IItemService;

class IConfigureGameEntity {
  public:
    virtual ~IConfigureGameEntity() = default;
    /// Throws std::logic_error when no strategy can configure the entity.
    virtual void Configure(ecs::generated::GameEntity& entity) = 0;
};

class IConfigureObjectParametersStrategy {
  public:
    virtual ~IConfigureObjectParametersStrategy() = default;
    virtual bool CanConfigure(const ecs::generated::GameEntity& entity) const = 0;
    virtual void ConfigureEntity(ecs::generated::GameEntity& entity) = 0;
};

namespace Impls {

/// The first strategy in binding order (unit, plant, building) that can configure the entity does.
class ConfigureGameEntity final : public IConfigureGameEntity {
  public:
    using Inject = engine::di::Inject<std::vector<IConfigureObjectParametersStrategy*>>;
    using Contracts = engine::di::Contracts<IConfigureGameEntity>;
    explicit ConfigureGameEntity(std::vector<IConfigureObjectParametersStrategy*> strategies)
        : _configureObjectParameters(std::move(strategies)) {}
    void Configure(ecs::generated::GameEntity& entity) override;

  private:
    std::vector<IConfigureObjectParametersStrategy*> _configureObjectParameters;
};

/// Level 0 unless it has one, the objects-on-map grid, the race of the type.
class ConfigureBuildingEntityStrategy final : public IConfigureObjectParametersStrategy {
  public:
    using Inject = engine::di::Inject<map::IObjectsOnMapService&, const data::IBuildingRaceDatabase&>;
    ConfigureBuildingEntityStrategy(map::IObjectsOnMapService& objectsOnMapService,
                                    const data::IBuildingRaceDatabase& buildingRaceDatabase)
        : _objectsOnMapService(objectsOnMapService), _buildingRaceDatabase(buildingRaceDatabase) {}
    bool CanConfigure(const ecs::generated::GameEntity& entity) const override { return entity.IsBuilding(); }
    void ConfigureEntity(ecs::generated::GameEntity& entity) override;

  private:
    map::IObjectsOnMapService& _objectsOnMapService;
    const data::IBuildingRaceDatabase& _buildingRaceDatabase;
};

/// Health, growth, the spread and kind flags every time; level 0 and the starting item for a new plant.
class ConfigurePlantEntityStrategy final : public IConfigureObjectParametersStrategy {
  public:
    static constexpr std::int32_t STARTING_LEVEL_INDEX = 0;
    using Inject = engine::di::Inject<const data::IPlantsParametersDatabase&, IItemService&,
                                      map::IObjectsOnMapService&, const data::IObjectParametersDatabase&>;
    ConfigurePlantEntityStrategy(const data::IPlantsParametersDatabase& plantsParametersDatabase,
                                 IItemService& itemService, map::IObjectsOnMapService& objectsOnMapService,
                                 const data::IObjectParametersDatabase& objectParametersDatabase)
        : _plantsParametersDatabase(plantsParametersDatabase),
          _itemService(itemService),
          _objectsOnMapService(objectsOnMapService),
          _objectParametersDatabase(objectParametersDatabase) {}
    bool CanConfigure(const ecs::generated::GameEntity& entity) const override { return entity.IsPlant(); }
    void ConfigureEntity(ecs::generated::GameEntity& entity) override;

  private:
    const data::IPlantsParametersDatabase& _plantsParametersDatabase;
    IItemService& _itemService;
    map::IObjectsOnMapService& _objectsOnMapService;
    const data::IObjectParametersDatabase& _objectParametersDatabase;
};

/// For a new unit, in a fixed order of draws (so a seed repeats): age, counters, defence, accuracy, dodge,
/// name, hunger, starting item; every time: the values of its level, look and diet, brain, combat.
class ConfigureUnitEntityStrategy final : public IConfigureObjectParametersStrategy {
  public:
    static constexpr std::int32_t STARTING_LEVEL_INDEX = 0;
    static constexpr std::int32_t kNextLevelExperience = 100;
    using Inject = engine::di::Inject<const data::IUnitSettingsDatabase&, IItemService&,
                                      const ecs::core::IRandomProvider&, units::INameGeneratorService&,
                                      units::IActionInitializeService&, const data::IUnitRaceDatabase&,
                                      units::ICombatService&, map::IObjectsOnMapService&,
                                      const data::IObjectParametersDatabase&>;
    ConfigureUnitEntityStrategy(const data::IUnitSettingsDatabase& unitSettingsDatabase, IItemService& itemService,
                                const ecs::core::IRandomProvider& randomProvider,
                                units::INameGeneratorService& nameGeneratorService,
                                units::IActionInitializeService& actionInitializeService,
                                const data::IUnitRaceDatabase& unitRaceDatabase, units::ICombatService& combatService,
                                map::IObjectsOnMapService& objectsOnMapService,
                                const data::IObjectParametersDatabase& objectParametersDatabase)
        : _unitSettingsDatabase(unitSettingsDatabase),
          _itemService(itemService),
          _randomProvider(randomProvider),
          _nameGeneratorService(nameGeneratorService),
          _actionInitializeService(actionInitializeService),
          _unitRaceDatabase(unitRaceDatabase),
          _combatService(combatService),
          _objectsOnMapService(objectsOnMapService),
          _objectParametersDatabase(objectParametersDatabase) {}
    bool CanConfigure(const ecs::generated::GameEntity& entity) const override { return entity.IsUnit(); }
    void ConfigureEntity(ecs::generated::GameEntity& entity) override;

  private:
    const data::IUnitSettingsDatabase& _unitSettingsDatabase;
    IItemService& _itemService;
    const ecs::core::IRandomProvider& _randomProvider;
    units::INameGeneratorService& _nameGeneratorService;
    units::IActionInitializeService& _actionInitializeService;
    const data::IUnitRaceDatabase& _unitRaceDatabase;
    units::ICombatService& _combatService;
    map::IObjectsOnMapService& _objectsOnMapService;
    const data::IObjectParametersDatabase& _objectParametersDatabase;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
