// The status effects' implementations and the plague's spread: what each does to its owner when applied,
// ticking and ended.
#include <gtest/gtest.h>

#include <cmath>

#include "game/data/combat_and_skills.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/unit_settings.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units::test {
namespace {

using data::EEffectType;

// Drives the status effects through the whole frame pipeline and reads the results off their
// owners. An effect added through the service waits for two frames, one that filters it and one
// that applies it, so the tests go through Apply, which runs both at zero length and lets no tick
// fall due. Frames with a length then make the effects tick, and Remove runs the frame in which an
// applied effect undoes its work. The amounts marked as shipped come from the game's own data, so
// changing that data changes the expected numbers.
class StatusEffects : public UnitsFixture, public ::testing::Test {
  protected:
    IEffectService& Service() { return Get<IEffectService>(); }
    /// Adds the effect and runs the frames of its filtering and application.
    void Apply(GameEntity& owner, EEffectType type) {
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(Service().AddEffect(UidOf(owner), type));
        Frame(0.0f);
        Frame(0.0f);
        // at(0) throws when the effect was destroyed instead of applied, so an empty list is never
        // indexed.
        ASSERT_TRUE(Effects(owner, type).at(0)->IsApplied());
    }
    void Remove(GameEntity& owner, EEffectType type) {
        Service().RemoveEffect(UidOf(owner), type);
        // The service call only marks the effect as gone; its end, such as dropping a colour or
        // giving back a bonus, happens in this frame.
        Frame(0.0f);
    }
    ecs::generated::SettlementEntity& Settlement() { return Get<ecs::core::ISettlementUtils>().Create(); }
};

TEST_F(StatusEffects, ThePlagueSpreadsToWhicheverOfTwoIsHealthy) {
    GameEntity& sick = Unit({1, 1});
    GameEntity& a = Unit({2, 1});
    GameEntity& b = Unit({3, 1});
    GameEntity& c = Unit({4, 1});
    Apply(sick, EEffectType::Plague);
    IPlagueService& plague = Get<IPlagueService>();
    plague.Spread(UidOf(sick), UidOf(a));
    // The sick one is named second here and first in the call above: the spread works in both
    // directions.
    plague.Spread(UidOf(b), UidOf(sick));
    plague.Spread(UidOf(c), UidOf(b));  // b's plague is not present before the filter: nothing
    EXPECT_EQ(Effects(a, EEffectType::Plague).size(), 1u);
    EXPECT_EQ(Effects(b, EEffectType::Plague).size(), 1u);
    EXPECT_TRUE(Effects(c, EEffectType::Plague).empty());
    // Two contacts add no second plague to the one who was already sick.
    EXPECT_EQ(Effects(sick, EEffectType::Plague).size(), 1u);
}

TEST_F(StatusEffects, ThePlagueTintsItsOwnerCountsItInfectedAndSparesPlants) {
    auto& settlement = Settlement();
    GameEntity& unit = Unit({1, 1}, 50, 50);
    unit.AddInSettlement(settlement.Uid().Value);
    GameEntity& plant = Get<ecs::core::IGameUtils>().CreatePlant(data::EObjectType::Bush, {3, 3});
    // The plant gets the same 50 of 50 as the unit, so health that stays at 50 shows it was spared
    // and not that it had none to lose.
    plant.ReplaceHealth(50);
    plant.ReplaceMaxHealth(50);
    Apply(unit, EEffectType::Plague);
    Apply(plant, EEffectType::Plague);
    EXPECT_EQ(unit.Color().Value, Get<data::IColorsDatabase>().PlagueColor());
    EXPECT_EQ(plant.Color().Value, Get<data::IColorsDatabase>().PlagueColor());
    // Only the unit was put in the settlement, so the tinted plant does not raise the count.
    EXPECT_EQ(settlement.Infected().Value, 1);

    Frame(10.0f);
    // Only the direction is checked, as the plague's damage per tick is left to the data.
    EXPECT_LT(unit.Health().Value, 50);
    EXPECT_EQ(plant.Health().Value, 50);

    Remove(unit, EEffectType::Plague);
    EXPECT_FALSE(unit.HasColor());
    EXPECT_EQ(settlement.Infected().Value, 0);
}

TEST_F(StatusEffects, BurningTakesAShareOfTheMaximumHealthRoundedUp) {
    GameEntity& unit = Unit({1, 1}, 50, 50);
    GameEntity& plant = Get<ecs::core::IGameUtils>().CreatePlant(data::EObjectType::Bush, {3, 3});
    Apply(unit, EEffectType::Burning);
    Apply(plant, EEffectType::Burning);
    EXPECT_EQ(unit.Material().Value, materials.fire);  // a unit burns in its settlement's material
    EXPECT_EQ(plant.Material().Value->Name(), Get<data::IMaterialDatabase>().Get("Burning"));

    Frame(2.0f);  // shipped: 5 % a second, two steps of 50: ceil(5.0)
    // 5 % of 50 is 2.5 a step, so two steps make 5 and leave 45. The rounding is done once on the
    // frame's sum: rounding each step up would take 3 + 3 and leave 44.
    EXPECT_EQ(unit.Health().Value, 45);
    Remove(unit, EEffectType::Burning);
    EXPECT_FALSE(unit.HasMaterial());
}

TEST_F(StatusEffects, LavaBurningSetsItsOwnerAlightAndEndsOffTheLava) {
    Tile(2, 2).ReplaceTileType(data::ETileType::RedLava);
    GameEntity& unit = Unit({2, 2}, 100, 100);
    GameEntity& immune = Unit({2, 2}, 100, 100);
    // The immunity must be applied before the lava burning arrives, for the first damage falls at
    // the moment of application.
    Apply(immune, EEffectType::LavaImmune);
    Apply(unit, EEffectType::LavaBurning);
    Apply(immune, EEffectType::LavaBurning);
    // The frames run for the immune unit pass over this one too, but with zero length, so neither
    // lava nor fire has ticked yet.
    EXPECT_EQ(unit.Health().Value, 92);  // shipped: 8 at once
    EXPECT_EQ(Effects(unit, EEffectType::Burning).size(), 1u);
    EXPECT_EQ(immune.Health().Value, 100);
    // Apply has checked that the lava burning itself was applied here; the immunity takes away its
    // damage and the fire it would start.
    EXPECT_TRUE(Effects(immune, EEffectType::Burning).empty());

    Frame(0.5f);  // one step on lava; the burning hurts too
    const std::int32_t afterLava = unit.Health().Value;
    EXPECT_LT(afterLava, 92);
    EXPECT_EQ(immune.Health().Value, 100);

    // Only the tile position moves, and that is enough to take the unit off the lava.
    unit.ReplaceMapPosition({5, 5});
    Frame(0.5f);  // off the lava: it ends itself
    Frame(0.0f);
    EXPECT_TRUE(Effects(unit, EEffectType::LavaBurning).empty());
}

TEST_F(StatusEffects, BlessingRaisesHealthAndDamageByItsSharesOfTheRowAndItsEndTakesThemBack) {
    // The unit is built from this row, so its starting values and the base of the shares are the
    // same numbers.
    const data::CombatLevelSettings row = Get<data::ICombatDatabase>().Get(data::EObjectType::Human, 0);
    GameEntity& unit = Unit({1, 1}, row.health, row.health, row.damage, data::EObjectType::Human);
    Apply(unit, EEffectType::Blessing);  // shipped: +50 % health, +30 % damage
    // nearbyint rounds a half to the even neighbour in the default mode: a row health of 25 would
    // give 12.5 and so 12, where std::round gives 13.
    const auto extraHealth = static_cast<std::int32_t>(std::nearbyint(0.5f * static_cast<float>(row.health)));
    const auto extraDamage = static_cast<std::int32_t>(std::nearbyint(0.3f * static_cast<float>(row.damage)));
    EXPECT_EQ(unit.MaxHealth().Value, row.health + extraHealth);
    EXPECT_EQ(unit.Damage().Value, row.damage + extraDamage);
    // Filled up to the raised maximum, so that the end of the blessing has surplus health to cut.
    unit.ReplaceHealth(unit.MaxHealth().Value);

    Remove(unit, EEffectType::Blessing);
    EXPECT_EQ(unit.MaxHealth().Value, row.health);
    EXPECT_EQ(unit.Damage().Value, row.damage);
    EXPECT_EQ(unit.Health().Value, row.health);  // clamped to the old maximum
}

TEST_F(StatusEffects, AccelerationAddsAShareOfTheBaseSpeedUntilItEnds) {
    GameEntity& unit = Unit({1, 1});
    const float base = Get<data::IUnitSettingsDatabase>().GetParameters(data::EObjectType::Human, 0).speed;
    // Starting at the base speed makes the added half show as exactly 1.5 times the base, and the
    // end must return to it.
    unit.ReplaceSpeed(base);
    Apply(unit, EEffectType::Accelerating);  // shipped: +50 %
    EXPECT_FLOAT_EQ(unit.Speed().Value, base * 1.5f);
    Remove(unit, EEffectType::Accelerating);
    EXPECT_FLOAT_EQ(unit.Speed().Value, base);
}

TEST_F(StatusEffects, SettlementExpansionGrowsTheOwnersSettlementAndNeedsOne) {
    auto& settlement = Settlement();
    settlement.ReplaceMaxPopulation(10);
    GameEntity& hut = Get<ecs::core::IGameUtils>().CreateBuilding(data::EObjectType::HumanMainHut, {3, 3});
    hut.AddInSettlement(settlement.Uid().Value);
    Apply(hut, EEffectType::ExpandSettlement3);
    // The effect adds 3 to the 10 set above.
    EXPECT_EQ(settlement.MaxPopulation().Value, 13);
    Remove(hut, EEffectType::ExpandSettlement3);
    EXPECT_EQ(settlement.MaxPopulation().Value, 10);

    GameEntity& lonely = Get<ecs::core::IGameUtils>().CreateBuilding(data::EObjectType::HumanMainHut, {5, 5});
    // Declared before Apply, because the error is logged while the effect is being applied.
    LoggedErrors errors;
    Apply(lonely, EEffectType::ExpandSettlement4);
    // Apply has passed its own check by now: without a settlement the effect still counts as
    // applied, and the lack shows only as one logged line.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0],
              fmt::format("[ExpandSettlement4EffectImpl] {} belongs to no settlement", UidOf(lonely)));
}

}  // namespace
}  // namespace terrarch::world::units::test
