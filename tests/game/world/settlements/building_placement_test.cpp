// Building placement on a real map: footprints and the map's border, clearing what stood there, the
// placement builder's chains, the random position near a builder, the find-place strategies and the
// building command system.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/data/building_parameters.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/buildings/building_find_place_strategies.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/buildings/building_service.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::settlements {
namespace {

using core::RectPoints;
using core::Vector2Short;
using data::EObjectType;
using ecs::generated::GameEntity;

// Fake building service that keeps a log of InitializeBuilding calls and leaves the other calls
// without effect. The tests read the log's length as the number of buildings created and its order
// as the order of creation, so refused placements show up as missing entries.
class RecordingBuildings final : public IBuildingService {
  public:
    bool CanUpgrade(GameEntity&) override { return false; }
    void CompleteBuilding(GameEntity&) override {}
    void InitializeBuilding(GameEntity& entity, std::int32_t level, bool isCompleted) override {
        initialized.push_back({&entity, level, isCompleted});
    }
    void UpgradeBuilding(GameEntity&) override {}
    struct Call {
        // Borrowed pointer to an entity that the game context owns. It is good for comparing and
        // reading while that entity lives.
        GameEntity* entity;
        std::int32_t level;
        bool isCompleted;
    };
    std::vector<Call> initialized;
};

/// The plain map of 20 x 20 Plain tiles the shipped tables allow huts on.
std::vector<std::string> Plains(int rowsOfOceanAtTheBottom = 0) {
    std::vector<std::string> rows(20, std::string(20, 'P'));
    // Water is filled in from the last string upwards: Plains(7) turns rows 19 down to 13 into
    // ocean. The last string is the map's lowest row, so those become world rows 0 to 6.
    for (int i = 0; i < rowsOfOceanAtTheBottom; ++i)
        rows[static_cast<std::size_t>(19 - i)] = std::string(20, 'O');
    return rows;
}

struct PlacementFixture : ::testing::Test {
    map::test::MapFixture map;
    RecordingBuildings buildings;
    // Declared after map because its initializer reads map.contexts, and members are built in the
    // order they are declared.
    ecs::core::Impls::SettlementUtils settlements{map.contexts.Settlement()};

