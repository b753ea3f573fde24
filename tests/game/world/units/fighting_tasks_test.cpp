// The fighting and skill leaf tasks: the blow's pace and its target, the wind-up and where the unit
// looks, reach, the choice of intruders and attackers, and the skill tasks' use of the skill service.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/generated/skill_entity.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/units/tasks/fighting_tasks.hpp"
#include "game/world/units/tasks/skill_tasks.hpp"
#include "tests/game/world/units/ai_fixture.hpp"
#include "tests/game/world/units/skill_doubles.hpp"

namespace terrarch::world::units {
namespace {

using S = ETaskStatus;
using data::ELookDirection;
using data::EObjectType;
using settlements::ECooldownType;
using ecs::core::Uid;

// Calls the fighting and skill tasks directly, one OnUpdate or Condition at a time, with a
// hand-set clock and doubles that record what they were asked. InitAttackTask and KillTargetTask
// meet through two pieces of state on the unit: its current task and its Attack cooldown. The
// first shows the attack and starts a short cooldown, the second strikes once that is over, clears
// the task and starts the next. The target-choosing tasks write the unit's target, which the
// fighting tasks then read. The skill tasks have a fixture of their own and end in a command, not
// in a cast.
struct FightingFixture : testing::WorldFixture {
    testing::FakeCooldowns cooldowns{time};
    testing::FractionRandom random;
    testing::RecordingApplyDamage damage;
    testing::FixedCombat combat;
    GameEntity& unit = NewUnit(EObjectType::Human);
    GameEntity& enemy = NewUnit(EObjectType::Zombie);
    // Members are built in the order they are declared, so the tasks must stay below the doubles
    // handed to them. The tests change those doubles later, and the tasks see the change.
    KillTargetTask kill{utils, cooldowns, random, damage, combat};
    InitAttackTask init{utils, cooldowns};

