// The spawn queue (sounds, units and callbacks in queue order, spawns queued by a callback in the same
// pass) and the placing of units inside buildings.
#include <gtest/gtest.h>

#include "game/data/building_upgrades.hpp"
#include "tests/game/world/units/unit_life_fixture.hpp"

namespace terrarch::world::units::test {
namespace {

using data::EObjectType;

// Drives the spawn queue and the placing of units inside buildings. Spawn only queues a request;
// ExecuteRequests then creates the units, plays their sounds into the recorded audio and runs the
// callbacks. The placing test builds its own service over a settings table with two workers per
// building. The base fixture is complete before the units member is resolved from it.
struct UnitServiceTest : UnitLifeFixture, ::testing::Test {
    IUnitService& units = Get<IUnitService>();
};

// Each callback reads another part of its unit, the level, the map position and the unit flag, so
// the test also shows that these are set by the time a callback runs.
TEST_F(UnitServiceTest, QueuedRequestsSpawnInOrderWithTheirSoundsAndCallbacksInTheNextExecution) {
    std::vector<std::string> calls;
    units.Spawn(EObjectType::AcidSlime, {1.5f, 2.0f}, 2, [&calls](GameEntity& unit) {
        calls.push_back("slime level " + std::to_string(unit.Level().Index));
    });
    units.Spawn(EObjectType::Wolf, {3.0f, 4.0f}, 0, [&calls](GameEntity& unit) {
        calls.push_back("wolf at " + std::to_string(unit.MapPosition().Value.x));
    });
    units.Spawn(EObjectType::Human, {5.0f, 6.0f}, 1, [&calls](GameEntity& unit) {
        calls.push_back(unit.IsUnit() ? "human" : "not a unit");
    });
    EXPECT_TRUE(UnitsOf(EObjectType::Wolf).empty());  // nothing exists before the execution
    EXPECT_TRUE(audio.played.empty());

    units.ExecuteRequests();
    EXPECT_EQ(calls, (std::vector<std::string>{"slime level 2", "wolf at 3", "human"}));
    ASSERT_EQ(audio.played.size(), 3u);
    EXPECT_EQ(audio.played[0].first, "AcidSlime");
    EXPECT_EQ(audio.played[1].first, "Wolf");
    EXPECT_EQ(audio.played[2].first, "Human");
    // The sound keeps the exact requested position, x 1.5, while the unit's map position is a
    // whole tile.
    EXPECT_FLOAT_EQ(audio.played[0].second.x, 1.5f);
    EXPECT_FLOAT_EQ(audio.played[0].second.y, 2.0f);
    EXPECT_FLOAT_EQ(audio.played[0].second.z, 0.0f);
    ASSERT_EQ(UnitsOf(EObjectType::Human).size(), 1u);
    EXPECT_EQ(UnitsOf(EObjectType::Human)[0]->Level().Index, 1);
    EXPECT_EQ(UnitsOf(EObjectType::AcidSlime)[0]->MapPosition().Value, core::Vector2Short(2, 2));  // 1.5 up

    units.ExecuteRequests();  // the queue was emptied
    EXPECT_EQ(audio.played.size(), 3u);
}

TEST_F(UnitServiceTest, ASpawnQueuedByACallbackSpawnsInTheSamePass) {
    std::vector<EObjectType> spawned;
    const auto note = [&spawned](GameEntity& unit) { spawned.push_back(unit.ObjectType().Value); };
    units.Spawn(EObjectType::Pig, {1, 1}, 0, note);
    units.Spawn(EObjectType::Cow, {2, 2}, 0, [this, &spawned, note](GameEntity& cow) {
        spawned.push_back(cow.ObjectType().Value);
        // Queued while the pass is running, so it lands behind the Wolf, which was queued before
        // the pass began: Pig, Cow, Wolf, Sheep.
        units.Spawn(EObjectType::Sheep, {3, 3}, 0, note);  // the fourth
    });
    // Leaves no entry in the spawned list, which therefore has three types against four sounds.
    units.Spawn(EObjectType::Wolf, {4, 4}, 0);  // no callback
    units.ExecuteRequests();
    EXPECT_EQ(spawned, (std::vector<EObjectType>{EObjectType::Pig, EObjectType::Cow, EObjectType::Sheep}));
    EXPECT_EQ(UnitsOf(EObjectType::Sheep).size(), 1u);
    EXPECT_EQ(UnitsOf(EObjectType::Wolf).size(), 1u);
    ASSERT_EQ(audio.played.size(), 4u);
    EXPECT_EQ(audio.played[2].first, "Wolf");  // queue order: the fourth after the third
    EXPECT_EQ(audio.played[3].first, "Sheep");
}

/// Two workers in every building.
class TwoWorkers final : public data::IResourceBuildingSettingsDatabase {
  public:
    std::int32_t GetWorkersAmount(EObjectType, int level) const override {
        // The level asked for has to be the building's own, which the test sets to 1 on both
        // mines.
        EXPECT_EQ(level, 1);
        return 2;
    }
    std::int32_t GetProduceSpeed(EObjectType) const override { return 10; }
    data::EItemType GetResourceItem(EObjectType) const override { return data::EItemType::None; }
};

TEST_F(UnitServiceTest, ABuildingTakesUnitsUpToItsWorkersAndAUnitInsideGoesNowhereElse) {
    TwoWorkers workers;
    Impls::PlaceInObjectService places(Get<ecs::core::IGameUtils>(), workers);
    auto& game = Get<ecs::core::IGameUtils>();
    GameEntity& mine = game.CreateBuilding(EObjectType::HumanMine, {1, 1});
    mine.AddLevel(1);
    GameEntity& other = game.CreateBuilding(EObjectType::HumanMine, {5, 5});
    other.AddLevel(1);
    GameEntity& a = Unit({0, 0});
    GameEntity& b = Unit({0, 1});
    GameEntity& c = Unit({0, 2});

    // With two places, a and b fill the mine and c is turned away without an Inside component.
    EXPECT_TRUE(places.PlaceInside(UidOf(mine), a));
    EXPECT_EQ(a.Inside().Uid, UidOf(mine));
    EXPECT_TRUE(places.PlaceInside(UidOf(mine), b));
    EXPECT_FALSE(places.PlaceInside(UidOf(mine), c));  // full
    EXPECT_FALSE(c.HasInside());
    // The other mine is still empty, so this refusal comes from the unit being inside already and
    // not from a lack of room.
    EXPECT_FALSE(places.PlaceInside(UidOf(other), a));  // already inside the mine
    EXPECT_EQ(a.Inside().Uid, UidOf(mine));
    EXPECT_FALSE(places.PlaceInside(UidOf(b), c));       // a unit is no building
    EXPECT_FALSE(places.PlaceInside(Uid(999), c));       // nothing has that uid
    // Succeeds because the refusals above left no mark on c and took no place in the other mine.
    EXPECT_TRUE(places.PlaceInside(UidOf(other), c));
}

}  // namespace
}  // namespace terrarch::world::units::test
