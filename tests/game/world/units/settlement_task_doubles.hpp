// Test doubles of the services the settlement, building and creature tasks call: settlement, grid, walkway,
// garden-bed, building and placement services that answer what a test sets and note what they are asked,
// over a small map fixture whose map, tile layers, placed-on-tile and remove-from-map services are real.
// The item service, settlement utilities and place-in-object service are real too.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/container.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/remove_from_map_service.hpp"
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
#include "game/world/units/life/unit_service.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::units::testing {

using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;

// Marks the calls a task is not expected to make. Because it is [[noreturn]], an override that
// must return a value or a reference can consist of this call alone, with no made-up result.
[[noreturn]] inline void NotUsed(const char* what) {
    // A logic_error breaks off the calling code at the unexpected call, so a task that starts
    // using another service method shows up by that method's name instead of running on with a
    // default answer.
    throw std::logic_error(std::string("[settlement task doubles] not used by the tasks: ") + what);
}

/// Answers `closest` and notes the last question.
class FakeSettlementService final : public settlements::ISettlementService {
  public:
    // Null until a test sets it, which a task sees as no settlement being found. The fake does not
    // own the entity, so it must outlive the calls that return it.
    SettlementEntity* closest = nullptr;
    // One entry per call, in call order. Nothing here clears it, so a test with several steps sees
    // the questions of the earlier ones too.
    std::vector<std::pair<core::Vector2Short, float>> asked;  // (tile, limit)

    // Neither the tile nor the limit affects the answer: `closest` comes back even if it lies
    // farther off than `maxSqrDistance`. A test that cares about the range has to check the limit
    // noted in `asked`.
    SettlementEntity* GetClosestSettlement(core::Vector2Short position, float maxSqrDistance) override {
        asked.emplace_back(position, maxSqrDistance);
        return closest;
    }
    SettlementEntity& Create(ecs::core::Uid) override { NotUsed("Create"); }
    void ConfigureSettlement(SettlementEntity&) override { NotUsed("ConfigureSettlement"); }
    bool IsEnoughBuildingsByType(ecs::core::Uid, data::EObjectType) override {
        NotUsed("IsEnoughBuildingsByType");
    }
    bool TryAddUnitToNearestSettlement(GameEntity&, core::Vector2, float) override {
        NotUsed("TryAddUnitToNearestSettlement");
    }
    std::string GetSettlementName(ecs::core::Uid) override { NotUsed("GetSettlementName"); }
    void AssignLeader(SettlementEntity&) override { NotUsed("AssignLeader"); }
};

/// A random point and a grid test set by the test.
class FakeGridService final : public settlements::ISettlementGridService {
  public:
    // Empty by default, so a draw finds no point until a test sets one. The value is not used up:
    // repeated draws get the same point until the test changes it.
    std::optional<core::Vector2Short> randomPoint;
    // One answer for every position and building type. To have one spot refused and the next
    // accepted, a test must change it between the two calls.
    bool fitsGrid = true;
    // Counts draws that gave no point as well, so it tells a task that drew and found nothing from
    // one that did not draw at all.
    int randomPoints = 0;  // the draws asked for
    // The positions tested, in call order, refused ones included. The zones and the building type
    // of the question are not kept.
    std::vector<core::Vector2Short> gridTests;

