// Skills: skill entities following their owner's level, casts from commands, cooldowns ending, the skill
// service's strategies, healing, summoning, and a cast through the real runner across four frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/combat_and_skills.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/skill_entity.hpp"
#include "engine/app/frame_loop.hpp"
#include "game/data/brush_database.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/units/contracts/action_library.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/skills/skill_systems.hpp"
#include "game/world/units/skills/skills.hpp"
#include "game/world/units/skills/skills_installer.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/world/units/life/unit_spawn_systems.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"
#include "tests/game/world/units/ai_fixture.hpp"
#include "tests/game/world/units/skill_doubles.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units {
namespace {

using data::EObjectType;
using data::ESkillType;
using data::SkillLevelVariableVo;
using data::UnitSkillParameter;
using ecs::core::Uid;
using ecs::generated::SkillEntity;

// Skill entities are made from a unit's row for its level, and a queued ExecuteSkill command leads
// from the skill to its owner, from there to a row of the skill table, and through the skill
// service to the strategy for that type. A strategy that did something starts the cooldown, which
// blocks further casts until the cooldown system removes it. The first tests drive each system by
// hand over the two small tables here. The summoning tests build a container with the shipped
// tables instead, and two of them run whole frames, where the order of the systems decides in
// which frame each effect shows.
data::Impls::UnitSkillDatabase::Data UnitSkillRows() {
    auto level = [](std::vector<UnitSkillParameter> skills) { return data::UnitLevelSkills{std::move(skills)}; };
    // The position in a list is the unit's level, and the number beside a skill is an index into
    // that skill's own rows below. A level 2 necromancer therefore heals with row 2, for 35
    // health. The empty last entry is a level that exists and grants nothing, which differs from a
    // type with no row.
    return {{
        {EObjectType::Necromancer,
         {level({{ESkillType::SummonSkeletons, 0}}), level({{ESkillType::SummonSkeletons, 1}}),
          level({{ESkillType::Healing, 2}}), level({})}},
        {EObjectType::HumanPriest, {level({{ESkillType::Healing, 1}})}},
        {EObjectType::Cow, {level({{ESkillType::SummonSkeletons, 0}, {ESkillType::Healing, 0}})}},
    }};
}

data::Impls::SkillDatabase::Data SkillRows() {
    // A row gives its level, the cooldown in seconds and, last, the variables as JSON text that
    // the strategy parses. The priest's healing points at row 1, so it restores 20 health and then
    // rests for 6 seconds.
    return {{
        {ESkillType::SummonSkeletons,
         {{0, 20.0f, 1.0f, R"({"countPerCast":1,"limit":3})"}, {1, 16.0f, 1.0f, R"({"countPerCast":2,"limit":5})"}}},
        {ESkillType::Healing,
         {{0, 8.0f, 0.5f, R"({"recoveryHealth":10})"},
          {1, 6.0f, 0.5f, R"({"recoveryHealth":20})"},
          {2, 4.0f, 0.5f, R"({"recoveryHealth":35})"}}},
    }};
}

/// A strategy that notes what it is given and answers from its fields.
class TestStrategy final : public ASkillStrategy<HealingSkillVariable> {
  public:
    // The type is passed in so that two strategies can claim the same one, as the test of the
    // service needs.
    TestStrategy(const ecs::core::ITimeProvider& time, ESkillType type) : ASkillStrategy(time), type_(type) {}
    ESkillType SkillType() const override { return type_; }
    bool FindTarget(GameEntity&) override {
        ++finds;
        return found;
    }
    bool IsSkillAvailable(GameEntity&, SkillEntity&) override { return available; }
    // What UseSkill reports back. The base class starts the cooldown when it is true and leaves
    // the skill ready when it is false.
    bool used = true;
    bool found = false;
    bool available = false;
    int finds = 0;
    std::vector<std::int32_t> recoveries;  // the parsed variables of every cast

  protected:
    bool UseSkill(GameEntity&, SkillEntity&, const HealingSkillVariable& variable) override {
        recoveries.push_back(variable.recoveryHealth);
        return used;
    }

  private:
    ESkillType type_;
};

/// A Game and a Skill context with their utilities and the test tables.
struct SkillWorld : ::testing::Test {
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils game{contexts.Game()};
    ecs::core::Impls::SkillUtils skillUtils{contexts.Skill()};
    ecs::core::Impls::CollectorFactory<GameEntity> collectors{contexts.Game()};
    ecs::core::test::ManualTime time;
    data::Impls::UnitSkillDatabase unitSkills{UnitSkillRows()};
    data::Impls::SkillDatabase skills{SkillRows()};
    ecs::core::Impls::CommandsesBuffer commands;

    // Commands are cleared before and after each test, so that a cast left waiting by one, for
    // instance after an expected exception, cannot run in another.
    SkillWorld() { commands.Clear<ecs::core::ExecuteSkill>(); }
    ~SkillWorld() override { commands.Clear<ecs::core::ExecuteSkill>(); }