    FightingFixture() {
        data::CombatLevelSettings human;
        human.damage = 7;
        // A squared distance: 4 means a reach of 2 tiles.
        human.distanceSqr = 4.0f;
        combat.rows[EObjectType::Human] = human;
    }
    Uid UidOf(const GameEntity& e) const { return e.Uid().Value; }
    void Aim(GameEntity& from, const GameEntity& at, ETaskType why = ETaskType::Attacking) {
        from.ReplaceTarget(at.Uid().Value, why, ETargetType::GameEntity);
    }
    bool Cooling(const GameEntity& e) const { return cooldowns.HasCooldown(e.Uid().Value, ECooldownType::Attack); }
    // Gives the moment the cooldown ends, not its length, and throws when none was recorded for
    // the unit.
    float AttackEnd(const GameEntity& e) const {
        return cooldowns.ends.at({static_cast<std::int32_t>(e.Uid().Value), ECooldownType::Attack});
    }
    // Sets the world position and the tile together; the cast drops the fraction, so 6.9 lies on
    // tile 6. Tests that need the two to disagree replace one of them afterwards.
    static void Place(GameEntity& e, core::Vector2 position) {
        e.ReplacePosition(position);
        e.ReplaceMapPosition(core::Vector2Short(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y)));
    }
    // Sight goes one way: the seen unit's own vision is left alone. The vision is created on first
    // use, so repeated calls add to the same group.
    static void Sees(GameEntity& seer, GameEntity& seen) {
        if (!seer.HasVision()) seer.AddVision(std::make_shared<map::VisionContext>());
        seer.Vision().Value->GetGroupWithWriteAccess(map::EVisibleObjectGroup::Units).Add(&seen);
    }
};

TEST_F(FightingFixture, KillTargetStrikesAtThePaceOfItsCooldownAndSucceedsOnTheKill) {
    Aim(unit, enemy);
    unit.ReplaceTask(ETaskType::Attacking);
    random.fraction = 0.25f;  // r = 0.95
    EXPECT_EQ(kill.OnUpdate(unit), S::Continue);  // struck, the target stands
    EXPECT_EQ(random.bounds, (std::pair<float, float>{0.9f, 1.1f}));
    // The factor is 0.9 + 0.25 * (1.1 - 0.9) = 0.95, and the clock stands at 0, so the cooldown
    // ends at 0.95 * 0.85 = 0.8075. The times below are picked around it: 0.5 is still within, 1.0
    // is past.
    EXPECT_FLOAT_EQ(AttackEnd(unit), 0.95f * 0.85f);
    EXPECT_EQ(unit.Task().Value, ETaskType::None);  // the blow ends the wind-up's animation
    ASSERT_EQ(damage.strikes.size(), 1u);
    EXPECT_EQ(damage.strikes[0].executor, &unit);
    EXPECT_EQ(damage.strikes[0].target, &enemy);
    EXPECT_EQ(damage.strikes[0].damage, 7);  // the attacker's combat row

    // a second call within the cooldown continues and touches nothing
    unit.ReplaceTask(ETaskType::Attacking);
    time.time = 0.5f;
    EXPECT_EQ(kill.OnUpdate(unit), S::Continue);
    EXPECT_EQ(damage.strikes.size(), 1u);
    // Only a blow resets the task to None, so a task that is still Attacking shows that the
    // waiting call left early.
    EXPECT_EQ(unit.Task().Value, ETaskType::Attacking);
    EXPECT_EQ(unit.Target().Uid, UidOf(enemy));

    time.time = 1.0f;  // over: the next blow kills
    damage.kills = true;
    EXPECT_EQ(kill.OnUpdate(unit), S::Success);
    EXPECT_EQ(damage.strikes.size(), 2u);
    // The killing blow starts a cooldown as well, counted from the current time: 1.0 + 0.8075.
    EXPECT_FLOAT_EQ(AttackEnd(unit), 1.0f + 0.95f * 0.85f);
}

TEST_F(FightingFixture, KillTargetWithoutAnAliveTargetStartsTheCooldownDropsTheTargetAndFails) {
    GameEntity& building = utils.CreateBuilding(EObjectType::HumanMainHut, {0, 0});
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool hadTarget;
    };
    // Each arrange runs after the common setup in the loop and spoils one thing about a valid,
    // living target.
    const std::vector<Case> cases{
        {"died meanwhile", [&] { enemy.IsDead(true); }, true},
        {"went into a building", [&] { enemy.AddInside(building.Uid().Value); }, true},
        {"is gone", [&] { unit.ReplaceTarget(Uid{9999}, ETaskType::Attacking, ETargetType::GameEntity); }, true},
        {"names a tile", [&] { unit.ReplaceTarget(UidOf(enemy), ETaskType::Attacking, ETargetType::Tile); }, true},
        {"no target at all", [&] { unit.RemoveTarget(); }, false},
    };
    for (const Case& c : cases) {
        // The case before has left a cooldown running, and under a cooldown the task would answer
        // Continue without looking at the target.
        cooldowns.ends.clear();
        // Undoes what the earlier cases did to the shared enemy, so that each case fails for its
        // own reason alone.
        enemy.IsDead(false);
        if (enemy.HasInside()) enemy.RemoveInside();
        Aim(unit, enemy);
        unit.ReplaceTask(ETaskType::Attacking);
        c.arrange();
        EXPECT_EQ(kill.OnUpdate(unit), S::Failure) << c.what;
        // A failed attempt costs the cooldown too, so the unit cannot try again at once.
        EXPECT_TRUE(Cooling(unit)) << c.what;
        EXPECT_EQ(unit.Task().Value, ETaskType::None) << c.what;
        EXPECT_FALSE(unit.HasTarget()) << c.what;
    }
    EXPECT_TRUE(damage.strikes.empty());
}

