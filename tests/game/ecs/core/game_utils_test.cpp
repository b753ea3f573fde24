// The Game context utilities: object creation, groups, targets, attackers, nearest-entity searches and the
// entity operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/dead_or_destroy_observable.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"

namespace terrarch::ecs::core {
namespace {

using generated::GameEntity;
using world::units::ETargetType;
using world::units::ETaskType;

// Builds a fresh set of contexts and a GameUtils on its Game context for each test. Entities are
// made through the utils or directly in the context, their flags and components are changed, and
// the lookups, groups, counts and searches are then asked again. Queries depend on the current
// components, while a group already handed out stays as it was. The later tests cover the free
// entity operations with a fake brain and fake actions, and the stream that reports death or
// destruction.
struct UtilsFixture : ::testing::Test {
    Contexts contexts;
    generated::GameContext& game = contexts.Game();
    Impls::GameUtils utils{game};

    // Makes a new unit that targets the given one by uid. The task decides whether it counts as an
    // enemy: Attacking does, Harvesting does not.
    GameEntity& Attack(GameEntity& target, ETaskType task = ETaskType::Attacking) {
        GameEntity& attacker = utils.CreateUnit(data::EObjectType::None, {0, 0}, 0);
        attacker.AddTarget(target.Uid().Value, task, ETargetType::GameEntity);
        return attacker;
    }
};

TEST_F(UtilsFixture, CreatedObjectsCarryIdentityTypeViewRequestPositionAndKind) {
    GameEntity& unit = utils.CreateUnit(data::EObjectType::Bear, {2.5f, 3.5f}, 2);
    // The x value is the telling one: 2.5 gives 3 here, where rounding halves to even would give
    // 2. For 3.5 both rules give 4.
    EXPECT_EQ(unit.MapPosition().Value, (terrarch::core::Vector2Short{3, 4}));  // halves away from zero
    EXPECT_EQ(unit.Position().Value, (terrarch::core::Vector2{2.5f, 3.5f}));
    EXPECT_EQ(unit.Level().Index, 2);
    EXPECT_TRUE(unit.IsUnit() && unit.IsInstantiated());
    EXPECT_EQ(unit.ObjectType().Value, data::EObjectType::Bear);

    GameEntity& building = utils.CreateBuilding(data::EObjectType::None, {-1, 6});
    GameEntity& plant = utils.CreatePlant(data::EObjectType::None, {4, 5});
    EXPECT_TRUE(building.IsBuilding() && !building.HasLevel());
    EXPECT_EQ(building.Position().Value, (terrarch::core::Vector2{-1, 6}));
    EXPECT_TRUE(plant.IsPlant());
    EXPECT_NE(unit.Uid().Value, building.Uid().Value);
    EXPECT_EQ(utils.GetEntityWithUid(plant.Uid().Value), &plant);
    EXPECT_EQ(utils.GetEntityWithUid(Uid::Empty), nullptr);
}

TEST_F(UtilsFixture, GroupsAreSnapshotsAndLeaveOutWhatTheirMatcherExcludes) {
    GameEntity& walking = utils.CreateUnit(data::EObjectType::None, {0, 0}, 0);
    GameEntity& inside = utils.CreateUnit(data::EObjectType::None, {0, 0}, 0);
    GameEntity& dead = utils.CreateUnit(data::EObjectType::None, {0, 0}, 0);
    inside.AddInside(Uid{99});
    dead.IsDead(true);
    // Being inside something and being dead each take a unit off the map group, which leaves one
    // of three.
    GameEntityList units = utils.UnitsOnMapGroup();
    EXPECT_EQ(units.List(), std::vector<GameEntity*>{&walking});
    walking.IsDestroyed(true);
    EXPECT_EQ(units.List(), std::vector<GameEntity*>{&walking});  // the snapshot stays
    EXPECT_TRUE(utils.UnitsOnMapGroup()->empty());

    GameEntity& member = utils.CreateBuilding(data::EObjectType::None, {0, 0});
    GameEntity& leaving = utils.CreateBuilding(data::EObjectType::None, {0, 0});
    member.AddInSettlement(Uid{1});
    leaving.AddInSettlement(Uid{1});
    // A pending destruction takes the building out of the settlement group, but the plain
    // buildings group below still has both.
    leaving.AddDestroyAfterTime(3);
    EXPECT_EQ(utils.FromSettlementGroup().List(), std::vector<GameEntity*>{&member});
    EXPECT_EQ(utils.BuildingsGroup()->size(), 2u);
}

// The kept counts against a walk of the group, after every step of a mixed run: units made, put inside
// and let out, killed and revived, retyped, flagged destroyed and destroyed, a second utils made midway.
TEST_F(UtilsFixture, UnitCountsByTypeFollowTheUnitsOnTheMap) {
    const data::EObjectType kinds[] = {data::EObjectType::Human, data::EObjectType::AcidSlime, data::EObjectType::Wolf,
                                       data::EObjectType::WoodenWall};
    // The slow reference: it takes a new snapshot of the group on each call and counts by type, so
    // it shares no kept count with the code under test.
    const auto walked = [](IGameUtils& from, data::EObjectType type) {
        std::int32_t n = 0;
        GameEntityList units = from.UnitsOnMapGroup();
        for (GameEntity* unit : units.List()) n += unit->ObjectType().Value == type ? 1 : 0;
        return n;
    };
    std::unique_ptr<Impls::GameUtils> later;
    std::vector<GameEntity*> units;
    // A fixed start value makes the run repeat exactly, so a failing step number can be reached
    // again.
    std::uint32_t state = 7;
    const auto next = [&state](std::uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped before the remainder is taken.
        return (state >> 8) % bound;
    };
    for (int step = 0; step < 3000; ++step) {
        if (step == 1500) later = std::make_unique<Impls::GameUtils>(game);  // counts what is there already
        // With no units left the step must create one. This also keeps next from being called with
        // a bound of 0, which would divide by zero.
        const std::uint32_t action = units.empty() ? 0 : next(9);
        GameEntity* unit = units.empty() ? nullptr : units[next(static_cast<std::uint32_t>(units.size()))];
        // Two of the nine actions create a unit and one destroys a unit, so the population tends
        // to grow and the other actions have something to work on.
        switch (action) {
            case 0:
            case 1: units.push_back(&utils.CreateUnit(kinds[next(4)], {0, 0}, 0)); break;
            case 2:
                if (unit->HasInside()) unit->RemoveInside();
                else unit->AddInside(Uid{5});
                break;
            case 3: unit->IsDead(!unit->IsDead()); break;
            // The new kind may equal the old one, so a retyping that changes nothing has to leave
            // the counts right as well.
            case 4: unit->ReplaceObjectType(kinds[next(4)]); break;
            case 5: unit->IsDestroyed(!unit->IsDestroyed()); break;
            // Clearing the flag takes the entity out of the group while it stays in the list, so a
            // later step can turn it back into a unit.
            case 6: unit->IsUnit(!unit->IsUnit()); break;
            case 7:
                unit->Destroy();
                // The pointer must go along with the entity: a later step would otherwise act on a
                // destroyed entity, or on a new one that was given the same object.
                units.erase(std::find(units.begin(), units.end(), unit));
                break;
            default: utils.CreatePlant(data::EObjectType::Bush, {1, 1}); break;  // an object that is no unit
        }
        for (data::EObjectType type : kinds) {
            ASSERT_EQ(utils.CountUnitsOnMap(type), walked(utils, type)) << "step " << step;
            // Empty until step 1500. From then on both utils must agree with the walk, although
            // the later one missed the first half of the changes.
            if (later) {
                ASSERT_EQ(later->CountUnitsOnMap(type), walked(utils, type)) << "step " << step;
            }
        }
    }
    EXPECT_EQ(utils.CountUnitsOnMap(data::EObjectType::Bear), 0);  // a type never seen
    // Guards against a run in which both sides agree only because they are zero.
    EXPECT_GT(walked(utils, data::EObjectType::Human), 0);
}

TEST_F(UtilsFixture, ATargetAcceptsAttackersWhileAtMostTwoAttackIt) {
    GameEntity& target = utils.CreateUnit(data::EObjectType::None, {0, 0}, 0);
    Attack(target);
    Attack(target, ETaskType::Harvesting);
    GameEntity& second = Attack(target);
    // Three units target it, but the harvester is no enemy. Two attackers still leave room for one
    // more; the third, added below, closes the target.
    EXPECT_EQ(utils.GetEnemiesCount(target), 2);
    EXPECT_TRUE(utils.CanAttackTarget(target));
    Attack(target);
    EXPECT_FALSE(utils.CanAttackTarget(target));
    // Starts with one element to show that the list is extended: 1 + 3 attackers gives 4. Index 2
    // is then the second attacker, as the harvester between the two is skipped.
    std::vector<GameEntity*> enemies{nullptr};
    utils.GetEnemies(target, enemies);
    EXPECT_EQ(enemies.size(), 4u);  // appended, not cleared
    EXPECT_EQ(enemies[2], &second);
    EXPECT_EQ(utils.GetInteractorsCount(target.Uid().Value, ETaskType::Harvesting), 1);

    GameEntity& lonely = utils.CreateUnit(data::EObjectType::None, {0, 0}, 0);
    // It has no attackers at all, so the refusal comes from its death and not from the limit.
    lonely.IsDead(true);
    EXPECT_FALSE(utils.CanAttackTarget(lonely));
}

TEST_F(UtilsFixture, TargetLookupsFollowTheTargetKindAndState) {
    GameEntity& unit = utils.CreateUnit(data::EObjectType::None, {0, 0}, 0);
    GameEntity& other = utils.CreateUnit(data::EObjectType::None, {0, 0}, 0);
    const Uid otherUid = other.Uid().Value;
    EXPECT_FALSE(utils.GetTargetEntity(unit).ok);
    // The uid belongs to a real entity, so a lookup that ignored the target kind would find it and
    // fail here.
    for (ETargetType kind : {ETargetType::Tile, ETargetType::SettlementUid}) {
        unit.ReplaceTarget(otherUid, ETaskType::Walking, kind);
        const EntityLookup found = utils.GetTargetEntity(unit);
        EXPECT_FALSE(found.ok);
        EXPECT_EQ(found.entity, nullptr);
    }
    unit.ReplaceTarget(otherUid, ETaskType::Walking, ETargetType::GameEntity);
    EXPECT_TRUE(utils.GetAliveTargetEntity(unit).ok);
    other.AddInside(Uid{50});
    const EntityLookup inside = utils.GetTargetEntity(unit);
    EXPECT_FALSE(inside.ok);
    EXPECT_EQ(inside.entity, &other);  // output also when false
    other.RemoveInside();
    other.IsDead(true);
    EXPECT_FALSE(utils.GetAliveTargetEntity(unit).ok);
    // The same target is judged by its state: once it is dead, the alive lookup refuses it and the
    // dead lookup accepts it, until the destroyed flag ends that too.
    EXPECT_TRUE(utils.GetDeadTargetEntity(unit).ok);
    EXPECT_FALSE(utils.GetAliveEntity(otherUid).ok);
    other.IsDestroyed(true);
    EXPECT_FALSE(utils.GetDeadTargetEntity(unit).ok);
    // The unit lookup looks past the dead and destroyed flags set above and fails only for a uid
    // that no entity has.
    EXPECT_TRUE(utils.GetUnitEntity(otherUid).ok);
    EXPECT_FALSE(utils.GetUnitEntity(Uid{12345}).ok);
}

TEST_F(UtilsFixture, NearestSearchesAreStrictAndKeepTheFirstOfEqualDistances) {
    using namespace GameUtilsGroupExtensions;
    GameEntity& first = utils.CreateBuilding(data::EObjectType::None, {3, 0});
    // At distance 3 like the first building but created later, so it wins only when the filter
    // turns the first one away.
    GameEntity& tie = utils.CreateBuilding(data::EObjectType::None, {-3, 0});
    GameEntity& far = utils.CreateBuilding(data::EObjectType::None, {10, 0});
    far.AddInSettlement(Uid{1});
    EXPECT_EQ(FindClosestBuildingEntity(utils, {0, 0}, 5), &first);
    EXPECT_EQ(FindClosestBuildingEntity(utils, {0, 0}, 3), nullptr);  // exactly at the limit
    EXPECT_EQ(FindClosestBuildingEntity(
                  utils, {0, 0}, [&](GameEntity& e) { return &e != &first; }, 5),
              &tie);
    // Just one building belongs to a settlement, so the nearer two do not count. It lies at
    // distance 10, beyond the limit of 9 used next.
    EXPECT_EQ(FindClosestFromSettlementEntity(utils, {0, 0}, std::numeric_limits<float>::max()), &far);
    EXPECT_EQ(FindClosestFromSettlementEntity(utils, {0, 0}, 9), nullptr);
    int asked = 0;
    // The first building, at 3, is asked and accepted. The others, at 3 and 10, are not strictly
    // nearer, so the filter is not called again.
    FindClosestBuildingEntity(
        utils, {0, 0}, [&](GameEntity&) { return ++asked, true; }, 100);
    EXPECT_EQ(asked, 1);  // only entities nearer than the best so far are asked
}

// Writes the calls that add or remove work, or stop the brain, to a log; the remaining members
// return fixed values or do nothing. The log shows what the entity operations asked of the brain
// and in which order.
class FakeBrain final : public world::units::IBrain {
  public:
    struct Work final : world::units::IWork {
        world::units::EActionType ActionType() const override { return {}; }
        // A reference has to be returned and there is no action to refer to, so a call ends in an
        // exception.
        world::units::IAction& Action() const override { throw std::logic_error("not used"); }
        bool InProcess() const override { return false; }
        float Weight() const override { return -1.0f; }
        engine::rx::Observable<engine::rx::Unit> BeginWork() const override { return {}; }
        engine::rx::Observable<world::units::ETaskStatus> ExecuteWork() const override { return {}; }
        engine::rx::Observable<world::units::ETaskStatus> EndWork() const override { return {}; }
    };
    // Hands out the same work object each time, which lets a test compare its address with what
    // AddWork returned.
    world::units::IWork& AddWork(world::units::IAction& action) override {
        log.push_back("add " + std::to_string(static_cast<int>(action.Type())));
        return work;
    }
    void RemoveWork(world::units::EActionType type) override {
        log.push_back("remove " + std::to_string(static_cast<int>(type)));
    }
    void SetStop(bool isStopped) override { log.push_back(isStopped ? "stop" : "go"); }
    std::vector<const world::units::IWork*> Works() const override { return {}; }
    const world::units::ActionTypeSet& FailedActions() const override { return failed; }
    std::string WorkName() const override { return "None"; }
    bool IsStopped() const override { return false; }
    bool IsCurrentAction(world::units::EActionType) const override { return false; }
    void Execute() override {}
    void RemoveAllWorks() override {}
    world::units::ActionTypeSet failed;
    std::vector<std::string> log;
    Work work;
};

class FakeAction final : public world::units::IAction {
  public:
    // Built from a plain number, the same one that appears in the brain's log.
    explicit FakeAction(int type) : type_(static_cast<world::units::EActionType>(type)) {}
    world::units::EActionType Type() const override { return type_; }
    float Cooldown() const override { return 1.0f; }
    float GetWeight(GameEntity&) override { return 0.0f; }
    bool Begin(GameEntity&) override { return true; }
    world::units::ETaskStatus Execute(GameEntity&, const world::units::ExecuteState&) override {
        return world::units::ETaskStatus::Success;
    }
    bool End(GameEntity&) override { return true; }

