// The settlements' buildings: the group cache (groups, warehouses, holding a building until its entity is
// destroyed) and the settlement building service (land, counters, walkways, listeners, what to build, upgrade
// and finish, and where).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/buildings/building_find_place_strategies.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/buildings/building_resources.hpp"
#include "game/world/settlements/buildings/building_service.hpp"
#include "game/world/settlements/buildings/settlement_building_group_cache.hpp"
#include "game/world/settlements/buildings/settlement_building_service.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service.hpp"
#include "tests/game/world/map/map_fixture.hpp"
#include "tests/game/world/settlements/settlements_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using core::Vector2Short;
using data::EBuildingGroup;
using data::EObjectType;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;

/// Groups by type; a type without a row throws as the table does.
class Groups final : public data::IBuildingGroupDatabase {
  public:
    EBuildingGroup Get(EObjectType type) const override {
        const auto it = rows.find(type);
        if (it == rows.end()) throw std::out_of_range("[Groups] no row " + data::EnumToString(type));
        return it->second;
    }
    // Public so that a test can add a row of its own. Barrack and tower share UnitProduce, which
    // lets a test ask by one type and get both back.
    std::map<EObjectType, EBuildingGroup> rows{
        {EObjectType::HumanMainHut, EBuildingGroup::Static},
        {EObjectType::HumanHut, EBuildingGroup::Static},
        {EObjectType::HumanWarehouse, EBuildingGroup::Static},
        {EObjectType::HumanBarrack, EBuildingGroup::UnitProduce},
        {EObjectType::HumanArcherTower, EBuildingGroup::UnitProduce},
        {EObjectType::HumanMine, EBuildingGroup::ResourceProduce},
    };
};

// Wires a real cache to a real game context, with the group table above as its only source of
// groups. The cache reads the table through a reference, so a row added after construction still
// counts. It is declared last and therefore destroyed first, while the entities it holds and the
// table still exist.
struct GroupCacheFixture : ::testing::Test {
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils game{contexts.Game()};
    Groups groups;
    Impls::SettlementBuildingGroupCache cache{groups};
    const Uid a{101};
    const Uid b{102};

    // Creates the building at the origin and files it under the given settlement. The Uid goes to
    // the cache alone and is not written on the entity here, so these tests depend on the key
    // passed to Register and not on a component.
    GameEntity& Registered(Uid settlement, EObjectType type) {
        GameEntity& building = game.CreateBuilding(type, {0, 0});
        cache.Register(settlement, building);
        return building;
    }
};

// The order of preference is checked with mixed registrations: in the first settlement a main hut
// comes before both warehouses and still stays out of the answer.
TEST_F(GroupCacheFixture, TheWarehousesAreEveryWarehouseElseTheFirstMainHutElseNone) {
    Registered(a, EObjectType::HumanMainHut);
    GameEntity& first = Registered(a, EObjectType::HumanWarehouse);
    Registered(a, EObjectType::HumanMine);
    GameEntity& second = Registered(a, EObjectType::HumanWarehouse);
    // Warehouses come back in the order they were registered, with the mine between them skipped.
    EXPECT_EQ(cache.GetWarehouse(a), (GameEntities{&first, &second}));

    Registered(b, EObjectType::HumanBarrack);
    // A settlement with buildings but neither a warehouse nor a main hut gives an empty list, not
    // its other buildings.
    EXPECT_TRUE(cache.GetWarehouse(b).empty());
    GameEntity& hut = Registered(b, EObjectType::HumanMainHut);
    Registered(b, EObjectType::HumanMainHut);
    // The fallback is a single hut: the second main hut is registered but does not join the list.
    EXPECT_EQ(cache.GetWarehouse(b), GameEntities{&hut});

    // A settlement the cache has not heard of is an empty answer, not an error.
    EXPECT_TRUE(cache.GetWarehouse(Uid(999)).empty());
}

