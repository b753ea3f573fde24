// Cooldowns: active up to and including their end, reads that make no holder, spare holders handed to the
// next entity, and the slot range.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/world/settlements/rules/cooldown_service_impl.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::world::settlements {
namespace {

using ecs::core::Uid;

// Each test gets a fresh service that reads a hand-set clock, so every end time expected below is
// simply the time set plus the duration passed. Nothing moves the clock but the test itself; a
// test that never sets it can rely on no cooldown running out by time.
class Cooldowns : public ::testing::Test {
  protected:
    ecs::core::test::ManualTime time;
    // Must stay below the clock: members are built in declaration order, and the service takes the
    // clock in its constructor.
    Impls::CooldownService service{time};
    const Uid unit{7};
};

TEST_F(Cooldowns, AnAddedCooldownIsActiveUpToAndIncludingItsEnd) {
    struct Step {
        float now;
        bool added;
        float exceedTime;  // after the call
    };
    // The rows share one service, so their order matters. The first add at 10.0 ends at 11.0; the
    // adds at 10.5 and exactly 11.0 are refused and leave that end alone; at 11.01 it is over, so
    // a new one runs to 12.01.
    const Step steps[] = {{10.0f, true, 11.0f}, {10.5f, false, 11.0f}, {11.0f, false, 11.0f}, {11.01f, true, 12.01f}};
    for (const Step& step : steps) {
        time.time = step.now;
        EXPECT_EQ(service.AddCooldown(unit, ECooldownType::Attack, 1.0f), step.added) << "at " << step.now;
        EXPECT_TRUE(service.HasCooldown(unit, ECooldownType::Attack)) << "at " << step.now;
        // The fallback of -1 turns a missing end into a plain mismatch, since no row expects it.
        EXPECT_FLOAT_EQ(service.TryGetExceedTime(unit, ECooldownType::Attack).value_or(-1.0f), step.exceedTime);
    }
    EXPECT_FALSE(service.HasCooldown(unit, ECooldownType::Harvest));  // types are kept apart
}

// The clock stays at 3, so 8, 1 and 20 seconds give ends of 11, 4 and 23. The earlier cooldown is
// still active at the second and third call, where AddCooldown would refuse.
TEST_F(Cooldowns, ReplaceShortensAsWellAsLengthens) {
    time.time = 3.0f;
    service.ReplaceCooldown(unit, ECooldownType::Spawn, 8.0f);
    EXPECT_EQ(service.TryGetExceedTime(unit, ECooldownType::Spawn), 11.0f);
    service.ReplaceCooldown(unit, ECooldownType::Spawn, 1.0f);
    EXPECT_EQ(service.TryGetExceedTime(unit, ECooldownType::Spawn), 4.0f);
    service.ReplaceCooldown(unit, ECooldownType::Spawn, 20.0f);
    EXPECT_EQ(service.TryGetExceedTime(unit, ECooldownType::Spawn), 23.0f);
}

TEST_F(Cooldowns, ReadsWithoutAHolderAnswerNoAndMakeNone) {
    EXPECT_EQ(service.TryGetExceedTime(unit, ECooldownType::Attack), std::nullopt);  // false and -1
    EXPECT_FALSE(service.HasCooldown(unit, ECooldownType::Attack));
    EXPECT_FALSE(service.TryRemoveCooldown(unit, ECooldownType::Attack));
    EXPECT_FALSE(service.ClearEntityCooldowns(unit));
    // Checked last so that it covers all four calls above, the removing and clearing ones
    // included.
    EXPECT_EQ(service.HolderCount(), 0u);
}

TEST_F(Cooldowns, AnEndedCooldownReadsAsNone) {
    service.AddCooldown(unit, ECooldownType::Regeneration, 5.0f);
    // Half a second past the end at 5.0. No call clears the old entry in between, so the reads
    // have to compare its end with the clock.
    time.time = 5.5f;
    EXPECT_EQ(service.TryGetExceedTime(unit, ECooldownType::Regeneration), std::nullopt);
    EXPECT_FALSE(service.TryRemoveCooldown(unit, ECooldownType::Regeneration));
    EXPECT_TRUE(service.AddCooldown(unit, ECooldownType::Regeneration, 1.0f));
    EXPECT_EQ(service.TryGetExceedTime(unit, ECooldownType::Regeneration), 6.5f);
}

// The clock never moves here, so the second add can succeed only because of the removal, not
// because five seconds ran out.
TEST_F(Cooldowns, RemovingEndsACooldownAtOnce) {
    service.AddCooldown(unit, ECooldownType::Building, 5.0f);
    EXPECT_TRUE(service.TryRemoveCooldown(unit, ECooldownType::Building));
    EXPECT_FALSE(service.HasCooldown(unit, ECooldownType::Building));
    EXPECT_TRUE(service.AddCooldown(unit, ECooldownType::Building, 5.0f));
}

TEST_F(Cooldowns, AClearedHolderWaitsEmptyForTheNextEntity) {
    const Uid other{8};
    service.AddCooldown(unit, ECooldownType::Attack, 5.0f);
    service.AddCooldown(unit, ECooldownType::Cast, 5.0f);
    EXPECT_TRUE(service.ClearEntityCooldowns(unit));
    EXPECT_EQ(service.HolderCount(), 0u);
    // One spare for two cooldowns: what is kept for reuse is the entity's holder, not its single
    // entries.
    EXPECT_EQ(service.SpareCount(), 1u);
    EXPECT_FALSE(service.HasCooldown(unit, ECooldownType::Attack));

    EXPECT_TRUE(service.AddCooldown(other, ECooldownType::Idle, 1.0f));
    EXPECT_EQ(service.SpareCount(), 0u);  // the spare went to the new entity
    // The old Attack and Cast would have run to 5.0 and the clock is still at its start, so a
    // holder handed on without being emptied would show them as active here.
    EXPECT_FALSE(service.HasCooldown(other, ECooldownType::Attack));
    EXPECT_FALSE(service.HasCooldown(other, ECooldownType::Cast));
}

TEST_F(Cooldowns, ATypeOutsideTheSlotsIsOutOfRangeAndMakesNoHolder) {
    const ECooldownType bad[] = {ECooldownType::None, static_cast<ECooldownType>(14),
                                 static_cast<ECooldownType>(-2)};
    for (const ECooldownType type : bad) {
        EXPECT_THROW(service.AddCooldown(unit, type, 1.0f), std::out_of_range);
        EXPECT_THROW(service.ReplaceCooldown(unit, type, 1.0f), std::out_of_range);
    }
    // Counted before the valid add below, so a holder left behind by one of the throwing calls
    // would show.
    EXPECT_EQ(service.HolderCount(), 0u);
    // Gives the unit a holder first, because a read without one answers no; the three reads below
    // then meet the range check with a holder present.
    service.AddCooldown(unit, ECooldownType::Attack, 1.0f);
    EXPECT_THROW((void)service.HasCooldown(unit, ECooldownType::None), std::out_of_range);
    EXPECT_THROW((void)service.TryGetExceedTime(unit, ECooldownType::None), std::out_of_range);
    EXPECT_THROW((void)service.TryRemoveCooldown(unit, ECooldownType::None), std::out_of_range);
    // the slot past the last member exists: 14 slots, None counted
    EXPECT_FALSE(service.HasCooldown(unit, static_cast<ECooldownType>(13)));
    EXPECT_EQ(CooldownsHolder::CooldownsCount, 14u);
}

// Equality ignores the end time: Attack ending at 1 equals Attack ending at 9. A changed end
// therefore can't be detected by comparing two cooldowns; compare ExceedTime instead.
TEST(Cooldown, TwoCooldownsAreEqualWhenTheirTypesAre) {
    EXPECT_EQ((Cooldown{ECooldownType::Attack, 1.0f}), (Cooldown{ECooldownType::Attack, 9.0f}));
    EXPECT_NE((Cooldown{ECooldownType::Attack, 1.0f}), (Cooldown{ECooldownType::Idle, 1.0f}));
    EXPECT_EQ(Cooldown::Empty.Type, ECooldownType::None);
    EXPECT_EQ(Cooldown::Empty.ExceedTime, -1.0f);
}

}  // namespace
}  // namespace terrarch::world::settlements