  private:
    world::units::EActionType type_;
};

TEST_F(UtilsFixture, WorkOperationsKeepTheActionAndTheBrainTogether) {
    using namespace GameEntityExtensions;
    GameEntity& unit = game.CreateEntity();
    auto brain = std::make_shared<FakeBrain>();
    unit.AddBrain(brain);
    FakeAction eat(35), wander(1);
    EXPECT_EQ(AddWork(unit, eat), &brain->work);
    // The entity still has its Action, so the second add throws before the brain hears of it: the
    // log has no "add 1" ahead of "remove 35".
    EXPECT_THROW(AddWork(unit, wander), engine::ecs::EntityAlreadyHasComponentException);
    // Takes out the old work and then adds the new one, logged as "remove 35" and "add 1".
    ReplaceWork(unit, wander);
    EXPECT_EQ(unit.Action().Value, wander.Type());
    // The current action is the other one, so neither the component nor the brain is touched.
    RemoveWorkIfAction(unit, eat.Type());
    EXPECT_TRUE(unit.HasAction());
    RemoveWorkIfAction(unit, wander.Type());
    EXPECT_FALSE(unit.HasAction());
    // With no Action left this must not reach the brain, so the log ends with the single "remove
    // 1".
    RemoveWork(unit);
    EXPECT_EQ(brain->log, (std::vector<std::string>{"add 35", "remove 35", "add 1", "remove 1"}));
}

TEST_F(UtilsFixture, WithoutABrainEveryWorkOperationRemovesTheActionAndStops) {
    using namespace GameEntityExtensions;
    FakeAction eat(35);
    struct Case {
        const char* name;
        std::function<world::units::IWork*(GameEntity&)> run;  // the work handed back, if any
    };
    // The two removals return nothing, so the comma operator adds a null result and gives the four
    // cases one signature.
    const std::vector<Case> cases = {
        {"AddWork", [&](GameEntity& e) { return AddWork(e, eat); }},
        {"ReplaceWork", [&](GameEntity& e) { return ReplaceWork(e, eat); }},
        {"RemoveWorkIfAction", [&](GameEntity& e) { return RemoveWorkIfAction(e, eat.Type()), nullptr; }},
        {"RemoveWork", [&](GameEntity& e) { return RemoveWork(e), nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& unit = game.CreateEntity();  // its brain went with its death, its Action stayed
        unit.AddAction(eat.Type());
        EXPECT_EQ(c.run(unit), nullptr);
        EXPECT_FALSE(unit.HasAction());
        // The first run has already removed the Action, so this one shows that the operations do
        // not depend on its presence.
        EXPECT_EQ(c.run(unit), nullptr) << "and again, with no Action left";
        EXPECT_FALSE(unit.HasAction());
    }
}

TEST_F(UtilsFixture, SmallEntityOperations) {
    using namespace GameEntityExtensions;
    GameEntity& unit = game.CreateEntity();
    int replaced = 0;
    auto c = unit.OnComponentReplaced().Add(
        [&](engine::ecs::Entity&, int, engine::ecs::IComponent*, engine::ecs::IComponent*) { ++replaced; });
    // The first call adds the component, which is no replacement, and the second finds the same
    // value. Only the change to Walking counts; the animation calls are one add and one repeat, so
    // the total is 1.
    ReplaceTaskIfNotEqual(unit, ETaskType::Idle);
    ReplaceTaskIfNotEqual(unit, ETaskType::Idle);
    ReplaceTaskIfNotEqual(unit, ETaskType::Walking);
    ReplaceAnimationIfNotEqual(unit, "Idle");
    ReplaceAnimationIfNotEqual(unit, "Idle");
    EXPECT_EQ(replaced, 1);

    // No Progress component counts as complete, just like a value of 0.
    EXPECT_TRUE(IsProgressComplete(unit));
    unit.AddProgress(2);
    EXPECT_FALSE(IsProgressComplete(unit));
    unit.ReplaceProgress(0);
    EXPECT_TRUE(IsProgressComplete(unit));

    // Hunger needs both components. With either one missing the result is 0, and with both it is
    // the gap to the maximum: 10 - 4 = 6.
    EXPECT_EQ(GetHungryValue(unit), 0);
    unit.AddMaxHunger(10);
    EXPECT_EQ(GetHungryValue(unit), 0);
    unit.AddHunger(4);
    EXPECT_EQ(GetHungryValue(unit), 6);

    // The result tells whether there was a target to remove, so a missing one is an ordinary
    // answer and no exception.
    EXPECT_FALSE(SafeRemoveTarget(unit));
    unit.AddTarget(Uid{1}, ETaskType::Walking, ETargetType::Tile);
    EXPECT_TRUE(SafeRemoveTarget(unit));

    unit.IsMovingToTile(true);
    unit.AddEndPoint({1, 1});
    StopMove(unit);
    // The second call finds nothing left to remove and must still pass.
    StopMove(unit);
    EXPECT_FALSE(unit.IsMovingToTile() || unit.HasEndPoint() || unit.HasMoveEndPoint());
}

// One stream listens for both the dead and the destroyed flag. The listeners are called by hand
// here, and the second call must bring neither another value nor another completion.
TEST_F(UtilsFixture, DeadOrDestroyFiresOnceForTheFirstOfTheTwo) {
    GameEntity& unit = game.CreateEntity();
    auto stream = GameEntityObservableExtension::OnDeadOrDestroyObservable(unit);
    int values = 0, completions = 0;
    rx::Disposable subscription =
        stream->Subscribe([&] { ++values; }, rx::RethrowError{}, [&] { ++completions; });
    ASSERT_TRUE(unit.HasDeadAddedListener() && unit.HasGameDestroyedAddedListener());
    // What the Game event layer does when the flags are added.
    for (auto* listener : unit.DeadAddedListener().value)
        listener->OnDeadAdded(unit);
    for (auto* listener : unit.GameDestroyedAddedListener().value)
        listener->OnDestroyedAdded(unit);
    EXPECT_EQ(values, 1);
    EXPECT_EQ(completions, 1);

    GameEntity& other = game.CreateEntity();
    // The listeners sit on the entity as components, so leaving early has to take off both of
    // them.
    auto early = GameEntityObservableExtension::OnDeadOrDestroyObservable(other);
    rx::Disposable handle = early->Subscribe([&] { ++values; });
    handle.Dispose();  // before it fired: both listener lists go
    EXPECT_FALSE(other.HasDeadAddedListener() || other.HasGameDestroyedAddedListener());

    auto orphan = GameEntityObservableExtension::OnDeadOrDestroyObservable(other);
    rx::Disposable late = orphan->Subscribe([&] { ++values; });
    // Destroyed before the handle is disposed. The destruction itself emits no value, so the count
    // stays at the 1 from the first entity.
    other.Destroy();
    late.Dispose();  // the entity and its lists are gone: nothing to leave
    EXPECT_EQ(values, 1);
}

}  // namespace
}  // namespace terrarch::ecs::core