TEST_F(FightingFixture, InitAttackLooksAtTheTargetShowsTheAttackAndHoldsTheFirstBlow) {
    struct Case {
        core::Vector2 offset;  // the target's position less the unit's
        ELookDirection look;
    };
    // The longer axis decides, with y growing upwards: {2, -3} gives Down and {-3, 2} gives Left.
    // Equal lengths give Down, even for {3, 3}, where the target is above, and for a target on the
    // same spot. {0.5, 0.75} shows that fractions are compared and not cut to whole tiles, which
    // would make it a tie.
    const std::vector<Case> cases{
        {{0, 1}, ELookDirection::Up},     {{0, -1}, ELookDirection::Down}, {{1, 0}, ELookDirection::Right},
        {{-1, 0}, ELookDirection::Left},  {{2, -3}, ELookDirection::Down}, {{-3, 2}, ELookDirection::Left},
        {{3, 3}, ELookDirection::Down},   {{-2, 2}, ELookDirection::Down}, {{0, 0}, ELookDirection::Down},
        {{0.5f, 0.75f}, ELookDirection::Up},
    };
    Place(unit, {5, 5});
    Aim(unit, enemy);
    for (const Case& c : cases) {
        cooldowns.ends.clear();
        // Neither a running cooldown nor a task that is already Attacking may be left over: the
        // first makes the task wait, the second makes it succeed without turning.
        unit.ReplaceTask(ETaskType::Walking);
        // Starts from a look that differs from the expected one, so a task that never turns the
        // unit cannot pass.
        unit.ReplaceLook(ELookDirection::Right == c.look ? ELookDirection::Left : ELookDirection::Right);
        enemy.ReplacePosition({5 + c.offset.x, 5 + c.offset.y});
        EXPECT_EQ(init.OnUpdate(unit), S::Success);
        EXPECT_EQ(unit.Look().Value, c.look) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(unit.Task().Value, ETaskType::Attacking);
        // This short cooldown holds back KillTargetTask, which waits while it runs; that leaves
        // time for the wind-up.
        EXPECT_FLOAT_EQ(AttackEnd(unit), 0.25f);
    }
}

TEST_F(FightingFixture, InitAttackDuringACooldownOrAnAttackChangesNothing) {
    Place(unit, {5, 5});
    // The enemy stands straight above, so any turning would show as Up instead of the Left set
    // below.
    Place(enemy, {5, 8});
    Aim(unit, enemy);
    unit.ReplaceLook(ELookDirection::Left);

    // cooling down and not attacking: wait
    unit.ReplaceTask(ETaskType::Walking);
    cooldowns.AddCooldown(UidOf(unit), ECooldownType::Attack, 1.0f);
    EXPECT_EQ(init.OnUpdate(unit), S::Continue);
    EXPECT_EQ(unit.Task().Value, ETaskType::Walking);
    EXPECT_EQ(unit.Look().Value, ELookDirection::Left);
    // The wait does not restart or lengthen the cooldown that is already running.
    EXPECT_FLOAT_EQ(AttackEnd(unit), 1.0f);

    // cooling down while attacking, or attacking without a cooldown: ready
    unit.ReplaceTask(ETaskType::Attacking);
    EXPECT_EQ(init.OnUpdate(unit), S::Success);
    cooldowns.ends.clear();
    EXPECT_EQ(init.OnUpdate(unit), S::Success);
    EXPECT_EQ(unit.Look().Value, ELookDirection::Left);
    // An attack already under way gets no new cooldown, so repeated updates cannot put off the
    // blow.
    EXPECT_FALSE(Cooling(unit));

    // no alive target: fails before anything else
    enemy.IsDead(true);
    unit.ReplaceTask(ETaskType::Walking);
    // The cooldown was cleared and the unit is walking, so with a living target this call would
    // have started an attack.
    EXPECT_EQ(init.OnUpdate(unit), S::Failure);
    EXPECT_EQ(unit.Task().Value, ETaskType::Walking);
    EXPECT_FALSE(Cooling(unit));
}

