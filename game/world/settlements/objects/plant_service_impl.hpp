// The plant service: placing a plant on a tile, the density test by spread kind, the live groups of each
// spread kind and the spread strategies (their contracts: game/world/settlements/contracts/plant_service.hpp).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/ecs/group.hpp"
#include "game/core/spatial_types.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_enums.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"

namespace terrarch::data {
// Declares the parts that take a plant from a spread attempt to a tile. The strategies choose a
// type and a waiting time, PlantService tests and places, PlantGroupsService supplies the entities
// of a spread kind, and PlantSpreadJob does the counting. Control passes from ExecuteStrategy to
// the strategy's TryPlant and back into the service through TrySpreadPlant, so strategy and
// service call each other through their interfaces. The databases and services are held by
// reference and have to outlive the objects declared here.
class IPlantsParametersDatabase;
class IPlantsSpreadDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IGameUtils;
class ICommandsBuffer;
class IRandomProvider;
}  // namespace terrarch::ecs::core
namespace terrarch::ecs::generated {
class GameContext;
}
namespace terrarch::world::map {
class IPlacementService;
class IPlacedOnTileService;
}  // namespace terrarch::world::map

namespace terrarch::world::settlements {

/// The density count over the positions of one spread kind.
struct PlantSpreadJob {
    // The tile coordinates of the candidate place, converted to float to match the entity
    // positions.
    core::Vector2 NewPlantPosition;
    // The radius is kept squared so that the loop can compare distances without a square root; a
    // radius of 4 is stored as 16.
    float SqrPlantingsArea = 0;
    // Filled from the group of the tested spread kind just before Execute; an empty array adds
    // nothing to the count.
    std::vector<core::Vector2> Positions;
    // Execute adds to this value, so it holds the count of one test only if it was zero
    // beforehand.
    std::int32_t Counter = 0;

    /// Counts the positions at a squared distance of at most SqrPlantingsArea.
    void Execute();
};

namespace Impls {

// Looks the groups up once, at construction, and afterwards only selects among the stored
// references, so a density test does not build a matcher.
class PlantGroupsService final : public IPlantGroupsService,
                                 public ecs::core::IContextAccess<ecs::generated::GameContext> {
  public:
    using Inject = engine::di::Inject<ecs::generated::GameContext&>;
    using Contracts = engine::di::Contracts<IPlantGroupsService>;
    explicit PlantGroupsService(ecs::generated::GameContext& game);
    // Returns the group itself, not a copy of its members. A spread type without a group throws
    // std::out_of_range.
    engine::ecs::Group<ecs::generated::GameEntity>& GetGroupFor(data::ESpreadType type) override;

  private:
    engine::ecs::Group<ecs::generated::GameEntity>& _groupBush;
    engine::ecs::Group<ecs::generated::GameEntity>& _groupSandPlant;
    engine::ecs::Group<ecs::generated::GameEntity>& _groupTree;
    engine::ecs::Group<ecs::generated::GameEntity>& _groupGardenBed;
    engine::ecs::Group<ecs::generated::GameEntity>& _groupSnowPlant;
};

// The density test writes to member buffers, so one instance must not run two tests at the same
// time, whether from several threads or by re-entry during a test.
class PlantService final : public IPlantService {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, map::IPlacementService&, map::IMapEntityHolder&,
                                      const data::IPlantsParametersDatabase&, IPlantGroupsService&,
                                      map::IPlacedOnTileService&, ecs::core::ICommandsBuffer&,
                                      const data::IPlantsSpreadDatabase&>;
    using Contracts = engine::di::Contracts<IPlantService>;
    PlantService(ecs::core::IGameUtils& gameUtils, map::IPlacementService& placementService,
                 map::IMapEntityHolder& mapEntityHolder, const data::IPlantsParametersDatabase& parametersDatabase,
                 IPlantGroupsService& plantGroupsService, map::IPlacedOnTileService& placedOnTileService,
                 ecs::core::ICommandsBuffer& commandsBuffer, const data::IPlantsSpreadDatabase& plantsSpreadDatabase)
        : _gameUtils(gameUtils),
          _placementService(placementService),
          _mapEntityHolder(mapEntityHolder),
          _parametersDatabase(parametersDatabase),
          _plantGroupsService(plantGroupsService),
          _placedOnTileService(placedOnTileService),
          _commandsBuffer(commandsBuffer),
          _plantsSpreadDatabase(plantsSpreadDatabase) {}

