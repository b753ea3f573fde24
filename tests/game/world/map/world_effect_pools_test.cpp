// The world effect pools: clouds and the laser ray parked at the hidden position when free, the ray's
// beam offset undone when it comes back, both reached through their own pool interfaces.
#include <gtest/gtest.h>

#include <memory>

#include "engine/di/container.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene.hpp"
#include "game/world/map/views/world_effect_pools.hpp"

namespace terrarch::world::map {
namespace {

using engine::render::SpriteRenderer;
using engine::scene::GameObject;
using engine::scene::Vector3;

// Must equal the position at which the pools park their objects; the tests compare it exactly.
constexpr Vector3 kHidden{0.0f, -9000.0f, 0.0f};

// One 1 x 1 frame is enough, as these tests look at positions and instances, not at what is drawn.
core::SpritePack Pack() {
    const SpriteRef frame =
        engine::render::Sprite::Create(std::make_shared<engine::render::Texture>(1, 1), {}, 1, "frame");
    return core::SpritePack(frame, {{frame, 0.1f}});
}

// The shadow is a child of the cloud's root and so moves with it. Both renderers are created
// before the view, which takes them by reference.
const engine::scene::Template kCloud{
    "Cloud", [](GameObject& root) {
        auto& picture = root.AddComponent<Impls::CloudRenderer>();
        auto& shadow =
            root.GetScene().CreateObject("Shadow", &root.GetTransform()).AddComponent<Impls::CloudRenderer>();
        root.AddComponent<Impls::CloudView>(picture, shadow);
    }};

// The beam hangs under its own Offset child while the bottom sprite sits directly under the root,
// so moving Offset shifts the beam alone.
const engine::scene::Template kLaserRay{
    "LaserRay", [](GameObject& root) {
        auto& offset = root.GetScene().CreateObject("Offset", &root.GetTransform());
        auto& ray = offset.AddComponent<SpriteRenderer>();
        auto& bottom =
            root.GetScene().CreateObject("Bottom", &root.GetTransform()).AddComponent<SpriteRenderer>();
        root.AddComponent<Impls::LaserRayView>(ray, Pack(), bottom, Pack(), offset.GetTransform());
    }};

// Members are destroyed in reverse order, so the container goes before the scene, and a pool local
// to a test goes before both.
struct EffectPoolsTest : ::testing::Test {
    engine::scene::Scene scene;
    engine::di::Container container;
};

TEST_F(EffectPoolsTest, CloudsWaitAtTheHiddenPositionAndComeBackDetached) {
    Impls::CloudPool pool(container, scene, kCloud, "clouds", Impls::CloudPool::kSceneCapacity);
    pool.Initialize();
    EXPECT_EQ(pool.FreeCount(), 8);
    ICloudPool& clouds = pool;
    Impls::CloudView* cloud = clouds.Spawn();
    EXPECT_EQ(cloud->GetTransform().Position(), kHidden);  // made hidden; the cloud system places it
    auto& sky = scene.CreateObject("Sky");
    // A parent from outside the pool. Resetting the position alone would leave the cloud tied to
    // this object, so Despawn has to clear the parent too.
    cloud->GetTransform().SetParent(&sky.GetTransform());
    cloud->GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
    clouds.Despawn(cloud);
    EXPECT_EQ(cloud->GetTransform().Parent(), nullptr);
    EXPECT_EQ(cloud->GetTransform().Position(), kHidden);
    // Back to the full count: the cloud was kept for reuse and no extra one was made.
    EXPECT_EQ(pool.FreeCount(), 8);
    EXPECT_EQ(clouds.Spawn(), cloud) << "the last one taken back comes out first";
}

TEST_F(EffectPoolsTest, ALaserRayComesBackWithItsBeamOffsetUndone) {
    Impls::LaserRayMemoryPool pool(container, scene, kLaserRay, "laser",
                                   Impls::LaserRayMemoryPool::kSceneCapacity);
    pool.Initialize();
    EXPECT_EQ(pool.FreeCount(), 1);
    ILaserRayMemoryPool& rays = pool;
    Impls::LaserRayView* ray = rays.Spawn();
    EXPECT_EQ(ray->GetTransform().Position(), kHidden);
    ray->GetTransform().SetPosition({10.0f, 12.0f, 0.0f});
    ray->offsetTransform.SetLocalPosition({0.0f, -3.5f, 0.0f});  // the tool lowers the beam while it flies
    rays.Despawn(ray);
    EXPECT_EQ(ray->GetTransform().Position(), kHidden);
    // Checked apart from the root, because parking the root leaves a child's local offset of -3.5
    // as it is.
    EXPECT_EQ(ray->offsetTransform.LocalPosition(), (Vector3{0.0f, 0.0f, 0.0f}));
    // The pool holds a single ray, so the next shot gets this same instance and would inherit any
    // offset left behind.
    Impls::LaserRayView* again = rays.Spawn();
    EXPECT_EQ(again, ray);
    EXPECT_EQ(again->offsetTransform.LocalPosition(), (Vector3{0.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace terrarch::world::map