    GameEntity& NewUnit(EObjectType type, std::int32_t level = 0) { return game.CreateUnit(type, {0, 0}, level); }
    static Uid UidOf(const GameEntity& e) { return e.Uid().Value; }
    /// The unit's skills that are not destroyed, in index order.
    std::vector<SkillEntity*> LiveSkills(const GameEntity& unit) {
        std::vector<SkillEntity*> live;
        // A skill marked as destroyed is still found under its owner, so it has to be filtered out
        // here.
        for (SkillEntity* s : skillUtils.GetEntitiesWithOwner(UidOf(unit)))
            if (!s->IsDestroyed()) live.push_back(s);
        return live;
    }
    SkillEntity& NewSkill(const GameEntity& owner, ESkillType type) {
        skillUtils.Create(UidOf(owner), type);
        // Create is not asked for the new entity; the last one listed for the owner is taken,
        // which relies on the lookup giving an owner's skills in the order they were made.
        SkillEntity* made = nullptr;
        for (SkillEntity* s : skillUtils.GetEntitiesWithOwner(UidOf(owner)))
            made = s;
        return *made;
    }
    // Queues the cast and does nothing more; it runs at the next Update of an execute system.
    void Cast(const SkillEntity& skill) { commands.New<ecs::core::ExecuteSkill>().Build(skill.Uid().Value); }
};

TEST_F(SkillWorld, SkillsFollowTheOwnersLevel) {
    SkillCreateSystem create(collectors, skillUtils, unitSkills);
    GameEntity& human = NewUnit(EObjectType::Human);  // no row: no skill
    GameEntity& necromancer = NewUnit(EObjectType::Necromancer);
    GameEntity& cow = NewUnit(EObjectType::Cow);
    GameEntity& gone = NewUnit(EObjectType::Necromancer);
    // Marked before the first Update, so the system meets it as a new unit that is already on its
    // way out and must give it nothing.
    gone.IsDestroyed(true);
    create.Update();
    EXPECT_TRUE(LiveSkills(human).empty());
    EXPECT_TRUE(LiveSkills(gone).empty());
    ASSERT_EQ(LiveSkills(necromancer).size(), 1u);
    std::vector<ESkillType> cowTypes;
    for (SkillEntity* s : LiveSkills(cow))
        cowTypes.push_back(s->SkillType().Value);
    // A type listed twice in a row's skills would show here: the unit gets one entity for each
    // entry, in the order of the row.
    EXPECT_EQ(cowTypes, (std::vector<ESkillType>{ESkillType::SummonSkeletons, ESkillType::Healing}));

    // a level-up that keeps the type keeps the skill and its running cooldown
    SkillEntity* summon = LiveSkills(necromancer)[0];
    const Uid summonUid = summon->Uid().Value;
    // A value unlike any in the tables, so that finding it again proves that the same cooldown ran
    // on through the level change.
    summon->AddCooldown(30.0f);
    necromancer.ReplaceLevel(1);
    // Level 1 still lists the summoning skill, with another row index. The entity stores no such
    // index that would need updating: the row is looked up from the owner's level at each cast.
    create.Update();
    ASSERT_EQ(LiveSkills(necromancer).size(), 1u);
    EXPECT_EQ(LiveSkills(necromancer)[0]->Uid().Value, summonUid);
    EXPECT_FLOAT_EQ(LiveSkills(necromancer)[0]->Cooldown().TimeS, 30.0f);

    // one that changes the type replaces the skill; one that lists none takes it away
    necromancer.ReplaceLevel(2);
    create.Update();
    // The old skill is marked and not freed at once, so the pointer can still be read here.
    EXPECT_TRUE(summon->IsDestroyed());
    ASSERT_EQ(LiveSkills(necromancer).size(), 1u);
    SkillEntity* healing = LiveSkills(necromancer)[0];
    EXPECT_EQ(healing->SkillType().Value, ESkillType::Healing);
    // The new skill starts ready; the 30 seconds of the one it replaces are not carried over.
    EXPECT_FALSE(healing->HasCooldown());
    necromancer.ReplaceLevel(3);
    create.Update();
    EXPECT_TRUE(LiveSkills(necromancer).empty());

    // a level the row does not have is a configuration error
    necromancer.ReplaceLevel(7);
    // The row has the levels 0 to 3. Level 3 with its empty list is fine, but level 7 lies past
    // the end and throws instead of being treated as a level without skills.
    EXPECT_THROW(create.Update(), std::out_of_range);
}

TEST_F(SkillWorld, CastCommandsRunInOrderWithTheLevelOfTheOwnersRowAndSkipWhatCannotCast) {
    testing::FakeSkillService service;
    SkillExecuteSystem execute(commands, skillUtils, game, unitSkills, skills, service);
    // Level 1 of the necromancer's row points at summoning row 1, which is where the level 1 and
    // the 16 seconds checked below come from.
    GameEntity& necromancer = NewUnit(EObjectType::Necromancer, 1);
    GameEntity& bare = NewUnit(EObjectType::Necromancer, 3);  // its row lists no skill: level index 0
    SkillEntity& summon = NewSkill(necromancer, ESkillType::SummonSkeletons);
    // Made by hand, since the create system would give this unit nothing. With no entry for the
    // skill the cast falls back to row 0, so healing is cast with 8 seconds.
    SkillEntity& healing = NewSkill(bare, ESkillType::Healing);
    SkillEntity& destroyed = NewSkill(necromancer, ESkillType::Healing);
    destroyed.IsDestroyed(true);
    SkillEntity& cooling = NewSkill(necromancer, ESkillType::Healing);
    cooling.AddCooldown(5.0f);
    GameEntity& dead = NewUnit(EObjectType::Necromancer);
    SkillEntity& orphan = NewSkill(dead, ESkillType::SummonSkeletons);
    // The owner is removed entirely while its skill stays, so the command finds a skill whose
    // owner's uid leads nowhere.
    dead.Destroy();

    commands.New<ecs::core::ExecuteSkill>().Build(Uid{987654});  // no such skill
    Cast(destroyed);
    Cast(cooling);
    Cast(orphan);
    // Queued ahead of the summoning although that skill was made first, so the order of the casts
    // below can come from the queue alone.
    Cast(healing);
    Cast(summon);
    execute.Update();
    // Four of the six commands are passed over without an error, and they do not stop the two
    // valid ones behind them.
    ASSERT_EQ(service.casts.size(), 2u);
    EXPECT_EQ(service.casts[0].owner, &bare);
    EXPECT_EQ(service.casts[0].level, 0);
    EXPECT_FLOAT_EQ(service.casts[0].cooldown, 8.0f);
    EXPECT_EQ(service.casts[1].owner, &necromancer);
    EXPECT_EQ(service.casts[1].level, 1);
    EXPECT_FLOAT_EQ(service.casts[1].cooldown, 16.0f);
    EXPECT_FALSE(commands.HasCommands<ecs::core::ExecuteSkill>());  // executed once, then cleared

    // a skill type that the skill table lacks fails with the table's error
    data::Impls::SkillDatabase onlySummon{{{SkillRows().skills[0]}}};
    SkillExecuteSystem strict(commands, skillUtils, game, unitSkills, onlySummon, service);
    // The service's double starts no cooldown, so this skill is still ready after the cast above
    // and gets as far as the table lookup.
    Cast(healing);
    EXPECT_THROW(strict.Update(), std::runtime_error);
}

TEST_F(SkillWorld, TwoCastsOfOneSkillInAFrameRunTwiceOnlyWhenTheFirstDoesNothing) {
    // Each round makes its own priest and skill, so a cooldown from the first round cannot affect
    // the second.
    for (bool used : {true, false}) {
        TestStrategy strategy(time, ESkillType::Healing);
        strategy.used = used;
        Impls::SkillService service(skillUtils, {&strategy});
        SkillExecuteSystem execute(commands, skillUtils, game, unitSkills, skills, service);
        GameEntity& priest = NewUnit(EObjectType::HumanPriest);
        SkillEntity& skill = NewSkill(priest, ESkillType::Healing);
        time.time = 100.0f;
        Cast(skill);
        Cast(skill);
        // Both commands are handled in one Update. When the first cast counts, its cooldown is
        // already there as the second is looked at, and that one is dropped; when it does not, the
        // second goes through.
        execute.Update();
        // The priest's row points at healing row 1, so a cast that gets through hands the strategy
        // 20.
        const std::vector<std::int32_t> expected = used ? std::vector<std::int32_t>{20} : std::vector<std::int32_t>{20, 20};
        EXPECT_EQ(strategy.recoveries, expected);
        EXPECT_EQ(priest.Task().Value, ETaskType::SkillUsing);  // used or not
        EXPECT_EQ(skill.HasCooldown(), used);
        if (used) {
            // That row's cooldown is 6 seconds and the clock stands at 100. What is stored is the
            // moment the cooldown ends, not how long it lasts.
            EXPECT_FLOAT_EQ(skill.Cooldown().TimeS, 106.0f);  // the level row's cooldown from now
        }
    }
}

TEST_F(SkillWorld, CooldownsEndOnceASecondWhenTheirTimeHasCome) {
    SkillCooldownSystem cooldowns(time, skillUtils);
    cooldowns.Initialize();
    GameEntity& owner = NewUnit(EObjectType::Necromancer);
    SkillEntity& first = NewSkill(owner, ESkillType::SummonSkeletons);
    first.AddCooldown(1.0f);
    SkillEntity& later = NewSkill(owner, ESkillType::Healing);
    later.AddCooldown(2.0f);
    SkillEntity& destroyed = NewSkill(owner, ESkillType::Healing);
    // Due well before the first check at 1.0, so the fact that it is still there afterwards shows
    // that the skill was skipped and not merely early.
    destroyed.AddCooldown(0.5f);
    destroyed.IsDestroyed(true);
    // Moves the frame's length and the clock together: the lengths add up to the one second
    // between checks, and the clock is what an end time is compared with.
    auto frame = [&](float delta) {
        time.delta = delta;
        time.time += delta;
        cooldowns.Update();
    };
    frame(0.6f);  // no whole second yet, although the first one's time has passed
    // The frames add up to 0.9 seconds, so the system has not looked at the cooldowns yet.
    frame(0.3f);
    EXPECT_TRUE(first.HasCooldown());
    frame(0.1f);  // one second: now is 1.0, which ends a cooldown due at 1.0
    EXPECT_FALSE(first.HasCooldown());
    EXPECT_TRUE(later.HasCooldown());
    EXPECT_TRUE(destroyed.HasCooldown());  // destroyed skills are left alone
    // The clock shows 1.9, and the second counted since the last check is not full either.
    frame(0.9f);
    EXPECT_TRUE(later.HasCooldown());  // due at 2.0, seen at the next second
    frame(0.1f);
    EXPECT_FALSE(later.HasCooldown());
}

TEST_F(SkillWorld, TheServiceAsksTheStrategyOfTheUnitsSkillType) {
    TestStrategy first(time, ESkillType::SummonSkeletons);
    TestStrategy healing(time, ESkillType::Healing);
    TestStrategy replacing(time, ESkillType::SummonSkeletons);
    // Two strategies claim the summoning type, and the later one in the list takes its place; the
    // counts below show that the first is never asked.
    Impls::SkillService service(skillUtils, {&first, &healing, &replacing});
    GameEntity& necromancer = NewUnit(EObjectType::Necromancer);
    GameEntity& nobody = NewUnit(EObjectType::Human);
    EXPECT_EQ(service.GetSkillByOwner(UidOf(nobody)), nullptr);
    EXPECT_FALSE(service.FindTarget(nobody));  // without a skill no strategy is asked
    EXPECT_FALSE(service.IsSkillAvailable(nobody));
    SkillEntity& summon = NewSkill(necromancer, ESkillType::SummonSkeletons);
    EXPECT_EQ(service.GetSkillByOwner(UidOf(necromancer)), &summon);
    replacing.found = true;
    replacing.available = true;
    EXPECT_TRUE(service.FindTarget(necromancer));
    EXPECT_TRUE(service.IsSkillAvailable(necromancer));
    EXPECT_EQ(first.finds, 0);
    EXPECT_EQ(replacing.finds, 1);

    // the variables are read from the row given at every cast
    SkillLevelVariableVo row{0, 3.0f, 0.0f, R"({"recoveryHealth":4})"};
    service.Execute(necromancer, summon, row);
    row.variables = R"({"recoveryHealth":9})";
    // The first cast left a cooldown on the skill; taking it off lets the second start from the
    // same state.
    summon.RemoveCooldown();
    service.Execute(necromancer, summon, row);
    // A service that kept the variables parsed for the first cast would report 4 twice.
    EXPECT_EQ(replacing.recoveries, (std::vector<std::int32_t>{4, 9}));

    // a skill type that no strategy serves is a configuration error
    Impls::SkillService summonOnly(skillUtils, {&first});
    GameEntity& priest = NewUnit(EObjectType::HumanPriest);
    NewSkill(priest, ESkillType::Healing);
    // Caught by hand instead of with EXPECT_THROW because the text is checked too: it has to name
    // the skill type that lacks a strategy.
    try {
        summonOnly.FindTarget(priest);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "[SkillService] No skill strategy for Healing");
    }
}

