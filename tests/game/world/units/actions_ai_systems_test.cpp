// The unit AI systems in a frame: hunger for units that can starve, fire caught by stepping onto a
// burning tile, the moving flags after a target change, tile reactions after a move, animations after a
// task change, the settlement bot's step, vision refreshes, and the clean-up after a unit's death.
#include <stdexcept>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/ecs/core/system_registration.hpp"
#include "game/world/map/storage/vision_service.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/units/life/animation_service.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/ai/unit_ai_systems.hpp"
#include "game/world/units/life/unit_strategies.hpp"
#include "game/world/units/contracts/unit_state_service.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units {
namespace {

using data::EEffectType;
using data::EObjectType;
using ecs::generated::GameEntity;
using settlements::ISettlementBotContext;

// Notes each tile change in the order of the calls. The entity is kept by address, so a test can
// tell which unit was meant and not just an equal one.
class RecordingUnitState final : public IUnitStateService {
  public:
    void TileChange(GameEntity& entity, core::Vector2Short tile) override { changes.emplace_back(&entity, tile); }
    std::vector<std::pair<GameEntity*, core::Vector2Short>> changes;
};

// Keeps only which units were asked for; no animation is changed.
class RecordingAnimations final : public IAnimationService {
  public:
    void UpdateAnimation(GameEntity& entity) override { updated.push_back(&entity); }
    std::vector<GameEntity*> updated;
};

/// Two contexts the tests never open: the system only hands the list on.
class FixedBotContexts final : public settlements::ISettlementBotContextsHolder {
  public:
    std::span<ISettlementBotContext* const> Contexts() const override { return contexts; }
    ISettlementBotContext* Find(ecs::core::Uid) const override { return nullptr; }
    void Add(std::unique_ptr<ISettlementBotContext>) override { throw std::logic_error("not asked: Add"); }
    std::unique_ptr<ISettlementBotContext> Remove(ecs::core::Uid) override { throw std::logic_error("not asked: Remove"); }
    void Clear() override { throw std::logic_error("not asked: Clear"); }
    // Two null entries are enough, because the tests compare the address and the length of the
    // list and never look into a context.
    std::vector<ISettlementBotContext*> contexts = std::vector<ISettlementBotContext*>(2, nullptr);
};

// Stores the spans as they came and not copies of the contexts, so a test can check that the
// holder's own list was passed on. They stay valid only while that list is not resized.
class RecordingBot final : public settlements::ISettlementBotExecutor {
  public:
    void Execute(std::span<ISettlementBotContext* const> contexts) override { steps.push_back(contexts); }
    std::vector<std::span<ISettlementBotContext* const>> steps;
};

/// Notes, in a shared log, the deaths it handles.
class NamedDeathStrategy final : public IUnitDeathStrategy {
  public:
    NamedDeathStrategy(EObjectType type, std::string name, std::vector<std::string>& log)
        : type_(type), name_(std::move(name)), log_(log) {}
    EObjectType Type() const override { return type_; }
    // Logs the name alone when the target is gone and the task is None. Otherwise " too early" is
    // added, so a wrong order shows up as a different string in the log.
    void Execute(GameEntity& entity) override {
        // what the strategies find: the clean-up before them is done
        log_.push_back(name_ + (entity.HasTarget() || entity.Task().Value != ETaskType::None ? " too early" : ""));
    }