TEST_F(FightingFixture, CloseToTargetComparesWorldPositionsWithTheAttackDistance) {
    CloseToTargetConditionTask close(utils, combat);
    EXPECT_FALSE(close.Condition(unit));  // no target
    Place(unit, {5, 5});
    Aim(unit, enemy);
    // The squared distances from {5, 5} are 3.61, 4, 3.92, 4.5 and 0; only those below 4 are
    // close, so exactly 2 tiles away is already too far.
    struct Case {
        core::Vector2 at;
        bool close;
    };
    // distanceSqr 4: strictly nearer than 2 tiles; the tile positions play no part
    for (const Case& c : {Case{{5, 6.9f}, true}, Case{{5, 7}, false}, Case{{6.4f, 6.4f}, true},
                          Case{{6.5f, 6.5f}, false}, Case{{5, 5}, true}}) {
        enemy.ReplacePosition(c.at);
        // Puts both on the same tile in every case: a comparison of tiles would call them all
        // close.
        enemy.ReplaceMapPosition({5, 5});
        EXPECT_EQ(close.Condition(unit), c.close) << c.at.x << "," << c.at.y;
    }
    // At distance 0 only the death can make the answer false.
    enemy.ReplacePosition({5, 5});
    enemy.IsDead(true);
    EXPECT_FALSE(close.Condition(unit));
}

TEST_F(FightingFixture, ProtectInhabitantTakesTheNearestIntruderThatIsNeitherGrazingNorOneOfUs) {
    ProtectInhabitantTask protect;
    const Uid ours{501};
    const Uid theirs{502};
    EXPECT_EQ(protect.OnUpdate(unit), S::Failure);  // no settlement
    unit.AddInSettlement(ours);
    Place(unit, {0, 0});
    GameEntity& settler = NewUnit(EObjectType::Human);
    settler.AddInSettlement(ours);
    Place(settler, {1, 0});
    GameEntity& cow = NewUnit(EObjectType::Cow);
    cow.IsHerbivorous(true);
    Place(cow, {0, 1});
    Sees(unit, unit);
    Sees(unit, settler);
    Sees(unit, cow);
    unit.ReplaceTarget(Uid{77}, ETaskType::Walking, ETargetType::GameEntity);
    EXPECT_EQ(protect.OnUpdate(unit), S::Failure);  // only ourselves and a herbivore in sight
    // A search that finds nobody leaves the earlier target as it was.
    EXPECT_EQ(unit.Target().Uid, Uid{77});

    // world positions decide (the tile of the far one is nearer); the later of equals wins
    GameEntity& far = NewUnit(EObjectType::Zombie);
    Place(far, {3, 0});
    // The tile is the unit's own, so a choice by tiles would take this one; by world position it
    // is the farthest, at 3.
    far.ReplaceMapPosition({0, 0});
    GameEntity& foreigner = NewUnit(EObjectType::Human);
    foreigner.AddInSettlement(theirs);
    Place(foreigner, {0, 2});
    GameEntity& loner = NewUnit(EObjectType::Human);
    Place(loner, {2, 0});
    // The order matters: the foreigner and the loner are both 2 away, and the loner wins because
    // it is seen last. The settler and the cow are nearer, at 1, but are passed over.
    for (GameEntity* seen : {&far, &foreigner, &loner})
        Sees(unit, *seen);
    EXPECT_EQ(protect.OnUpdate(unit), S::Success);
    EXPECT_EQ(unit.Target().Uid, loner.Uid().Value);
    EXPECT_EQ(unit.Target().TaskType, ETaskType::Attacking);
    EXPECT_EQ(unit.Target().TargetType, ETargetType::GameEntity);
}

