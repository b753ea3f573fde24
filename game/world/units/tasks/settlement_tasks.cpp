// The settlement and building tasks.
#include "game/world/units/tasks/settlement_tasks.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "game/core/list_pool.hpp"
#include "game/core/tile_math.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/buildings/building_resources.hpp"
#include "game/world/settlements/buildings/building_service.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service.hpp"

namespace terrarch::world::units {

using ecs::core::EReasonType;
using ecs::core::Uid;
using ecs::generated::SettlementEntity;
using settlements::ECooldownType;

namespace {

/// The settlement the unit belongs to, or nullptr (no membership, or the settlement is gone).
SettlementEntity* SettlementOf(const GameEntity& entity, ecs::core::ISettlementUtils& settlementUtils) {
    // Membership is stored as a uid and can outlive the settlement, so callers have to handle
    // nullptr even for a unit that has InSettlement.
    if (!entity.HasInSettlement()) return nullptr;
    return settlementUtils.GetEntityWithUid(entity.InSettlement().Uid);
}

/// The tile the unit's Target names, or Empty (no Target, or no tile has that uid).
map::MapEntity TargetTile(const GameEntity& entity, map::IMap& map) {
    // Target is shared by tasks that expect a tile, a building or a settlement in it. Here the uid
    // is looked up among tiles only, and both ways of finding none end in Empty, so callers need a
    // single test.
    if (!entity.HasTarget()) return map::MapEntity::Empty;
    return map.GetEntityWithUid(entity.Target().Uid);
}

}  // namespace

// Tests the component alone. Whether that settlement still exists is found out later, by the tasks
// that go through SettlementOf.
bool HasSettlementConditionTask::Condition(GameEntity& entity) {
    return entity.HasInSettlement();
}

ETaskStatus JoinToSettlementTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasPosition() || !entity.HasRangeView()) return ETaskStatus::Failure;
    // A position of (2.5, -2.5) gives tile (3, -3).
    const core::Vector2Short tile =
        core::Vector2Short::RoundToInt(entity.Position().Value, core::MidpointRounding::AwayFromZero);
    // the sight range goes in as it is, against the service's squared distance: a settlement is joined
    // within about the square root of the range
    SettlementEntity* settlement =
        settlements_.GetClosestSettlement(tile, static_cast<float>(entity.RangeView().Value));
    // A RangeView of 100 therefore reaches about ten tiles. When nothing lies within it, the unit
    // and its group keep the membership they had.
    if (settlement == nullptr) return ETaskStatus::Failure;
    const Uid settlementUid = settlement->Uid().Value;
    if (!entity.HasUnitGroup()) {
        entity.ReplaceInSettlement(settlementUid);
        return ETaskStatus::Success;
    }
    // The unit itself gets its membership through this loop, as one of its group. Members that
    // already belong to another settlement are moved over without a test, which keeps the group
    // together.
    for (GameEntity* member : gameUtils_.GetEntitiesWithUnitGroup(entity.UnitGroup().Uid))
        member->ReplaceInSettlement(settlementUid);
    return ETaskStatus::Success;
}

ETaskStatus MakeWalkwayTask::OnUpdate(GameEntity& entity) {
    // The cooldown is kept per unit and kind, and ConstructBuildingTask arms the same Building
    // kind, so a unit that has just worked on a building waits here too.
    if (cooldowns_.HasCooldown(entity.Uid().Value, ECooldownType::Building)) return ETaskStatus::Continue;
    const map::MapEntity tile = TargetTile(entity, map_);
    // Both lookups come before the cell is marked: a unit without a tile or a settlement fails and
    // leaves the walkway plan untouched.
    if (tile == map::MapEntity::Empty) return ETaskStatus::Failure;
    SettlementEntity* settlement = SettlementOf(entity, settlementUtils_);
    if (settlement == nullptr) return ETaskStatus::Failure;
    // marked before the tile test: a cell that cannot take a road counts as done, so it is not planned again
    walkways_.CompleteWalkwayCell(*settlement, tile.TilePosition());
    // On this failure the cell is already marked but Target stays; only the successful path clears
    // it.
    if (!tileLayers_.IsAllowForWalkway(tile.TileType())) return ETaskStatus::Failure;
    mapService_.UpdateTileType(tile, data::ETileType::Road, EReasonType::World, std::nullopt);
    ecs::core::GameEntityExtensions::SafeRemoveTarget(entity);
    return ETaskStatus::Success;
}