struct HealFixture : SkillWorld {
    Impls::HealthService health{game};
    HealSkillStrategy heal{time, health};
    // Has to stay above the healer, whose initializer passes this uid to Settler.
    const Uid ours{601};
    GameEntity& healer = Settler(EObjectType::HumanPriest, 30, 30, ours);

    // Uid::Empty leaves the settlement component off altogether, which is not the same as
    // belonging to a settlement with an empty uid.
    GameEntity& Settler(EObjectType type, std::int32_t value, std::int32_t max, Uid settlement) {
        GameEntity& unit = NewUnit(type);
        unit.ReplaceHealth(value);
        unit.ReplaceMaxHealth(max);
        if (settlement != Uid::Empty) unit.AddInSettlement(settlement);
        return unit;
    }
    // The vision is made at the first sighting. Units are added in the order of the calls, and
    // that order decides who is healed first.
    void Sees(GameEntity& seen) {
        if (!healer.HasVision()) healer.AddVision(std::make_shared<map::VisionContext>());
        healer.Vision().Value->GetGroupWithWriteAccess(map::EVisibleObjectGroup::Units).Add(&seen);
    }
};

TEST_F(HealFixture, AHealerMendsItselfFirstThenTheFirstWoundedMemberOfItsSettlementInSight) {
    GameEntity& foreigner = Settler(EObjectType::Human, 1, 30, Uid{602});
    GameEntity& loner = Settler(EObjectType::Human, 1, 30, Uid::Empty);
    GameEntity& well = Settler(EObjectType::Human, 30, 30, ours);
    // One reason each for being passed over: another settlement, no settlement, and full health.
    for (GameEntity* seen : {&foreigner, &loner, &well})
        Sees(*seen);
    // A marker target with an arbitrary uid: if FindTarget cleared or replaced it without finding
    // anyone, the check below would notice.
    healer.ReplaceTarget(Uid{77}, ETaskType::Walking, ETargetType::GameEntity);
    EXPECT_FALSE(heal.FindTarget(healer));  // nobody of ours is wounded: the target stays
    EXPECT_EQ(healer.Target().Uid, Uid{77});

    // Less badly hurt than the second, with 5 health against 2, but seen earlier. The search takes
    // the first match and does not look for the worst wound.
    GameEntity& first = Settler(EObjectType::Human, 5, 30, ours);
    GameEntity& second = Settler(EObjectType::Human, 2, 30, ours);
    Sees(first);
    Sees(second);
    EXPECT_TRUE(heal.FindTarget(healer));
    EXPECT_EQ(healer.Target().Uid, UidOf(first));
    EXPECT_EQ(healer.Target().TaskType, ETaskType::SkillUsing);
    EXPECT_EQ(healer.Target().TargetType, ETargetType::GameEntity);

    // A single missing point is enough, and the healer needs no entry in its own vision to be
    // found.
    healer.ReplaceHealth(29);  // a wounded healer takes itself, others wounded or not
    EXPECT_TRUE(heal.FindTarget(healer));
    EXPECT_EQ(healer.Target().Uid, UidOf(healer));

    healer.ReplaceHealth(30);
    healer.RemoveInSettlement();  // without a settlement nobody is its own
    healer.ReplaceTarget(Uid{77}, ETaskType::Walking, ETargetType::GameEntity);
    // The wounded are still in sight, and one of them has no settlement either: two units without
    // a settlement do not count as members of the same one.
    EXPECT_FALSE(heal.FindTarget(healer));
    EXPECT_EQ(healer.Target().Uid, Uid{77});
}