// The cache turns a type into its group before looking up, so a question about one type also
// returns the other types of that group. The second settlement's barrack checks that groups of the
// same kind are kept apart by settlement.
TEST_F(GroupCacheFixture, ATypeAnswersWithItsWholeGroupAndTheSettlementWithItsGroupsInTurn) {
    GameEntity& barrack = Registered(a, EObjectType::HumanBarrack);
    GameEntity& hut = Registered(a, EObjectType::HumanHut);
    GameEntity& tower = Registered(a, EObjectType::HumanArcherTower);
    GameEntity& mine = Registered(a, EObjectType::HumanMine);
    GameEntity& other = Registered(b, EObjectType::HumanBarrack);

    EXPECT_EQ(cache.GetBuildingsGroupByType(a, EObjectType::HumanBarrack), (GameEntities{&barrack, &tower}));
    EXPECT_EQ(cache.GetBuildingsGroup(a, EBuildingGroup::ResourceProduce), GameEntities{&mine});
    EXPECT_EQ(cache.GetBuildingsGroup(b, EBuildingGroup::UnitProduce), GameEntities{&other});
    EXPECT_TRUE(cache.GetBuildingsGroup(b, EBuildingGroup::Static).empty());
    // groups in the order the settlement first had them
    EXPECT_EQ(cache.GetBuildings(a), (GameEntities{&barrack, &tower, &hut, &mine}));
    // In the list just compared, the tower was registered third but comes second, because the
    // barrack had already opened the UnitProduce group; the hut and the mine open the next two
    // groups.
    EXPECT_TRUE(cache.GetBuildings(Uid(999)).empty());
}

// Follows the hold count through a building's life. The cache keeps a hold of its own, so the
// entity cannot be reused while it is still filed, and the entity's destruction is what makes the
// cache drop both the entry and the hold.
TEST_F(GroupCacheFixture, ABuildingStaysHeldUntilItsEntityIsDestroyed) {
    GameEntity& mine = Registered(a, EObjectType::HumanMine);
    GameEntity& hut = Registered(a, EObjectType::HumanHut);
    EXPECT_EQ(mine.RetainCount(), 2);  // the context's hold and the cache's

    mine.IsDestroyed(true);  // flagged, not destroyed yet: still filed
    mine.ReplaceInSettlement(b);  // a move to another settlement leaves it where it was registered
    EXPECT_EQ(cache.GetBuildingsGroup(a, EBuildingGroup::ResourceProduce), GameEntities{&mine});

    // From here the count falls from 2 to 0: the context gives up its hold and the cache, told of
    // the destruction, gives up the other.
    mine.Destroy();
    EXPECT_TRUE(cache.GetBuildingsGroup(a, EBuildingGroup::ResourceProduce).empty());
    EXPECT_EQ(mine.RetainCount(), 0);  // let go: the context may reuse it
    // The emptied group must leave no trace in the settlement's list, while the hut in another
    // group remains.
    EXPECT_EQ(cache.GetBuildings(a), GameEntities{&hut});

    hut.Destroy();
    EXPECT_TRUE(cache.GetBuildings(a).empty());
    // the next building of the settlement starts its entry afresh
    GameEntity& barrack = Registered(a, EObjectType::HumanBarrack);
    // The settlement had lost its last building, so this also checks that an emptied settlement
    // can be filled again without old groups or entities showing up.
    EXPECT_EQ(cache.GetBuildings(a), GameEntities{&barrack});
}

// A second Register of the same building must change nothing. Another hold would make the count 3
// and leave 1 behind after the destruction, and another entry would list the hut twice.
TEST_F(GroupCacheFixture, ABuildingRegisteredTwiceIsHeldAndTakenOutOnce) {
    GameEntity& hut = Registered(a, EObjectType::HumanHut);
    cache.Register(a, hut);
    EXPECT_EQ(cache.GetBuildings(a), GameEntities{&hut});
    EXPECT_EQ(hut.RetainCount(), 2);
    // Taking the building out must also happen once: a second removal or release on the same
    // destruction could throw here.
    EXPECT_NO_THROW(hut.Destroy());
    EXPECT_TRUE(cache.GetBuildings(a).empty());
    EXPECT_EQ(hut.RetainCount(), 0);
}

