// Creatures with rules of their own: zombies turn the people they kill into zombies, a zombie house brings
// forth zombies, the acid slime kills, melts grass, sours water and splits when rain kills it, and the
// ancient cockroach grows beside its prey.
#include <functional>
#include <string>
#include <vector>

#include "engine/scenario/scenario.hpp"
#include "engine/scene/scene.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/world/units_base.hpp"

namespace terrarch::scenarios::units {

using namespace harness;
using data::EObjectType;
using data::ETileType;
using data::EToolType;
using engine::scenario::WaitForSeconds;
using TestUtils::GameEntity;

namespace {

bool IsLiving(GameEntity& entity, EObjectType type) {
    // A type match alone also finds units that have died: the acid slime scenario asks for a pig
    // that is of its type and dead. Checks that want survivors must therefore ask for both.
    return units::IsUnitOf(entity, type) && !entity.IsDead();
}

bool HasLevelIndex(GameEntity& entity, std::int32_t level) {
    // HasLevel comes first because the filters run over entities that may have no level; Level is
    // read only when there is one. The index is compared exactly, so a unit that has grown past
    // `level` no longer matches.
    return entity.HasLevel() && entity.Level().Index == level;
}

/// Exactly `count` living units of the type within `timeout` s.
Routine AssertLiving(std::string name, EObjectType type, int count, float timeout) {
    // As a coroutine, this keeps its by-value parameters in its own frame. That matters for
    // `name`: the string made from the caller's literal has to live until the body runs, and is
    // then moved on into the matcher.
    co_yield TestUtils::AssertEntityMatch<GameEntity>(std::move(name))
        .SetTimeout(timeout)
        .SetEntityFilter([type](GameEntity& entity) { return IsLiving(entity, type); })
        .SetCount(count)
        .Build();
}

/// Some tile of the map is of the type within 10 s.
Routine AssertHasTile(std::string name, ETileType type) {
    co_yield TestUtils::AssertThat(std::move(name), [type] { return TestUtils::HasTile(type); }, 10);
}

}  // namespace

// One human and two zombies go in, and the human must end as the third zombie. The same three must
// then still be there after a save and a load, so each count builds on the one before it.
class SpawnZombieTest final : public AUnitOnMapTest<4, ETileType::Plain> {
  public:
    Routine SpawnZombie_Test() {
        // Persistence is cleared before the game starts, so the run does not begin from a world
        // saved earlier. The zombie house scenario, which also saves and loads, does the same.
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Human);
        co_yield TestUtils::Click(TestUtils::CenterScreen());
        co_yield TestUtils::ClickOnToolView(EToolType::Zombie);
        // The zombie tool is used twice on the same cell, once for each of the two zombies counted
        // below. The human was placed by a click on a screen point instead.
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // These two counts fix the starting point, 2 zombies and 1 human, and get only 1 s each:
        // the human has to be seen alive before the wait for its death begins.
        co_yield AssertLiving("Has zombie", EObjectType::Zombie, 2, 1);
        co_yield AssertLiving("Has human", EObjectType::Human, 1, 1);
        // Only the human's brain is stopped. The zombies keep theirs, since they have to make the
        // kill.
        co_yield TestUtils::SetBrainStopped(EObjectType::Human, true);
        // This filter does not ask whether the human is dead, so a count of 0 demands more than a
        // death: no human entity may be left, neither living nor dead.
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Human dead by zombie")
            .SetTimeout(10)
            .SetEntityFilter([](GameEntity& entity) { return units::IsUnitOf(entity, EObjectType::Human); })
            .SetCount(0)
            .Build();
        // The count is exact: 2 placed and 1 turned make 3. A human that died without turning
        // would leave 2 and fail after 10 s.
        co_yield AssertLiving("Spawn zombie from dead human", EObjectType::Zombie, 3, 10);
        co_yield TestUtils::SaveWorld();
        co_yield TestUtils::LoadWorld();
        co_yield AssertLiving("Has zombie after load", EObjectType::Zombie, 3, 10);
    }
};

TERRARCH_SCENARIO("units", SpawnZombieTest, SpawnZombie_Test, 0);

/// Plays on the world of the game's own map settings: no map of its own.
class ZombieHouseTest final : public AUnitTest {
  public:
    // No zombie is placed by hand here, so those counted before the save come from the house. The
    // scenario needs sand first, then the house on it, then the zombies, and last the save and
    // load.
    Routine ZombieHouse_Test() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Landscape);
        // The world comes from the game's own settings and may have no sand near the middle, so a
        // patch is laid before the house tool looks for a sand tile.
        co_yield TestUtils::ClickOnToolView(EToolType::Sand);
        co_yield TestUtils::SelectBrush("circle", 3);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::ZombieHouse);
        std::vector<ETileType> sand{ETileType::Sand};
        // The house goes on the sand tile nearest to the middle of the screen, whichever that is,
        // so the scenario does not depend on an exact cell.
        co_yield TestUtils::ClickOnClosestTile(TestUtils::CenterScreen(), std::move(sand));
        co_yield AssertLiving("Spawn zombie", EObjectType::Zombie, 2, 10);
        co_yield TestUtils::SaveWorld();
        co_yield TestUtils::LoadWorld();
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Has zombie house after load")
            .SetTimeout(10)
            .SetEntityFilter([](GameEntity& entity) {
                // HasObjectType guards the read of ObjectType. A building is ruled out by
                // IsDestroyed, where the unit checks use IsDead.
                return entity.IsBuilding() && entity.HasObjectType() &&
                       entity.ObjectType().Value == EObjectType::ZombieHouse && !entity.IsDestroyed();
            })
            .SetCount(1)
            .Build();
        // Before the save exactly 2 were asked for; here 2, 3 or more will do, which leaves room
        // for zombies the house brings forth in the meantime. With 0 or 1 the check keeps waiting
        // until its 10 s are over.
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Has zombie after load")
            .SetTimeout(10)
            .SetEntityFilter([](GameEntity& entity) { return IsLiving(entity, EObjectType::Zombie); })
            .SetCountCondition([](int count) { return count > 1; })
            .Build();
    }
};

