// The plant service, the plant groups and the spread strategies.
#include "game/world/settlements/objects/plant_service_impl.hpp"

#include <stdexcept>
#include <string>

#include "game/data/enum_traits.hpp"
#include "game/data/plants.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;

// Decides whether and where a plant may stand, and creates it on the tile. A spread strategy picks
// a plant type and passes it to TrySpreadPlant, which counts the neighbours of the same spread
// kind through PlantGroupsService and PlantSpreadJob. A passed test only queues a PlacePlant
// command; PlantService::PlacePlant later checks the tile itself and creates the entity.
// ExecuteStrategy is the entry for a chosen tile and screens out missing, burning and burnt ones
// first. A strategy must be initialised before it is asked for a waiting time or a plant.
void PlantSpreadJob::Execute() {
    // a plain loop over a flat array: the compiler vectorises it, and no thread is worth its start-up here
    std::int32_t counter = 0;
    for (const core::Vector2 p : Positions) {
        const float dx = p.x - NewPlantPosition.x;
        const float dy = p.y - NewPlantPosition.y;
        // The border counts: with SqrPlantingsArea 9, a plant 3 tiles away along one axis gives 9
        // and is counted, while an offset of (3, 1) gives 10 and is not.
        counter += (dx * dx + dy * dy <= SqrPlantingsArea) ? 1 : 0;
    }
    // The result is added to Counter rather than assigned, so the caller has to set it to zero
    // before each run.
    Counter += counter;
}