// The group is checked before anything is stored, so a refused registration leaves neither a list
// entry nor a hold.
TEST_F(GroupCacheFixture, AGroupOutsideTheEnumerationIsAnOutOfRangeErrorAndFilesNothing) {
    // The cache was built before this row was added and still meets it, since it asks the table at
    // registration.
    groups.rows[EObjectType::HumanLaboratory] = static_cast<EBuildingGroup>(3);
    GameEntity& laboratory = game.CreateBuilding(EObjectType::HumanLaboratory, {0, 0});
    EXPECT_THROW(cache.Register(a, laboratory), std::out_of_range);
    EXPECT_TRUE(cache.GetBuildings(a).empty());
    // The one hold left is the context's; 2 would mean the cache had retained the building before
    // it refused the group.
    EXPECT_EQ(laboratory.RetainCount(), 1);
    // The lookup by group checks its argument too. The error is caught by hand because the test
    // also reads its text, which has to name the argument; FAIL ends the test if the call returns
    // normally.
    try {
        cache.GetBuildingsGroup(a, static_cast<EBuildingGroup>(-1));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("buildingGroup"), std::string::npos) << error.what();
    }
}

// The cache's lifetime is cut short by an inner scope while the entity lives on in the context.
// Its destructor has to release every hold and unsubscribe from the buildings it still had filed.
TEST_F(GroupCacheFixture, ACacheThatGoesLetsGoOfItsBuildingsAndStopsWatchingThem) {
    // Declared outside the scope so the entity can still be examined once the cache is gone.
    GameEntity* hut = nullptr;
    {
        Impls::SettlementBuildingGroupCache gone{groups};
        hut = &game.CreateBuilding(EObjectType::HumanHut, {0, 0});
        gone.Register(a, *hut);
        EXPECT_EQ(hut->RetainCount(), 2);
    }
    // The cache's hold went with it, leaving the context's.
    EXPECT_EQ(hut->RetainCount(), 1);
    hut->Destroy();  // would reach the cache that went (the address sanitizer tells)
    EXPECT_EQ(hut->RetainCount(), 0);
}

// The settlement building service's collaborators.
class ScriptedBuildings final : public IBuildingService {
  public:
    // Being listed is what counts: the mapped bool is not read, so an entry with false would still
    // make the building upgradable.
    bool CanUpgrade(GameEntity& building) override { return upgradable.count(&building) > 0; }
    void CompleteBuilding(GameEntity&) override {}
    void InitializeBuilding(GameEntity&, std::int32_t, bool) override {}
    void UpgradeBuilding(GameEntity&) override {}
    std::map<const GameEntity*, bool> upgradable;
};

// Answers the one question the building service's allowance check depends on and logs each asking.
// The other methods do nothing or return an empty answer, except Create, which throws so that an
// unexpected call is noticed.
class EnoughOf final : public ISettlementService {
  public:
    SettlementEntity& Create(Uid) override { throw std::logic_error("not used"); }
    void ConfigureSettlement(SettlementEntity&) override {}
    bool IsEnoughBuildingsByType(Uid settlementUid, EObjectType type) override {
        asked.emplace_back(settlementUid, type);
        // With the default of None, every real building type is reported as not yet enough.
        return type == enough;
    }
    bool TryAddUnitToNearestSettlement(GameEntity&, core::Vector2, float) override { return false; }
    SettlementEntity* GetClosestSettlement(Vector2Short, float) override { return nullptr; }
    std::string GetSettlementName(Uid) override { return {}; }
    void AssignLeader(SettlementEntity&) override {}
    EObjectType enough = EObjectType::None;
    std::vector<std::pair<Uid, EObjectType>> asked;
};

// Keeps the buildings whose walkways were taken away, in call order; the other calls leave no
// record.
class RecordingWalkways final : public ISettlementWalkwayService {
  public:
    void AddWalkwayFrom(SettlementEntity&, GameEntity&) override {}
    void ReleaseWalkwayCell(SettlementEntity&, Vector2Short) override {}
    void CompleteWalkwayCell(SettlementEntity&, Vector2Short) override {}
    bool HasPlannedPosition(SettlementEntity&, Vector2Short) override { return false; }
    void ConfigureWalkwayComponent(const ecs::generated::WalkwaysComponent&) override {}
    WalkwayCell TryGetWalkwayPositionInBuildingNeed(SettlementEntity&) override { return {}; }
    void RemoveWalkwaysByBuilding(SettlementEntity&, GameEntity& building) override { removed.push_back(&building); }
    std::vector<GameEntity*> removed;
};