TEST_F(HealFixture, ACastAddsTheLevelsHealthUpToTheMaximumAndNeedsATarget) {
    GameEntity& wounded = Settler(EObjectType::Human, 5, 30, ours);
    SkillEntity& skill = NewSkill(healer, ESkillType::Healing);
    const SkillLevelVariableVo row{0, 8.0f, 0.5f, R"({"recoveryHealth":10})"};
    heal.Execute(healer, skill, row);  // no target: nothing, no cooldown
    EXPECT_FALSE(skill.HasCooldown());
    // The task is set even though the cast did nothing, so it tells that a cast was tried and not
    // that it worked.
    EXPECT_EQ(healer.Task().Value, ETaskType::SkillUsing);

    healer.ReplaceTarget(UidOf(wounded), ETaskType::SkillUsing, ETargetType::GameEntity);
    time.time = 3.0f;
    // Adds the row's 10 to the 5 health, which gives 15, and ends the cooldown at 3 + 8 = 11.
    heal.Execute(healer, skill, row);
    EXPECT_EQ(wounded.Health().Value, 15);
    EXPECT_FLOAT_EQ(skill.Cooldown().TimeS, 11.0f);
    skill.RemoveCooldown();
    // From 25 the row's 10 would lead to 35, so the result has to stop at the maximum of 30.
    wounded.ReplaceHealth(25);
    heal.Execute(healer, skill, row);
    EXPECT_EQ(wounded.Health().Value, 30);
}