    std::optional<core::Vector2Short> GetRandomPoint(const settlements::SettlementGridZones&) override {
        ++randomPoints;
        return randomPoint;
    }
    // The overload by building type and position is the one that answers; the overload by
    // rectangle below throws. Code that moves from one to the other therefore needs this fake
    // changed as well.
    bool CanBuildInSettlement(const settlements::SettlementGridZones&, data::EObjectType,
                              core::Vector2Short position) const override {
        // The interface declares the method const, yet the call has to be noted, hence the cast.
        // This is defined behaviour as long as the fake itself is not declared const;
        // SettlementTaskServices holds it as a plain member.
        const_cast<FakeGridService*>(this)->gridTests.push_back(position);
        return fitsGrid;
    }
    bool CanBuildInSettlement(const settlements::SettlementGridZones&, core::RectPoints) const override {
        NotUsed("CanBuildInSettlement(zone)");
    }
    settlements::BuildingZone AddBuildingToGrid(settlements::SettlementGridZones&, data::EObjectType,
                                                core::Vector2Short) override {
        NotUsed("AddBuildingToGrid");
    }
    // Both AddBuildingToGrid overloads throw with the same text, so the message alone does not
    // tell which of them was called.
    settlements::BuildingZone AddBuildingToGrid(settlements::SettlementGridZones&,
                                                const settlements::BuildingZone&,
                                                core::Vector2Short) override {
        NotUsed("AddBuildingToGrid");
    }
    void RemoveBuildingFromGrid(settlements::SettlementGridZones&, core::Vector2Short) override {
        NotUsed("RemoveBuildingFromGrid");
    }
    bool IsInside(const settlements::SettlementGridZones&, core::Vector2Short) const override {
        NotUsed("IsInside");
    }
    int GetArea(const settlements::SettlementGridZones&) const override { NotUsed("GetArea"); }
    float GetClosestSqrDistance(const settlements::SettlementGridZones&, core::Vector2Short) const override {
        NotUsed("GetClosestSqrDistance");
    }
    settlements::GridPoint TryGetRandomPointForBuilding(const settlements::SettlementGridZones&,
                                                        data::EObjectType) override {
        NotUsed("TryGetRandomPointForBuilding");
    }
    settlements::GridPoint TryGetRandomPointForBuilding(const settlements::SettlementGridZones&,
                                                        core::RectPoints) override {
        NotUsed("TryGetRandomPointForBuilding");
    }
};

/// Whether the settlement may have one more building, as set.
class FakeSettlementBuildings final : public settlements::ISettlementBuildingService {
  public:
    // True by default, so a test has to set it to false to see a task stop at a refused building.
    // The answer is the same for every settlement and type.
    bool canBuild = true;
    std::vector<std::pair<ecs::core::Uid, data::EObjectType>> asked;

    // The question is noted before the answer is given, so refused requests are in `asked` too.
    // The entries show that a task asked, not that it went on to build.
    bool CanBuild(ecs::core::Uid settlementUid, data::EObjectType type) override {
        asked.emplace_back(settlementUid, type);
        return canBuild;
    }
    void GetBuildings(ecs::core::Uid, data::EObjectType, settlements::GameEntities&) override {
        NotUsed("GetBuildings");
    }
    settlements::GameEntities GetBuildingsForConstruction(ecs::core::Uid) override {
        NotUsed("GetBuildingsForConstruction");
    }
    std::optional<core::Vector2Short> GetPositionForBuilding(ecs::core::Uid, data::EObjectType,
                                                             core::Vector2Short) override {
        NotUsed("GetPositionForBuilding");
    }
    std::int32_t GetNotCompletedBuildingCount(ecs::core::Uid) override {
        NotUsed("GetNotCompletedBuildingCount");
    }
    void AddBuilding(SettlementEntity&, GameEntity&) override { NotUsed("AddBuilding"); }
    void RemoveBuilding(SettlementEntity&, GameEntity&) override { NotUsed("RemoveBuilding"); }
    void GetBuildingsForUpgrade(ecs::core::Uid, settlements::GameEntities&) override {
        NotUsed("GetBuildingsForUpgrade");
    }
    ListenerId AddBuildingListener(ecs::core::Uid, BuildingListener) override {
        NotUsed("AddBuildingListener");
    }
    void RemoveBuildingListener(ecs::core::Uid, ListenerId) override { NotUsed("RemoveBuildingListener"); }
};

/// The warehouses of each settlement, as set.
class FakeBuildingGroups final : public settlements::ISettlementBuildingGroupCache {
  public:
    // The key is the uid cast to int32, the same cast GetWarehouse makes when it looks a
    // settlement up. A test filling the map must use that cast as well.
    std::map<std::int32_t, settlements::GameEntities> warehouses;  // by settlement uid

