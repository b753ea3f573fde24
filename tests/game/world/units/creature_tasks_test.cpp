// The creature-specific leaf tasks: a cockroach's three levels and the event of the last, a victim turned
// into a zombie whatever it was, a settler hiding in a building only where there is room, and an object
// torn down through the destroy animation once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/rx/disposable.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/settlements/objects/destroying_visualize_service_impl.hpp"
#include "game/world/units/tasks/creature_tasks.hpp"
#include "tests/game/world/units/ai_fixture.hpp"
#include "tests/game/world/units/settlement_task_doubles.hpp"

namespace terrarch::world::units {
namespace {

using S = ETaskStatus;
using data::EObjectType;
using ecs::core::Uid;
namespace Events = progression::Events;
using progression::GameEventService;

// Counts the two events the tasks may send while the tests run them against the shared service
// doubles. The callbacks hold this, so the subscriptions are declared after the counters and are
// released before them when the fixture goes; events sent by later tests then no longer reach it.
struct CreatureTasksFixture : testing::SettlementTaskServices, ::testing::Test {
    testing::ManualTime time;
    ecs::core::IGameUtils& utils = Get<ecs::core::IGameUtils>();
    std::int32_t bugUpgrades = 0;
    std::int32_t zombies = 0;
    std::vector<engine::rx::Disposable> subscriptions;