TERRARCH_SCENARIO("units", ZombieHouseTest, ZombieHouse_Test, 0);

// One world carries the whole chain, and the steps cannot be reordered: the slime needs the pig as
// prey, the water has to meet the slime while it lives, and the rain that kills it comes last.
class AcidSlimeTest final : public AUnitOnMapTest<8, ETileType::Plain> {
  public:
    Routine AcidSlimeInteractions_Test() {
        co_yield TestUtils::RunGame();
        const core::Vector2Short center = TestUtils::MapCenter();
        co_yield units::UseUnitToolOnMapCenter(EToolType::Pig);
        co_yield WaitForSeconds{2};
        co_yield TestUtils::SetBrainStopped(EObjectType::Pig, true);
        co_yield TestUtils::ClickOnToolView(EToolType::AcidSlime);
        co_yield TestUtils::UseTool(center);
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Pig was killed condition")
            .SetTimeout(10)
            .SetEntityFilter([](GameEntity& entity) {
                // Here the dead pig itself must be found. If its entity were already gone, the
                // count would be 0 and the check would fail, the reverse of the human's check in
                // the zombie scenario.
                return units::IsUnitOf(entity, EObjectType::Pig) && entity.IsDead();
            })
            .SetCount(1)
            .Build();
        co_yield AssertHasTile("Plain was melted condition", ETileType::GroundPlain);

        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::ShallowWater);
        // The water goes on the cell where the slime was put down, but the check after it accepts
        // an acid tile anywhere on the map.
        co_yield TestUtils::UseTool(center);
        co_yield AssertHasTile("Acid was created condition", ETileType::Acid);

        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::Rain);
        co_yield TestUtils::UseTool(center);
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Slime was killed condition")
            .SetTimeout(10)
            .SetEntityFilter([](GameEntity& entity) {
                // The level tells the parent from its offspring, which have the same object type:
                // only the slime of index 2 counts here, and it must be dead.
                return units::IsUnitOf(entity, EObjectType::AcidSlime) && HasLevelIndex(entity, 2) &&
                       entity.IsDead();
            })
            .SetCount(1)
            .Build();
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Slime was splitted condition")
            .SetTimeout(10)
            .SetEntityFilter([](GameEntity& entity) {
                // One slime of index 2 must leave two of index 1. Death is not asked about, so the
                // pair still counts if the same rain has killed one of them.
                return units::IsUnitOf(entity, EObjectType::AcidSlime) && HasLevelIndex(entity, 1);
            })
            .SetCount(2)
            .Build();
    }
};

TERRARCH_SCENARIO("units", AcidSlimeTest, AcidSlimeInteractions_Test, 80000);

// Two pigs are put down as prey and stopped, then one cockroach is set on the same cell and must
// be seen at level index 1 and after that at index 2.
class AncientCockroachTest final : public AUnitOnMapTest<4, ETileType::Plain> {
  public:
    Routine AncientCockroach_Test() {
        co_yield TestUtils::RunGame();
        const core::Vector2Short center = TestUtils::MapCenter();
        co_yield units::UseUnitToolOnMapCenter(EToolType::Pig);
        // The pig tool is still selected from the call above, so using it again on the same cell
        // adds the second pig.
        co_yield TestUtils::UseTool(center);
        co_yield WaitForSeconds{2};
        co_yield TestUtils::SetBrainStopped(EObjectType::Pig, true);
        co_yield TestUtils::ClickOnToolView(EToolType::AncientCockroach);
        co_yield TestUtils::UseTool(center);
        // Time is sped up only once the pigs are stopped and the cockroach is placed, so the 2 s
        // wait above is not affected.
        units::SetTimeScale(5);
        // levels in the names count from 1
        for (const std::int32_t level : {1, 2}) {
            // Index 1 is reported as "Has cockroach level 2" and index 2 as "Has cockroach level
            // 3". The filter picks the cockroach by exact level and the match then requires it to
            // be alive; index 1 has to be met before index 2 is waited for.
            co_yield TestUtils::AssertEntityMatch<GameEntity>("Has cockroach level " + std::to_string(level + 1))
                .SetTimeout(20)
                .SetEntityFilter([level](GameEntity& entity) {
                    return units::IsUnitOf(entity, EObjectType::AncientCockroach) && HasLevelIndex(entity, level);
                })
                .SetEntityMatch([](GameEntity& entity) { return !entity.IsDead(); })
                .SetCount(1)
                .Build();
        }
    }
};

TERRARCH_SCENARIO("units", AncientCockroachTest, AncientCockroach_Test, 60000);

}  // namespace terrarch::scenarios::units