    settlements::GameEntities GetWarehouse(ecs::core::Uid settlementUid) override {
        // find() is used rather than operator[], which would add an empty entry for each unknown
        // settlement and so change the data the test set.
        const auto it = warehouses.find(static_cast<std::int32_t>(settlementUid));
        // A settlement without an entry gets an empty group, not an error. The group is returned
        // by value, so a caller that sorts or trims it leaves the map's own list as the test set
        // it.
        return it == warehouses.end() ? settlements::GameEntities{} : it->second;
    }
    void Register(ecs::core::Uid, GameEntity&) override { NotUsed("Register"); }
    settlements::GameEntities GetBuildingsGroup(ecs::core::Uid, data::EBuildingGroup) override {
        NotUsed("GetBuildingsGroup");
    }
    settlements::GameEntities GetBuildingsGroupByType(ecs::core::Uid, data::EObjectType) override {
        NotUsed("GetBuildingsGroupByType");
    }
    settlements::GameEntities GetBuildings(ecs::core::Uid) override { NotUsed("GetBuildings"); }
};

/// Notes every completed cell.
class RecordingWalkways final : public settlements::ISettlementWalkwayService {
  public:
    // Completing the same cell twice gives two entries, so the size counts calls, not distinct
    // cells.
    std::vector<std::pair<ecs::core::Uid, core::Vector2Short>> completed;  // (settlement, cell)

    // Notes the call and leaves the settlement's walkway data as it was. The uid is read out at
    // once, so the entry stays readable after the settlement entity is gone.
    void CompleteWalkwayCell(SettlementEntity& settlement, core::Vector2Short position) override {
        completed.emplace_back(settlement.Uid().Value, position);
    }
    void AddWalkwayFrom(SettlementEntity&, GameEntity&) override { NotUsed("AddWalkwayFrom"); }
    void ReleaseWalkwayCell(SettlementEntity&, core::Vector2Short) override { NotUsed("ReleaseWalkwayCell"); }
    bool HasPlannedPosition(SettlementEntity&, core::Vector2Short) override { NotUsed("HasPlannedPosition"); }
    void ConfigureWalkwayComponent(const ecs::generated::WalkwaysComponent&) override {
        NotUsed("ConfigureWalkwayComponent");
    }
    settlements::WalkwayCell TryGetWalkwayPositionInBuildingNeed(SettlementEntity&) override {
        NotUsed("TryGetWalkwayPositionInBuildingNeed");
    }
    void RemoveWalkwaysByBuilding(SettlementEntity&, GameEntity&) override {
        NotUsed("RemoveWalkwaysByBuilding");
    }
};

/// Tile validity, the bed holding a tile and the creation of a bed, as set; creations are noted.
class FakeGardenBeds final : public settlements::IGardenBedSettlementService {
  public:
    // Applies to every tile of every settlement; the tile asked about is not looked at or noted.
    bool validTile = true;
    // The pointer is shared with the caller, so changes a task makes to the area are visible to
    // the test through this field.
    std::shared_ptr<settlements::GardenBedArea> bedHoldingTile;  // none: no bed holds the tile
    bool canCreate = true;
    // Holds the accepted creations, in call order; an attempt refused through `canCreate` leaves
    // no trace here.
    std::vector<core::Vector2Short> created;

