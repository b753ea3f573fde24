// Destroyed-entity cleanup: timed destruction, unlinking the views of entities no longer shown, the Game
// cleanup and the cleaners of the other contexts, run in the order of a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/destroyed_cleanup.hpp"
#include "game/world/map/storage/remove_from_map_service.hpp"
#include "game/ecs/fields/linkable.hpp"

namespace terrarch::ecs::core {
namespace {

using generated::GameEntity;

// A clock moved by hand: it changes only when a test assigns now, and the frame deltas stay zero,
// so a system under test can depend on nothing but the absolute time.
class FakeTime final : public ITimeProvider {
  public:
    float now = 0;
    float Time() const override { return now; }
    float UnscaledTime() const override { return now; }
    float DeltaTime() const override { return 0; }
    float UnscaledDeltaTime() const override { return 0; }
    float FixedDeltaTime() const override { return 0.02f; }
};

// Stands in for the map and keeps every removal request, so a test can check how entities were
// grouped as well as which ones were removed.
class RecordingMap final : public world::map::IRemoveFromMapService {
  public:
    std::vector<std::vector<GameEntity*>> batches;
    void RemoveFromMap(std::span<GameEntity* const> entities) override {
        // The span only views the caller's storage, so the pointers are copied before anything is
        // changed.
        batches.emplace_back(entities.begin(), entities.end());
        for (GameEntity* e : entities) {
            // A batch may hold entities that were never on the map, and those have no position to
            // remove.
            if (e->HasMapPosition()) e->RemoveMapPosition();
        }
    }
    // Forwards as a batch of one, so a single removal is also recorded in batches and could not
    // slip past a test that counts them.
    void RemoveFromMap(GameEntity& entity) override {
        GameEntity* const one[] = {&entity};
        RemoveFromMap(one);
    }
};

class CountingView final : public ILinkable {
  public:
    void Link(engine::ecs::Entity&) override {}
    void Unlink() override { ++unlinks; }
    int unlinks = 0;
};

// One frame of the systems of this part: update (timed destruction, link removal), then cleanup (the Game
// cleanup, then the cleaners of the other contexts).
struct CleanupFixture : ::testing::Test {
    // Declared first because the members below take references into it: members are built in
    // declaration order and destroyed in reverse, so the contexts outlive every system that uses
    // them.
    Contexts contexts;
    generated::GameContext& game = contexts.Game();
    FakeTime time;
    RecordingMap map;
    Impls::GameUtils utils{game};
    Impls::CollectorFactory<GameEntity> factory{game};
    GameDestroyAfterSystem destroyAfter{utils, time};
    RemoveLinkSystem removeLink{factory};
    GameEntityCleanupSystem gameCleanup{utils, map};
    DestroyedCleaner<generated::ItemContext, generated::ItemEntity> itemCleaner{
        contexts.Item(), generated::ItemMatcher::Destroyed()};

