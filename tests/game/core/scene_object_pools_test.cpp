// Pools of scene objects: copies made through the container, hidden when free, given back by themselves.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/di/container.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/scene_object_pools.hpp"

namespace terrarch::core {
namespace {

using engine::scene::Vector3;

// These tests drive scene object pools through whole rounds of spawning and giving back. The
// fixture binds one Greeting in the container, and each PooledView built from the template
// receives its text through Construct, counts its OnSpawn calls and keeps the callback that GoBack
// runs. A view therefore returns either through the pool's Despawn or through its own GoBack.
// Results are read from the view's transform, the pool's free count and the scene's object count.
class Greeting {
  public:
    std::string text = "hello";
};

/// A pooled view that can give itself back, and says when it is handed out.
class PooledView final : public engine::scene::Component, public ISpawnable, public IDespawnable {
  public:
    using InjectMethod = engine::di::Inject<const Greeting&>;
    void Construct(const Greeting& greeting) { injected = greeting.text; }
    void OnSpawn() override { ++spawns; }
    void SetDespawn(std::function<void()> despawn) override { despawn_ = std::move(despawn); }
    // Needs SetDespawn to have run first, since calling an empty std::function throws
    // std::bad_function_call.
    void GoBack() { despawn_(); }

    std::string injected;
    int spawns = 0;

  private:
    std::function<void()> despawn_;
};

struct ScenePoolsTest : ::testing::Test {
    engine::scene::Scene scene;
    engine::di::Container container;
    Greeting greeting;
    engine::scene::Template view{"View",
                                 [](engine::scene::GameObject& root) { root.AddComponent<PooledView>(); }};
    // The binding has to exist before a pool makes its first view, because Construct asks for a
    // Greeting.
    ScenePoolsTest() { container.Bind<Greeting>().FromInstance(greeting); }
};

TEST_F(ScenePoolsTest, CopiesAreInjectedAndHiddenUntilHandedOut) {
    ATransformHidePool<PooledView> pool(container, scene, view, "views", 3);
    pool.Initialize();
    EXPECT_EQ(pool.FreeCount(), 3);
    EXPECT_EQ(scene.ObjectCount(), 3u);
    // One more than the three prepared copies, so the last Spawn finds no free view and has to
    // make one.
    PooledView* views[4];
    for (auto*& v : views)
        v = pool.Spawn();
    EXPECT_EQ(scene.ObjectCount(), 4u);  // the fourth was made on demand
    for (auto* v : views) {
        EXPECT_EQ(v->injected, "hello");
        EXPECT_EQ(v->spawns, 1);
        // Handing a view out does not move it; whoever spawns it has to place it.
        EXPECT_EQ(v->GetTransform().Position(), ConstantValues::HiddenPosition);
    }
    for (auto* v : views)
        pool.Despawn(v);
    EXPECT_EQ(pool.Spawn(), views[3]);  // the last one given back comes out first
}

TEST_F(ScenePoolsTest, AViewThatGivesItselfBackIsFreeDetachedAndHidden) {
    ATransformHidePool<PooledView> pool(container, scene, view, "views", 0);
    auto& parent = scene.CreateObject("Parent");
    PooledView* v = pool.Spawn();
    // Parent, position and turn are all changed first, so that each reset after GoBack can be
    // seen.
    v->GetTransform().SetParent(&parent.GetTransform(), false);
    v->GetTransform().SetPosition({4, 5, 0});
    v->GetTransform().SetEulerAngles({0, 0, 30});
    v->GoBack();
    EXPECT_EQ(pool.FreeCount(), 1);
    EXPECT_EQ(v->GetTransform().Parent(), nullptr);
    EXPECT_EQ(v->GetTransform().Position(), ConstantValues::HiddenPosition);
    EXPECT_EQ(v->GetTransform().Rotation(), engine::scene::Quaternion::Identity());
}

TEST_F(ScenePoolsTest, ViewPoolsResetTheLocalTurnAndEffectPoolsStandTwoUp) {
    ObjectViewPool<PooledView> views(container, scene, view, "units", 0);
    PooledView* unit = views.Spawn();
    unit->GetTransform().SetLocalEulerAngles({0, 0, 90});
    unit->GoBack();
    EXPECT_EQ(unit->GetTransform().LocalRotation(), engine::scene::Quaternion::Identity());
    EXPECT_EQ(unit->GetTransform().Position(), ConstantValues::HiddenPosition);

    ATransformPool<PooledView> effects(container, scene, view, "effects", 0);
    PooledView* effect = effects.Spawn();
    // Unlike the hidden pools above, this one places its object on spawning, two units up in local
    // space.
    EXPECT_EQ(effect->GetTransform().LocalPosition(), (Vector3{0, 2, 0}));
    EXPECT_EQ(effect->spawns, 0);  // effect pools do not tell their objects
    effects.Despawn(effect);
    EXPECT_EQ(effect->GetTransform().Position(), ConstantValues::HiddenPosition);
}

TEST_F(ScenePoolsTest, ATemplateWithoutThePoolsComponentIsAConfigurationError) {
    engine::scene::Template empty{"Empty", [](engine::scene::GameObject&) {}};
    ATransformHidePool<PooledView> pool(container, scene, empty, "views", 0);
    try {
        pool.Spawn();
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[AObjectPool] Template Empty has no component of the pool's type");
    }
    // The failed Spawn leaves no half-made copy behind in the scene.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

}  // namespace
}  // namespace terrarch::core