    bool IsValidTile(SettlementEntity&, core::Vector2Short) override { return validTile; }
    // Gives the same bed for any tile, without checking that the bed covers it. The answer does
    // not follow from TryCreateGardenBed either: after a creation it is still what the test set.
    std::shared_ptr<settlements::GardenBedArea> FindGardenBedByPoint(SettlementEntity&,
                                                                     core::Vector2Short) override {
        return bedHoldingTile;
    }
    bool TryCreateGardenBed(SettlementEntity&, core::Vector2Short position) override {
        // The refusal comes before the note. With the two swapped, `created` would also list beds
        // the task was told it could not have.
        if (!canCreate) return false;
        created.push_back(position);
        return true;
    }
    void ClearSingleTile(SettlementEntity&, core::Vector2Short) override { NotUsed("ClearSingleTile"); }
    bool NeedGardenBed(SettlementEntity&) override { NotUsed("NeedGardenBed"); }
    bool TryGetPosition(SettlementEntity&, core::Vector2Short&) override { NotUsed("TryGetPosition"); }
    bool TryGetRandomWith(SettlementEntity&, const Condition&, map::MapEntity&) override {
        NotUsed("TryGetRandomWith");
    }
    void GetGardenBedsWith(SettlementEntity&, const Condition&, std::vector<map::MapEntity>&) override {
        NotUsed("GetGardenBedsWith");
    }
    void GetNotPlantedGardenBeds(SettlementEntity&,
                                 std::vector<std::shared_ptr<settlements::GardenBedArea>>&) override {
        NotUsed("GetNotPlantedGardenBeds");
    }
    void GetMapEntitiesAvailableToPlanting(const settlements::GardenBedArea&,
                                           std::vector<map::MapEntity>&) override {
        NotUsed("GetMapEntitiesAvailableToPlanting");
    }
    int GetMapEntitiesAvailableToPlantingCount(const settlements::GardenBedArea&) override {
        NotUsed("GetMapEntitiesAvailableToPlantingCount");
    }
    bool IsCorrupted(SettlementEntity&, const settlements::GardenBedArea&) override {
        NotUsed("IsCorrupted");
    }
    bool RemoveArea(SettlementEntity&, const settlements::GardenBedArea&) override { NotUsed("RemoveArea"); }
    int GetCount(SettlementEntity&) override { NotUsed("GetCount"); }
    std::vector<std::shared_ptr<settlements::GardenBedArea>> RestoreGardenBeds(
        const std::vector<std::shared_ptr<settlements::GardenBedArea>>&) const override {
        NotUsed("RestoreGardenBeds");
    }
};

/// Every building covers a square of `side` tiles from its position up and right; CanPlace tests that area
/// with the caller's builder through the real placed-on-tile service, as the game's placement does.
class SquareBuildingPlacement final : public settlements::IBuildingPlacementService {
  public:
    // Keeps a reference to the service, which must therefore outlive this object.
    explicit SquareBuildingPlacement(map::IPlacedOnTileService& placedOnTile) : placedOnTile_(placedOnTile) {}
    // With the default of 2, a building at (3, 4) covers (3, 4), (4, 4), (3, 5) and (4, 5). The
    // building type and level make no difference to the size.
    std::int32_t side = 2;
    // Filled by GetRect alone. CanPlace is given no level and adds nothing, so the entries show
    // which level a task asked the area for.
    std::vector<std::int32_t> levels;  // the level of every GetRect

    core::RectPoints GetRect(core::Vector2Short position, data::EObjectType,
                             std::int32_t level) const override {
        // GetRect is const in the interface, so noting the level needs the cast, as in
        // FakeGridService; the object itself must not be declared const.
        const_cast<SquareBuildingPlacement*>(this)->levels.push_back(level);
        return {position.x, position.y, side, side};
    }
    bool CanPlace(const settlements::PlacementBuilder& builder, data::EObjectType type,
                  core::Vector2Short position) override {
        // The rectangle is the same as GetRect's but is written out here, which keeps placement
        // tests out of `levels`. The outcome is not set by the test: it depends on what stands on
        // the map and on the filter the builder gives for this type.
        return placedOnTile_.IsCorrectPlace({position.x, position.y, side, side}, builder.GetFilter(type));
    }
    GameEntity* TryCreateBuilding(data::EObjectType, core::Vector2Short, bool, std::int32_t) override {
        NotUsed("TryCreateBuilding");
    }
    core::Vector2Short GetRandomBuildingPosition(core::Vector2Short) override {
        NotUsed("GetRandomBuildingPosition");
    }
    bool CanPlaceDefault(data::EObjectType, core::Vector2Short) override { NotUsed("CanPlaceDefault"); }

  private:
    map::IPlacedOnTileService& placedOnTile_;
};

/// The items still missing, as set; every question is noted.
class FakeBuildingResources final : public settlements::IBuildingResourceService {
  public:
    // Stores the arguments by value, so a test can compare owner, type and level after the task
    // has finished.
    struct Question {
        ecs::core::Uid owner;
        data::EObjectType type;
        std::int32_t level;
    };
    // Empty by default, which means that nothing is lacking and the building can go ahead.
    std::vector<data::ItemVo> missing;
    std::vector<Question> asked;