// --- summoning, over a small map of plain land -----------------------------------------------------

/// Gives every new unit a brain that grazes, as the configuration of a new unit does in the game.
class GrazingBrainSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, const ecs::core::ITimeProvider&>;
    GrazingBrainSystem(ecs::core::IGameUtils& game, const ecs::core::ITimeProvider& time) : game_(game), time_(time) {}
    void Update() override {
        auto units = game_.UnitsOnMapGroup();
        for (GameEntity* unit : units.List()) {
            // The system runs in each frame, so this check keeps it from giving a unit a second
            // brain and bringing the grazing back after the works have been swapped.
            if (unit->HasBrain()) continue;
            auto brain = std::make_shared<Impls::Brain>(*unit, time_);
            brain->AddWork(grazing_);
            unit->AddBrain(brain);
        }
    }

  private:
    ecs::core::IGameUtils& game_;
    const ecs::core::ITimeProvider& time_;
    // One action is shared by the brains made here, which is enough because the tests look at its
    // type alone.
    testing::TestAction grazing_{EActionType::HerbivorousWandering, 10.0f};
};

/// Stands where the brains run: after the skill systems, it runs what a test gives it, once.
class CasterSystem final : public engine::ecs::IUpdateSystem {
  public:
    void Update() override {
        if (!next) return;
        // Taken out and cleared before it runs, so it cannot run again in the next frame, and a
        // function that sets a new one for later does not have it wiped afterwards.
        auto run = std::move(next);
        next = nullptr;
        run();
    }
    std::function<void()> next;
};

