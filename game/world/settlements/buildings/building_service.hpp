// The buildings' level-dependent state: IBuildingService initialises, completes and upgrades a building;
// IBuildingSpriteService picks its picture (a weighted variant kept from construction to completion);
// IBuildingInitializeService runs the per-type view initializers when a building view is linked.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/data/building_views.hpp"
#include "game/data/object_type.hpp"
#include "game/world/settlements/buildings/building_sprite_source.hpp"
#include "game/world/settlements/contracts/building_initialize_service.hpp"

namespace terrarch::data {
class IBuildingParametersDatabase;
class IBuildingUpgradeDatabase;
struct BuildingParametersLevelVo;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IRandomProvider;
}
namespace terrarch::world::units {
class IActionInitializeService;
class ICombatService;
class IEffectService;
}  // namespace terrarch::world::units

namespace terrarch::world::settlements {

class IAvailableBuildingManager;
class IBuildingTileService;
class IRuleMatcher;

class IBuildingSpriteService {
  public:
    virtual ~IBuildingSpriteService() = default;
    /// Tile buildings redraw their cell; the others take the sprite of their level, construction state and
    /// kept variant (a new weighted one without SpriteIndex).
    virtual void SetSprite(ecs::generated::GameEntity& building) = 0;
};

class IBuildingService {
  public:
    virtual ~IBuildingService() = default;
    /// False under construction or without a next level; else whether the next level is unlocked.
    virtual bool CanUpgrade(ecs::generated::GameEntity& buildingEntity) = 0;
    /// The completed picture, the level's status effect and a SettlementCompleteBuildingEvent.
    virtual void CompleteBuilding(ecs::generated::GameEntity& building) = 0;
    /// Progress (unless loaded), health, level, flags, sprite, brain and combat values of the level.
    virtual void InitializeBuilding(ecs::generated::GameEntity& entity, std::int32_t level, bool isCompleted) = 0;
    /// The next level under construction with a fresh variant; takes no items and tests nothing.
    virtual void UpgradeBuilding(ecs::generated::GameEntity& building) = 0;
};

/// A per-type effect of a building view; none is defined yet.
class IInitializeBuildingEffectStrategy {
  public:
    virtual ~IInitializeBuildingEffectStrategy() = default;
    virtual data::EObjectType ObjectType() const = 0;
    virtual void InitializeBuilding(ecs::core::Impls::BuildingView& view, ecs::generated::GameEntity& entity) = 0;
};

namespace Impls {

/// A chosen sprite and the index of its variant.
struct BuildingSpriteChoice {
    SpriteRef sprite;
    std::int32_t index = 0;
};

class BuildingSpriteService final : public IBuildingSpriteService, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IBuildingTileService&, const data::IBuildingPrefabsDatabase&,
                                      ecs::core::IRandomProvider&, IBuildingSpriteSource&>;
    using Contracts = engine::di::Contracts<IBuildingSpriteService, engine::di::IInitializable>;
    BuildingSpriteService(IBuildingTileService& buildingTileService,
                          const data::IBuildingPrefabsDatabase& buildingPrefabsDatabase,
                          ecs::core::IRandomProvider& randomProvider, IBuildingSpriteSource& sprites)
        : _buildingTileService(buildingTileService),
          _buildingPrefabsDatabase(buildingPrefabsDatabase),
          _randomProvider(randomProvider),
          _spriteSource(sprites) {}

    void SetSprite(ecs::generated::GameEntity& building) override;
    /// The completed or construction sprite of variant `index` (a weighted draw when negative or past the
    /// level's variants); throws "[BuildingSpriteService No sprite for <type>]" for a type without a row.
    BuildingSpriteChoice GetSprite(data::EObjectType type, std::int32_t level, bool isCompleted, std::int32_t index);
    /// Caches the table's rows with running weights.
    void Initialize() override;

  private:
    IBuildingTileService& _buildingTileService;
    const data::IBuildingPrefabsDatabase& _buildingPrefabsDatabase;
    ecs::core::IRandomProvider& _randomProvider;
    IBuildingSpriteSource& _spriteSource;
    std::vector<data::BuildingSpritesVo> _sprites;
};

class BuildingService final : public IBuildingService {
  public:
    using Inject = engine::di::Inject<const data::IBuildingUpgradeDatabase&, const data::IBuildingParametersDatabase&,
                                      IBuildingSpriteService&, units::IEffectService&, IRuleMatcher&,
                                      IAvailableBuildingManager&, units::IActionInitializeService&,
                                      units::ICombatService&>;
    using Contracts = engine::di::Contracts<IBuildingService>;
    BuildingService(const data::IBuildingUpgradeDatabase& buildingUpgradeDatabase,
                    const data::IBuildingParametersDatabase& buildingParametersDatabase,
                    IBuildingSpriteService& buildingSpriteService, units::IEffectService& effectService,
                    IRuleMatcher& ruleMatcher, IAvailableBuildingManager& availableBuildingManager,
                    units::IActionInitializeService& actionInitializeService, units::ICombatService& combatService)
        : _buildingUpgradeDatabase(buildingUpgradeDatabase),
          _buildingParametersDatabase(buildingParametersDatabase),
          _buildingSpriteService(buildingSpriteService),
          _effectService(effectService),
          _ruleMatcher(ruleMatcher),
          _availableBuildingManager(availableBuildingManager),
          _actionInitializeService(actionInitializeService),
          _combatService(combatService) {}

    bool CanUpgrade(ecs::generated::GameEntity& buildingEntity) override;
    void CompleteBuilding(ecs::generated::GameEntity& building) override;
    void InitializeBuilding(ecs::generated::GameEntity& entity, std::int32_t level, bool isCompleted) override;
    void UpgradeBuilding(ecs::generated::GameEntity& building) override;

  private:
    const data::BuildingParametersLevelVo& Level(data::EObjectType type, std::int32_t level) const;

    [[maybe_unused]] const data::IBuildingUpgradeDatabase& _buildingUpgradeDatabase;  // held for the upgrade rules
    const data::IBuildingParametersDatabase& _buildingParametersDatabase;
    IBuildingSpriteService& _buildingSpriteService;
    units::IEffectService& _effectService;
    [[maybe_unused]] IRuleMatcher& _ruleMatcher;  // held, not consulted
    IAvailableBuildingManager& _availableBuildingManager;
    units::IActionInitializeService& _actionInitializeService;
    units::ICombatService& _combatService;
};

class BuildingInitializeService final : public IBuildingInitializeService {
  public:
    using Inject = engine::di::Inject<std::vector<IInitializeBuildingEffectStrategy*>>;
    using Contracts = engine::di::Contracts<IBuildingInitializeService>;
    explicit BuildingInitializeService(std::vector<IInitializeBuildingEffectStrategy*> strategies)
        : _initializeBuildingEffectStrategies(std::move(strategies)) {}
    /// Every strategy of the entity's type, in list order.
    void InitializeBuilding(ecs::core::Impls::BuildingView& view, ecs::generated::GameEntity& entity) override;

  private:
    std::vector<IInitializeBuildingEffectStrategy*> _initializeBuildingEffectStrategies;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