/// Pays for the levels listed; records every level it is asked for.
class Purse final : public IBuildingResourceService {
  public:
    bool HasResourcesForBuilding(Uid owner, EObjectType, std::int32_t level) override {
        asked.emplace_back(owner, level);
        // Presence of the level decides, as in the upgrade script above, and the building type
        // plays no part. The question is logged before the answer, so refused levels show up in
        // the record too.
        return affordable.count(level) > 0;
    }
    std::vector<data::ItemVo> NeededItemsForBuilding(Uid, EObjectType, std::int32_t) override { return {}; }
    std::map<std::int32_t, bool> affordable;
    std::vector<std::pair<Uid, std::int32_t>> asked;
};

/// Every place may take the building; the place near the builder is one cell up and right of it.
class OpenGround final : public IBuildingPlacementService {
  public:
    GameEntity* TryCreateBuilding(EObjectType, Vector2Short, bool, std::int32_t) override { return nullptr; }
    Vector2Short GetRandomBuildingPosition(Vector2Short builder) override {
        builders.push_back(builder);
        return builder + Vector2Short(1, 1);
    }
    core::RectPoints GetRect(Vector2Short, EObjectType, std::int32_t) const override { return {}; }
    // Logs each cell it is asked about, which lets a test see exactly which places a strategy
    // tried. CanPlace below agrees as well but leaves no record.
    bool CanPlaceDefault(EObjectType type, Vector2Short at) override {
        tested.emplace_back(type, at);
        return true;
    }
    bool CanPlace(const PlacementBuilder&, EObjectType, Vector2Short) override { return true; }
    std::vector<Vector2Short> builders;
    std::vector<std::pair<EObjectType, Vector2Short>> tested;
};

// A finder for one type that finds the same place each time and counts how often it was asked, so
// a test can tell which of several finders was chosen.
class FixedPlace final : public IBuildingFindPlaceStrategy {
  public:
    FixedPlace(EObjectType type, Vector2Short place) : type_(type), place_(place) {}
    EObjectType Type() const override { return type_; }
    std::optional<Vector2Short> TryFind(SettlementEntity&) override {
        ++asked;
        return place_;
    }
    int asked = 0;

  private:
    EObjectType type_;
    Vector2Short place_;
};

using Event = std::pair<GameEntity*, bool>;

// Puts the building service on a real grid service, real entity contexts and the two real place
// strategies; the remaining collaborators are the scripted classes above. The service is declared
// last because it is built from the members before it, and it is the first to be destroyed.
struct BuildingServiceFixture : ::testing::Test {
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils game{contexts.Game()};
    ecs::core::Impls::SettlementUtils settlements{contexts.Settlement()};
    test::FakeBuildingParameters parameters;
    test::FakeGridSettings margins;
    map::test::ScriptedRandom random;
    Impls::SettlementGridService grid{margins, random, parameters};
    ScriptedBuildings buildings;
    EnoughOf enough;
    RecordingWalkways walkways;
    Purse purse;
    OpenGround ground;
    DefaultBuildingFindPlaceStrategy defaultStrategy{grid, ground};
    EmptySettlementBuildingFindPlaceStrategy nearBuilder{ground};
    FixedPlace barrackPlace{EObjectType::HumanBarrack, {3, 4}};
    // A second finder for the barrack, listed after the first, to show which of two finders for
    // the same type the service uses.
    FixedPlace laterBarrackPlace{EObjectType::HumanBarrack, {5, 5}};
    Impls::SettlementBuildingService service{buildings,   enough,       grid,        walkways,
                                             purse,       game,         settlements, defaultStrategy,
                                             nearBuilder, {&barrackPlace, &laterBarrackPlace}};