    // Returns the whole list whatever the owner, type and level. It does not shrink as a task
    // brings items, so a test that follows a delivery must update `missing` itself.
    std::vector<data::ItemVo> NeededItemsForBuilding(ecs::core::Uid owner, data::EObjectType type,
                                                     std::int32_t level) override {
        asked.push_back({owner, type, level});
        return missing;
    }
    // Throws instead of deriving an answer from `missing`, even when that list is empty.
    bool HasResourcesForBuilding(ecs::core::Uid, data::EObjectType, std::int32_t) override {
        NotUsed("HasResourcesForBuilding");
    }
};

/// Whether a building may be upgraded, as set; upgrades are noted.
class FakeBuildingService final : public settlements::IBuildingService {
  public:
    // The answer for every building. CanUpgrade calls are not noted, so a test cannot see from
    // this fake whether a task asked first.
    bool canUpgrade = true;
    std::vector<GameEntity*> upgraded;

    bool CanUpgrade(GameEntity&) override { return canUpgrade; }
    // Does not look at `canUpgrade`: an upgrade made despite a refusal is still noted, which lets
    // a test catch it. The building is left unchanged, and the stored pointer is valid only while
    // the entity lives.
    void UpgradeBuilding(GameEntity& building) override { upgraded.push_back(&building); }
    void CompleteBuilding(GameEntity&) override { NotUsed("CompleteBuilding"); }
    void InitializeBuilding(GameEntity&, std::int32_t, bool) override { NotUsed("InitializeBuilding"); }
};

/// The items of each (type, level), as set; a missing one throws as the table does.
class FakeUpgrades final : public data::IBuildingUpgradeDatabase {
  public:
    // Type and level together form the key. A list set for level 2 does not answer a question
    // about level 3.
    std::map<std::pair<data::EObjectType, int>, std::vector<data::ItemVo>> items;

    const std::vector<data::ItemVo>& GetItems(data::EObjectType type, int level) const override {
        // at() throws std::out_of_range for an absent pair. The reference points into the map:
        // adding other pairs leaves it valid, while erasing this one or assigning it a new list
        // changes what the caller holds.
        return items.at({type, level});
    }
    const std::vector<data::RuleVo>& GetRules(data::EObjectType, int) const override { NotUsed("GetRules"); }
};

/// Notes every queued spawn.
class RecordingUnitService final : public IUnitService {
  public:
    struct Request {
        data::EObjectType type;
        core::Vector2 position;
        std::int32_t level;
    };
    // In call order, with repeated requests kept, so the size is the number of spawns asked for.
    std::vector<Request> requests;

    using IUnitService::Spawn;
    // The callback is left unnamed and is not called, and no unit is created. A task step that
    // waits for the spawned unit therefore does not run with this double. The using declaration
    // above keeps the interface's other Spawn overloads callable on this class, since this
    // override would otherwise hide them.
    void Spawn(data::EObjectType type, core::Vector2 position, std::int32_t level, OnUnitSpawn) override {
        requests.push_back({type, position, level});
    }
    void ExecuteRequests() override { NotUsed("ExecuteRequests"); }
};

/// The services of the settlement and creature tasks over a map of `side` × `side` Plain tiles, each with
/// its own uid as world generation gives them.
/// Bind() hands them to another container, but for the cooldowns, game utilities and commands buffer.
struct SettlementTaskServices : map::test::MapFixture {
    // The members below are initialised before this body runs, so the services they take through
    // Get are resolved before Build is called.
    explicit SettlementTaskServices(std::int32_t side = 8) {
        // The size is set first because the painting and the uids below fill a map of just that
        // size.
        Build(side, side);
        // One string per row, one letter per tile: for the default side of 8, eight strings of
        // eight 'P'.
        Paint(std::vector<std::string>(static_cast<std::size_t>(side),
                                       std::string(static_cast<std::size_t>(side), 'P')));
        // Uids are handed out row by row: with a side of 8, tile (0, 0) gets the first and (0, 1)
        // the ninth. The counters are int16, so `side` must not exceed 32767; beyond that they
        // would wrap and the loop would not end.
        for (std::int16_t y = 0; y < side; ++y)
            for (std::int16_t x = 0; x < side; ++x)
                Map().Uids().Set({x, y}, ecs::core::UidGenerator::Next());
    }