ETaskStatus MakeGardenBedTask::OnUpdate(GameEntity& entity) {
    if (cooldowns_.HasCooldown(entity.Uid().Value, ECooldownType::Building)) return ETaskStatus::Continue;
    SettlementEntity* settlement = SettlementOf(entity, settlementUtils_);
    if (settlement == nullptr) return ETaskStatus::Failure;
    const map::MapEntity tile = TargetTile(entity, map_);
    if (tile == map::MapEntity::Empty) return ETaskStatus::Failure;
    const core::Vector2Short position = tile.TilePosition();
    // the bed service hands a bed's last converted tile out once more: that job is already done, and a
    // failure here would make the worker's brain skip every bed job until it has wandered off
    if (tile.TileType() == data::ETileType::GardenBed && gardenBeds_.FindGardenBedByPoint(*settlement, position)) {
        ecs::core::GameEntityExtensions::SafeRemoveTarget(entity);
        return ETaskStatus::Success;
    }
    // Two kinds of tile get this far: those not yet turned into farmland, and farmland that lies
    // in no bed of this settlement.
    if (!gardenBeds_.IsValidTile(*settlement, position)) return ETaskStatus::Failure;
    // The short circuit matters: a bed is created only when none holds the tile yet. For a tile
    // inside an existing bed the creation is skipped and only its type changes.
    if (!gardenBeds_.FindGardenBedByPoint(*settlement, position) &&
        !gardenBeds_.TryCreateGardenBed(*settlement, position))
        return ETaskStatus::Failure;
    // Converted last, so a refused bed never leaves farmland behind that belongs to no bed.
    mapService_.UpdateTileType(tile, data::ETileType::GardenBed, EReasonType::World, std::nullopt);
    ecs::core::GameEntityExtensions::SafeRemoveTarget(entity);
    return ETaskStatus::Success;
}

ETaskStatus PlantWheatTask::OnUpdate(GameEntity& entity) {
    // Farming is a separate kind from Building, so recent construction work does not delay
    // planting.
    if (cooldowns_.HasCooldown(entity.Uid().Value, ECooldownType::Farming)) return ETaskStatus::Continue;
    const map::MapEntity tile = TargetTile(entity, map_);
    if (tile == map::MapEntity::Empty || tile.TileType() != data::ETileType::GardenBed)
        return ETaskStatus::Failure;
    // Success means the command was issued, not that the wheat already stands. Target is left in
    // place, unlike after a walkway or garden bed tile.
    commands_.New<ecs::core::PlacePlant>().Build(data::EObjectType::Wheat, tile.TilePosition(), true, false);
    return ETaskStatus::Success;
}

ETaskStatus AttackEnemySettlementActionBuilder::OnUpdate(GameEntity& entity) {
    SettlementEntity* enemy =
        entity.HasTarget() ? settlementUtils_.GetEntityWithUid(entity.Target().Uid) : nullptr;
    // A missing target and a uid that no longer names a settlement are handled alike.
    if (enemy == nullptr) {
        ecs::core::GameEntityExtensions::RemoveWorkIfAction(entity, EActionType::AttackEnemySettlement);
        return ETaskStatus::Failure;
    }
    // The component can be absent or hold a null grid; both are ruled out before the dereference
    // below. Continue, unlike Failure above, leaves the attack work in place.
    if (!enemy->HasGrid() || !enemy->Grid().Value) return ETaskStatus::Continue;  // no land yet: next time
    const std::optional<core::Vector2Short> point = grids_.GetRandomPoint(*enemy->Grid().Value);
    if (!point) return ETaskStatus::Continue;
    // The point is drawn anew on each successful run, so units attacking the same settlement can
    // head for different tiles.
    entity.ReplaceEndPoint(static_cast<core::Vector2>(*point));
    return ETaskStatus::Success;
}

