// The destroy animation: an end time two seconds on and the animation's name, once; nothing for an entity
// already destroyed. The settlements' installer binds it and the cooldowns by their interfaces.
#include <gtest/gtest.h>

#include "engine/di/container.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/world/settlements/life/settlements_installer.hpp"
#include "game/world/settlements/objects/destroying_visualize_service_impl.hpp"
#include "game/world/settlements/rules/cooldown_service_impl.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::world::settlements {
namespace {

using ecs::generated::GameEntity;

class DestroyAnimation : public ::testing::Test {
  protected:
    ecs::core::Contexts contexts;
    ecs::core::test::ManualTime time;
    Impls::DestroyingVisualizeService service{time};
    GameEntity& entity = contexts.Game().CreateEntity();
};

TEST_F(DestroyAnimation, EndsTheObjectTwoSecondsLaterWithItsAnimation) {
    time.time = 4.0f;
    service.Destroy(entity);
    ASSERT_TRUE(entity.HasDestroyAfterTime());
    EXPECT_EQ(entity.DestroyAfterTime().Value, 6.0f);
    EXPECT_EQ(entity.CurrentAnimation().Value, "DestroyAnimation");
    EXPECT_FALSE(entity.IsDestroyed());  // the destroy-after-time system ends it
}

TEST_F(DestroyAnimation, ASecondCallKeepsTheFirstEndAndAnimation) {
    time.time = 1.0f;
    service.Destroy(entity);
    entity.ReplaceCurrentAnimation("Hit");
    time.time = 1.5f;
    service.Destroy(entity);
    EXPECT_EQ(entity.DestroyAfterTime().Value, 3.0f);
    EXPECT_EQ(entity.CurrentAnimation().Value, "Hit");
}

TEST_F(DestroyAnimation, AnEntityAlreadyDestroyedGetsNothing) {
    entity.IsDestroyed(true);
    service.Destroy(entity);
    EXPECT_FALSE(entity.HasDestroyAfterTime());
    EXPECT_FALSE(entity.HasCurrentAnimation());
}

TEST(SettlementsInstaller, BindsTheCooldownsAndTheDestroyAnimationByTheirInterfaces) {
    ecs::core::test::ManualTime time;
    engine::di::Container c;
    c.Bind<ecs::core::ITimeProvider>().FromInstance(static_cast<ecs::core::ITimeProvider&>(time));
    c.Install<SettlementsInstaller>();  // resolved one by one: the installer's other services need the scene
    EXPECT_NE(dynamic_cast<Impls::CooldownService*>(&c.Resolve<ICooldownService>()), nullptr);
    EXPECT_NE(dynamic_cast<Impls::DestroyingVisualizeService*>(&c.Resolve<IDestroyingVisualizeService>()), nullptr);
}

}  // namespace
}  // namespace terrarch::world::settlements