    void Bind(engine::di::Container& into) {
        // Each cast turns the concrete double into its interface, so that the argument has the
        // type being bound and the code under test can ask for the interface without knowing the
        // double.
        into.Bind<settlements::ISettlementService>().FromInstance(
            static_cast<settlements::ISettlementService&>(settlementService));
        into.Bind<settlements::ISettlementGridService>().FromInstance(
            static_cast<settlements::ISettlementGridService&>(grids));
        into.Bind<settlements::ISettlementBuildingService>().FromInstance(
            static_cast<settlements::ISettlementBuildingService&>(settlementBuildings));
        into.Bind<settlements::ISettlementBuildingGroupCache>().FromInstance(
            static_cast<settlements::ISettlementBuildingGroupCache&>(buildingGroups));
        into.Bind<settlements::ISettlementWalkwayService>().FromInstance(
            static_cast<settlements::ISettlementWalkwayService&>(walkways));
        into.Bind<settlements::IGardenBedSettlementService>().FromInstance(
            static_cast<settlements::IGardenBedSettlementService&>(gardenBeds));
        into.Bind<settlements::IBuildingPlacementService>().FromInstance(
            static_cast<settlements::IBuildingPlacementService&>(placement));
        into.Bind<settlements::IBuildingResourceService>().FromInstance(
            static_cast<settlements::IBuildingResourceService&>(buildingResources));
        into.Bind<settlements::IBuildingService>().FromInstance(
            static_cast<settlements::IBuildingService&>(buildings));
        // A real service working on the fixture's item context, so items a task creates or moves
        // are real entities that a test can inspect.
        into.Bind<settlements::IItemService>().FromInstance(static_cast<settlements::IItemService&>(items));
        into.Bind<data::IBuildingUpgradeDatabase>().FromInstance(
            static_cast<data::IBuildingUpgradeDatabase&>(upgrades));
        into.Bind<ecs::core::ISettlementUtils>().FromInstance(
            static_cast<ecs::core::ISettlementUtils&>(settlementUtils));
        into.Bind<IUnitService>().FromInstance(static_cast<IUnitService&>(units));
        into.Bind<IPlaceInObjectService>().FromInstance(static_cast<IPlaceInObjectService&>(placeInObject));
        // `destroying` is not declared below but comes from the map fixture.
        into.Bind<settlements::IDestroyingVisualizeService>().FromInstance(
            static_cast<settlements::IDestroyingVisualizeService&>(destroying));
        // The map and its services are taken from this fixture rather than made anew for `into`,
        // so the tasks change the very map the test reads through Map().
        into.Bind<map::IMap>().FromInstance(Map());
        into.Bind<map::IMapService>().FromInstance(Get<map::IMapService>());
        into.Bind<map::ITileLayersService>().FromInstance(Get<map::ITileLayersService>());
        into.Bind<map::IPlacedOnTileService>().FromInstance(Get<map::IPlacedOnTileService>());
        into.Bind<map::IRemoveFromMapService>().FromInstance(Get<map::IRemoveFromMapService>());
    }

    FakeSettlementService settlementService;
    FakeGridService grids;
    FakeSettlementBuildings settlementBuildings;
    FakeBuildingGroups buildingGroups;
    RecordingWalkways walkways;
    FakeGardenBeds gardenBeds;
    // Get is usable here because the MapFixture base is constructed before any member of this
    // struct.
    SquareBuildingPlacement placement{Get<map::IPlacedOnTileService>()};
    FakeBuildingResources buildingResources;
    FakeBuildingService buildings;
    FakeUpgrades upgrades;
    RecordingUnitService units;
    ecs::core::Impls::ItemUtils itemUtils{contexts.Item()};
    // Must stay below `itemUtils`: members are initialised in the order they are declared, and the
    // service is given that object when it is constructed.
    settlements::Impls::ItemService items{itemUtils};
    ecs::core::Impls::SettlementUtils settlementUtils{contexts.Settlement()};
    // Takes its utilities and settings from the map fixture, so both must be available there even
    // though Bind() does not pass the game utilities on.
    Impls::PlaceInObjectService placeInObject{Get<ecs::core::IGameUtils>(),
                                              Get<data::IResourceBuildingSettingsDatabase>()};
};

}  // namespace terrarch::world::units::testing