class FollowerActions final : public IActionLibrary {
  public:
    // Knows just the two works a raised unit is given and answers null for other types.
    IAction* Get(EActionType type) const override {
        if (type == EActionType::WanderingAroundOwner) return &wander;
        if (type == EActionType::ProtectOwnerGroup) return &protect;
        return nullptr;
    }
    IAction* GetForItemHarvest(data::EItemType) const override { return nullptr; }
    bool IsHarvestingAction(EActionType) const override { return false; }
    // Mutable because Get is const but hands out pointers through which the actions can be
    // changed.
    mutable testing::TestAction wander{EActionType::WanderingAroundOwner, 100.0f};
    mutable testing::TestAction protect{EActionType::ProtectOwnerGroup, 550.0f};
};

struct SummonDoubles {
    FollowerActions library;
};

// The doubles have to be the first base. The constructor of UnitsFixture runs the binding function
// below, which already uses the action library, and a plain member of this class would not exist
// yet at that point.
class SummonFixture : protected SummonDoubles, public test::UnitsFixture, public ::testing::Test {
  public:
    SummonFixture()
        : UnitsFixture({}, [this](engine::di::Container& c) {
              ecs::core::BindContextFromInstance(c, contexts.Skill());
              c.BindInterfacesTo<ecs::core::Impls::SkillUtils>().AsSingle();
              c.Bind<IActionLibrary>().FromInstance(static_cast<IActionLibrary&>(library));
              c.Install<SkillsInstaller>();
              // The test across four frames relies on this order. Spawning comes before casting,
              // so a unit queued by a cast appears one frame later, and the caster's place comes
              // after casting, so a command written there also waits for the next frame.
              ecs::core::BindSystem<UnitSpawnSystem>(c);
              ecs::core::BindSystem<GrazingBrainSystem>(c);
              ecs::core::BindSystem<SkillCreateSystem>(c);
              ecs::core::BindSystem<SkillExecuteSystem>(c);
              ecs::core::BindSystem<SkillCooldownSystem>(c);
              ecs::core::BindSystem<CasterSystem>(c);
          }) {
        // The command pools are cleared at both ends of a test, so it neither finds commands from
        // an earlier one nor leaves any behind.
        ecs::core::CommandsPoolUtils::ClearAll();
    }
    ~SummonFixture() override { ecs::core::CommandsPoolUtils::ClearAll(); }

    SummonSkeletonsSkillStrategy& Summon() {
        // The strategies are bound behind their common interface, so the summoning one is picked
        // out by its dynamic type.
        for (ISkillStrategy* s : c.ResolveAll<ISkillStrategy>())
            if (auto* summon = dynamic_cast<SummonSkeletonsSkillStrategy*>(s)) return *summon;
        throw std::logic_error("no summoning strategy");
    }
    /// A necromancer with its skill (made by hand unless the create system is to make it).
    GameEntity& Necromancer(core::Vector2Short tile, std::int32_t level = 0, bool withSkill = true) {
        GameEntity& unit = Get<ecs::core::IGameUtils>().CreateUnit(EObjectType::Necromancer, tile, level);
        if (withSkill) skills.Create(UidOf(unit), ESkillType::SummonSkeletons);
        return unit;
    }
    // Meant for a unit that has a skill, since the pointer is followed without a check; a test
    // that is unsure asks GetSkillByOwner first.
    SkillEntity& SkillOf(const GameEntity& unit) { return *Get<ISkillService>().GetSkillByOwner(UidOf(unit)); }
    std::vector<GameEntity*> Raised(const GameEntity& caster) {
        std::vector<GameEntity*> raised;
        // Finds whatever the caster owns, so a building given to it would be listed beside the
        // raised units.
        for (GameEntity* e : Get<ecs::core::IGameUtils>().GetEntitiesWithOwner(UidOf(caster)))
            raised.push_back(e);
        return raised;
    }
    // The number of waiting requests is not part of the service's interface, hence the cast to the
    // implementation.
    std::size_t Queued() { return dynamic_cast<Impls::UnitService&>(Get<IUnitService>()).RequestCount(); }
    void RunFrame() {
        time.delta = 1.0f / 30.0f;
        // The clock moves before the loop runs, so after RunFrame it still shows the time the
        // systems saw, and an end time can be checked against it exactly.
        time.time += time.delta;
        engine::app::FrameLoop::Current()->RunFrame();  // the fixture's loop, which the container ticks on
    }
    static std::vector<EActionType> Works(const GameEntity& unit) {
        std::vector<EActionType> types;
        for (const IWork* work : unit.Brain().Value->Works())
            types.push_back(work->ActionType());
        return types;
    }
    const data::SkillLevelVariableVo& Level(int index) {
        // Reads the table bound in the container and not SkillRows at the top, so the numbers the
        // tests expect here are those of the shipped data.
        return Get<data::ISkillDatabase>().GetSkillByLevel(ESkillType::SummonSkeletons, index);
    }