    // Gives two types a footprint and margins. Land is the footprint plus the margin on both
    // sides: the hut has (3 + 2 * 3) x (2 + 2 * 2) = 54 cells, the warehouse 25. The different
    // sizes make it visible in an area sum which buildings were counted.
    BuildingServiceFixture() {
        parameters.Row(EObjectType::HumanHut, {0, 0, 3, 2});
        margins.rows[EObjectType::HumanHut] = {EObjectType::HumanHut, {1, 1}, {3, 2}};  // 9 x 6 of land
        parameters.Row(EObjectType::HumanWarehouse);
        margins.rows[EObjectType::HumanWarehouse] = {EObjectType::HumanWarehouse, {0, 0}, {2, 2}};  // 5 x 5
    }

    // Creates a settlement whose area and building count exist and start at 0. Without a grid it
    // is in the state before its first building has been processed, which the service treats as an
    // empty settlement.
    SettlementEntity& Settlement(bool withGrid = true) {
        SettlementEntity& s = settlements.Create();
        s.AddArea(0);
        s.AddBuildings(0);
        if (withGrid) s.AddGrid(std::make_shared<SettlementGridZones>());
        return s;
    }
    // Creates a building that belongs to the settlement by its component but has not been given to
    // the service: it takes no land, raises no count and reaches no listener until AddBuilding. A
    // progress of 0 stands for a finished building, a higher one for work still to do.
    GameEntity& Member(SettlementEntity& s, EObjectType type, Vector2Short at, std::int32_t progress = 0) {
        GameEntity& building = game.CreateBuilding(type, at);
        building.AddInSettlement(s.Uid().Value);
        building.AddProgress(progress);
        building.AddLevel(0);
        return building;
    }
};

// Shows which numbers each call touches. Adding a building recomputes the area from the zones;
// removing one lowers the count and drops the zone but leaves the area as it was.
TEST_F(BuildingServiceFixture, RemovingOneOfThreeLowersBuildingsAndLeavesTheAreaTillTheNextBuilding) {
    SettlementEntity& s = Settlement();
    std::vector<Event> heard;
    service.AddBuildingListener(s.Uid().Value, [&heard](GameEntity& b, bool added) { heard.emplace_back(&b, added); });
    GameEntity& first = Member(s, EObjectType::HumanHut, {10, 20});
    GameEntity& second = Member(s, EObjectType::HumanHut, {30, 20});
    GameEntity& third = Member(s, EObjectType::HumanHut, {50, 20});
    for (GameEntity* b : {&first, &second, &third})
        service.AddBuilding(s, *b);
    EXPECT_EQ(s.Area().Value, 3 * 54);
    EXPECT_EQ(s.Buildings().Value, 0);  // counted by the counter system, not here
    // Sets by hand the count that the three additions left at 0, so that the removal has something
    // to lower.
    s.ReplaceBuildings(3);

    service.RemoveBuilding(s, third);
    EXPECT_EQ(s.Buildings().Value, 2);
    // Still 162 although two zones are left, because removal does not recompute the sum.
    EXPECT_EQ(s.Area().Value, 3 * 54);
    ASSERT_EQ(s.Grid().Value->size(), 2u);
    // The remaining zones keep their order: the second hut's is still at index 1.
    EXPECT_EQ((*s.Grid().Value)[1].Position, Vector2Short(30, 20));
    EXPECT_EQ(walkways.removed, std::vector<GameEntity*>{&third});

    GameEntity& warehouse = Member(s, EObjectType::HumanWarehouse, {70, 20});
    service.AddBuilding(s, warehouse);
    // The addition sums the zones afresh, 54 + 54 + 25 = 133, and so the removed hut's land
    // finally drops out.
    EXPECT_EQ(s.Area().Value, 2 * 54 + 25);
    EXPECT_EQ(heard, (std::vector<Event>{{&first, true}, {&second, true}, {&third, true}, {&third, false},
                                         {&warehouse, true}}));
}