  private:
    EObjectType type_;
    std::string name_;
    std::vector<std::string>& log_;
};

// A base of its own for the doubles, because bases are built before members: as members of the
// fixture they would not exist yet when the container is set up.
struct DoublesFirst {
    RecordingUnitState unitState;
    RecordingAnimations animations;
    FixedBotContexts botContexts;
    RecordingBot bot;
    // Stands above the strategies, which are built with a reference to it.
    std::vector<std::string> deaths;
    NamedDeathStrategy slimeSplits{EObjectType::AcidSlime, "slime splits", deaths};
    NamedDeathStrategy wolfHowls{EObjectType::Wolf, "wolf howls", deaths};
    NamedDeathStrategy slimeStains{EObjectType::AcidSlime, "slime stains", deaths};
};

// The order of the bases is needed: DoublesFirst is complete before UnitsFixture starts, whose
// setup function binds the doubles by reference.
struct AiSystemsFixture : DoublesFirst, test::UnitsFixture, ::testing::Test {
    AiSystemsFixture()
        : test::UnitsFixture({}, [this](engine::di::Container& c) {
              // the doubles stand in for the units' own unit state and animation services
              c.Unbind<IUnitStateService>();
              c.Unbind<IAnimationService>();
              c.Bind<IUnitStateService>().FromInstance(static_cast<IUnitStateService&>(unitState));
              c.Bind<IAnimationService>().FromInstance(static_cast<IAnimationService&>(animations));
              c.Bind<settlements::ISettlementBotContextsHolder>().FromInstance(
                  static_cast<settlements::ISettlementBotContextsHolder&>(botContexts));
              c.Bind<settlements::ISettlementBotExecutor>().FromInstance(
                  static_cast<settlements::ISettlementBotExecutor&>(bot));
              // The order of binding is the order the death test expects. The wolf stands between
              // the two slime strategies to show that the type is matched.
              for (NamedDeathStrategy* s : {&slimeSplits, &wolfHowls, &slimeStains})
                  c.Bind<IUnitDeathStrategy>().FromInstance(static_cast<IUnitDeathStrategy&>(*s));
              ecs::core::BindSystem<MovingFlagsCleanSystem>(c);
              ecs::core::BindSystem<UnitVisionSystem>(c);
              ecs::core::BindSystem<UpdateVisionSystem>(c);
              ecs::core::BindSystem<UnitUpdateMapPositionSystem>(c);
              ecs::core::BindSystem<SettlementBotSystem>(c);
              ecs::core::BindSystem<AddHungerEffectUnitSystem>(c);
              ecs::core::BindSystem<UnitBurningSystem>(c);
              ecs::core::BindSystem<UnitChangeTaskSystem>(c);
              ecs::core::BindSystem<UnitDeadSystem>(c);
          }) {}