namespace Impls {

// Position is part of every matcher because the density test reads the position of each group
// member without checking for it.
PlantGroupsService::PlantGroupsService(ecs::generated::GameContext& game)
    : _groupBush(game.GetGroup(GameMatcher::AllOf({GameMatcher::BushSpread(), GameMatcher::Position()}))),
      _groupSandPlant(game.GetGroup(GameMatcher::AllOf({GameMatcher::SandSpread(), GameMatcher::Position()}))),
      _groupTree(game.GetGroup(GameMatcher::AllOf({GameMatcher::ForestSpread(), GameMatcher::Position()}))),
      _groupGardenBed(game.GetGroup(GameMatcher::AllOf({GameMatcher::GardenBedSpread(), GameMatcher::Position()}))),
      _groupSnowPlant(game.GetGroup(GameMatcher::AllOf({GameMatcher::SnowSpread(), GameMatcher::Position()}))) {}

engine::ecs::Group<GameEntity>& PlantGroupsService::GetGroupFor(data::ESpreadType type) {
    switch (type) {
        case data::ESpreadType::Bush: return _groupBush;
        case data::ESpreadType::Sand: return _groupSandPlant;
        case data::ESpreadType::Tree: return _groupTree;
        case data::ESpreadType::GardenBed: return _groupGardenBed;
        case data::ESpreadType::Snow: return _groupSnowPlant;
        default:
            throw std::out_of_range("type: no plant group for the spread type " +
                                    std::to_string(static_cast<std::int32_t>(type)));
    }
}

bool PlantService::CanSpreadPlant(data::EObjectType plantType, core::Vector2Short placePosition) {
    const data::PlantParametersVo& parameters = _parametersDatabase.Get(plantType);
    const data::PlantSpreadVo& spread = _plantsSpreadDatabase.Get(parameters.spreadType);
    engine::ecs::Group<GameEntity>& group = _plantGroupsService.GetGroupFor(parameters.spreadType);
    // The entity list and the job's position array are members used as scratch space, which spares
    // an allocation for each test once they have grown.
    group.GetEntities(_entities);
    PlantSpreadJob& job = _plantSpreadJob;
    job.NewPlantPosition = core::Vector2{static_cast<float>(placePosition.x), static_cast<float>(placePosition.y)};
    job.SqrPlantingsArea = spread.plantingsArea * spread.plantingsArea;
    job.Positions.clear();
    job.Positions.reserve(_entities.size());
    for (const GameEntity* entity : _entities) job.Positions.push_back(entity->Position().Value);
    job.Counter = 0;
    job.Execute();
    // The comparison is strict: with a density of 3, counts of 0 to 2 allow the plant and a count
    // of 3 refuses it, so the new plant brings the area to 3 at most. A density of 0 refuses every
    // place.
    const bool allowed = job.Counter < spread.density;
    job.Positions.clear();
    // Emptying the list keeps its capacity but drops the entity pointers, so none of them outlives
    // the test.
    _entities.clear();
    return allowed;
}

// Density is the only thing tested here. Whether the tile suits the type and is free is decided
// when the command is carried out, as the map may have changed by then.
void PlantService::TrySpreadPlant(data::EObjectType plantType, core::Vector2Short placePosition, bool animateAppear,
                                  bool isTool) {
    if (!CanSpreadPlant(plantType, placePosition)) return;
    _commandsBuffer.New<ecs::core::PlacePlant>().Build(plantType, placePosition, animateAppear, isTool);
}

// Density is not tested here, so a caller that comes directly gets a plant even in a crowded area.
// The tile tests all precede the creation, which means that a refusal leaves nothing to undo.
GameEntity* PlantService::PlacePlant(data::EObjectType plantType, core::Vector2Short placePosition) {
    // a request from outside the map (a tool at the edge) finds no tile rather than another one
    const map::MapEntity tile = _mapEntityHolder.GetEntityOrEmpty(placePosition);
    if (tile == map::MapEntity::Empty) return nullptr;
    if (!_placementService.IsTileSuitable(plantType, tile.TileType()) || !_placedOnTileService.IsMapPlaceFree(tile))
        return nullptr;
    GameEntity& plant = _gameUtils.CreatePlant(plantType, placePosition);
    // The tile refers to the plant by uid, which can be read only after the entity has been
    // created.
    tile.AddPlacedOnTile(plant.Uid().Value);
    return &plant;
}

// Maturity is the absence of the growing flag, which GrowSystem clears at the maximum level; a
// plant that never had the flag counts as mature too.
bool PlantService::IsMature(const GameEntity& entity) const {
    return entity.IsPlant() && !entity.IsGrowing();
}

// The result says that the tile was fit for an attempt, not that a plant came of it: a refusal by
// the density test still returns true.
bool PlantService::ExecuteStrategy(ISpreadStrategy& strategy, core::Vector2Short tilePosition, bool isTool) {
    const map::MapEntity tile = _mapEntityHolder.GetEntityOrEmpty(tilePosition);
    if (tile == map::MapEntity::Empty || tile.HasFire() || tile.HasBurnt()) return false;
    strategy.TryPlant(tile, isTool);
    return true;
}

ASpreadStrategy::ASpreadStrategy(data::ESpreadType spreadType, const data::IPlantsParametersDatabase& parameters,
                                 const data::IPlantsSpreadDatabase& spreads,
                                 const ecs::core::IRandomProvider& randomProvider, IPlantService& plantService)
    : _spreadType(spreadType),
      _parameters(parameters),
      _spreads(spreads),
      _randomProvider(randomProvider),
      _plantService(plantService) {}

void ASpreadStrategy::Initialize() {
    // Clearing first lets a repeated call rebuild the list instead of doubling its entries.
    _plants.clear();
    for (const data::PlantParametersVo& plant : _parameters.Plants())
        if (plant.spreadType == _spreadType) _plants.push_back(plant.type);
    // TryPlant draws an index below the size of this list, so an empty one is refused here, before
    // any draw.
    if (_plants.empty())
        throw std::invalid_argument("[SpreadStrategy] The plant parameters hold no plant of the spread type " +
                                    std::string(data::EnumName(_spreadType)));
    const data::PlantSpreadVo& spread = _spreads.Get(_spreadType);
    _minInterruption = spread.minSpreadTime;
    _maxInterruption = spread.maxSpreadTime;
}

float ASpreadStrategy::Interruption() {
    return _randomProvider.Range(_minInterruption, _maxInterruption);
}

void ASpreadStrategy::TryPlant(const map::MapEntity& mapEntity, bool isTool) {
    const std::int32_t index = _randomProvider.Range(static_cast<std::int32_t>(_plants.size()));
    // Plants from a strategy always ask for the appearing animation; only the tool flag comes from
    // the caller.
    _plantService.TrySpreadPlant(_plants.at(static_cast<std::size_t>(index)), mapEntity.TilePosition(), true, isTool);
}

}  // namespace Impls
}  // namespace terrarch::world::settlements