// Listeners are kept per settlement. The first addition goes to another settlement and must not be
// heard; the second goes to the listener's own settlement, after it has been taken off.
TEST_F(BuildingServiceFixture, AListenerHearsItsOwnSettlementUntilItIsRemoved) {
    SettlementEntity& s = Settlement();
    SettlementEntity& other = Settlement();
    std::vector<Event> heard;
    const auto id =
        service.AddBuildingListener(s.Uid().Value, [&heard](GameEntity& b, bool added) { heard.emplace_back(&b, added); });
    GameEntity& elsewhere = Member(other, EObjectType::HumanHut, {10, 20});
    service.AddBuilding(other, elsewhere);
    EXPECT_TRUE(heard.empty());
    // Removal takes both the settlement and the id that registration returned.
    service.RemoveBuildingListener(s.Uid().Value, id);
    service.AddBuilding(s, Member(s, EObjectType::HumanHut, {10, 20}));
    EXPECT_TRUE(heard.empty());
}

// The two directions treat an absent grid differently. An addition has nowhere to put the zone and
// throws; a removal has no zone to take away, so it skips the grid and still lowers the count and
// tells the listeners.
TEST_F(BuildingServiceFixture, AdditionNeedsAGridAndARemovalWithoutOneOnlyCountsOut) {
    SettlementEntity& s = Settlement(false);
    GameEntity& hut = Member(s, EObjectType::HumanHut, {10, 20});
    EXPECT_THROW(service.AddBuilding(s, hut), std::logic_error);
    // The failed addition has left the area untouched.
    EXPECT_EQ(s.Area().Value, 0);
    // a first building destroyed before the grid's pass: counted in, never given a zone
    s.ReplaceBuildings(1);
    std::vector<Event> heard;
    service.AddBuildingListener(s.Uid().Value, [&heard](GameEntity& b, bool added) { heard.emplace_back(&b, added); });
    EXPECT_NO_THROW(service.RemoveBuilding(s, hut));
    // The removal must not create a grid on the way.
    EXPECT_FALSE(s.HasGrid());
    EXPECT_EQ(s.Area().Value, 0);
    EXPECT_EQ(s.Buildings().Value, 0);
    EXPECT_EQ(heard, (std::vector<Event>{{&hut, false}}));
}

// Walks through the choice of place in order: a settlement without a grid builds near the builder,
// one with a grid asks the finder for the type, and a type without a finder goes to the default
// strategy.
TEST_F(BuildingServiceFixture, ANewBuildingGoesNearTheBuilderThenToItsTypesFinderElseTheDefaultOne) {
    SettlementEntity& empty = Settlement(false);
    for (EObjectType type : {EObjectType::HumanBarrack, EObjectType::HumanHut}) {
        // Both types get the builder's cell plus (1, 1), so the barrack's own finder does not
        // count while the settlement is empty.
        EXPECT_EQ(service.GetPositionForBuilding(empty.Uid().Value, type, {20, 30}), Vector2Short(21, 31));
    }
    EXPECT_EQ(ground.builders, (std::vector<Vector2Short>{{20, 30}, {20, 30}}));
    EXPECT_EQ(barrackPlace.asked, 0);

    SettlementEntity& s = Settlement();
    service.AddBuilding(s, Member(s, EObjectType::HumanHut, {10, 20}));
    // The first matching finder in the list answers with (3, 4); the builder's position no longer
    // matters.
    EXPECT_EQ(service.GetPositionForBuilding(s.Uid().Value, EObjectType::HumanBarrack, {0, 0}), Vector2Short(3, 4));
    EXPECT_EQ(barrackPlace.asked, 1);
    EXPECT_EQ(laterBarrackPlace.asked, 0);
    // the default finder draws the settlement land's first cell (the scripted draws are all 0)
    ground.tested.clear();
    // The hut at (10, 20) has margins of 3 and 2, so its land starts at (10 - 3, 20 - 2) = (7,
    // 18). Draws of 0 pick the first zone and its first column and row.
    EXPECT_EQ(service.GetPositionForBuilding(s.Uid().Value, EObjectType::HumanWarehouse, {0, 0}),
              Vector2Short(7, 18));
    // One tested cell proves that the first draw was accepted without another try.
    EXPECT_EQ(ground.tested, (std::vector<std::pair<EObjectType, Vector2Short>>{{EObjectType::HumanWarehouse, {7, 18}}}));
    // An unknown settlement has no place at all; it is not mistaken for an empty one, which would
    // have answered (1, 1).
    EXPECT_EQ(service.GetPositionForBuilding(Uid(999), EObjectType::HumanHut, {0, 0}), std::nullopt);
}