    // Set up after the base classes, when the container is ready to resolve it.
    ecs::core::ISkillUtils& skills = Get<ecs::core::ISkillUtils>();
};

TEST_F(SummonFixture, ACastIsAvailableWhileTheCasterOwnsFewerEntitiesThanItsLimit) {
    GameEntity& necromancer = Necromancer({3, 3}, 1);  // the shipped level 1 allows 5
    for (int i = 0; i < 4; ++i)
        Unit({0, 0}).AddOwner(UidOf(necromancer));
    // Four owned units against a limit of 5. How many a cast raises is not added in: two more
    // would lead to 6, yet the cast is available.
    EXPECT_TRUE(Get<ISkillService>().IsSkillAvailable(necromancer));
    Get<ecs::core::IGameUtils>().CreateBuilding(EObjectType::HumanHut, {6, 6}).AddOwner(UidOf(necromancer));
    EXPECT_FALSE(Get<ISkillService>().IsSkillAvailable(necromancer));  // any owned Game entity counts
}

TEST_F(SummonFixture, ACastDrawsATileThenATypeAndKeepsATileUntilATypeMayNotStandOnIt) {
    // the map math lays the odd-sized circle of size 1 one tile down and to the left of the caster's tile;
    // one of its tiles, (2, 3), is water (the picture's rows run from the top, y = 7, down)
    Paint({"PPPPPPPP", "PPPPPPPP", "PPPPPPPP", "PPPPPPPP", "PPWPPPPP", "PPPPPPPP", "PPPPPPPP", "PPPPPPPP"});
    GameEntity& necromancer = Necromancer({3, 3}, 1);  // two per cast
    std::vector<core::Vector2Short> circle;
    Get<map::IMapMath>().GetTilePositions(necromancer.Position().Value,
                                          Get<data::IBrushDatabase>().GetBrush("circle", 1), circle);
    // An assertion that stops the test, because the draws below are indexes into exactly this
    // list.
    ASSERT_EQ(circle, (std::vector<core::Vector2Short>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
    // the water tile, drawn first, is dropped; then two units on one tile
    random.draws = {7, 0, 3, 2, 3, 1};
    // Forgets the bounds noted while the necromancer was made, so the list below holds the draws
    // of the cast alone.
    random.bounds.clear();
    Summon().Execute(necromancer, SkillOf(necromancer), Level(1));
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{9, 3, 8, 3, 8, 3}));
    // The try that ended on water does not count against the two units of the cast; another pair
    // of draws makes up for it.
    EXPECT_EQ(Queued(), 2u);
    Get<IUnitService>().ExecuteRequests();
    const std::vector<GameEntity*> raised = Raised(necromancer);
    ASSERT_EQ(raised.size(), 2u);
    for (GameEntity* unit : raised)
        EXPECT_EQ(unit->MapPosition().Value, (core::Vector2Short{1, 2}));
    std::vector<EObjectType> types{raised[0]->ObjectType().Value, raised[1]->ObjectType().Value};
    // Sorted because the test does not depend on the order in which the owner's entities are
    // listed.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<EObjectType>{EObjectType::SkeletonArcher, EObjectType::SkeletonWarrior}));
    EXPECT_FLOAT_EQ(SkillOf(necromancer).Cooldown().TimeS, time.time + 16.0f);
}

TEST_F(SummonFixture, ACastWithNoStandingPlaceRaisesNothingButCountsAndOneOffTheMapDoesNot) {
    Paint(std::vector<std::string>(Side, std::string(Side, 'W')));
    GameEntity& drowned = Necromancer({3, 3});
    // Each failed try removes a tile from the circle, so the cast comes to an end once the circle
    // is empty instead of drawing forever.
    Summon().Execute(drowned, SkillOf(drowned), Level(0));
    EXPECT_EQ(Queued(), 0u);
    EXPECT_TRUE(SkillOf(drowned).HasCooldown());  // used: the cooldown starts

    GameEntity& outside = Necromancer({3, 3});
    outside.ReplacePosition({-50.0f, -50.0f});  // no tile of the circle lies on the map
    Summon().Execute(outside, SkillOf(outside), Level(0));
    // With no tiles to begin with the strategy reports that it did nothing, and the skill stays
    // ready for another try. The task below is set all the same.
    EXPECT_FALSE(SkillOf(outside).HasCooldown());
    EXPECT_EQ(outside.Task().Value, ETaskType::SkillUsing);
}