    /// A unit whose brain runs (no works).
    GameEntity& Thinker(core::Vector2Short tile, EObjectType type = EObjectType::Human) {
        GameEntity& unit = Unit(tile, 10, 10, 1, type);
        // The brain is what sets this unit apart from one made by Unit alone; the animation test
        // relies on that difference.
        unit.AddBrain(std::make_shared<Impls::Brain>(unit, time));
        return unit;
    }
};

// One unit qualifies and three fail for one reason each: no hunger limit, a limit of zero, or
// being dead before the first frame.
TEST_F(AiSystemsFixture, NewUnitsThatCanStarveGetTheHungerEffectOnce) {
    GameEntity& hungry = Unit({1, 1});
    hungry.AddMaxHunger(10);
    GameEntity& never = Unit({2, 1});  // no MaxHunger
    GameEntity& zero = Unit({3, 1});
    zero.AddMaxHunger(0);
    GameEntity& dead = Unit({4, 1});
    dead.AddMaxHunger(10);
    dead.IsDead(true);
    Frame();
    // The second frame would show an effect that is added every frame instead of once for a new
    // unit.
    Frame();
    EXPECT_EQ(Effects(hungry, EEffectType::Hunger).size(), 1u);
    EXPECT_TRUE(Effects(never, EEffectType::Hunger).empty());
    EXPECT_TRUE(Effects(zero, EEffectType::Hunger).empty());
    EXPECT_TRUE(Effects(dead, EEffectType::Hunger).empty());
}

// The trigger is a change of map position, not the fire itself, and a unit that already burns gets
// no second effect.
TEST_F(AiSystemsFixture, AUnitCatchesFireBySteppingOntoABurningTileOnce) {
    GameEntity& unit = Unit({1, 1});
    Frame();
    Tile(2, 1).ReplaceFire(5);
    Tile(1, 1).ReplaceFire(5);  // catches fire under the standing unit
    Frame();
    EXPECT_TRUE(Effects(unit, EEffectType::Burning).empty());

    unit.ReplaceMapPosition({2, 1});
    Frame();
    EXPECT_EQ(Effects(unit, EEffectType::Burning).size(), 1u);
    Frame();  // the effect counts as present
    // (1, 1) is still burning from before, so this step would add a second effect if the first
    // were not noticed.
    unit.ReplaceMapPosition({1, 1});
    Frame();
    EXPECT_EQ(Effects(unit, EEffectType::Burning).size(), 1u);

    GameEntity& wanderer = Unit({3, 3});
    // A fire component with the value 0 is present but does not burn; it has to be told apart from
    // a tile with fire left.
    Tile(4, 3).ReplaceFire(0);  // an extinguished fire
    wanderer.ReplaceMapPosition({4, 3});
    Frame();
    // The position lies outside the map on both axes, so the lookup finds no tile and the system
    // has to carry on without one.
    wanderer.ReplaceMapPosition({-3, 40});  // off the map: no tile, no fire
    Frame();
    EXPECT_TRUE(Effects(wanderer, EEffectType::Burning).empty());
}

// Each unit starts with both flags set. A tile target keeps the tile flag, an entity target keeps
// the entity flag, a settlement target keeps both, and no target at all keeps neither.
TEST_F(AiSystemsFixture, ATargetChangeDropsTheMovingFlagOfTheOtherKindOfTarget) {
    struct Case {
        const char* name;
        std::optional<ETargetType> target;  // none: added, then removed before the frame
        bool movingToTile;
        bool movingToEntity;
    };
    const std::vector<Case> cases = {{"a tile", ETargetType::Tile, true, false},
                                     {"an entity", ETargetType::GameEntity, false, true},
                                     {"a settlement", ETargetType::SettlementUid, true, true},
                                     {"removed since", std::nullopt, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& unit = Unit({1, 1});
        unit.IsMovingToTile(true);
        unit.IsMovingToGameEntity(true);
        unit.AddTarget(ecs::core::Uid{99}, ETaskType::Walking, c.target.value_or(ETargetType::Tile));
        // The target was added and is gone before the frame, so the system meets a unit that has
        // changed but has nothing to read a type from.
        if (!c.target) unit.RemoveTarget();
        Frame();
        EXPECT_EQ(unit.IsMovingToTile(), c.movingToTile);
        EXPECT_EQ(unit.IsMovingToGameEntity(), c.movingToEntity);
    }
}

// A unit that stands still reads its sight again at the unit-vision interval, so it notices what came into
// view after its last step.
TEST_F(AiSystemsFixture, AStillUnitSeesANewcomerAtTheNextVisionInterval) {
    GameEntity& watcher = Unit({5, 5});
    watcher.AddRangeView(5);
    watcher.AddVision(std::make_shared<map::VisionContext>());
    Frame();
    // Reads the vision anew on each call, so the same lambda serves before and after a refresh.
    const auto seen = [&watcher] {
        std::vector<GameEntity*> units;
        for (GameEntity* e : watcher.Vision().Value->GetGroup(map::EVisibleObjectGroup::Units))
            units.push_back(e);
        return units;
    };
    // The watcher stands within its own range and still must not be listed.
    ASSERT_TRUE(seen().empty());

    // One tile away on each axis, well within the range of 5, so only the timing can keep it
    // unseen.
    GameEntity& near = Unit({4, 6});
    Frame(0.1f);
    EXPECT_TRUE(seen().empty());  // the watcher has not moved and the interval has not passed
    // A full interval on top of the 0.1 already spent, so the refresh is due whatever was counted
    // before.
    Frame(UnitVisionSystem::kInterval);
    EXPECT_EQ(seen(), (std::vector<GameEntity*>{&near}));
}

TEST_F(AiSystemsFixture, AMoveReachesTheUnitStateAndTheBotAndVisionRunEveryFrame) {
    GameEntity& unit = Unit({1, 1});
    GameEntity& watcher = Unit({5, 5});
    watcher.AddRangeView(5);
    watcher.AddVision(std::make_shared<map::VisionContext>());
    // Asks for a refresh explicitly, and the first frame must already have filled the vision.
    Get<map::IVisionService>().RequestUpdate(UidOf(watcher));
    Frame();
    // A new unit counts as one that has arrived on its tile, so the two units give two changes
    // without any move.
    ASSERT_EQ(unitState.changes.size(), 2u);  // both were new
    unitState.changes.clear();
    std::vector<GameEntity*> seen;
    for (GameEntity* e : watcher.Vision().Value->GetGroup(map::EVisibleObjectGroup::Units))
        seen.push_back(e);
    // The unit is 4 tiles off on each axis, about 5.66 in a straight line, and is still expected
    // in view: a range of 5 is not cut off at that distance.
    EXPECT_EQ(seen, (std::vector<GameEntity*>{&unit}));

    unit.ReplaceMapPosition({2, 1});
    Frame();
    ASSERT_EQ(unitState.changes.size(), 1u);
    EXPECT_EQ(unitState.changes[0].first, &unit);
    EXPECT_EQ(unitState.changes[0].second, (core::Vector2Short{2, 1}));
    // The move and the destruction fall into the same frame, so the change is collected but must
    // be dropped when it is handled.
    unit.ReplaceMapPosition({3, 1});
    unit.IsDestroyed(true);
    Frame();
    EXPECT_EQ(unitState.changes.size(), 1u);  // a destroyed unit meets no tile

    // Three frames were run in this test, and the bot must have been given one step in each.
    ASSERT_EQ(bot.steps.size(), 3u);
    for (const auto& step : bot.steps) {
        // Equal addresses show that the holder's own array was handed on and not a copy of it.
        EXPECT_EQ(step.data(), botContexts.contexts.data());
        EXPECT_EQ(step.size(), 2u);
    }
}

// The worker is the only unit that meets every condition. The others each miss one: swimming, a
// stopped brain, no brain, or dead.
TEST_F(AiSystemsFixture, ATaskChangeUpdatesTheAnimationOfThinkingUnitsOnly) {
    GameEntity& worker = Thinker({1, 1});
    GameEntity& swimmer = Thinker({2, 1});
    swimmer.IsSwimming(true);
    GameEntity& stopped = Thinker({3, 1});
    stopped.Brain().Value->SetStop(true);
    GameEntity& mindless = Unit({4, 1});
    GameEntity& dead = Thinker({5, 1});
    dead.IsDead(true);
    for (GameEntity* unit : {&worker, &swimmer, &stopped, &mindless, &dead})
        unit->ReplaceTask(ETaskType::Construct);
    Frame();
    EXPECT_EQ(animations.updated, (std::vector<GameEntity*>{&worker}));
}

// Gives the slime everything a busy unit can carry, so that each piece of the clean-up has
// something to remove, and points two other units at it.
TEST_F(AiSystemsFixture, ADeadUnitIsCleanedUpInTheSameFrameAndItsDeathStrategiesRunInOrder) {
    GameEntity& slime = Unit({1, 1}, 10, 10, 1, EObjectType::AcidSlime);
    GameEntity& attacker = Unit({2, 1});
    GameEntity& eater = Unit({3, 1});
    GameEntity& prey = Unit({4, 1});
    // Attacker and eater differ only in the task of their target: the attack on a dead unit is
    // dropped, while eating it goes on.
    attacker.AddTarget(UidOf(slime), ETaskType::Attacking, ETargetType::GameEntity);
    eater.AddTarget(UidOf(slime), ETaskType::ConsumingFood, ETargetType::GameEntity);
    slime.AddTarget(UidOf(prey), ETaskType::Attacking, ETargetType::GameEntity);
    slime.AddTask(ETaskType::Attacking);
    slime.IsMovingToTile(true);
    slime.IsMovingToGameEntity(true);
    slime.AddEndPoint({2.0f, 2.0f});
    slime.AddMoveEndPoint({2.0f, 2.0f});
    slime.AddPath(core::Vector2Short{1, 1}, core::Vector2Short{2, 2},
                  std::make_shared<std::vector<core::Vector2Int>>());
    // A frame with the slime alive comes first, to show that the strategies do not run for a
    // living unit.
    Frame();
    ASSERT_TRUE(deaths.empty());

    slime.IsDead(true);
    // This one frame has to do the whole clean-up and run the strategies.
    Frame();
    EXPECT_FALSE(attacker.HasTarget());
    ASSERT_TRUE(eater.HasTarget());
    EXPECT_EQ(eater.Target().Uid, UidOf(slime));
    EXPECT_EQ(slime.Task().Value, ETaskType::None);
    EXPECT_FALSE(slime.HasTarget());
    EXPECT_FALSE(slime.IsMovingToTile());
    EXPECT_FALSE(slime.IsMovingToGameEntity());
    EXPECT_FALSE(slime.HasEndPoint());
    EXPECT_FALSE(slime.HasMoveEndPoint());
    EXPECT_FALSE(slime.HasPath());
    // The list holds the slime alone and once, so no other unit lost its cooldowns.
    EXPECT_EQ(cooldowns.cleared, (std::vector<Uid>{UidOf(slime)}));
    // Binding order with the wolf left out. Neither name carries " too early", so target and task
    // were cleared before the first strategy ran.
    EXPECT_EQ(deaths, (std::vector<std::string>{"slime splits", "slime stains"}));
    // The slime is still marked dead in this frame, but the death is handled when it happens and
    // not for as long as the mark stays.
    Frame();
    EXPECT_EQ(deaths.size(), 2u);  // once
}

}  // namespace
}  // namespace terrarch::world::units
