// Combat, damage and health: the combat row copied into an object, clamped health changes, plain damage
// with its regeneration hold-off, strikes passing the plague, and the kill rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

#include "game/data/combat_and_skills.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/units/combat/apply_damage_service.hpp"
#include "game/world/units/combat/combat_service.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units::test {
namespace {

using progression::Events::UnitKillTargetEvent;

// Runs the real combat, damage and health services from the fixture on units made with a position,
// health, maximum health, damage and type. Cooldowns and flights are collected by the fixture,
// where the tests read them.
class Combat : public UnitsFixture, public ::testing::Test {
  protected:
    IDamageService& Damage() { return Get<IDamageService>(); }
    IHealthService& Health() { return Get<IHealthService>(); }
};

TEST_F(Combat, InitializeCombatParametersCopiesTheRowAndKeepsALoadedHealth) {
    // The expected values come from the table itself, so the test holds when the numbers of the
    // row change.
    const data::CombatLevelSettings row = Get<data::ICombatDatabase>().Get(data::EObjectType::HumanArcher, 1);
    GameEntity& fresh = Unit({1, 1}, 3, 3, 0, data::EObjectType::HumanArcher);
    // The level has to match the row fetched above, and is set before the service fills in the
    // combat values.
    fresh.ReplaceLevel(1);
    GameEntity& loaded = Unit({2, 2}, 3, 3, 0, data::EObjectType::HumanArcher);
    loaded.ReplaceLevel(1);
    // The only difference between the two units. Both start with health 3, which is overwritten
    // for the fresh one and kept for the loaded one, while the maximum comes from the row for
    // both.
    loaded.IsLoaded(true);

    Get<ICombatService>().InitializeCombatParameters(fresh);
    Get<ICombatService>().InitializeCombatParameters(loaded);

    EXPECT_EQ(fresh.Health().Value, row.health);
    EXPECT_EQ(fresh.MaxHealth().Value, row.health);
    EXPECT_EQ(fresh.Damage().Value, row.damage);
    EXPECT_EQ(fresh.RangeView().Value, row.rangeView);
    ASSERT_TRUE(fresh.HasVision());
    EXPECT_TRUE(fresh.Vision().Value->VisibleTiles.empty());
    EXPECT_EQ(loaded.Health().Value, 3);  // its saved health
    EXPECT_EQ(loaded.MaxHealth().Value, row.health);
    EXPECT_NE(fresh.Vision().Value, loaded.Vision().Value);  // each its own context
}

// Objects come and go all the time: the visions let go serve the objects configured after them, emptied,
// so a run of objects made and let go one after another holds no more than two (the one let go stays with
// its pooled component until that is given to the next object); visions let go after their service ended
// are simply freed.
TEST_F(Combat, VisionsLetGoServeTheNextObjectsEmptied) {
    // A service of its own, not the fixture's, so that the test can end it while a unit still
    // holds one of its visions.
    auto service = std::make_unique<Impls::CombatService>(Get<data::ICombatDatabase>());
    GameEntity& seen = Unit({6, 6}, 3, 3, 0, data::EObjectType::HumanArcher);
    std::set<const map::VisionContext*> contexts;
    for (std::int16_t i = 0; i < 8; ++i) {
        GameEntity& unit = Unit({i, 1}, 3, 3, 0, data::EObjectType::HumanArcher);
        unit.ReplaceLevel(1);
        service->InitializeCombatParameters(unit);
        map::VisionContext& vision = *unit.Vision().Value;
        // Checked before this round writes to the vision: anything found here would be left over
        // from an earlier object.
        EXPECT_EQ(vision.GetGroup(map::EVisibleObjectGroup::Units).Count(), 0u) << i;
        EXPECT_TRUE(vision.VisibleTiles.empty()) << i;
        if (i >= 2) {
            // The first two rounds create the two contexts. From the third on a context comes back
            // whose list once held three tiles, so its capacity is at least 3 although its size is
            // 0: emptying it keeps the storage.
            EXPECT_GE(vision.VisibleTiles.capacity(), 3u) << i;  // an earlier one's, with its room
        }
        // Fills the group and the tile list, so that a context handed on without being emptied
        // would fail the checks of a later round.
        vision.GetGroupWithWriteAccess(map::EVisibleObjectGroup::Units).Add(&seen);
        vision.VisibleTiles.resize(3);
        contexts.insert(&vision);
        unit.ReplaceVision(nullptr);
    }
    // Eight objects, two distinct addresses.
    EXPECT_EQ(contexts.size(), 2u);

    GameEntity& kept = Unit({1, 5}, 3, 3, 0, data::EObjectType::HumanArcher);
    kept.ReplaceLevel(1);
    service->InitializeCombatParameters(kept);
    // Ended before the vision is let go, so whatever takes a vision back must not reach into a
    // service that no longer exists.
    service.reset();
    kept.ReplaceVision(nullptr);  // freed with the last component that holds it
    // Accepts either outcome: the component is gone, or it is there with an empty pointer.
    EXPECT_FALSE(kept.HasVision() && kept.Vision().Value);
}

TEST_F(Combat, HealthChangesAreClampedToZeroAndTheMaximum) {
    GameEntity& unit = Unit({1, 1}, 5, 10);
    // 5 + 20 is cut to 10. The result tells whether the health changed, not whether the whole
    // amount fitted, so this is true while one more point at full health is false.
    EXPECT_TRUE(Health().Add(unit, 20));
    EXPECT_EQ(unit.Health().Value, 10);
    EXPECT_FALSE(Health().Add(unit, 1));  // already full
    // The same through the uid: 10 - 25 stops at 0, and a further loss at 0 reports no change.
    EXPECT_TRUE(Health().Add(UidOf(unit), -25));
    EXPECT_EQ(unit.Health().Value, 0);
    EXPECT_FALSE(Health().Add(unit, -1));
    // Set is clamped like Add: 42 becomes 10 and -3 becomes 0.
    Health().Set(UidOf(unit), 42);
    EXPECT_EQ(unit.Health().Value, 10);
    Health().Set(unit, -3);
    EXPECT_EQ(unit.Health().Value, 0);
}

TEST_F(Combat, AnUnknownUidIsLoggedAndChangesNothing) {
    GameEntity& unit = Unit({1, 1}, 5, 10);
    const Uid unknown(987654);
    // Made before the calls, so that it catches their messages; each of the two calls logs one
    // line.
    LoggedErrors errors;
    EXPECT_FALSE(Health().Add(unknown, 3));
    Health().Set(unknown, 3);
    const std::string line = fmt::format("[HealthService] Incorrect uid {}, entity is null", unknown);
    EXPECT_EQ(errors.lines, (std::vector<std::string>{line, line}));
    EXPECT_EQ(unit.Health().Value, 5);
}

TEST_F(Combat, DamageAtZeroHealthSetsDamagedButReturnsFalseAndAddsNoCooldown) {
    GameEntity& unit = Unit({1, 1}, 0, 10);
    EXPECT_FALSE(Damage().Damage(&unit, 4));
    // The damaged mark is set by the attempt, even where no health is left to lose. The return
    // value and the cooldown follow the actual change, so anything that reads the mark must not
    // take it as proof of lost health.
    EXPECT_TRUE(unit.IsDamaged());
    EXPECT_EQ(unit.Health().Value, 0);
    EXPECT_TRUE(cooldowns.added.empty());
}

TEST_F(Combat, NegativeDamageHealsUpToTheMaximumAndHoldsOffRegeneration) {
    GameEntity& unit = Unit({1, 1}, 4, 10);
    // Damage is subtracted, so -50 adds 50: 4 + 50 is cut to 10. It takes the same path as a blow,
    // which is why healing holds off regeneration too, with one cooldown of 5 seconds.
    EXPECT_TRUE(Damage().Damage(&unit, -50));
    EXPECT_EQ(unit.Health().Value, 10);
    ASSERT_EQ(cooldowns.added.size(), 1u);
    EXPECT_EQ(cooldowns.added[0].uid, UidOf(unit));
    EXPECT_EQ(cooldowns.added[0].type, ECooldownType::Regeneration);
    EXPECT_EQ(cooldowns.added[0].duration, 5.0f);
}

TEST_F(Combat, PlainDamageIgnoresAZeroValueAMissingTargetAndAnObjectWithoutHealth) {
    GameEntity& unit = Unit({1, 1}, 4, 10);
    GameEntity& rock = Unit({2, 2});
    // Units from the fixture come with health, so it is taken away to get an object that cannot be
    // hurt.
    rock.RemoveHealth();
    EXPECT_FALSE(Damage().Damage(&unit, 0));
    EXPECT_FALSE(Damage().Damage(nullptr, 3));
    EXPECT_FALSE(Damage().Damage(&rock, 3));
    // These calls are turned away before the mark is set, unlike a blow on a unit whose health is
    // already zero.
    EXPECT_FALSE(unit.IsDamaged());
    EXPECT_FALSE(rock.IsDamaged());
    Damage().Damage(Uid(123456), 3);  // an unknown uid does nothing
    EXPECT_EQ(unit.Health().Value, 4);
}

TEST_F(Combat, AStrikePassesThePlagueEitherWayButNotBetweenTwoPlaguedUnits) {
    GameEntity& sick = Unit({1, 1}, 50, 50);
    GameEntity& healthy = Unit({2, 1}, 50, 50);
    GameEntity& other = Unit({3, 1}, 50, 50);
    GameEntity& sick2 = Unit({4, 1}, 50, 50);
    IEffectService& effects = Get<IEffectService>();
    effects.AddEffect(UidOf(sick), data::EEffectType::Plague);
    effects.AddEffect(UidOf(sick2), data::EEffectType::Plague);
    Frame();  // the filter makes them present

    Damage().Damage(&sick, &healthy);  // the attacker infects
    // Here the target is the sick one and the attacker is healthy, so the plague passes against
    // the direction of the blow.
    Damage().Damage(&other, &sick);    // the attacker catches it
    Damage().Damage(&sick, &sick2);    // nothing new
    EXPECT_EQ(Effects(healthy, data::EEffectType::Plague).size(), 1u);
    EXPECT_EQ(Effects(other, data::EEffectType::Plague).size(), 1u);
    // One effect each for the two that were sick from the start: a strike between plagued units
    // neither adds a second effect nor takes one away.
    EXPECT_EQ(Effects(sick, data::EEffectType::Plague).size(), 1u);
    EXPECT_EQ(Effects(sick2, data::EEffectType::Plague).size(), 1u);
    // The units are made with the default damage, which takes one point: 50 becomes 49.
    EXPECT_EQ(healthy.Health().Value, 49);  // and the blows land
}

TEST_F(Combat, OnlyTheBlowThatTakesTheHealthToZeroCountsAKillAndPushesTheEvent) {
    struct Case {
        std::int32_t health;  // before the blow
        std::int32_t damage;
        bool killed;
    };
    // 5 - 5 gives 0 and 1 - 10 is cut to 0, so both kill; 5 - 3 leaves 2. The last target was at 0
    // before the blow, so it also ends at 0 but is no kill: the health has to pass from above zero
    // to zero, or a corpse could be counted again and again.
    const Case cases[] = {{5, 5, true}, {1, 10, true}, {5, 3, false}, {0, 5, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "health " << k.health << ", damage " << k.damage);
        // A new pair for each case, so the kill count starts from nothing and no health carries
        // over.
        GameEntity& attacker = Unit({1, 1}, 10, 10, k.damage, data::EObjectType::Wolf);
        GameEntity& target = Unit({2, 1}, k.health, 10, 1, data::EObjectType::Sheep);
        // New for each case as well, so the number of events is that of this blow alone.
        std::vector<UnitKillTargetEvent> events;
        auto subscription = progression::GameEventService::OnEventObservable<UnitKillTargetEvent>().Subscribe(
            [&events](const UnitKillTargetEvent& e) { events.push_back(e); });
        data::CombatLevelSettings row;
        row.type = data::EAttackType::Melee;

        EXPECT_EQ(Get<IApplyDamageService>().Apply(UnitDamage(attacker, target, row)), k.killed);
        // An attacker without a kill may lack the component, so it is asked for before the count
        // is read.
        EXPECT_EQ(attacker.HasKills() ? attacker.Kills().Value : 0, k.killed ? 1 : 0);
        ASSERT_EQ(events.size(), k.killed ? 1u : 0u);
        if (k.killed) {
            EXPECT_EQ(events[0].UnitType, data::EObjectType::Wolf);
            EXPECT_EQ(events[0].TargetType, data::EObjectType::Sheep);
        }
    }
}

TEST_F(Combat, TheNoneAttackDoesNothing) {
    // Damage 50 against health 5 would kill if the blow landed, so the unchanged health shows that
    // the attack type alone stops it. The empty flight list shows that no shot was sent off
    // either.
    GameEntity& attacker = Unit({1, 1}, 10, 10, 50);
    GameEntity& target = Unit({2, 1}, 5, 10);
    data::CombatLevelSettings row;
    row.type = data::EAttackType::None;
    EXPECT_FALSE(Get<IApplyDamageService>().Apply(UnitDamage(attacker, target, row)));
    EXPECT_EQ(target.Health().Value, 5);
    EXPECT_TRUE(viewer.flights.empty());
}

}  // namespace
}  // namespace terrarch::world::units::test
