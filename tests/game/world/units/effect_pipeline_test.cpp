// The effect pipeline frame by frame in the runner: the uniqueness filter, application with its pass rules
// and its event, ticking over long and short frames, the end of destroyed effects, and effects whose owner
// went without them.
#include <gtest/gtest.h>

#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/effects/effect_impl_repository.hpp"
#include "game/world/units/effects/effect_impls_damage.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units::test {
namespace {

using data::EEffectType;
using progression::Events::UnitHasEffectEvent;

/// Hunger ticks every second, eats 3 a tick and hurts 2 a tick it cannot cover.
std::vector<data::EffectVariablesVo> HungerRow() {
    return {{EEffectType::Hunger, true, false, R"({"damage": 2, "rate": 3, "tick": 1})"}};
}

class EffectPipeline : public UnitsFixture, public ::testing::Test {
  protected:
    EffectPipeline() : UnitsFixture(HungerRow()) {
        subscription_ = progression::GameEventService::OnEventObservable<UnitHasEffectEvent>().Subscribe(
            [this](const UnitHasEffectEvent& e) { applied.push_back(e); });
    }
    IEffectService& Service() { return Get<IEffectService>(); }
    /// A unit whose hunger is used up, so every hunger tick damages it.
    GameEntity& Starving(std::int32_t hunger = 0) {
        GameEntity& unit = Unit({2, 2}, 100, 100);
        unit.ReplaceHunger(hunger);
        return unit;
    }

    std::vector<UnitHasEffectEvent> applied;

  private:
    engine::rx::Disposable subscription_;
};

TEST_F(EffectPipeline, AUniqueEffectAddedTwiceBeforeTheFilterLeavesOneApplied) {
    GameEntity& unit = Starving(50);
    EXPECT_TRUE(Service().AddEffect(UidOf(unit), EEffectType::Hunger));
    EXPECT_TRUE(Service().AddEffect(UidOf(unit), EEffectType::Hunger));  // not present yet: allowed
    EXPECT_FALSE(Service().HasEffect(UidOf(unit), EEffectType::Hunger));
    EXPECT_EQ(Effects(unit, EEffectType::Hunger).size(), 2u);

    Frame();  // the filter passes the first and destroys the second; the cleaner removes it
    ASSERT_EQ(Effects(unit, EEffectType::Hunger).size(), 1u);
    EffectEntity& effect = *Effects(unit, EEffectType::Hunger)[0];
    EXPECT_TRUE(Service().HasEffect(UidOf(unit), EEffectType::Hunger));
    EXPECT_FALSE(effect.IsApplied());
    EXPECT_FALSE(Service().AddEffect(UidOf(unit), EEffectType::Hunger));

    Frame();  // applied one frame after the filtering
    EXPECT_TRUE(effect.IsApplied());
    EXPECT_TRUE(effect.IsExecutable());
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].Uid, UidOf(unit));
    EXPECT_EQ(applied[0].EffectType, EEffectType::Hunger);
}

TEST_F(EffectPipeline, BurningOnAFireImmuneOwnerIsDestroyedWithoutAnEvent) {
    GameEntity& unit = Starving();
    Service().AddEffect(UidOf(unit), EEffectType::FireImmune);
    Frame();
    Frame();
    Service().AddEffect(UidOf(unit), EEffectType::Burning);
    Frame();
    EXPECT_TRUE(Service().HasEffect(UidOf(unit), EEffectType::Burning));
    Frame();
    EXPECT_TRUE(Effects(unit, EEffectType::Burning).empty());
    EXPECT_FALSE(unit.HasMaterial());
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].EffectType, EEffectType::FireImmune);
}

TEST_F(EffectPipeline, TheApplyPassEndsAfterAFlagEffect) {
    GameEntity& unit = Starving();
    Service().AddEffect(UidOf(unit), EEffectType::FireImmune);
    Service().AddEffect(UidOf(unit), EEffectType::Hunger);
    Frame();
    Frame();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_FALSE(Effects(unit, EEffectType::Hunger)[0]->IsApplied());
    Frame();
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[1].EffectType, EEffectType::Hunger);
}

