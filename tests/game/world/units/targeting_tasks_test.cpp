// The finding and targeting leaf tasks over a small plain map: the sight finders and their filters, the
// target copies within an owner's group, the planned building's clearing, the target conditions and the
// attack-distance test that drops a lost target.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/spatial_extensions.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/object_parameters.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/units/ai/action_helping_services.hpp"
#include "game/world/units/tasks/targeting_tasks.hpp"
#include "tests/game/world/units/task_service_fakes.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units {
namespace {

using core::Vector2;
using core::Vector2Short;
using data::EObjectType;
using ecs::core::Uid;
using map::EVisibleObjectGroup;
using S = ETaskStatus;
using test::GameEntity;

// Drives the targeting tasks one OnUpdate at a time on scenes built by hand and checks the
// returned status and the Target left on the unit. Finder tests give a unit its own vision
// context, fill it through See, and expect the closest accepted object as the target. Group,
// clearing and food tests take the target from owned units, placed objects or a scripted service
// instead. The condition and attack-distance tests start from a target that is already set and ask
// whether it still holds.
class TargetingTasksTest : public test::UnitsFixture, public ::testing::Test {
  protected:
    ecs::core::IGameUtils& Utils() { return Get<ecs::core::IGameUtils>(); }
    GameEntity& Unit(Vector2 position, EObjectType type = EObjectType::Human) {
        return Utils().CreateUnit(type, position, 0);
    }
    /// A unit that sees within `range` tiles; what it sees is added with See.
    GameEntity& Seer(Vector2 position, std::int16_t range, EObjectType type = EObjectType::Human) {
        // Both the vision context and the range view are added here. The finders that honour the
        // range compare squares: range 5 accepts d² below 25, so an object at {3, 3} with d² 18
        // counts and one exactly 5 tiles away does not.
        GameEntity& seer = Unit(position, type);
        seer.AddVision(std::make_shared<map::VisionContext>());
        seer.AddRangeView(range);
        return seer;
    }
    // Sight is one-way and by hand: the seen object learns nothing, and no distance is checked.
    // The group is the caller's choice, which lets a scene put a unit among the buildings or a
    // building among the units. The order of the calls matters when two objects are equally far.
    static GameEntity& See(GameEntity& seer, GameEntity& seen,
                           EVisibleObjectGroup group = EVisibleObjectGroup::Units) {
        seer.Vision().Value->GetGroupWithWriteAccess(group).Add(&seen);
        return seen;
    }
    /// `count` new units that attack `target`.
    void Attackers(GameEntity& target, int count) {
        // The attackers are not added to any vision, so a finder cannot pick them. They matter
        // only through their target, which is how a scene makes an object crowded.
        for (int i = 0; i < count; ++i)
            Unit({7, 7}, EObjectType::Wolf)
                .AddTarget(target.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
    }
    // Only adds the race and hands back the same reference, so it can wrap See and Unit in one
    // expression.
    static GameEntity& Human(GameEntity& e) {
        e.AddRace(data::ERaceType::Human);
        return e;
    }
};

/// One search: the seer, what it sees and which of them the task must take (none: Failure).
struct FinderCase {
    std::string name;
    // Not owned: it points at a task local to the test, and several cases may share one task.
    AActionTask* task;
    std::int16_t range;
    /// Makes the seen objects and returns the one to be found, or nullptr.
    std::function<GameEntity*(GameEntity& seer)> scene;
};

// Most scenes put the objects to be refused nearer than the right one, usually at d² 5 or less
// against d² 18 for {3, 3}. A finder that lost one of its filters would therefore take the nearer
// object and fail the case by name.
TEST_F(TargetingTasksTest, SightFindersTakeTheClosestAcceptedObjectWithinRangeView) {
    FindClosestHumanBuildingTask humanBuilding;
    FindClosestHumanTask human;
    FindClosestMeatEntityTask meat(Get<data::IObjectParametersDatabase>());
    FindPredatorTask predator(Utils());
    FindTargetForAcidSlimeTask acidSlime;
    FindTargetForZombieTask zombie(Utils());
    FindClosestEnemyNotAnimalTask notAnimal;
    FindEnemySettlerTask settler(Utils());
    Impls::AttackHelpingService attackHelping;
    FindEnemyBuildingTask enemyBuilding(attackHelping);
    TargetNearestUnitActionTask anyUnit;

    auto& utils = Utils();
    // Plain numbers that stand for two settlements. No settlement entity is made for them here, so
    // the scenes rest on whether the uids are equal, different or absent.
    const Uid ours{424242};
    const Uid theirs{434343};
    const std::vector<FinderCase> cases = {
        {"human building", &humanBuilding, 5,
         [&](GameEntity& s) {
             // Nearer than the hut and in the right group, but it is not given the human race
             // here.
             See(s, utils.CreateBuilding(EObjectType::ZombieHouse, {2, 1}), EVisibleObjectGroup::Buildings);
             Human(See(s, Unit({1, 2}), EVisibleObjectGroup::Buildings));  // a human, not a building
             return &Human(See(s, utils.CreateBuilding(EObjectType::HumanMainHut, {3, 3}),
                               EVisibleObjectGroup::Buildings));
         }},
        {"human", &human, 5,
         [&](GameEntity& s) {
             See(s, Unit({1, 2}, EObjectType::Wolf));
             // Has the human race and lies in the Units group, yet must be refused: being in the
             // group is not enough to count as a unit.
             Human(
                 See(s, utils.CreateBuilding(EObjectType::HumanMainHut, {2, 1})));  // a building, not a unit
             return &Human(See(s, Unit({3, 3})));
         }},
        {"meat", &meat, 5,
         [&](GameEntity& s) {
             // The skeleton is nearer, at d² 5 against 18. Nothing in the scene marks either one
             // as meat; the task has the object parameters database to go by.
             See(s, Unit({1, 2}, EObjectType::Skeleton));
             return &See(s, Unit({3, 3}, EObjectType::Sheep));
         }},
        {"predator with 3 attackers skipped", &predator, 6,
         [&](GameEntity& s) {
             // Three attackers are too many, while the bear with two is still open, so the limit
             // lies between these counts. The bear stands at d² 32, which is why this case needs
             // range 6 (36) and not 5 (25).
             GameEntity& busy = See(s, Unit({1, 2}, EObjectType::Wolf));
             busy.IsPredator(true);
             Attackers(busy, 3);
             GameEntity& dead = See(s, Unit({2, 1}, EObjectType::Wolf));
             dead.IsPredator(true);
             dead.IsDead(true);
             See(s, Unit({1, 1}, EObjectType::Sheep));  // no predator
             GameEntity& free = See(s, Unit({4, 4}, EObjectType::Bear));
             free.IsPredator(true);
             Attackers(free, 2);
             return &free;
         }},
        {"predator: the hunter's own settlers are spared, another settlement's are not", &predator, 6,
         [&](GameEntity& s) {
             // The seer's own settlement is what spares the fellow at d² 2. Both people carry the
             // predator flag, so only the settlement uid tells them apart.
             s.AddInSettlement(ours);
             GameEntity& fellow = See(s, Unit({1, 1}, EObjectType::Human));  // people are predators too
             fellow.IsPredator(true);
             fellow.AddInSettlement(ours);
             GameEntity& stranger = See(s, Unit({3, 3}, EObjectType::Human));
             stranger.IsPredator(true);
             stranger.AddInSettlement(theirs);
             return &stranger;
         }},
        {"acid slime spares acid golems", &acidSlime, 5,
         [&](GameEntity& s) {
             See(s, Unit({1, 2}, EObjectType::GolemAcid));
             return &See(s, Unit({3, 3}, EObjectType::Cow));
         }},
        {"zombie skips a human with 9 attackers", &zombie, 5,
         [&](GameEntity& s) {
             // The limit for zombies is higher than for predators: nine attackers close a human
             // off, and eight still leave room for one more.
             GameEntity& crowded = Human(See(s, Unit({1, 2})));
             Attackers(crowded, 9);
             GameEntity& open = Human(See(s, Unit({3, 3})));
             Attackers(open, 8);
             return &open;
         }},
        {"not an animal, not of its own type", &notAnimal, 5,
         [&](GameEntity& s) {
             // The wolf falls out by its unit type, the human by having the same object type as
             // the seer, which Seer makes a Human by default. The zombie is also a Humanoid and is
             // still taken, so sharing a unit type does not make two units the same kind.
             See(s, Unit({1, 2}, EObjectType::Wolf)).AddUnitType(data::EUnitType::Animal);
             See(s, Unit({2, 1}, EObjectType::Human)).AddUnitType(data::EUnitType::Humanoid);  // its own kind
             GameEntity& zombieUnit = See(s, Unit({3, 3}, EObjectType::Zombie));
             zombieUnit.AddUnitType(data::EUnitType::Humanoid);
             return &zombieUnit;
         }},
        {"enemy settler", &settler, 5,
         [&](GameEntity& s) {
             // Four nearer units each break one rule: same settlement, no settlement, dead, or
             // already attacked by three. The enemy at d² 18 breaks none of them.
             s.AddInSettlement(ours);
             See(s, Unit({1, 2})).AddInSettlement(ours);
             See(s, Unit({2, 1}));  // in no settlement
             GameEntity& dead = See(s, Unit({1, 1}));
             dead.AddInSettlement(theirs);
             dead.IsDead(true);
             GameEntity& busy = See(s, Unit({0, 2}));
             busy.AddInSettlement(theirs);
             Attackers(busy, 3);
             GameEntity& enemy = See(s, Unit({3, 3}));
             enemy.AddInSettlement(theirs);
             return &enemy;
         }},
        {"a unit without a settlement sees every settler as an enemy", &settler, 5,
         [&](GameEntity& s) {
             // The seer has no settlement and neither does this unit. It is still skipped at d² 5
             // in favour of the settler at d² 8, so a target must belong to some settlement even
             // when the seer does not.
             See(s, Unit({1, 2}));
             GameEntity& settled = See(s, Unit({2, 2}));
             settled.AddInSettlement(ours);
             return &settled;
         }},
        {"enemy building", &enemyBuilding, 5,
         [&](GameEntity& s) {
             s.AddInSettlement(ours);
             // Our own hut is nearer and refused. The zombie house gets no settlement here and is
             // taken all the same, unlike the settler finder, which passes over units without one.
             See(s, utils.CreateBuilding(EObjectType::HumanMainHut, {1, 2}), EVisibleObjectGroup::Buildings)
                 .AddInSettlement(ours);
             return &See(s, utils.CreateBuilding(EObjectType::ZombieHouse, {3, 3}),
                         EVisibleObjectGroup::Buildings);
         }},
        {"any unit, however far, but not a dead one", &anyUnit, 0,
         [&](GameEntity& s) {
             // The living unit stands at d² 98 with a range of 0, so this task does not read the
             // range as a limit. Being dead still rules out the nearer one.
             See(s, Unit({1, 1})).IsDead(true);
             return &See(s, Unit({7, 7}));
         }},
        // RangeView 0: no squared distance is below 0, not even 0
        {"range 0", &human, 0,
         [&](GameEntity& s) {
             // The seer and the human share a position, so d² is 0, the smallest value there is,
             // and the strict comparison 0 < 0 refuses it.
             Human(See(s, Unit({0, 0})));
             return nullptr;
         }},
        {"just out of range", &human, 3,
         [&](GameEntity& s) {
             Human(See(s, Unit({3, 0})));  // d² 9 is not below 3²
             return nullptr;
         }},
        {"a tie keeps the first seen", &human, 5,
         [&](GameEntity& s) {
             // Both stand at d² 4. A later object must be strictly closer to displace the one
             // held, so the order of the See calls decides.
             GameEntity& first = Human(See(s, Unit({2, 0})));
             Human(See(s, Unit({0, 2})));
             return &first;
         }},
    };
    for (const FinderCase& c : cases) {
        GameEntity& seer = Seer({0, 0}, c.range);
        // The old target differs from a found one in uid, task type and target type. A success
        // must therefore overwrite all three, and a failure that touched the target would show in
        // the uid.
        seer.AddTarget(Uid{99}, ETaskType::Walking, ETargetType::Tile);
        GameEntity* expected = c.scene(seer);
        // The scene must be built before this call, because the finder reads the vision as it
        // stands now. Tasks are reused from case to case, so one that kept anything from an
        // earlier unit could answer wrongly here.
        const S status = c.task->OnUpdate(seer);
        if (expected == nullptr) {
            EXPECT_EQ(status, S::Failure) << c.name;
            EXPECT_EQ(seer.Target().Uid, Uid{99}) << c.name;  // found nothing: the target stays
            continue;
        }
        // Unlike the EXPECT checks, this ends the whole test at the first case that finds nothing,
        // so the cases after it are not run.
        ASSERT_EQ(status, S::Success) << c.name;
        EXPECT_EQ(seer.Target().Uid, expected->Uid().Value) << c.name;
        EXPECT_EQ(seer.Target().TaskType, ETaskType::Attacking) << c.name;
        EXPECT_EQ(seer.Target().TargetType, ETargetType::GameEntity) << c.name;
    }
}

TEST_F(TargetingTasksTest, SightFindersFailOnAUnitThatSeesNothingAndMeatChecksTheLevelIndex) {
    FindClosestHumanTask human;
    TargetNearestUnitActionTask anyUnit;
    AssignClosestEnemyAsTargetTask closestEnemy;
    // Has neither vision nor range view. The tasks must answer Failure for such a unit instead of
    // reading a component that is not there.
    GameEntity& blind = Unit({0, 0});
    EXPECT_EQ(human.OnUpdate(blind), S::Failure);
    EXPECT_EQ(anyUnit.OnUpdate(blind), S::Failure);
    EXPECT_EQ(closestEnemy.OnUpdate(blind), S::Failure);

    FindClosestMeatEntityTask meat(Get<data::IObjectParametersDatabase>());
    GameEntity& seer = Seer({0, 0}, 5);
    GameEntity& sheep = See(seer, Unit({1, 1}, EObjectType::Sheep));
    // The sheep is seen and well within range, so the finder gets as far as looking up its level.
    // A level past the end of the table throws; it is not clamped to the last one and the sheep is
    // not quietly skipped.
    sheep.ReplaceLevel(99);  // the sheep has five levels
    EXPECT_THROW(meat.OnUpdate(seer), std::out_of_range);
}

TEST_F(TargetingTasksTest, TheClosestAttackerBecomesAWalkingTarget) {
    AssignClosestEnemyAsTargetTask task;
    IsTargetTypeAttackingConditionTask attacking;
    // Three conditions must meet in one unit: the sheep sees it, it targets the sheep, and its
    // task is Attacking. Each of the three wolves below lacks one of them, so the first update
    // finds nobody.
    GameEntity& sheep = Seer({0, 0}, 1, EObjectType::Sheep);
    GameEntity& idler = See(sheep, Unit({1, 0}, EObjectType::Wolf));  // near, but not attacking
    GameEntity& unseen = Unit({1, 1}, EObjectType::Wolf);             // attacking, but not seen
    unseen.AddTarget(sheep.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
    GameEntity& eating = See(sheep, Unit({0, 1}, EObjectType::Wolf));  // aiming at it to eat it
    eating.AddTarget(sheep.Uid().Value, ETaskType::ConsumingFood, ETargetType::GameEntity);
    EXPECT_EQ(task.OnUpdate(sheep), S::Failure);
    EXPECT_FALSE(sheep.HasTarget());

    GameEntity& far = See(sheep, Unit({7, 7}, EObjectType::Wolf));  // beyond RangeView: no limit here
    far.AddTarget(sheep.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
    // Added after the farther wolf and still chosen, so distance decides and not the order of
    // sight: d² is 13 against 98. Both are beyond the sheep's range of 1.
    GameEntity& near = See(sheep, Unit({3, 2}, EObjectType::Bear));
    near.AddTarget(sheep.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
    EXPECT_EQ(task.OnUpdate(sheep), S::Success);
    EXPECT_EQ(sheep.Target().Uid, near.Uid().Value);
    // The attacker's uid is stored with the Walking task, so the sheep does not count as attacking
    // merely because it now has a target.
    EXPECT_EQ(sheep.Target().TaskType, ETaskType::Walking);
    EXPECT_EQ(attacking.OnUpdate(sheep), S::Failure);  // walking, until another task makes it an attack
    (void)idler;
}

TEST_F(TargetingTasksTest, GroupsCopyTheFirstMatchingTargetInOwnerOrder) {
    AssignTargetAsSubordinateTargetTask subordinate(Utils());
    AssignTargetAsGroupMemberTargetTask member(Utils());
    // The necromancer is the owner in this test. Skeletons join its group through AddOwner with
    // its uid, and the order in which they join is the order in which their targets are
    // considered.
    GameEntity& necromancer = Unit({4, 4}, EObjectType::Necromancer);
    EXPECT_EQ(subordinate.OnUpdate(necromancer), S::Failure);  // owns nobody

    const Uid owner = necromancer.Uid().Value;
    GameEntity& walking = Unit({1, 1}, EObjectType::Skeleton);
    walking.AddOwner(owner);
    walking.AddTarget(Uid{501}, ETaskType::Walking, ETargetType::GameEntity);
    GameEntity& idle = Unit({1, 2}, EObjectType::Skeleton);
    idle.AddOwner(owner);
    // Two owned units are not enough: one has a target but is walking to it, the other has no
    // target. The task must leave the necromancer without a target in that case.
    EXPECT_EQ(subordinate.OnUpdate(necromancer), S::Failure);  // nobody attacks yet
    EXPECT_FALSE(necromancer.HasTarget());

    GameEntity& fighting = Unit({1, 3}, EObjectType::Skeleton);
    fighting.AddOwner(owner);
    fighting.AddTarget(Uid{502}, ETaskType::Attacking, ETargetType::GameEntity);
    GameEntity& fighting2 = Unit({1, 4}, EObjectType::Skeleton);
    fighting2.AddOwner(owner);
    fighting2.AddTarget(Uid{503}, ETaskType::Attacking, ETargetType::GameEntity);
    EXPECT_EQ(subordinate.OnUpdate(necromancer), S::Success);
    // Both fighters qualify, and the one that joined the group first wins: 502, not 503.
    EXPECT_EQ(necromancer.Target().Uid, Uid{502});
    EXPECT_EQ(necromancer.Target().TaskType, ETaskType::Attacking);

    // a member takes up the target of the first sibling not yet attacking, and attacks it
    EXPECT_EQ(member.OnUpdate(idle), S::Success);
    EXPECT_EQ(idle.Target().Uid, Uid{501});
    EXPECT_EQ(idle.Target().TaskType, ETaskType::Attacking);
    EXPECT_EQ(idle.Target().TargetType, ETargetType::GameEntity);
    walking.RemoveTarget();
    // With the walker's target gone, the remaining siblings with targets are idle, which became an
    // attacker just above, and fighting. Neither can be copied, and the unit's own target 503
    // stays as it was.
    EXPECT_EQ(member.OnUpdate(fighting2), S::Failure);  // every sibling with a target attacks
    EXPECT_EQ(fighting2.Target().Uid, Uid{503});
    // The necromancer has a target by now and still fails, because without an owner there is no
    // group to search for siblings.
    EXPECT_EQ(member.OnUpdate(necromancer), S::Failure);  // no owner
}

TEST_F(TargetingTasksTest, ThePlannedBuildingsFirstPlacedObjectIsTheTargetToClear) {
    test::SizedBuildingPlacement placement;
    AssignTargetToClearForPlannedBuildingTask task(placement, Get<map::IPlacedOnTileService>());
    GameEntity& builder = Unit({0, 0});
    // Fails before asking the placement service, which is why only the two later updates show up
    // in the request count below.
    EXPECT_EQ(task.OnUpdate(builder), S::Failure);  // nothing planned

    builder.AddPlanedBuilding(EObjectType::HumanMainHut, {3, 3}, 1);
    // The planned area starts at (3, 3) and covers tiles 3 and 4 on both axes, so x = 5 is the
    // first column outside it.
    Tile(5, 3).AddPlacedOnTile(Uid{611});  // beside the 2 × 2 area
    EXPECT_EQ(task.OnUpdate(builder), S::Failure);
    EXPECT_FALSE(builder.HasTarget());
    Tile(4, 4).AddPlacedOnTile(Uid{612});
    // Marked after (4, 4) but met before it, since x = 3 comes first in row y = 4. The order of
    // marking does not matter.
    Tile(3, 4).AddPlacedOnTile(Uid{613});  // row by row from the bottom: the first one found
    EXPECT_EQ(task.OnUpdate(builder), S::Success);
    EXPECT_EQ(builder.Target().Uid, Uid{613});
    EXPECT_EQ(builder.Target().TaskType, ETaskType::Harvesting);
    EXPECT_EQ(builder.Target().TargetType, ETargetType::GameEntity);
    // One request for each update after the plan was added, including the one that found nothing
    // to clear. The area is asked for anew each time and must carry the planned type, position and
    // level.
    ASSERT_EQ(placement.requests.size(), 2u);
    EXPECT_EQ(placement.requests[1].position, (Vector2Short{3, 3}));
    EXPECT_EQ(placement.requests[1].type, EObjectType::HumanMainHut);
    EXPECT_EQ(placement.requests[1].level, 1);
}

TEST_F(TargetingTasksTest, FindFoodAnswersWhatTheFoodServiceFound) {
    test::ScriptedFood food;
    FindFoodTask task(food);
    GameEntity& cow = Unit({2, 2}, EObjectType::Cow);
    // The scripted service has found nothing yet. The task passes that on as Failure and the cow
    // stays without a target.
    EXPECT_EQ(task.OnUpdate(cow), S::Failure);
    EXPECT_FALSE(cow.HasTarget());
    food.found = true;
    food.food = Uid{700};
    EXPECT_EQ(task.OnUpdate(cow), S::Success);
    EXPECT_EQ(cow.Target().TaskType, ETaskType::ConsumingFood);
    // The service is asked on both updates, so an earlier failure is not remembered.
    EXPECT_EQ(food.searched, (std::vector<GameEntity*>{&cow, &cow}));
}

TEST_F(TargetingTasksTest, TargetConditionsReadTheTargetAndItsEntity) {
    HasTargetConditionTask has;
    IsTargetGameEntityConditionTask isEntity;
    IsTargetTileConditionTask isTile;
    IsTargetUnitConditionTask isUnit(Utils());
    IsTargetAliveConditionTask isAlive(Utils());
    IsTargetTypeAttackingConditionTask isAttacking;
    GameEntityTargetIsExistConditionTask exists(Utils());
    // This is not the opposite of the alive test. In every row below it succeeds unless the target
    // both exists and is alive, so it also holds for no target, a tile target, an unknown uid and
    // a living unit inside a building.
    TargetIsDeadConditionTask isDead(Utils());
    // The order is a contract with the answers column below: the results are compared by position,
    // so a condition added or moved here must be added or moved in every row.
    std::vector<AConditionTask*> conditions = {&has,     &isEntity,    &isTile, &isUnit,
                                               &isAlive, &isAttacking, &exists, &isDead};

    GameEntity& wolf = Unit({5, 5}, EObjectType::Wolf);
    GameEntity& deadWolf = Unit({5, 6}, EObjectType::Wolf);
    deadWolf.IsDead(true);
    GameEntity& hidden = Unit({5, 7});
    // Marks the unit as inside something. It stays alive and is still a unit, but it no longer
    // counts as an existing target.
    hidden.AddInside(Uid{808});
    GameEntity& hut = Utils().CreateBuilding(EObjectType::HumanMainHut, {2, 5});
    struct Case {
        const char* name;
        // An empty optional means that no target is added at all, which is different from a target
        // whose uid names nothing: the latter still answers true to the first condition.
        std::optional<std::tuple<Uid, ETaskType, ETargetType>> target;
        // has, is game entity, is tile, is unit, is alive, is attacking, exists, is dead
        std::vector<bool> answers;
    };
    const auto entity = ETargetType::GameEntity;
    const Case cases[] = {
        {"no target", std::nullopt, {false, false, false, false, false, false, false, true}},
        {"attacking a unit",
         std::tuple{wolf.Uid().Value, ETaskType::Attacking, entity},
         {true, true, false, true, true, true, true, false}},
        {"walking to a building",
         std::tuple{hut.Uid().Value, ETaskType::Walking, entity},
         {true, true, false, false, true, false, true, false}},
        // dead targets exist; the alive test reads the entity whatever the target type
        {"a dead unit",
         std::tuple{deadWolf.Uid().Value, ETaskType::Attacking, entity},
         {true, true, false, true, false, true, true, true}},
        {"a unit inside a building",
         std::tuple{hidden.Uid().Value, ETaskType::Attacking, entity},
         {true, true, false, true, true, true, false, true}},
        {"a unit's uid as a tile",
         std::tuple{wolf.Uid().Value, ETaskType::Walking, ETargetType::Tile},
         {true, false, true, false, true, false, false, true}},
        {"a uid that names nothing",
         std::tuple{Uid{909090}, ETaskType::Attacking, entity},
         {true, true, false, false, false, true, false, true}},
    };
    for (const Case& c : cases) {
        GameEntity& unit = Unit({1, 1});
        if (c.target) unit.AddTarget(std::get<0>(*c.target), std::get<1>(*c.target), std::get<2>(*c.target));
        std::vector<bool> answers;
        // Folds the status to a bool, so any status other than Success reads as false.
        for (AConditionTask* condition : conditions)
            answers.push_back(condition->OnUpdate(unit) == S::Success);
        EXPECT_EQ(answers, c.answers) << c.name;
        EXPECT_EQ(unit.HasTarget(), c.target.has_value()) << c.name;  // conditions change nothing
    }

    RemoveTargetTask remove;
    GameEntity& unit = Unit({1, 1});
    // Removing is idempotent: Success means there is no target afterwards, not that one was taken
    // away.
    EXPECT_EQ(remove.OnUpdate(unit), S::Success);  // nothing to remove
    unit.AddTarget(wolf.Uid().Value, ETaskType::Attacking, entity);
    EXPECT_EQ(remove.OnUpdate(unit), S::Success);
    EXPECT_FALSE(unit.HasTarget());
}

/// One combat row for every type and level, with a reach a test sets.
class ReachCombat final : public data::ICombatDatabase {
  public:
    // A squared distance, so 2.25 stands for a reach of 1.5 tiles. The tests change it after the
    // task is built and see the effect on the next update, so the task must ask the database each
    // time and not keep a copy.
    float distanceSqr = 0;
    data::CombatLevelSettings Get(EObjectType, int) const override {
        data::CombatLevelSettings settings;
        settings.distanceSqr = distanceSqr;
        return settings;
    }
};

// A position inside the area succeeds whatever the reach; outside it, the squared distance to the
// nearest border point must not exceed the reach. A reach of -1 isolates the first rule, since no
// squared distance is that small.
TEST_F(TargetingTasksTest, AttackDistanceIsInsideTheTargetsAreaOrWithinReachOfItsBorder) {
    ReachCombat combat;
    TargetInAttackDistanceConditionTask task(Utils(), Get<map::IObjectRectService>(), combat);
    // the hut's 3 × 3 area around its tile (4, 4) covers [2.5, 5.5) on both axes
    GameEntity& hut = Utils().CreateBuilding(EObjectType::HumanMainHut, {4, 4});
    struct Case {
        const char* name;
        Vector2 unit;
        float reach;
        bool inDistance;
    };
    // The lower edge belongs to the area and the upper does not: with reach -1, x = 2.5 succeeds
    // and x = 5.5 fails. From (7, 4) the border is 7 - 5.5 = 1.5 away, d² 2.25; from (7, 7) the
    // nearest point is the corner, d² 2.25 + 2.25 = 4.5.
    const Case cases[] = {
        {"inside, no reach", {4, 4}, -1, true},
        {"on the minimum edge", {2.5f, 4}, -1, true},
        {"on the maximum edge", {5.5f, 4}, -1, false},
        {"on the top edge", {4, 5.5f}, 0, true},  // outside, but on the border: 0 ≥ 0
        {"1.5 beyond the right edge, reach 2.25", {7, 4}, 2.25f, true},
        {"1.5 beyond the right edge, reach 2.2", {7, 4}, 2.2f, false},
        {"diagonal to the corner (d² 4.5)", {7, 7}, 4.501f, true},
        {"diagonal to the corner, reach 4.49", {7, 7}, 4.49f, false},
    };
    for (const Case& c : cases) {
        combat.distanceSqr = c.reach;
        GameEntity& unit = Unit(c.unit);
        unit.AddTarget(hut.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
        EXPECT_EQ(task.OnUpdate(unit), c.inDistance ? S::Success : S::Failure) << c.name;
        // Being too far away must not cost the unit its target, or it could not go on approaching
        // it. Only a lost target is dropped, as the last part of this test shows.
        EXPECT_TRUE(unit.HasTarget()) << c.name;
    }

    // a unit target covers its own tile square around its Position
    combat.distanceSqr = -1;
    // The other unit is 0.4 away on each axis, within half a tile. A square on the rounded tile
    // (6, 6) would end at 6.5 and leave out y = 6.6, so this only succeeds if the square is
    // centred on the exact position.
    GameEntity& wolf = Unit({6.2f, 6.2f}, EObjectType::Wolf);
    GameEntity& near = Unit({5.8f, 6.6f});
    near.AddTarget(wolf.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
    EXPECT_EQ(task.OnUpdate(near), S::Success);

    // a lost target is dropped
    struct Lost {
        const char* name;
        // Runs after the unit has its target, so the loss happens to a target that was valid. It
        // receives both entities because a target can be lost through either one.
        std::function<void(GameEntity& target, GameEntity& unit)> lose;
    };
    const Lost lost[] = {
        {"dead", [](GameEntity& t, GameEntity&) { t.IsDead(true); }},
        {"inside a building", [](GameEntity& t, GameEntity&) { t.AddInside(Uid{808}); }},
        {"gone", [](GameEntity& t, GameEntity&) { t.Destroy(); }},
        {"a tile target",
         [](GameEntity& t, GameEntity& u) {
             // Keeps the uid of a living wolf and changes only the target type, so the type alone
             // must be enough to drop the target.
             u.ReplaceTarget(t.Uid().Value, ETaskType::Attacking, ETargetType::Tile);
         }},
    };
    // The unit and its target share a position and the reach is 100, so distance cannot be the
    // reason for any Failure below.
    combat.distanceSqr = 100;
    for (const Lost& l : lost) {
        GameEntity& target = Unit({3, 3}, EObjectType::Wolf);
        GameEntity& unit = Unit({3, 3});
        unit.AddTarget(target.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
        l.lose(target, unit);
        EXPECT_EQ(task.OnUpdate(unit), S::Failure) << l.name;
        EXPECT_FALSE(unit.HasTarget()) << l.name;
    }
    GameEntity& unit = Unit({3, 3});
    EXPECT_EQ(task.OnUpdate(unit), S::Failure);  // no target at all
}

// Around a building's area and a unit's square, at positions on a grid that does not line up with them,
// the answer is the border point's distance against the reach, right at the reach and far from it.
TEST_F(TargetingTasksTest, AttackDistanceFollowsTheBorderPointRightAtTheReach) {
    ReachCombat combat;
    map::IObjectRectService& rects = Get<map::IObjectRectService>();
    TargetInAttackDistanceConditionTask task(Utils(), rects, combat);
    GameEntity& hut = Utils().CreateBuilding(EObjectType::HumanMainHut, {4, 4});
    GameEntity& wolf = Unit({20.3f, 7.7f}, EObjectType::Wolf);
    // One unit is moved around for the whole sweep; its target is replaced once per target entity.
    GameEntity& unit = Unit({0, 0});
    int outside = 0;
    for (GameEntity* target : {&hut, &wolf}) {
        unit.ReplaceTarget(target->Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
        // The expected rectangle comes from the same service the task uses. This sweep therefore
        // checks the comparison with the border, not the size of the rectangle.
        const core::Rect rect = rects.GetEntityRect(*target);
        // Starts 4 tiles before the area and ends 4 tiles after it, in steps of 0.37, so the
        // positions fall at uneven distances on every side and corner.
        for (float y = rect.y - 4.0f; y < rect.yMax() + 4.0f; y += 0.37f) {
            for (float x = rect.x - 4.0f; x < rect.xMax() + 4.0f; x += 0.37f) {
                const Vector2 p{x, y};
                // Inside positions are skipped because they succeed at any reach, which the table
                // below does not allow for. The test is half-open like the area itself, so points
                // on the upper edges stay in the sweep.
                if (x >= rect.x && x < rect.xMax() && y >= rect.y && y < rect.yMax()) continue;
                ++outside;
                unit.ReplacePosition(p);
                const Vector2 d = p - core::RectExtension::GetClosestPointOnRectBorder(rect, p);
                // Kept squared and in plain float, because it is used as the exact reach. If the
                // task computed its distance by another route, such as through a square root,
                // rounding could turn the answers at the limit.
                const float border = d.x * d.x + d.y * d.y;
                // The limit is inclusive: the exact distance succeeds and the next smaller float
                // fails. At distance 0 that next float is already negative, so it fails too, while
                // half of 0 is still 0 and succeeds. The added 0.1 keeps the last reach above the
                // distance even there.
                const struct {
                    float reach;
                    bool inDistance;
                } reaches[] = {{border, true},
                               {std::nextafter(border, -1.0f), false},
                               {border * 0.5f, border == 0.0f},
                               {border * 2.0f + 0.1f, true}};
                for (const auto& r : reaches) {
                    combat.distanceSqr = r.reach;
                    EXPECT_EQ(task.OnUpdate(unit), r.inDistance ? S::Success : S::Failure)
                        << "(" << x << ", " << y << ") reach " << r.reach;
                }
            }
        }
    }
    // Guards against loops that hardly run. Around the hut the grid has at most 30 × 30 = 900
    // positions, so the count can pass 1000 only if the wolf's surroundings were swept as well.
    EXPECT_GT(outside, 1000);  // the grid reached round both targets
}

}  // namespace
}  // namespace terrarch::world::units
