// The leaf tasks of the task conventions: cooldown setters, waits, task-type conditions, "apply target"
// and the pursuit cooldown test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "game/data/unit_settings.hpp"
#include "game/world/units/tasks/cooldown_tasks.hpp"
#include "game/world/units/tasks/task_condition_tasks.hpp"
#include "game/world/units/tasks/waiting_tasks.hpp"
#include "tests/game/world/units/ai_fixture.hpp"

namespace terrarch::world::units {
namespace {

using S = ETaskStatus;
using data::EObjectType;

// Settings come from `rows`, which a test fills by hand. A type without a row gives a null
// pointer, which is how the tests reach the "no settings" path.
class FakeUnitSettings final : public data::IUnitSettingsDatabase {
  public:
    void Initialize() override {}
    const data::UnitSettingVo* Get(EObjectType type) const override {
        auto it = rows.find(type);
        // The pointer leads into the map itself. Adding other rows leaves it valid, while erasing
        // its own row does not.
        return it == rows.end() ? nullptr : &it->second;
    }
    data::UnitLevelParametersVo GetParameters(EObjectType, int) const override { return {}; }
    std::map<EObjectType, data::UnitSettingVo> rows;
};

/// Draws the lower bound plus a set fraction of the range, and notes the bounds it was given.
class FakeRandom final : public ecs::core::IRandomProvider {
  public:
    float Value() const override { return fraction; }
    std::int32_t Range(std::int32_t min, std::int32_t) const override { return min; }
    std::int32_t Range(std::int32_t) const override { return 0; }
    std::int16_t Range(std::int16_t) const override { return 0; }
    // The only overload that records its bounds. With fraction 0.25 and bounds 2 and 6 it returns
    // 2 + 4 * 0.25 = 3.
    float Range(float min, float max) const override {
        bounds = {min, max};
        return min + (max - min) * fraction;
    }
    float Range(float max) const override { return max * fraction; }
    engine::scene::Vector2 GetVector2() const override { return {}; }
    float fraction = 0.5f;
    // Stays at -1, -1 until a float range is drawn, so a test can tell that no draw took place.
    // Mutable because the interface's Range is const.
    mutable std::pair<float, float> bounds{-1.0f, -1.0f};
};

// Members are initialised in the order written: `uid` reads from `unit`, so it must stay below it.
// The cooldowns share the fixture's clock, and tests move time by assigning `time.time` directly.
struct TasksFixture : testing::WorldFixture {
    testing::FakeCooldowns cooldowns{time};
    GameEntity& unit = NewUnit(EObjectType::Bear);
    ecs::core::Uid uid = unit.Uid().Value;

