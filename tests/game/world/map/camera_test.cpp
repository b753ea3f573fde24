// The camera services: a pan keeps the grabbed world point under the finger and the camera's centre on
// the map, a zoom stays within the settings' sizes, and a shake starts from at most half a long offset.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/core/camera_components.hpp"
#include "game/data/render_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"
#include "game/world/map/touch/camera_service.hpp"

namespace terrarch::world::map {
namespace {

using engine::scene::Vector2;
using engine::scene::Vector3;

/// The map here holds no saved tiles, so no sprite is ever asked for.
class NoTiles final : public ITileDatabaseProvider {
  public:
    const SpriteRef& ShadowTile() const override { return none_; }
    const SpriteRef& GetTile(data::ETileType, std::int32_t) const override { return none_; }
    std::int32_t GetRandomTileIndex(data::ETileType) const override { return 0; }
    std::int32_t VariantCount(data::ETileType) const override { return 1; }

  private:
    SpriteRef none_;
};

/// Sizes 5 to 40, speed 2, sensitivity size / 10.
class Settings final : public data::ICameraSettingDatabase {
  public:
    float MinCameraSize() const override { return 5.0f; }
    float MaxCameraSize() const override { return 40.0f; }
    float CameraScalingSpeed() const override { return 2.0f; }
    float GetScrollSensitivity(float size) const override { return size / 10.0f; }
};

/// A 100 x 60 map and a 960 x 640 pixel camera of size 10 (32 pixels a world unit) at (50, 30).
struct CameraFixture {
    engine::scene::Scene scene;
    ecs::core::Impls::CommandsesBuffer commands;
    NoTiles tiles;
    Impls::Map map{commands, tiles};
    Settings settings;
    core::Impls::SceneCamera* camera = nullptr;
    engine::scene::Transform* shake = nullptr;

    CameraFixture() {
        map.Initialize(100, 60);
        auto& eye = scene.CreateObject("Camera");
        auto& shakeObject = scene.CreateObject("Shake");
        shake = &shakeObject.GetTransform();
        camera = &eye.AddComponent<core::Impls::SceneCamera>(&eye.AddComponent<engine::render::OrthographicCamera>(),
                                                             shake);
        camera->SetSize(10.0f);
        camera->SetPosition({50.0f, 30.0f});
    }
    Vector3 World(Vector2 screen) const { return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}); }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(CameraService, APanKeepsTheGrabbedPointUnderTheFinger) {
    CameraFixture f;
    CameraService service(f.map, *f.camera, f.settings);
    EXPECT_FALSE(service.IsProcessMove());
    const Vector3 grabbed = f.World({300, 200});
    service.StartMoveCamera({300, 200});
    EXPECT_TRUE(service.IsProcessMove());
    for (const Vector2 finger : {Vector2{364, 232}, Vector2{200, 100}, Vector2{480, 320}}) {
        service.MoveCamera(finger);
        ExpectNear(f.World(finger), grabbed);
    }
    // 180 px right and 120 px up of the start: the camera went 5.625 and 3.75 units the other way
    EXPECT_NEAR(std::fabs(f.camera->Position().x - 50.0f), 5.625f, 1e-3f);
    EXPECT_NEAR(std::fabs(f.camera->Position().y - 30.0f), 3.75f, 1e-3f);
    service.StopMoveCamera();
    EXPECT_FALSE(service.IsProcessMove());
    // MoveCamera does not ask whether a pan runs
    service.MoveCamera({300, 200});
    ExpectNear(f.World({300, 200}), grabbed);
}

TEST(CameraService, APanPastTheEdgeLeavesTheCentreOnTheEdge) {
    CameraFixture f;
    CameraService service(f.map, *f.camera, f.settings);
    service.StartMoveCamera({480, 320});
    service.MoveCamera({480 + 32 * 80, 320 + 32 * 50});  // 80 and 50 units: past (0, 0) whichever way
    service.MoveCamera({480 - 32 * 200, 320 - 32 * 200});
    const Vector2 far = f.camera->Position();
    EXPECT_TRUE(far.x == 0.0f || far.x == 100.0f) << far.x;
    EXPECT_TRUE(far.y == 0.0f || far.y == 60.0f) << far.y;
    service.MoveCamera({480 + 32 * 400, 320 + 32 * 400});
    EXPECT_EQ(f.camera->Position().x, 100.0f - far.x);
    EXPECT_EQ(f.camera->Position().y, 60.0f - far.y);
}

TEST(CameraService, AZoomStaysWithinTheSettingsSizes) {
    struct Case {
        float start, velocity, size;
    };
    const Case cases[] = {
        {10, 0, 10},      // no velocity, no change
        {10, 1, 12},      // 10 + 2 * 1 * 1
        {10, -2, 6},      // 10 - 2 * 2 * 1
        {10, -10, 5},     // below the minimum stops there
        {30, 10, 40},     // above the maximum too
        {20, 0.5f, 22},   // the sensitivity follows the size
    };
    for (const Case& c : cases) {
        CameraFixture f;
        CameraService service(f.map, *f.camera, f.settings);
        f.camera->SetSize(c.start);
        service.CameraZoom(c.velocity);
        EXPECT_FLOAT_EQ(f.camera->Size(), c.size) << c.start << " by " << c.velocity;
    }
}

float OffsetAtStart(Vector3 before) {
    CameraFixture f;
    engine::tween::TweenManager manager;
    manager.SetRandomSeed(5);
    CameraShakeService service(*f.camera);
    service.Shake(1.0f, 1.0f, 10);
    manager.Tick(0.1f, 0.1f);
    f.shake->SetLocalPosition(before);  // where the running shake stands now
    service.Shake(0.0f, 1.0f, 10);      // no strength: the new shake stays where it starts
    manager.Tick(0.1f, 0.1f);
    return f.shake->LocalPosition().Magnitude();
}

TEST(CameraShakeService, ANewShakeStartsFromAtMostHalfALongOffset) {
    EXPECT_NEAR(OffsetAtStart({2, 0, 0}), 1.0f, 1e-5f);
    EXPECT_NEAR(OffsetAtStart({0, 0.5f, 0}), 0.5f, 1e-5f);
    EXPECT_NEAR(OffsetAtStart({0.6f, 0.8f, 0}), 1.0f, 1e-5f);  // length 1 exactly is kept
}

TEST(CameraShakeService, AFinishedShakeRestsAtZeroAndTheServiceIsIdle) {
    CameraFixture f;
    engine::tween::TweenManager manager;
    manager.SetRandomSeed(9);
    CameraShakeService service(*f.camera);
    f.shake->SetLocalPosition({0.25f, 0, 0});
    service.Shake(2.0f, 0.5f, 10);
    EXPECT_TRUE(service.IsShaking());
    float widest = 0;
    for (int i = 0; i < 20; ++i) {
        manager.Tick(1 / 32.0f, 1 / 32.0f);
        widest = std::max(widest, (f.shake->LocalPosition() - Vector3{0.25f, 0, 0}).Magnitude());
    }
    EXPECT_GT(widest, 0.5f);  // it did shake
    EXPECT_FALSE(service.IsShaking());
    EXPECT_EQ(f.shake->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

}  // namespace
}  // namespace terrarch::world::map