ETaskStatus AssignAsTargetClosestWarehouseTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasInSettlement() || !entity.HasPosition()) return ETaskStatus::Failure;
    const settlements::GameEntities warehouses = buildingGroups_.GetWarehouse(entity.InSettlement().Uid);
    // With the largest float as the limit, distance rules out no warehouse; it only decides which
    // one is the closest.
    GameEntity* closest = ecs::core::GameEntityFindExtensions::FindClosestEntity(
        warehouses, entity.Position().Value, std::numeric_limits<float>::max());
    if (closest == nullptr) return ETaskStatus::Failure;
    // This overwrites the previous target. HasResourcesForBuildTask reads Target as the building
    // under construction, so it has to run before this task, not after it.
    entity.ReplaceTarget(closest->Uid().Value, ETaskType::Harvesting, ETargetType::GameEntity);
    return ETaskStatus::Success;
}

bool CanClearBuildingAreaConditionTask::Condition(GameEntity& entity) {
    if (!entity.HasPlanedBuilding()) return false;
    const auto& plan = entity.PlanedBuilding();
    // The rectangle depends on the planned level as well as the type, so a higher level may cover
    // other tiles.
    const core::RectPoints rect = placement_.GetRect(plan.Position, plan.BuildingType, plan.Level);
    core::ListPool<Uid>::Reusable placed = core::ListPool<Uid>::Instance().Obtain();
    placedOnTile_.GetPlacedObjects(rect, *placed);
    // An empty area passes, and a uid without a live entity is ignored. Three plants give true;
    // three plants and one building give false.
    return std::none_of(placed->begin(), placed->end(), [this](Uid uid) {
        const GameEntity* object = gameUtils_.GetEntityWithUid(uid);
        return object != nullptr && object->IsBuilding();
    });
}

FoundationPlaceIsClearTask::FoundationPlaceIsClearTask(settlements::IBuildingPlacementService& placement,
                                                       map::ITileLayersService& tileLayers,
                                                       ecs::core::IGameUtils& gameUtils)
    : placement_(placement),
      freeFilter_(std::make_unique<settlements::PlacementBuilder>(tileLayers, gameUtils)) {
    // This call sets a rule on the filter and asks nothing about a tile yet; CanPlace applies the
    // rule later.
    freeFilter_->IsFree();
}

// Defined here because the header only forward-declares PlacementBuilder, and unique_ptr needs the
// complete type to delete it.
FoundationPlaceIsClearTask::~FoundationPlaceIsClearTask() = default;

bool FoundationPlaceIsClearTask::Condition(GameEntity& entity) {
    if (!entity.HasPlanedBuilding()) return false;
    const auto& plan = entity.PlanedBuilding();
    // Stricter than CanClearBuildingAreaConditionTask, which lets a plant pass. Whether the ground
    // suits the building is not asked here; PlaceFoundationTask adds that rule to its own filter.
    return placement_.CanPlace(*freeFilter_, plan.BuildingType, plan.Position);
}

bool HasResourcesForBuildTask::Condition(GameEntity& entity) {
    if (!entity.HasInSettlement() || !entity.HasPlanedBuilding() || !entity.HasTarget()) return false;
    const auto& plan = entity.PlanedBuilding();
    const Uid settlement = entity.InSettlement().Uid;
    const std::vector<data::ItemVo> needed =
        buildingResources_.NeededItemsForBuilding(entity.Target().Uid, plan.BuildingType, plan.Level);
    // If 50 of one item and 20 of another are needed and the store holds 30 and 25, the first is
    // skipped and the second is chosen with its amount of 20. An exact match is enough.
    for (const data::ItemVo& item : needed) {
        if (items_.GetItemAmount(settlement, item.type) < item.amount) continue;
        // The condition has a side effect: it records what to fetch. Nothing is taken from the
        // store here.
        entity.ReplacePlanedHarvest(item);
        return true;
    }
    // Also the result when the building needs nothing more. An earlier PlanedHarvest is not
    // cleared, so it says nothing about this run.
    return false;
}