// Each entity here differs in one respect that should include or exclude it: type, progress,
// settlement, or not being a building at all.
TEST_F(BuildingServiceFixture, MembersAreCountedByTypeAndByConstructionStillToDo) {
    SettlementEntity& s = Settlement();
    SettlementEntity& other = Settlement();
    GameEntity& finished = Member(s, EObjectType::HumanHut, {1, 1}, 0);
    GameEntity& building = Member(s, EObjectType::HumanHut, {2, 2}, 5);
    GameEntity& mine = Member(s, EObjectType::HumanMine, {3, 3}, 1);
    Member(other, EObjectType::HumanHut, {4, 4}, 7);
    GameEntity& unit = game.CreateUnit(EObjectType::Human, {5, 5}, 0);
    unit.AddInSettlement(s.Uid().Value);
    unit.AddProgress(3);  // not a building

    // The list starts with an entry to show that GetBuildings adds to what the caller passes in
    // and does not clear it.
    GameEntities huts{&unit};
    service.GetBuildings(s.Uid().Value, EObjectType::HumanHut, huts);
    EXPECT_EQ(huts, (GameEntities{&unit, &finished, &building}));  // appended
    // Progress 5 and 1 qualify whatever the type. The finished hut, the other settlement's hut and
    // the unit with progress 3 stay out.
    EXPECT_EQ(service.GetBuildingsForConstruction(s.Uid().Value), (GameEntities{&building, &mine}));
    EXPECT_EQ(service.GetNotCompletedBuildingCount(s.Uid().Value), 2);
    // An unknown settlement counts as 0 and does not throw.
    EXPECT_EQ(service.GetNotCompletedBuildingCount(Uid(999)), 0);
}

// A building is offered for upgrade if the building service allows it and the purse can pay for
// its next level. The three huts cover both conditions met, no resources, and not allowed.
TEST_F(BuildingServiceFixture, AnUpgradeIsPaidForTheLevelAboveTheBuildingsLevel) {
    SettlementEntity& s = Settlement();
    const Uid uid = s.Uid().Value;
    GameEntity& ready = Member(s, EObjectType::HumanHut, {1, 1});
    ready.ReplaceLevel(2);
    GameEntity& poor = Member(s, EObjectType::HumanHut, {2, 2});
    GameEntity& locked = Member(s, EObjectType::HumanHut, {3, 3});
    // Level 3 would be affordable for this one, so its absence from the list comes from the
    // upgrade check alone.
    locked.ReplaceLevel(2);
    buildings.upgradable = {{&ready, true}, {&poor, true}};
    purse.affordable = {{3, true}};

    GameEntities upgradable;
    service.GetBuildingsForUpgrade(uid, upgradable);
    // The hut at level 2 asks for level 3 and can pay; the one at level 0 asks for level 1, which
    // the purse does not list.
    EXPECT_EQ(upgradable, GameEntities{&ready});
    // levels 3 and 1, not the Progress (0) plus 1; the locked building is not priced
    EXPECT_EQ(purse.asked, (std::vector<std::pair<Uid, std::int32_t>>{{uid, 3}, {uid, 1}}));
    EXPECT_TRUE(service.CanUpgrade(ready));
    EXPECT_FALSE(service.CanUpgrade(locked));
}

// CanBuild is the opposite of the settlement service's answer that there are enough. No settlement
// with Uid 5 exists here, so the Uid and type are simply handed on, as the log confirms.
TEST_F(BuildingServiceFixture, ASettlementMayBuildUntilItHasTheErasAllowance) {
    enough.enough = EObjectType::HumanWarehouse;
    EXPECT_TRUE(service.CanBuild(Uid(5), EObjectType::HumanHut));
    EXPECT_FALSE(service.CanBuild(Uid(5), EObjectType::HumanWarehouse));
    EXPECT_EQ(enough.asked, (std::vector<std::pair<Uid, EObjectType>>{{Uid(5), EObjectType::HumanHut},
                                                                      {Uid(5), EObjectType::HumanWarehouse}}));
}

}  // namespace
}  // namespace terrarch::world::settlements