TEST_F(SummonFixture, EachRaisedUnitBelongsToTheCasterWhoseCastQueuedIt) {
    GameEntity& first = Necromancer({2, 2});
    GameEntity& second = Necromancer({5, 5});
    Summon().Execute(first, SkillOf(first), Level(0));
    // Both casts are queued before either is carried out. If the strategy remembered just the
    // latest caster, both units would end up with the second one.
    Summon().Execute(second, SkillOf(second), Level(0));
    Get<IUnitService>().ExecuteRequests();
    ASSERT_EQ(Raised(first).size(), 1u);
    ASSERT_EQ(Raised(second).size(), 1u);
    // the first draws (index 0, Skeleton) put each on the first tile of its own caster's circle
    EXPECT_EQ(Raised(first)[0]->MapPosition().Value, (core::Vector2Short{0, 0}));
    // The circle starts two tiles down and to the left of its caster, so (2, 2) leads to (0, 0)
    // and (5, 5) to (3, 3).
    EXPECT_EQ(Raised(second)[0]->MapPosition().Value, (core::Vector2Short{3, 3}));
}

TEST_F(SummonFixture, ThroughTheRunnerACastWrittenInFrameNRunsInNPlusOneRaisesInNPlusTwoAndSwapsWorksInNPlusThree) {
    GameEntity& necromancer = Necromancer({3, 3}, 0, false);  // the shipped level 0: one per cast, 20 s
    RunFrame();  // the create system gives it its skill
    // Stops the test here if the skill was not made, since SkillOf on the next line follows the
    // pointer without a check.
    ASSERT_NE(Get<ISkillService>().GetSkillByOwner(UidOf(necromancer)), nullptr);
    SkillEntity& skill = SkillOf(necromancer);
    ASSERT_EQ(Works(necromancer), std::vector<EActionType>{EActionType::HerbivorousWandering});

    // frame N: the brain's place writes the cast
    Get<CasterSystem>().next = [&] { Get<ecs::core::ICommandsBuffer>().New<ecs::core::ExecuteSkill>().Build(skill.Uid().Value); };
    // The command is written after the execute system has had its turn in this frame, so nothing
    // about the necromancer or its skill changes yet.
    RunFrame();
    EXPECT_FALSE(skill.HasCooldown());
    EXPECT_FALSE(necromancer.HasTask() && necromancer.Task().Value == ETaskType::SkillUsing);

    RunFrame();  // N + 1: cast, the raised unit waits in the spawn queue
    EXPECT_EQ(necromancer.Task().Value, ETaskType::SkillUsing);
    EXPECT_FLOAT_EQ(skill.Cooldown().TimeS, time.time + 20.0f);
    // Spawning had its turn earlier in this frame, so the request waits and the caster owns
    // nothing so far.
    EXPECT_EQ(Queued(), 1u);
    EXPECT_TRUE(Raised(necromancer).empty());

    RunFrame();  // N + 2: it exists, follows its caster, and still grazes
    const std::vector<GameEntity*> raised = Raised(necromancer);
    ASSERT_EQ(raised.size(), 1u);
    GameEntity& skeleton = *raised[0];
    EXPECT_EQ(skeleton.Owner().Uid, UidOf(necromancer));
    // The brain was made in this same frame, after the spawn. The works are therefore not swapped
    // at the moment of raising, when there would be no brain to change, but one frame later.
    EXPECT_EQ(Works(skeleton), std::vector<EActionType>{EActionType::HerbivorousWandering});

    RunFrame();  // N + 3: it wanders around its owner and guards it instead
    // The grazing is gone and not merely outranked, and the two new works stand in the order in
    // which they were added.
    EXPECT_EQ(Works(skeleton),
              (std::vector<EActionType>{EActionType::WanderingAroundOwner, EActionType::ProtectOwnerGroup}));
}

TEST_F(SummonFixture, DisposingTheStrategyCancelsTheWorkChangesStillWaiting) {
    GameEntity& necromancer = Necromancer({3, 3});
    RunFrame();
    // Called directly between two frames, so the spawn request is ready for the very next one and
    // no command is needed.
    Summon().Execute(necromancer, SkillOf(necromancer), Level(0));
    RunFrame();  // raised, its change waits for the next frame
    ASSERT_EQ(Raised(necromancer).size(), 1u);
    GameEntity& skeleton = *Raised(necromancer)[0];
    Summon().Dispose();
    // This is the frame in which the works would have been swapped. The raised unit itself stays;
    // just the change that was waiting for it is dropped, so it goes on grazing.
    RunFrame();
    EXPECT_EQ(Works(skeleton), std::vector<EActionType>{EActionType::HerbivorousWandering});
}

}  // namespace
}  // namespace terrarch::world::units
