// Object lifetime and cleanup: completions after a game time (and none after a reset), the tile that
// follows a position, the destroy animation of a building or plant out of health, the tiles and effects a
// destroyed object held, and the one-frame Damaged flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/settlements/objects/destroying_visualize_service_impl.hpp"
#include "game/world/settlements/objects/object_cleanup_systems.hpp"
#include "game/world/settlements/rules/lifetime_system.hpp"
#include "tests/game/world/settlements/settlements_fixture.hpp"

namespace terrarch::world::settlements::test {
namespace {

// The clock stands still until a test sets it, so each due time is exact. Every completion appends
// its name to done, which therefore records both which completions ran and in what order.
class LifeTimes : public ::testing::Test {
  protected:
    ecs::core::test::ManualTime time;
    LifeTimeSystem system{time};
    std::vector<std::string> done;

    void Create(float lifeTime, const std::string& name) {
        // The lambda takes its own copy of name because it runs in a later Update, after the
        // caller's argument has gone.
        system.Create(lifeTime).Subscribe([this, name] { done.push_back(name); });
    }
};

// Subscribe is chained on the result of Create, so a completion fired inside Create would come
// before there was a subscriber. Even a lifetime already due at 3 + 0 = 3 has to wait for Update.
TEST_F(LifeTimes, ALifetimeOfZeroCompletesAtTheNextRunNotInsideCreate) {
    time.time = 3.0f;
    Create(0.0f, "now");
    EXPECT_TRUE(done.empty());
    system.Update();
    EXPECT_EQ(done, std::vector<std::string>{"now"});
    EXPECT_EQ(system.PendingCount(), 0u);
}

TEST_F(LifeTimes, ALifetimeCompletesOnceItsTimeIsNotLaterThanNow) {
    Create(1.0f, "one");
    time.time = 0.99f;
    system.Update();
    EXPECT_TRUE(done.empty());
    // The due time is 0 + 1 = 1 and the comparison includes equality. The second Update shows that
    // a finished lifetime has left the list and does not complete again.
    time.time = 1.0f;
    system.Update();
    system.Update();
    EXPECT_EQ(done, std::vector<std::string>{"one"});
}

// A finished entry is replaced by the last one, and the same slot is looked at again before moving
// on: [A, B, C, D] becomes [A, D, C], then [A, C], then [A]. Removal that kept the order would
// complete B, C, D instead.
TEST_F(LifeTimes, CompletionsFollowListPositionsAfterSwaps) {
    Create(1.0f, "A");  // not due: passed over
    Create(0.0f, "B");
    Create(0.0f, "C");
    Create(0.0f, "D");
    system.Update();
    // B completes and D takes its place, then D and C in turn
    EXPECT_EQ(done, (std::vector<std::string>{"B", "D", "C"}));
    EXPECT_EQ(system.PendingCount(), 1u);
}

TEST_F(LifeTimes, AResetDropsPendingCompletionsWithoutRunningThem) {
    Create(0.0f, "before");
    Create(5.0f, "later");
    system.Reset();
    // Time 10 is past both due times, 0 and 5, so any entry that survived the reset would complete
    // in the next Update.
    time.time = 10.0f;
    system.Update();
    EXPECT_TRUE(done.empty());
    Create(0.0f, "after");  // a reused completable holds only what is subscribed after the reset
    system.Update();
    EXPECT_EQ(done, std::vector<std::string>{"after"});
}

// Create returns a reference, so equal addresses mean the same object was handed out again. A
// reference kept after completion can therefore come to stand for someone else's lifetime.
TEST_F(LifeTimes, ACompletedLifetimeIsReused) {
    core::ICompletable* first = &system.Create(0.0f);
    system.Update();
    EXPECT_EQ(&system.Create(1.0f), first);
}

class CleanupSystems : public SettlementsFixture {};

TEST_F(CleanupSystems, MapPositionRoundsHalvesAwayFromZeroThenClampsToTheMap) {
    RecalculateMapPositionSystem system(gameFactory, Holder());
    struct Case {
        core::Vector2 position;
        core::Vector2Short expected;
    };
    // The value 2.5 tells the rounding rules apart: half-to-even would give 2, where 3 is
    // expected. Clamping comes after rounding, so 7.6 becomes 8 and then 7, the highest tile index
    // on this map.
    const Case cases[] = {
        {{3.5f, 0.5f}, {4, 1}},   {{2.5f, 2.49f}, {3, 2}}, {{-3.0f, 4.0f}, {0, 4}},
        {{3.5f, -0.5f}, {4, 0}},  // -1 before clamping
        {{9.0f, 7.6f}, {7, 7}},   {{70000.0f, -70000.0f}, {7, 0}},  // never wraps onto the map
    };
    for (const Case& c : cases) {
        // No case expects (1, 1), the starting tile, so a unit the system passed over would fail
        // its check.
        GameEntity& unit = Unit(data::EObjectType::Human, {1, 1});
        unit.ReplacePosition(c.position);
        system.Update();
        EXPECT_EQ(unit.MapPosition().Value, c.expected) << c.position.x << ", " << c.position.y;
    }
    // The position has changed here too, so the destroyed flag alone keeps the old tile in place.
    GameEntity& gone = Unit(data::EObjectType::Human, {1, 1});
    gone.ReplacePosition({5.0f, 5.0f});
    gone.IsDestroyed(true);
    system.Update();
    EXPECT_EQ(gone.MapPosition().Value, core::Vector2Short(1, 1));
}

TEST_F(CleanupSystems, HealthZeroTwiceStartsOneDestroyAnimation) {
    Impls::DestroyingVisualizeService animation(time);
    LowBuildingOrPlantHealthSystem system(gameFactory, animation);
    GameEntity& house = GameUtils().CreateBuilding(data::EObjectType::HumanMainHut, {2, 2});
    GameEntity& bush = GameUtils().CreatePlant(data::EObjectType::Bush, {4, 4});
    GameEntity& unit = Unit(data::EObjectType::Human, {5, 5});
    time.time = 1.0f;
    house.AddHealth(0);
    bush.AddHealth(3);
    unit.AddHealth(0);  // units die another way
    system.Update();
    ASSERT_TRUE(house.HasDestroyAfterTime());
    // The animation ends two time units after the health is seen at zero: 1 + 2 = 3 for the house,
    // and later 2 + 2 = 4 for the bush.
    EXPECT_EQ(house.DestroyAfterTime().Value, 3.0f);
    EXPECT_FALSE(bush.HasDestroyAfterTime());
    EXPECT_FALSE(unit.HasDestroyAfterTime());

    time.time = 2.0f;
    // With the clock now at 2, a second start would move the house's end from 3 to 4 and overwrite
    // the animation name set on the next line. Both values staying put shows that nothing
    // restarted.
    house.ReplaceHealth(0);
    house.ReplaceCurrentAnimation("Other");
    bush.ReplaceHealth(0);
    system.Update();
    EXPECT_EQ(house.DestroyAfterTime().Value, 3.0f);  // filtered out: its end is under way
    EXPECT_EQ(house.CurrentAnimation().Value, "Other");
    EXPECT_EQ(bush.DestroyAfterTime().Value, 4.0f);
}

TEST_F(CleanupSystems, ADestroyedBuildingOrPlantFreesItsTilesAndAUnitDoesNot) {
    ReleaseTilesSystem system(gameFactory, Holder());
    GameEntity& house = GameUtils().CreateBuilding(data::EObjectType::HumanMainHut, {1, 1});
    GameEntity& tree = GameUtils().CreatePlant(data::EObjectType::Tree, {5, 5});
    GameEntity& unit = Unit(data::EObjectType::Human, {6, 6});
    // One house holds three tiles in an L, so freeing only the tile at its own map position would
    // not be enough.
    for (const core::Vector2Short t : {core::Vector2Short(1, 1), core::Vector2Short(2, 1), core::Vector2Short(1, 2)})
        Holder().GetEntity(t).AddPlacedOnTile(house.Uid().Value);
    Holder().GetEntity({5, 5}).AddPlacedOnTile(tree.Uid().Value);
    Holder().GetEntity({6, 6}).AddPlacedOnTile(unit.Uid().Value);
    house.IsDestroyed(true);
    tree.IsDestroyed(true);
    unit.IsDestroyed(true);
    system.Update();
    for (const core::Vector2Short t : {core::Vector2Short(1, 1), core::Vector2Short(2, 1), core::Vector2Short(1, 2),
                                       core::Vector2Short(5, 5)})
        EXPECT_FALSE(Holder().GetEntity(t).HasPlacedOnTile()) << t.x << ", " << t.y;
    // The lookup from an owner's uid to its tiles must follow the removal, or it would still
    // report tiles for a house that is gone.
    EXPECT_TRUE(Map().PlacedOnTile().GetByValue(house.Uid().Value).empty());
    EXPECT_TRUE(Holder().GetEntity({6, 6}).HasPlacedOnTile());
}

TEST_F(CleanupSystems, TheEffectsOfADestroyedOwnerAreDestroyed) {
    RemoveEffectsSystem system(gameFactory, effectUtils);
    GameEntity& unit = Unit(data::EObjectType::Human, {2, 2});
    GameEntity& other = Unit(data::EObjectType::Human, {3, 3});
    effectUtils.CreateEffect(data::EEffectType::Plague, unit.Uid().Value);
    effectUtils.CreateEffect(data::EEffectType::Burning, unit.Uid().Value);
    // The second unit carries the same effect type as the first, so effects have to be picked by
    // their owner and not by type.
    effectUtils.CreateEffect(data::EEffectType::Plague, other.Uid().Value);
    unit.IsDestroyed(true);
    system.Update();
    for (EffectEntity* effect : effectUtils.GetEntitiesWithOwner(unit.Uid().Value))
        EXPECT_TRUE(effect->IsDestroyed());
    for (EffectEntity* effect : effectUtils.GetEntitiesWithOwner(other.Uid().Value))
        EXPECT_FALSE(effect->IsDestroyed());
}

TEST_F(CleanupSystems, DamagedIsClearedInTheCleanupPhase) {
    RemoveDamagedSystem system(GameUtils());
    GameEntity& a = Unit(data::EObjectType::Human, {2, 2});
    GameEntity& b = GameUtils().CreateBuilding(data::EObjectType::HumanMainHut, {4, 4});
    a.IsDamaged(true);
    b.IsDamaged(true);
    // Clearing the flag also takes the entity out of DamagedGroup. With two members, a loop that
    // lost its place while the group shrank would leave one behind.
    system.Cleanup();
    EXPECT_FALSE(a.IsDamaged());
    EXPECT_FALSE(b.IsDamaged());
    EXPECT_EQ(GameUtils().DamagedGroup().List().size(), 0u);
}

}  // namespace
}  // namespace terrarch::world::settlements::test