    PlacementFixture() {
        // The container is handed the fixture's own recorder through its interface type, so what
        // the placement service reports lands in the `initialized` list the tests read.
        map.c.Bind<IBuildingService>().FromInstance(static_cast<IBuildingService&>(buildings));
        map.c.Bind<PlacementBuilder::Factory>().To<PlacementBuilder::Factory>().AsSingle();
        map.c.BindInterfacesTo<Impls::BuildingPlacementService>().AsSingle();
        map.Build(20, 20);
        // The painted rows have to match the size given to Build: 20 strings of 20 characters for
        // a 20 x 20 map.
        map.Paint(Plains());
    }
    IBuildingPlacementService& Placement() { return map.Get<IBuildingPlacementService>(); }
    ecs::core::IGameUtils& Game() { return map.Get<ecs::core::IGameUtils>(); }
    map::IPlacedOnTileService& Placed() { return map.Get<map::IPlacedOnTileService>(); }
    // Plants a tree and marks its tile by hand with the tree's id, so that placement code looking
    // at the tile's occupant finds the tree.
    GameEntity& Tree(Vector2Short at) {
        GameEntity& tree = Game().CreatePlant(EObjectType::Tree, at);
        Placed().TryRetainTiles({at, {1, 1}}, tree.Uid().Value);
        return tree;
    }
};

// Covers both ends of both axes with a 2 x 2 footprint. From (18, 18) it takes cells 18 and 19 and
// just fits; from (19, 18) it would need column 20, from (5, 19) row 20, and (-1, 5) starts left
// of the map. The two accepted huts share no tile, so the refusals come from the border and not
// from an occupied cell.
TEST_F(PlacementFixture, AFootprintMustStayOnTheMap) {
    struct Case {
        Vector2Short at;
        bool created;
    };
    // HumanHut's footprint is 2 x 2 from its tile
    for (const Case& c : {Case{{18, 18}, true}, Case{{19, 18}, false}, Case{{0, 0}, true}, Case{{-1, 5}, false},
                          Case{{5, 19}, false}}) {
        GameEntity* hut = Placement().TryCreateBuilding(EObjectType::HumanHut, c.at, true, 0);
        // The coordinate is printed on failure, because the loop would otherwise not tell which
        // case broke.
        EXPECT_EQ(hut != nullptr, c.created) << c.at.ToString();
    }
    EXPECT_EQ(buildings.initialized.size(), 2u);  // refused footprints create nothing
    // The main hut's rectangle does not begin at the tile it is asked for: tile (3, 4) gives an
    // origin of (2, 3), one cell lower on both axes. Code that turns a position into tiles has to
    // go through GetRect instead of assuming the tile is the corner.
    EXPECT_EQ(Placement().GetRect({3, 4}, EObjectType::HumanMainHut, 2), RectPoints(2, 3, 3, 3));
}

// A hut at (6, 6) covers (6, 6) to (7, 7), which takes in both the live tree and a tile whose id
// leads to no entity. Creation has to clear the first and pass over the second without failing.
TEST_F(PlacementFixture, CreatingOnATreeRemovesItThroughTheDestroyAnimation) {
    GameEntity& tree = Tree({6, 6});
    Placed().TryRetainTiles({{7, 7}, {1, 1}}, ecs::core::Uid(987654));  // a tile naming an object that is gone
    GameEntity* hut = Placement().TryCreateBuilding(EObjectType::HumanHut, {6, 6}, false, 1);
    ASSERT_NE(hut, nullptr);
    // Exactly one entry: the stale id at (7, 7) must not add a null or a second object to the
    // destroy list.
    EXPECT_EQ(map.destroying.destroyed, std::vector<GameEntity*>{&tree});
    // The new building's id must replace the tree's id and the stale id alike, so the whole
    // footprint is checked and not just the tile it was created at.
    for (const Vector2Short at : {Vector2Short(6, 6), Vector2Short(7, 6), Vector2Short(6, 7), Vector2Short(7, 7)})
        EXPECT_EQ(map.Tile(at.x, at.y).PlacedOnTile(), hut->Uid().Value) << at.ToString();
    ASSERT_EQ(buildings.initialized.size(), 1u);
    // Level 1 and isCompleted false differ from the values in the border test, which shows that
    // both arguments are passed through to the building service.
    EXPECT_EQ(buildings.initialized[0].entity, hut);
    EXPECT_EQ(buildings.initialized[0].level, 1);
    EXPECT_FALSE(buildings.initialized[0].isCompleted);
    EXPECT_TRUE(hut->IsBuilding());
    EXPECT_EQ(hut->MapPosition().Value, Vector2Short(6, 6));
}

// Contrasts the default test with a stricter chain on the same tile. A tree at (3, 3) is
// acceptable by default, since creation clears it, but refuses the hut as soon as IsFree is part
// of the chain.
TEST_F(PlacementFixture, PlantsDoNotBlockTheDefaultTestButBuildingsDo) {
    Tree({3, 3});
    EXPECT_TRUE(Placement().CanPlaceDefault(EObjectType::HumanHut, {3, 3}));
    auto builder = map.Get<PlacementBuilder::Factory>().Create();
    // Both calls add their test to this same builder, which is why their result can be ignored and
    // the builder itself passed to CanPlace below.
    builder->IsSuitable().IsFree();
    EXPECT_FALSE(Placement().CanPlace(*builder, EObjectType::HumanHut, {3, 3}));
    EXPECT_TRUE(Placement().CanPlace(*builder, EObjectType::HumanHut, {10, 10}));
    ASSERT_NE(Placement().TryCreateBuilding(EObjectType::HumanHut, {10, 10}, true, 0), nullptr);
    // The hut at (10, 10) holds cells 10 and 11 on both axes, so a second one at (11, 11) overlaps
    // it in a single tile. One shared tile is enough to refuse.
    EXPECT_FALSE(Placement().CanPlaceDefault(EObjectType::HumanHut, {11, 11}));
    EXPECT_FALSE(Placement().CanPlaceDefault(EObjectType::HumanHut, {19, 19}));  // off the map
    // Makes just the far corner of the footprint at (14, 14) unsuitable. The other three tiles
    // stay plain, so the test fails if a check looks at the origin alone.
    map.Tile(15, 15).ReplaceTileType(data::ETileType::Ocean);
    EXPECT_FALSE(Placement().CanPlaceDefault(EObjectType::HumanHut, {14, 14}));  // unsuitable tile
}

// Pins down two properties of a chain: the tests run in the order they were added and stop at the
// first false, and a filter reads the builder's current tests instead of a copy taken when
// GetFilter was called.
TEST_F(PlacementFixture, ChainsStopAtTheFirstRefusalAndFiltersSeeLaterTests) {
    auto builder = map.Get<PlacementBuilder::Factory>().Create();
    const map::TileFilter filter = builder->GetFilter(EObjectType::HumanHut);
    EXPECT_TRUE(filter(map.Tile(1, 1)));  // a new builder accepts everything
    std::vector<std::string> calls;
    // The tests log their names into a local vector by reference, so the order of calls and the
    // skipped call can both be seen.
    builder->ConcatFilter([&calls](const map::MapEntity&, EObjectType) {
        calls.push_back("first");
        return false;
    });
    builder->ConcatFilter([&calls](const map::MapEntity&, EObjectType) {
        calls.push_back("second");
        return true;
    });
    EXPECT_FALSE(filter(map.Tile(1, 1)));  // made before the tests were added
    // "second" is missing because the refusal before it ended the chain. A costly test can
    // therefore be placed behind a cheap one.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(PlacementFixture, ARandomPositionNearTheBuilderComesFromTheSevenBySevenBrush) {
    EXPECT_EQ(Impls::BuildingPlacementService::BuildingBrush().Width(), 7);
    EXPECT_EQ(Impls::BuildingPlacementService::BuildingBrush().Height(), 7);
    // The scripted draw is used as an index into the candidate cells, and `bounds` keeps the upper
    // limit each draw was asked for. Index 0 is the first candidate.
    map.random.draws = {0};
    const Vector2Short first = Placement().GetRandomBuildingPosition({10, 10});
    // Far from the border all 7 x 7 = 49 cells are candidates, so valid indices run from 0 to 48.
    EXPECT_EQ(map.random.bounds.back(), 49);
    map.random.draws = {48};
    const Vector2Short last = Placement().GetRandomBuildingPosition({10, 10});
    // Index 48 is the corner opposite to index 0, hence 6 cells away on each axis. The difference
    // is compared, which leaves the brush's own offset out of this check.
    EXPECT_EQ(last.x - first.x, 6);
    EXPECT_EQ(last.y - first.y, 6);
    map.random.draws = {0};
    // clipped to the map: the brush starts 4 cells to the low side (-3.5 away from zero), so 3 x 3 remain
    Placement().GetRandomBuildingPosition({0, 0});
    // Around (0, 0) the brush reaches from -4 to 2 on each axis. Cells 0, 1 and 2 lie on the map,
    // which leaves 3 x 3 = 9 candidates. The limit of the draw must shrink with them, or an index
    // could point past the list.
    EXPECT_EQ(map.random.bounds.back(), 9);
}

// Sends one command for each way a settlement id can turn out: empty, known and unknown. The huts
// stand at x 2, 5 and 8 and are two cells wide, so none can be refused for lack of room.
TEST_F(PlacementFixture, CreateBuildingCommandsJoinTheirSettlementOrAreDropped) {
    CreateBuildingCommandsSystem system{map.Get<ecs::core::ICommandsBuffer>(), settlements, Placement()};
    auto& settlement = settlements.Create();
    auto& buffer = map.Get<ecs::core::ICommandsBuffer>();
    buffer.New<ecs::core::CreateBuilding>().Build(EObjectType::HumanHut, {2, 2}, true, 0, ecs::core::Uid::Empty);
    buffer.New<ecs::core::CreateBuilding>().Build(EObjectType::HumanHut, {5, 2}, false, 0, settlement.Uid().Value);
    buffer.New<ecs::core::CreateBuilding>().Build(EObjectType::HumanHut, {8, 2}, true, 0, ecs::core::Uid(55555));
    system.Update();
    // Two buildings from three commands: an empty id means a building without a settlement, while
    // an id that leads to no settlement drops the command before anything is created.
    ASSERT_EQ(buildings.initialized.size(), 2u);
    EXPECT_FALSE(buildings.initialized[0].entity->HasInSettlement());
    EXPECT_EQ(buildings.initialized[1].entity->InSettlement().Uid, settlement.Uid().Value);
    // The dropped command must leave the buffer too; otherwise it would be tried again at the next
    // Update.
    EXPECT_FALSE(buffer.HasCommands<ecs::core::CreateBuilding>());
}

/// Scripted answers of the placement tests, recording where they were asked.
class ScriptedPlacement final : public IBuildingPlacementService {
  public:
    GameEntity* TryCreateBuilding(EObjectType, Vector2Short, bool, std::int32_t) override { return nullptr; }
    // Echoes the builder's position, so an accepted attempt returns a known tile, and counts how
    // often a position was requested.
    Vector2Short GetRandomBuildingPosition(Vector2Short builder) override {
        ++randomPositions;
        return builder;
    }
    RectPoints GetRect(Vector2Short, EObjectType, std::int32_t) const override { return {}; }
    bool CanPlaceDefault(EObjectType, Vector2Short position) override {
        // Logged before the answer is given, so refused positions are recorded as well.
        asked.push_back(position);
        // Without a script the answer is no. The check comes first because calling an empty
        // std::function throws.
        return accept && accept(position);
    }
    bool CanPlace(const PlacementBuilder&, EObjectType, Vector2Short) override { return false; }
    std::function<bool(Vector2Short)> accept;
    std::vector<Vector2Short> asked;
    int randomPositions = 0;
};

/// A grid whose random point is fixed and whose land is free everywhere.
class FixedPointGrid final : public ISettlementGridService {
  public:
    BuildingZone AddBuildingToGrid(SettlementGridZones&, EObjectType, Vector2Short) override { return {}; }
    BuildingZone AddBuildingToGrid(SettlementGridZones&, const BuildingZone&, Vector2Short) override { return {}; }
    void RemoveBuildingFromGrid(SettlementGridZones&, Vector2Short) override {}
    bool IsInside(const SettlementGridZones&, Vector2Short) const override { return false; }
    int GetArea(const SettlementGridZones&) const override { return 0; }
    float GetClosestSqrDistance(const SettlementGridZones&, Vector2Short) const override { return 0; }
    // Counts its calls so that a strategy's number of attempts can be checked. The overload taking
    // a rectangle gives the same point but is not counted.
    GridPoint TryGetRandomPointForBuilding(const SettlementGridZones&, EObjectType) override {
        ++tries;
        return {true, point};
    }
    GridPoint TryGetRandomPointForBuilding(const SettlementGridZones&, RectPoints) override { return {true, point}; }
    std::optional<Vector2Short> GetRandomPoint(const SettlementGridZones&) override { return point; }
    bool CanBuildInSettlement(const SettlementGridZones&, EObjectType, Vector2Short) const override { return true; }
    bool CanBuildInSettlement(const SettlementGridZones&, RectPoints) const override { return true; }
    Vector2Short point{10, 10};
    int tries = 0;
};

struct StrategyFixture : PlacementFixture {
    ScriptedPlacement placement;
    FixedPointGrid grid;
    ecs::generated::SettlementEntity& settlement = settlements.Create();
    // The fake grid service ignores the zones, but the component has to exist: the strategies find
    // nothing for a settlement without a grid.
    StrategyFixture() { settlement.AddGrid(std::make_shared<SettlementGridZones>()); }
    ShipyardFindPlaceStrategy Shipyard() {
        return {grid, map.Holder(), map.Get<map::ITileLayersService>(), placement, map.Map()};
    }
};

TEST_F(StrategyFixture, TheDefaultAndEmptySettlementStrategiesGiveUpAfterFiveAttempts) {
    DefaultBuildingFindPlaceStrategy byGrid{grid, placement};
    // `accept` is still unset, so every attempt is refused and the strategy runs until its limit.
    // Each attempt draws one grid point and asks once about it, which gives 5 and 5.
    EXPECT_FALSE(byGrid.TryFind(settlement, EObjectType::HumanHut).has_value());
    EXPECT_EQ(grid.tries, 5);
    EXPECT_EQ(placement.asked.size(), 5u);
    EmptySettlementBuildingFindPlaceStrategy nearBuilder{placement};
    EXPECT_FALSE(nearBuilder.TryFind(EObjectType::HumanHut, {4, 4}).has_value());
    EXPECT_EQ(placement.randomPositions, 5);
    int calls = 0;
    // Says yes on the third question. The count of 3 afterwards shows that the search stops at the
    // first accepted position instead of using up its five attempts.
    placement.accept = [&calls](Vector2Short) { return ++calls == 3; };
    EXPECT_EQ(nearBuilder.TryFind(EObjectType::HumanHut, {4, 4}), Vector2Short(4, 4));
    EXPECT_EQ(calls, 3);
    auto& landless = settlements.Create();
    EXPECT_FALSE(byGrid.TryFind(landless, EObjectType::HumanHut).has_value());
}

// The window starts 6 cells below the grid point, so point (10, 10) gives origin (4, 4). Water
// ends at world row 6, which makes window row 3 the first row of land along the shore.
TEST_F(StrategyFixture, TheShoreIsFoundAtItsThirdCellAndTriedShifted) {
    map.Paint(Plains(7));  // world rows 0..6 water: the window (origin (4, 4)) has water in its rows 0..2
    ShipyardFindPlaceStrategy shipyard = Shipyard();
    EXPECT_EQ(shipyard.Type(), EObjectType::Shipyard);
    // Written as origin + window cell + shift: 4 + 3 - 1 = 6 and 4 + 3 + 0 = 7. The other shift,
    // (-1, -3), gives (6, 4) and is refused here, so both shifts are tried.
    placement.accept = [](Vector2Short at) { return at == Vector2Short(4 + 3 - 1, 4 + 3 + 0); };
    EXPECT_EQ(shipyard.TryFind(settlement), Vector2Short(6, 7));
    // the first cell whose run reaches three is window (3, 3): tried at (-1, -3), then (-1, 0)
    EXPECT_EQ(placement.asked, (std::vector<Vector2Short>{{6, 4}, {6, 7}}));
}

TEST_F(StrategyFixture, AFailedShoreTestDoesNotEndTheRun) {
    map.Paint(Plains(7));
    ShipyardFindPlaceStrategy shipyard = Shipyard();
    placement.accept = [](Vector2Short at) { return at == Vector2Short(7, 7); };  // window (4, 3) shifted (-1, 0)
    EXPECT_EQ(shipyard.TryFind(settlement), Vector2Short(7, 7));
    // After both shifts of window cell (3, 3) are refused, the very next cell (4, 3) is tried. Had
    // the run been counted anew, the next candidate would have been (6, 3), three cells further
    // on.
    EXPECT_EQ(placement.asked, (std::vector<Vector2Short>{{6, 4}, {6, 7}, {7, 4}, {7, 7}}));
}

TEST_F(StrategyFixture, NoWaterOrAWindowOffTheMapFindsNothing) {
    ShipyardFindPlaceStrategy shipyard = Shipyard();
    // Accepting every position makes sure that an empty result comes from the search itself and
    // not from a refused placement.
    placement.accept = [](Vector2Short) { return true; };
    EXPECT_FALSE(shipyard.TryFind(settlement).has_value());  // land only: no scan
    EXPECT_TRUE(placement.asked.empty());
    map.Paint(Plains(7));
    grid.point = {5, 10};  // the window would start at x -1
    EXPECT_FALSE(shipyard.TryFind(settlement).has_value());
    grid.point = {14, 14};  // the last column and row of the map: window 8..19
    EXPECT_TRUE(placement.asked.empty());
    auto& landless = settlements.Create();
    EXPECT_FALSE(shipyard.TryFind(landless).has_value());
}

}  // namespace
}  // namespace terrarch::world::settlements