    // Gives the moment the cooldown ends on the clock, not its length. If that cooldown was never
    // started for the unit, at() throws and the test fails.
    float EndOf(settlements::ECooldownType type) const { return cooldowns.ends.at({static_cast<std::int32_t>(uid), type}); }
};

// Each setter runs at 0 and again at 0.5. One that left a running cooldown alone would keep the
// first end time and fail the second check.
TEST_F(TasksFixture, CooldownSettersRestartTheirCooldownEveryCall) {
    struct Case {
        std::unique_ptr<AReplaceCooldown> task;
        settlements::ECooldownType type;
        float seconds;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<ReplaceGardenBedMakingCooldown>(cooldowns), settlements::ECooldownType::Building, 1});
    cases.push_back({std::make_unique<ReplacePursuitCooldownTask>(cooldowns), settlements::ECooldownType::Pursuit, 10});
    cases.push_back({std::make_unique<ReplaceWalkwayMakingCooldownTask>(cooldowns), settlements::ECooldownType::Building, 1});
    cases.push_back({std::make_unique<ReplaceWheatPlantingCooldownTask>(cooldowns), settlements::ECooldownType::Farming, 2});
    for (const Case& c : cases) {
        // Back to 0 for each case, as all of them share one unit and one cooldown store. The
        // garden bed case leaves Building ending at 1.5; the walkway case uses the same key and
        // must overwrite that with 1.
        time.time = 0.0f;
        EXPECT_EQ(c.task->OnUpdate(unit), S::Success) << c.task->Name();
        EXPECT_EQ(EndOf(c.type), c.seconds) << c.task->Name();
        time.time = 0.5f;  // called again while it runs: it starts over from now
        c.task->OnUpdate(unit);
        EXPECT_EQ(EndOf(c.type), 0.5f + c.seconds) << c.task->Name();
    }
    // The index follows the order of the push_back calls above, so a case inserted before the
    // pursuit one shifts it.
    EXPECT_EQ(cases[1].task->Name(), "add pursuit cooldown");
}

TEST_F(TasksFixture, AddPursuitCooldownTwiceRestartsTheTenSecondCooldownFromTheSecondCall) {
    ReplacePursuitCooldownTask pursuit(cooldowns);
    HasPursuitCooldownConditionTask hasPursuit(cooldowns);
    // A cooldown that was never started counts as not running.
    EXPECT_EQ(hasPursuit.OnUpdate(unit), S::Failure);
    pursuit.OnUpdate(unit);
    time.time = 6.0f;
    pursuit.OnUpdate(unit);
    time.time = 12.0f;
    // The second call at 6 moved the end to 6 + 10. Had the first call's end stood, the cooldown
    // would be over by 12 and this would fail.
    EXPECT_EQ(hasPursuit.OnUpdate(unit), S::Success);  // 16 s, not 10 s
    time.time = 16.0f;
    // The end moment itself is already outside the cooldown.
    EXPECT_EQ(hasPursuit.OnUpdate(unit), S::Failure);
}

TEST_F(TasksFixture, AWaitStartsShowsItsTaskContinuesAndSucceedsOnceTheCooldownIsOver) {
    HarvestCooldownTask harvest(cooldowns);
    unit.AddTask(ETaskType::Walking);
    // The unit shows Walking, not the task of this wait, and that mismatch is what makes the call
    // start a new wait.
    EXPECT_EQ(harvest.OnUpdate(unit), S::Continue);
    EXPECT_EQ(unit.Task().Value, ETaskType::Harvesting);
    EXPECT_EQ(EndOf(settlements::ECooldownType::Harvest), 4.0f);
    time.time = 3.9f;
    EXPECT_EQ(harvest.OnUpdate(unit), S::Continue);
    // Just before the end the wait goes on, and exactly at it the wait is over, so the bound is
    // inclusive for success.
    time.time = 4.0f;
    EXPECT_EQ(harvest.OnUpdate(unit), S::Success);

    // something else changed the task during a wait: the next call after it starts a new wait
    unit.ReplaceTask(ETaskType::Attacking);
    // The clock still stands at 4, so the new wait ends at 4 + 4 = 8. The changed task alone
    // triggers the restart.
    EXPECT_EQ(harvest.OnUpdate(unit), S::Continue);
    EXPECT_EQ(EndOf(settlements::ECooldownType::Harvest), 8.0f);
}

TEST_F(TasksFixture, AWaitOnAUnitAlreadyShowingItsTaskWithoutACooldownSucceedsAtOnce) {
    PlaceFoundationWaitingTask place(cooldowns);
    ConsumeFoodCooldownTask eat(cooldowns);
    unit.AddTask(ETaskType::PlaceFoundation);
    // A matching task is read as a wait already under way, and with no cooldown running that wait
    // counts as finished. The empty store checked next proves that none was started.
    EXPECT_EQ(place.OnUpdate(unit), S::Success);
    EXPECT_TRUE(cooldowns.ends.empty());
    // The same unit still shows PlaceFoundation, which is not this wait's task, so here a real
    // wait begins.
    EXPECT_EQ(eat.OnUpdate(unit), S::Continue);
    EXPECT_EQ(EndOf(settlements::ECooldownType::ConsumeFood), 1.0f);
    EXPECT_EQ(unit.Task().Value, ETaskType::ConsumingFood);
}

TEST_F(TasksFixture, IdleWaitsARandomTimeWithinTheUnitsBoundsOrNoTimeWithoutSettings) {
    FakeUnitSettings settings;
    FakeRandom random;
    // Off the middle on purpose: the expected end of 3 is a quarter of the way from 2 to 6, which
    // neither bound nor their average would give.
    random.fraction = 0.25f;
    data::UnitSettingVo bear;
    bear.minIdleTime = 2;
    bear.maxIdleTime = 6;
    settings.rows[EObjectType::Bear] = bear;
    IdleWaitingTask idle(cooldowns, settings, random);
    EXPECT_EQ(idle.OnUpdate(unit), S::Continue);
    EXPECT_EQ(random.bounds, (std::pair<float, float>{2.0f, 6.0f}));
    EXPECT_EQ(EndOf(settlements::ECooldownType::Idle), 3.0f);
    EXPECT_EQ(unit.Task().Value, ETaskType::Idle);

    // Wolf has no row in `settings`, so the lookup yields null. Even a wait of no length takes two
    // calls: the first shows the task and continues, the second succeeds with the clock unmoved.
    GameEntity& plain = NewUnit(EObjectType::Wolf);
    EXPECT_EQ(idle.OnUpdate(plain), S::Continue);  // a wait of 0 seconds
    EXPECT_EQ(idle.OnUpdate(plain), S::Success);
}

TEST_F(TasksFixture, TaskTypeConditionsCompareTheUnitsTask) {
    struct Case {
        std::unique_ptr<ATaskConditionTask> task;
        ETaskType holds;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<TaskTypeIsAttackConditionTask>(), ETaskType::Attacking});
    cases.push_back({std::make_unique<TaskTypeIsConstructConditionTask>(), ETaskType::Construct});
    cases.push_back({std::make_unique<TaskTypeIsUpgradeConditionTask>(), ETaskType::Upgrade});
    cases.push_back({std::make_unique<TaskTypeIsPlaceFoundationConditionTask>(), ETaskType::PlaceFoundation});
    cases.push_back({std::make_unique<TaskTypeIsHarvestConditionTask>(), ETaskType::Harvesting});
    // Despite its name, this condition holds for Idle.
    cases.push_back({std::make_unique<TaskTypeIsNoneConditionTask>(), ETaskType::Idle});
    cases.push_back({std::make_unique<TaskTypeIsWalkConditionTask>(), ETaskType::Walking});
    cases.push_back({std::make_unique<TaskTypeIsWalkwayMakeCondition>(), ETaskType::WalkwayMaking});
    cases.push_back({std::make_unique<TaskTypeIsGardenBedMakeConditionTask>(), ETaskType::GardenBedMaking});
    for (const Case& c : cases) {
        // A fresh unit for each case, because the first check needs one that has no task at all.
        // Every condition fails on it, the "none" one included.
        GameEntity& without = NewUnit();
        EXPECT_EQ(c.task->OnUpdate(without), S::Failure) << c.task->Name();
        // Walks the enum's own member list, so a task type added there is tried against every
        // condition without touching this test.
        for (const auto& member : terrarch::core::kEnumInfo<ETaskType>.members) {
            without.ReplaceTask(member.value);
            EXPECT_EQ(c.task->OnUpdate(without), member.value == c.holds ? S::Success : S::Failure)
                << c.task->Name() << " at " << member.name;
        }
    }
    EXPECT_EQ(cases[5].task->Name(), "task type none condition");  // true for Idle, false for None
}

TEST_F(TasksFixture, ApplyTargetShowsTheTargetsPurposeAsTheTask) {
    ApplyTargetTaskActionBuilder apply;
    // Without a target the task fails and must leave the unit without a task.
    EXPECT_EQ(apply.OnUpdate(unit), S::Failure);
    EXPECT_FALSE(unit.HasTask());
    // The second argument is the target's purpose, and it is this value that must turn up as the
    // unit's task.
    unit.AddTarget(ecs::core::Uid{77}, ETaskType::Harvesting, ETargetType::GameEntity);
    EXPECT_EQ(apply.OnUpdate(unit), S::Success);
    EXPECT_EQ(unit.Task().Value, ETaskType::Harvesting);
}

}  // namespace
}  // namespace terrarch::world::units