TEST_F(EffectPipeline, ALongFrameTicksEveryWholePeriodThatElapsed) {
    GameEntity& unit = Starving();
    Service().AddEffect(UidOf(unit), EEffectType::Hunger);
    Frame(0.0f);
    Frame(0.0f);  // applied: the first tick is a second away
    EffectEntity& effect = *Effects(unit, EEffectType::Hunger)[0];
    EXPECT_EQ(effect.NextTick().Delay, 1.0f);
    EXPECT_EQ(unit.Health().Value, 100);

    Frame(2.5f);  // two steps, half a second left
    EXPECT_EQ(unit.Health().Value, 96);
    EXPECT_EQ(effect.NextTick().Delay, 0.5f);
    Frame(0.5f);  // one step
    EXPECT_EQ(unit.Health().Value, 94);
    EXPECT_EQ(effect.NextTick().Delay, 1.0f);
}

TEST_F(EffectPipeline, HungerEatsTheReserveFirstAndDamagesTheStepsItCannotCover) {
    GameEntity& unit = Starving(7);
    Service().AddEffect(UidOf(unit), EEffectType::Hunger);
    Frame(0.0f);
    Frame(0.0f);
    Frame(4.0f);  // four steps: the reserve of 7 covers 2 (6 eaten), the other 2 hurt
    EXPECT_EQ(unit.Hunger().Value, 1);
    EXPECT_EQ(unit.Health().Value, 96);
}

TEST_F(EffectPipeline, ADestroyedEffectEndsOnlyWhenItHadBeenApplied) {
    for (const bool applyFirst : {false, true}) {
        SCOPED_TRACE(applyFirst ? "applied" : "never applied");
        GameEntity& unit = Starving();
        Service().AddEffect(UidOf(unit), EEffectType::Plague);
        Frame();  // filtered: present, not applied
        if (applyFirst) Frame();
        unit.ReplaceColor({0.1f, 0.2f, 0.3f, 1.0f});  // the plague's End removes the colour
        Service().RemoveEffect(UidOf(unit), EEffectType::Plague);
        EXPECT_FALSE(Service().HasEffect(UidOf(unit), EEffectType::Plague));
        Frame();
        EXPECT_EQ(unit.HasColor(), !applyFirst);
        EXPECT_TRUE(Effects(unit, EEffectType::Plague).empty());
    }
}

TEST_F(EffectPipeline, AnEffectWhoseOwnerIsGoneIsDestroyedWithoutItsImplementation) {
    GameEntity& applied = Starving();
    GameEntity& pending = Starving();
    Service().AddEffect(UidOf(applied), EEffectType::Hunger);
    Frame(0.0f);
    Frame(0.0f);
    Service().AddEffect(UidOf(pending), EEffectType::Burning);
    Frame(0.0f);
    const Uid appliedUid = UidOf(applied);
    const Uid pendingUid = UidOf(pending);
    for (GameEntity* owner : {&applied, &pending}) {
        Get<map::IMapGrid>().Remove(owner->MapPosition().Value, owner);
        owner->Destroy();  // without the owner's effects
    }
    Frame(5.0f);  // execute and apply meet no owner: no tick, no application, no end
    EXPECT_TRUE(Get<ecs::core::IEffectUtils>().GetEntitiesWithOwner(appliedUid).Empty());
    EXPECT_TRUE(Get<ecs::core::IEffectUtils>().GetEntitiesWithOwner(pendingUid).Empty());
}

TEST_F(EffectPipeline, TheRepositoryRefusesADuplicatedOrMissingImplementation) {
    auto& effects = Get<data::IEffectVariablesDatabase>();
    HungerEffectImpl first(effects, time, Get<IDamageService>());
    HungerEffectImpl second(effects, time, Get<IDamageService>());
    Impls::EffectImplRepository duplicated({&first, &second});
    try {
        duplicated.Initialize();
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[EffectImplRepository] Effect with type Hunger duplicated");
    }
    try {
        Get<IEffectImplRepository>().Get(EEffectType::Madness);  // a flag: no implementation
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "[EffectImplRepository] No effect implementation for type Madness");
    }
}

}  // namespace
}  // namespace terrarch::world::units::test
