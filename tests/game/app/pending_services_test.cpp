// The game scene's stand-ins for services still to come: cooldowns kept in memory, projectiles that are
// not drawn but still arrive when their flight would end, brains without works and objects that go at once.
#include <gtest/gtest.h>

#include "game/app/pending_services.hpp"
#include "game/data/particles.hpp"
#include "game/ecs/core/contexts.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::app {
namespace {

using world::settlements::ECooldownType;

TEST(PendingServices, CooldownsRunUntilTheirEndAndAreKeptPerEntityAndType) {
    ecs::core::test::ManualTime time;
    PendingCooldownService cooldowns(time);
    const ecs::core::Uid a(1);
    const ecs::core::Uid b(2);
    EXPECT_TRUE(cooldowns.AddCooldown(a, ECooldownType::Regeneration, 5.0f));
    EXPECT_FALSE(cooldowns.AddCooldown(a, ECooldownType::Regeneration, 9.0f));  // running: unchanged
    EXPECT_TRUE(cooldowns.AddCooldown(a, ECooldownType::Attack, 1.0f));
    EXPECT_FALSE(cooldowns.HasCooldown(b, ECooldownType::Regeneration));
    EXPECT_EQ(cooldowns.TryGetExceedTime(a, ECooldownType::Regeneration), 5.0f);

    time.time = 5.0f;  // ended
    EXPECT_FALSE(cooldowns.HasCooldown(a, ECooldownType::Regeneration));
    EXPECT_FALSE(cooldowns.TryGetExceedTime(a, ECooldownType::Regeneration).has_value());
    EXPECT_TRUE(cooldowns.AddCooldown(a, ECooldownType::Regeneration, 2.0f));
    cooldowns.ReplaceCooldown(a, ECooldownType::Regeneration, 10.0f);
    EXPECT_EQ(cooldowns.TryGetExceedTime(a, ECooldownType::Regeneration), 15.0f);

    cooldowns.ClearEntityCooldowns(a);
    EXPECT_FALSE(cooldowns.HasCooldown(a, ECooldownType::Regeneration));
}

TEST(PendingServices, AProjectileArrivesWhenItsFlightWouldEnd) {
    ecs::core::test::ManualTime time;
    PendingProjectileViewerService viewer(time);
    std::vector<int> arrived;
    viewer.Play(data::EProjectileType::Arrow, {0, 0}, {3, 4}, 5.0f).Subscribe([&arrived] { arrived.push_back(1); });
    viewer.Play(data::EProjectileType::FireBall, {0, 0}, {0, 1}, 2.0f).Subscribe([&arrived] { arrived.push_back(2); });
    viewer.Tick();
    EXPECT_TRUE(arrived.empty());
    time.time = 0.5f;  // the fire ball's half tile at 2 a second
    viewer.Tick();
    EXPECT_EQ(arrived, (std::vector<int>{2}));
    time.time = 1.0f;  // the arrow's five tiles at 5 a second
    viewer.Tick();
    EXPECT_EQ(arrived, (std::vector<int>{2, 1}));
    EXPECT_EQ(viewer.FlightCount(), 0u);
}

TEST(PendingServices, ABuildingGetsABrainWithoutWorksAndObjectsGoAtOnce) {
    ecs::core::Contexts contexts;
    ecs::core::test::ManualTime time;
    PendingActionInitializeService actions(time);
    auto& tower = contexts.Game().CreateEntity();
    actions.InitializeDefaultBrain(tower);
    ASSERT_TRUE(tower.HasBrain());
    EXPECT_TRUE(tower.Brain().Value->Works().empty());
    EXPECT_EQ(tower.Task().Value, world::units::ETaskType::None);
    EXPECT_TRUE(tower.Memory().Value->empty());

    PendingDestroyingVisualizeService destroying;
    destroying.Destroy(tower);
    EXPECT_TRUE(tower.IsDestroyed());
}

}  // namespace
}  // namespace terrarch::app