PlaceFoundationTask::PlaceFoundationTask(
    ecs::core::ISettlementUtils& settlementUtils,
    settlements::ISettlementBuildingService& settlementBuildings, settlements::ISettlementGridService& grids,
    settlements::IBuildingPlacementService& placement, map::ITileLayersService& tileLayers,
    ecs::core::IGameUtils& gameUtils, const data::IBuildingUpgradeDatabase& upgrades,
    settlements::IItemService& items, ecs::core::ICommandsBuffer& commands)
    : settlementUtils_(settlementUtils),
      settlementBuildings_(settlementBuildings),
      grids_(grids),
      placement_(placement),
      upgrades_(upgrades),
      items_(items),
      commands_(commands),
      filter_(std::make_unique<settlements::PlacementBuilder>(tileLayers, gameUtils)) {
    // The tile layers and game utilities are passed on to the filter and not kept as members; the
    // filter then demands both suitable and free tiles.
    filter_->IsSuitable().IsFree();
}

PlaceFoundationTask::~PlaceFoundationTask() = default;

ETaskStatus PlaceFoundationTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasPlanedBuilding()) return ETaskStatus::Failure;
    SettlementEntity* settlement = SettlementOf(entity, settlementUtils_);
    if (settlement == nullptr) return ETaskStatus::Failure;
    const auto& plan = entity.PlanedBuilding();
    const data::EObjectType type = plan.BuildingType;
    const core::Vector2Short position = plan.Position;
    const std::int32_t level = plan.Level;
    const Uid settlementUid = settlement->Uid().Value;
    if (!settlementBuildings_.CanBuild(settlementUid, type)) return ETaskStatus::Failure;
    // A settlement that has no grid yet skips this test, and the tile filter alone judges the
    // position.
    if (settlement->HasGrid() && settlement->Grid().Value &&
        !grids_.CanBuildInSettlement(*settlement->Grid().Value, type, position))
        return ETaskStatus::Failure;
    if (!placement_.CanPlace(*filter_, type, position)) return ETaskStatus::Failure;
    // the items go only once every placement test has passed
    if (!items_.TryRemoveItems(settlementUid, upgrades_.GetItems(type, level))) return ETaskStatus::Failure;
    // The items are already paid, and no later step in this task can fail. The building comes from
    // the command, so callers must not expect it to exist as soon as Success is returned.
    commands_.New<ecs::core::CreateBuilding>().Build(type, position, false, level, settlementUid);
    return ETaskStatus::Success;
}

ETaskStatus ConstructBuildingTask::OnUpdate(GameEntity& entity) {
    const Uid uid = entity.Uid().Value;
    if (cooldowns_.HasCooldown(uid, ECooldownType::Building)) return ETaskStatus::Continue;
    // Returns before the cooldown is armed, so a unit without a target loses no time.
    if (!entity.HasTarget()) return ETaskStatus::Failure;
    // armed before the lookup: a builder whose building vanished waits its second like any other
    cooldowns_.AddCooldown(uid, ECooldownType::Building, CONSTRUCTION_PACE);
    GameEntity* building = gameUtils_.GetEntityWithUid(entity.Target().Uid);
    if (building == nullptr) return ETaskStatus::Failure;
    if (!building->HasProgress()) return ETaskStatus::Success;  // nothing left to build
    // Progress counts down: 250 becomes 150, then 50, then 0, where the clamp stops it from
    // reaching -50. The cooldown belongs to the builder, not the building, so two builders
    // together take off up to 200 a second.
    const std::int32_t progress = std::max(building->Progress().Value - CONSTRUCTION_STEP, 0);
    building->ReplaceProgress(progress);
    // A Progress of 0 stays on the building as a component; a further step would write 0 again and
    // still succeed.
    return progress == 0 ? ETaskStatus::Success : ETaskStatus::Continue;
}

ETaskStatus UpgradeBuildingTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasTarget()) return ETaskStatus::Failure;
    GameEntity* building = gameUtils_.GetEntityWithUid(entity.Target().Uid);
    // The null test has to come first, since CanUpgrade receives the dereferenced building.
    if (building == nullptr || !buildings_.CanUpgrade(*building)) return ETaskStatus::Failure;
    // Target is not cleared, so ConstructBuildingTask can go on with the same building.
    buildings_.UpgradeBuilding(*building);
    return ETaskStatus::Success;
}

}  // namespace terrarch::world::units