    // Returns nothing to the caller: a place that is too dense is dropped silently, and a passed
    // one becomes a command whose outcome shows only when it is carried out.
    void TrySpreadPlant(data::EObjectType plantType, core::Vector2Short placePosition, bool animateAppear,
                        bool isTool) override;
    // Returns nullptr when the position has no tile, the tile does not suit the type or the place
    // is taken, so the result must be checked before use.
    ecs::generated::GameEntity* PlacePlant(data::EObjectType plantType, core::Vector2Short placePosition) override;
    bool IsMature(const ecs::generated::GameEntity& entity) const override;
    // A false result means that the tile was missing, burning or burnt and the strategy was not
    // asked; the caller can try another tile.
    bool ExecuteStrategy(ISpreadStrategy& strategy, core::Vector2Short tilePosition, bool isTool) override;
    /// Fewer plants of the type's spread kind than its density within its planting radius (inclusive).
    bool CanSpreadPlant(data::EObjectType plantType, core::Vector2Short placePosition);

  private:
    ecs::core::IGameUtils& _gameUtils;
    map::IPlacementService& _placementService;
    map::IMapEntityHolder& _mapEntityHolder;
    const data::IPlantsParametersDatabase& _parametersDatabase;
    IPlantGroupsService& _plantGroupsService;
    map::IPlacedOnTileService& _placedOnTileService;
    ecs::core::ICommandsBuffer& _commandsBuffer;
    const data::IPlantsSpreadDatabase& _plantsSpreadDatabase;
    PlantSpreadJob _plantSpreadJob;  // its array is kept between tests, emptied after each
    // Scratch list of the group members under test, emptied before the test returns its answer.
    std::vector<ecs::generated::GameEntity*> _entities;
};

/// The spread of one wild kind: its plant types in table order, its waiting-time range.
class ASpreadStrategy : public ISpreadStrategy {
  public:
    // Only stores its arguments. The plant types and times are read by Initialize, which has to
    // run before Interruption or TryPlant.
    ASpreadStrategy(data::ESpreadType spreadType, const data::IPlantsParametersDatabase& parameters,
                    const data::IPlantsSpreadDatabase& spreads, const ecs::core::IRandomProvider& randomProvider,
                    IPlantService& plantService);
    /// Reads the kind's plant types and times; a kind without plant types is a configuration error.
    void Initialize();
    // Draws a new value from the kind's range at each call, so the waits of one kind vary.
    float Interruption() override;
    // Picks one of the kind's types at random and leaves the density test to the plant service.
    void TryPlant(const map::MapEntity& mapEntity, bool isTool) override;
    data::ESpreadType SpreadType() const { return _spreadType; }
    const std::vector<data::EObjectType>& Plants() const { return _plants; }

  private:
    data::ESpreadType _spreadType;
    const data::IPlantsParametersDatabase& _parameters;
    const data::IPlantsSpreadDatabase& _spreads;
    const ecs::core::IRandomProvider& _randomProvider;
    IPlantService& _plantService;
    // Holds at least one type once Initialize has returned; TryPlant relies on that.
    std::vector<data::EObjectType> _plants;
    // Both limits stay at 0 until Initialize has read the spread table.
    float _minInterruption = 0;
    float _maxInterruption = 0;
};

// Making the kind a template argument gives each kind a class of its own, with a constructor that
// takes only injectable services. The aliases below cover bush, sand, snow and tree; garden beds
// have a plant group but no alias here.
template <data::ESpreadType Kind>
class SpreadStrategy final : public ASpreadStrategy {
  public:
    using Inject = engine::di::Inject<const data::IPlantsParametersDatabase&, const data::IPlantsSpreadDatabase&,
                                      const ecs::core::IRandomProvider&, IPlantService&>;
    SpreadStrategy(const data::IPlantsParametersDatabase& parameters, const data::IPlantsSpreadDatabase& spreads,
                   const ecs::core::IRandomProvider& randomProvider, IPlantService& plantService)
        : ASpreadStrategy(Kind, parameters, spreads, randomProvider, plantService) {}
};

using BushSpreadStrategy = SpreadStrategy<data::ESpreadType::Bush>;
using SandSpreadStrategy = SpreadStrategy<data::ESpreadType::Sand>;
using SnowSpreadStrategy = SpreadStrategy<data::ESpreadType::Snow>;
using TreeSpreadStrategy = SpreadStrategy<data::ESpreadType::Tree>;

}  // namespace Impls
}  // namespace terrarch::world::settlements