TEST_F(FightingFixture, StartProtectionTurnsOnTheClosestOfThoseWhoAimAtTheUnit) {
    StartProtectionTask protection(utils);
    unit.AddRangeView(std::int16_t{5});
    Place(unit, {10, 10});
    EXPECT_EQ(protection.OnUpdate(unit), S::Failure);  // nobody aims at it
    EXPECT_FALSE(unit.HasTarget());

    GameEntity& out = NewUnit(EObjectType::Zombie);
    // The range is 5 and the comparison strict, so this attacker stays out of the choice for the
    // whole test, although it keeps aiming at the unit.
    Place(out, {15, 10});  // 5 tiles: not strictly within sight
    Aim(out, unit);
    EXPECT_EQ(protection.OnUpdate(unit), S::Failure);

    GameEntity& eater = NewUnit(EObjectType::Bear);
    Place(eater, {13, 10});
    Aim(eater, unit, ETaskType::ConsumingFood);  // any purpose counts
    GameEntity& same = NewUnit(EObjectType::Zombie);
    // Both stand 3 tiles away. Here the first found keeps its place, while ProtectInhabitantTask
    // gives a tie to the later one.
    Place(same, {10, 13});  // as near: the first one found stays
    Aim(same, unit);
    // a healer that mended itself still names itself: it is no attacker
    unit.ReplaceTarget(UidOf(unit), ETaskType::SkillUsing, ETargetType::GameEntity);
    // At distance 0 the unit would be its own closest attacker if it were not left out.
    EXPECT_EQ(protection.OnUpdate(unit), S::Success);
    EXPECT_EQ(unit.Target().Uid, UidOf(eater));
    EXPECT_EQ(unit.Target().TaskType, ETaskType::Attacking);
    EXPECT_EQ(unit.Target().TargetType, ETargetType::GameEntity);
}

struct SkillTasksFixture : testing::WorldFixture {
    testing::FakeSkillService skills;
    ecs::core::Impls::CommandsesBuffer commands;
    GameEntity& unit = NewUnit(EObjectType::Necromancer);
    // Cleared before and after each test, so that Written counts only the commands of the test
    // that is running.
    SkillTasksFixture() { commands.Clear<ecs::core::ExecuteSkill>(); }
    ~SkillTasksFixture() override { commands.Clear<ecs::core::ExecuteSkill>(); }
    std::vector<Uid> Written() {
        // The holder is kept in a variable so that it outlives the loop over its array; the uids
        // are copied out, and the result does not depend on it.
        auto holder = commands.GetCommands<ecs::core::ExecuteSkill>();
        std::vector<Uid> uids;
        for (const ecs::core::ExecuteSkill& c : holder.Array())
            uids.push_back(c.SkillUid);
        return uids;
    }
};

TEST_F(SkillTasksFixture, TheSkillTasksAnswerWhatTheSkillServiceSays) {
    FindTargetForSkillInRangeTask find(skills);
    IsSkillAvailableConditionTask available(skills);
    for (bool answer : {false, true}) {
        skills.found = answer;
        skills.available = answer;
        EXPECT_EQ(find.OnUpdate(unit), answer ? S::Success : S::Failure);
        EXPECT_EQ(available.OnUpdate(unit), answer ? S::Success : S::Failure);
    }
    // One search for each of the two updates; the availability task does not search for a target.
    EXPECT_EQ(skills.findCalls, 2);
}

TEST_F(SkillTasksFixture, SkillUsingWritesOneCastCommandForTheUnitsSkill) {
    SkillUsingTask using_(skills, commands);
    EXPECT_EQ(using_.OnUpdate(unit), S::Failure);  // no skill: nothing written
    EXPECT_TRUE(Written().empty());
    ecs::generated::SkillEntity& skill = contexts.Skill().CreateEntity();
    skill.AddUid(Uid{4242});
    // The double now hands out this skill; until here it had none, which is why the first update
    // failed.
    skills.skill = &skill;
    EXPECT_EQ(using_.OnUpdate(unit), S::Success);
    // The command names the skill by its uid and not the unit that casts it.
    EXPECT_EQ(Written(), std::vector<Uid>{Uid{4242}});
    EXPECT_EQ(skills.executed, 0);  // the cast waits for the execute system
}

}  // namespace
}  // namespace terrarch::world::units