    CreatureTasksFixture() {
        subscriptions.push_back(GameEventService::OnEventObservable<Events::BugUpgradeEvent>().Subscribe(
            [this](const Events::BugUpgradeEvent&) { ++bugUpgrades; }));
        subscriptions.push_back(
            GameEventService::OnEventObservable<Events::TransformHumanToZombieEvent>().Subscribe(
                [this](const Events::TransformHumanToZombieEvent&) { ++zombies; }));
    }
    // The target is stored by uid, not by reference, so the object may vanish before a task looks
    // it up. The task type is Attacking for each test, also where the unit is about to hide.
    static void Aim(GameEntity& unit, const GameEntity& at) {
        unit.ReplaceTarget(at.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
    }
};

// One row per starting level with the expected status and number of events. PrintTo is found by
// the test library through the type, so a failing case is named by its level instead of its raw
// bytes.
struct Growth {
    std::int32_t level;
    S result;
    std::int32_t events;
    friend void PrintTo(const Growth& growth, std::ostream* os) { *os << "level " << growth.level; }
};

struct CockroachFixture : CreatureTasksFixture, ::testing::WithParamInterface<Growth> {
    CockroachGrowingTask grow{units};
};

TEST_P(CockroachFixture, GrowsOneLevelUpAndTellsOnlyOfTheLast) {
    const Growth growth = GetParam();
    GameEntity& bug = utils.CreateUnit(EObjectType::AncientCockroach, {2.5f, 3.0f}, growth.level);
    // Level 0 grows to 1 silently, level 1 grows to 2 and sends the event, level 2 is the top and
    // fails.
    EXPECT_EQ(grow.OnUpdate(bug), growth.result);
    EXPECT_EQ(bugUpgrades, growth.events);
    if (growth.result == S::Failure) {  // fully grown: nothing changes
        EXPECT_FALSE(bug.IsDestroyed());
        EXPECT_TRUE(units.requests.empty());
        return;
    }
    // Growing replaces the bug: the old object is marked destroyed and a new one is requested a
    // level higher. Both halves have to happen together, or there would be two bugs or none.
    EXPECT_TRUE(bug.IsDestroyed());
    ASSERT_EQ(units.requests.size(), 1u);
    EXPECT_EQ(units.requests[0].type, EObjectType::AncientCockroach);
    EXPECT_EQ(units.requests[0].level, growth.level + 1);
    // The half tile in x is kept, so the new bug appears exactly where the old one was and not at
    // the corner of its tile.
    EXPECT_EQ(units.requests[0].position, (core::Vector2{2.5f, 3.0f}));
}

INSTANTIATE_TEST_SUITE_P(CockroachGrowing, CockroachFixture,
                         ::testing::Values(Growth{0, S::Success, 0}, Growth{1, S::Success, 1},
                                           Growth{2, S::Failure, 0}),
                         [](const ::testing::TestParamInfo<Growth>& info) {
                             // Gives the cases readable names, Level0 to Level2, in place of plain
                             // indices.
                             return "Level" + std::to_string(info.param.level);
                         });

TEST_F(CreatureTasksFixture, AnyTargetBecomesAZombieDeadOrAliveUnitOrNot) {
    TransformationTargetToZombieTask transform{utils, units};
    GameEntity& zombie = utils.CreateUnit(EObjectType::Zombie, {1.0f, 1.0f}, 0);
    GameEntity& corpse = utils.CreateUnit(EObjectType::Human, {3.0f, 4.0f}, 0);
    corpse.IsDead(true);
    // A building as a victim: the task looks neither at the kind of the target nor at whether it
    // is alive.
    GameEntity& hut = utils.CreateBuilding(EObjectType::HumanMainHut, {5, 6});

    Aim(zombie, corpse);
    EXPECT_EQ(transform.OnUpdate(zombie), S::Success);
    Aim(zombie, hut);
    EXPECT_EQ(transform.OnUpdate(zombie), S::Success);

    EXPECT_TRUE(corpse.IsDestroyed());
    EXPECT_TRUE(hut.IsDestroyed());
    // The zombie that does the work stays, and can be aimed at the next victim.
    EXPECT_FALSE(zombie.IsDestroyed());
    // One event per victim, the building included.
    EXPECT_EQ(zombies, 2);
    ASSERT_EQ(units.requests.size(), 2u);
    EXPECT_EQ(units.requests[0].type, EObjectType::Zombie);
    // The new zombie begins at the starting level, whatever the victim was.
    EXPECT_EQ(units.requests[0].level, TransformationTargetToZombieTask::STARTING_LEVEL_INDEX);
    EXPECT_EQ(units.requests[0].position, (core::Vector2{3.0f, 4.0f}));  // where the victim stood
    // The hut's tile {5, 6} becomes the float position {5, 6}, with no offset to the middle of the
    // tile.
    EXPECT_EQ(units.requests[1].position, (core::Vector2{5.0f, 6.0f}));
}

TEST_F(CreatureTasksFixture, AVanishedOrHiddenVictimFailsWithoutASpawn) {
    TransformationTargetToZombieTask transform{utils, units};
    GameEntity& zombie = utils.CreateUnit(EObjectType::Zombie, {1.0f, 1.0f}, 0);
    EXPECT_EQ(transform.OnUpdate(zombie), S::Failure);  // no target
    // A target component with a uid that belongs to no object: the look-up has to cope with a
    // victim that vanished after it was chosen.
    zombie.ReplaceTarget(Uid{987654}, ETaskType::Attacking, ETargetType::GameEntity);
    EXPECT_EQ(transform.OnUpdate(zombie), S::Failure);
    // a settler inside a building has no place on the map to rise from
    GameEntity& hidden = utils.CreateUnit(EObjectType::Human, {2.0f, 2.0f}, 0);
    hidden.RemovePosition();
    Aim(zombie, hidden);
    EXPECT_EQ(transform.OnUpdate(zombie), S::Failure);
    // The missing position is noticed before anything is changed. Were the victim destroyed first,
    // the settler would be lost with no zombie in its place.
    EXPECT_FALSE(hidden.IsDestroyed());
    EXPECT_TRUE(units.requests.empty());
    EXPECT_EQ(zombies, 0);
}

TEST_F(CreatureTasksFixture, AFullBuildingKeepsTheUnitOnTheMap) {
    HideUnitTask hide{placeInObject, Get<map::IRemoveFromMapService>()};
    GameEntity& sawmill = utils.CreateBuilding(EObjectType::HumanSawmill, {5, 5});  // room for one at level 0
    sawmill.AddLevel(0);
    GameEntity& first = utils.CreateUnit(EObjectType::Human, {4.0f, 4.0f}, 0);
    GameEntity& second = utils.CreateUnit(EObjectType::Human, {3.0f, 4.0f}, 0);
    Aim(first, sawmill);
    Aim(second, sawmill);

    // The first unit takes the only place, so the order of the two calls decides who gets in.
    EXPECT_EQ(hide.OnUpdate(first), S::Success);
    // Hiding changes two sides at once: the unit remembers the building by uid and loses both
    // positions and its instantiated mark, so nothing on the map refers to it any more.
    EXPECT_EQ(first.Inside().Uid, sawmill.Uid().Value);
    EXPECT_FALSE(first.HasPosition());
    EXPECT_FALSE(first.HasMapPosition());
    EXPECT_FALSE(first.IsInstantiated());

    // The place has to be won before the unit leaves the map. If it were removed first, this
    // failure would leave a settler that is neither inside nor on the map.
    EXPECT_EQ(hide.OnUpdate(second), S::Failure);
    EXPECT_FALSE(second.HasInside());
    EXPECT_EQ(second.Position().Value, (core::Vector2{3.0f, 4.0f}));
    EXPECT_EQ(second.MapPosition().Value, (core::Vector2Short{3, 4}));
    EXPECT_TRUE(second.IsInstantiated());
}

TEST_F(CreatureTasksFixture, HidingNeedsABuildingTarget) {
    HideUnitTask hide{placeInObject, Get<map::IRemoveFromMapService>()};
    GameEntity& settler = utils.CreateUnit(EObjectType::Human, {4.0f, 4.0f}, 0);
    GameEntity& friendUnit = utils.CreateUnit(EObjectType::Human, {3.0f, 4.0f}, 0);
    // Without a target the task fails, and a target that is another settler fails in the same way.
    // In both cases the unit keeps its position and stays instantiated.
    EXPECT_EQ(hide.OnUpdate(settler), S::Failure);
    Aim(settler, friendUnit);
    EXPECT_EQ(hide.OnUpdate(settler), S::Failure);
    EXPECT_TRUE(settler.HasPosition());
    EXPECT_TRUE(settler.IsInstantiated());
}

TEST_F(CreatureTasksFixture, DestroyingForTheSettlementPlaysTheAnimationOnce) {
    // Built on the manual clock, so the end time of the animation can be checked as an exact
    // number.
    settlements::Impls::DestroyingVisualizeService destroyingService{time};
    DestroyForSettlement destroy{utils, destroyingService};
    GameEntity& settler = utils.CreateUnit(EObjectType::Human, {4.0f, 4.0f}, 0);
    GameEntity& tree = utils.CreatePlant(EObjectType::Tree, {5, 4});
    Aim(settler, tree);

    time.time = 1.0f;
    EXPECT_EQ(destroy.OnUpdate(settler), S::Success);
    // Set at time 1 and due at 3, so the animation is given two seconds.
    EXPECT_FLOAT_EQ(tree.DestroyAfterTime().Value, 3.0f);
    EXPECT_EQ(tree.CurrentAnimation().Value, "DestroyAnimation");
    time.time = 1.5f;
    EXPECT_EQ(destroy.OnUpdate(settler), S::Success);  // already due: the first end time stays
    // Starting over at 1.5 would have moved the end to 3.5. Since a repeated call keeps the first
    // time, a task that runs several times cannot put off the removal for ever; it still reports
    // Success.
    EXPECT_FLOAT_EQ(tree.DestroyAfterTime().Value, 3.0f);

    GameEntity& corpse = utils.CreateUnit(EObjectType::Human, {3.0f, 3.0f}, 0);
    // A dead unit is refused as a target, and the missing end time shows that the refusal comes
    // before anything is set.
    corpse.IsDead(true);
    Aim(settler, corpse);
    EXPECT_EQ(destroy.OnUpdate(settler), S::Failure);
    EXPECT_FALSE(corpse.HasDestroyAfterTime());
    // With no target left the task fails as well.
    settler.RemoveTarget();
    EXPECT_EQ(destroy.OnUpdate(settler), S::Failure);
}

TEST_F(CreatureTasksFixture, ReturnTrueSucceedsAndTouchesNothing) {
    ReturnTrueTask returnTrue;
    GameEntity& unit = utils.CreateUnit(EObjectType::Chicken, {1.0f, 1.0f}, 0);
    EXPECT_EQ(returnTrue.OnUpdate(unit), S::Success);
    // The unit has neither a task nor a target, and the call gives it none, so this leaf can stand
    // anywhere in a tree without preparation.
    EXPECT_FALSE(unit.HasTask());
    EXPECT_EQ(returnTrue.Name(), "return true");
}

}  // namespace
}  // namespace terrarch::world::units