    // The order matters: an entity flagged by destroyAfter is destroyed by gameCleanup in the same
    // call, and removeLink runs between them while the flagged entity still exists.
    void Frame() {
        destroyAfter.Update();
        removeLink.Update();
        gameCleanup.Cleanup();
        itemCleaner.Cleanup();
    }
};

TEST_F(CleanupFixture, AnEntityGoesInTheFirstFrameAtOrAfterItsTime) {
    GameEntity& unit = game.CreateEntity();
    unit.AddMapPosition({1, 1});
    unit.AddDestroyAfterTime(2.0f);
    int flagged = 0;
    // The handler counts how often the Destroyed flag is added. The returned handle is kept in c
    // so that the subscription lasts for the whole test, and flagged is declared before it so that
    // it outlives the handler.
    auto c = unit.OnComponentAdded().Add([&](engine::ecs::Entity&, int index, engine::ecs::IComponent*) {
        if (index == generated::GameComponentsLookup::Destroyed) ++flagged;
    });
    for (float t : {0.0f, 1.0f, 1.99f}) {
        time.now = t;
        Frame();
        ASSERT_TRUE(unit.IsEnabled()) << t;
    }
    time.now = 2.0f;
    // From here the steps are called one by one instead of through Frame, to look at the entity
    // after it is flagged and before the cleanup destroys it.
    destroyAfter.Update();
    EXPECT_TRUE(unit.IsDestroyed());
    EXPECT_TRUE(unit.HasDestroyAfterTime());
    // The entity still carries its due time, so a second update meets it again and must not add
    // the flag twice.
    destroyAfter.Update();
    EXPECT_EQ(flagged, 1);
    removeLink.Update();
    gameCleanup.Cleanup();
    EXPECT_FALSE(unit.IsEnabled());
    // Only the last batch is compared, so the check does not depend on what the three earlier
    // frames recorded.
    EXPECT_EQ(map.batches.back(), std::vector<GameEntity*>{&unit});
}

// With the clock at 10, a time of 1 is overdue and 10.5 is not yet due. NaN compares false with
// every number, so the result for it depends on how the comparison is phrased: "skip while the
// time is later than now" lets NaN through as due, while "destroy when the time is at most now"
// would keep such an entity forever.
TEST_F(CleanupFixture, ATimeInThePastOrNotANumberIsDue) {
    time.now = 10.0f;
    GameEntity& past = game.CreateEntity();
    GameEntity& nan = game.CreateEntity();
    GameEntity& future = game.CreateEntity();
    past.AddDestroyAfterTime(1.0f);
    nan.AddDestroyAfterTime(std::numeric_limits<float>::quiet_NaN());
    future.AddDestroyAfterTime(10.5f);
    Frame();
    EXPECT_FALSE(past.IsEnabled());
    EXPECT_FALSE(nan.IsEnabled());
    EXPECT_TRUE(future.IsEnabled());
    EXPECT_FALSE(future.IsDestroyed());
}

TEST_F(CleanupFixture, ADestroyedEntityIsUnlinkedOnceAndTakenOffTheMapInOneBatch) {
    CountingView viewA, viewB;
    GameEntity& a = game.CreateEntity();
    GameEntity& b = game.CreateEntity();
    GameEntity& offMap = game.CreateEntity();
    // Both entities hold pointers to the local views, and both links are dropped by the frame
    // below, before the views go out of scope.
    for (auto [e, view] : {std::pair{&a, &viewA}, std::pair{&b, &viewB}}) {
        e->IsInstantiated(true);
        e->AddLink(view);
        e->AddMapPosition({2, 2});
    }
    a.IsInstantiated(false);  // would lose its view in this frame's update...
    a.IsDestroyed(true);      // ...but is destroyed, so the cleanup unlinks it
    b.IsDestroyed(true);
    offMap.IsDestroyed(true);
    // Entity a qualifies for both unlinking paths, as it is no longer instantiated and also
    // destroyed. A count of 1 shows that just one of the two paths handled it.
    Frame();
    EXPECT_EQ(viewA.unlinks, 1);
    EXPECT_EQ(viewB.unlinks, 1);
    ASSERT_EQ(map.batches.size(), 1u);
    // offMap has no position but is still passed along with the others, so whoever implements the
    // map service must accept such entities.
    EXPECT_EQ(map.batches[0], (std::vector<GameEntity*>{&a, &b, &offMap}));
    EXPECT_EQ(game.Count(), 0u);
}

TEST_F(CleanupFixture, AnEntityThatStopsBeingShownLosesOnlyItsView) {
    CountingView view;
    GameEntity& plant = game.CreateEntity();
    plant.IsInstantiated(true);
    plant.AddLink(&view);
    plant.AddHealth(3);
    // Clearing the flag is what triggers the link removal; the entity is not flagged as destroyed,
    // so its health and the entity itself must remain.
    plant.IsInstantiated(false);
    Frame();
    EXPECT_EQ(view.unlinks, 1);
    EXPECT_FALSE(plant.HasLink());
    EXPECT_TRUE(plant.IsEnabled());
    EXPECT_EQ(plant.Health().Value, 3);
    // A second frame with no further change must not unlink again, which shows that the change was
    // consumed by the first one.
    Frame();
    EXPECT_EQ(view.unlinks, 1);
}

// Three items are made and two flagged, so one is left. Flagging two also checks that destroying
// the first does not make the cleaner skip the next.
TEST_F(CleanupFixture, TheOtherContextsCleanersDestroyTheirFlaggedEntities) {
    auto& kept = contexts.Item().CreateEntity();
    auto& flagged = contexts.Item().CreateEntity();
    auto& flaggedToo = contexts.Item().CreateEntity();
    flagged.IsDestroyed(true);
    flaggedToo.IsDestroyed(true);
    Frame();
    EXPECT_TRUE(kept.IsEnabled());
    EXPECT_EQ(contexts.Item().Count(), 1u);

    // The fixture has no cleaner for effects, so this one is built here and called directly; the
    // same template serves another context once given its context type, entity type and Destroyed
    // matcher.
    DestroyedCleaner<generated::EffectContext, generated::EffectEntity> effects{
        contexts.Effect(), generated::EffectMatcher::Destroyed()};
    contexts.Effect().CreateEntity().IsDestroyed(true);
    effects.Cleanup();
    EXPECT_EQ(contexts.Effect().Count(), 0u);
}

}  // namespace
}  // namespace terrarch::ecs::core
