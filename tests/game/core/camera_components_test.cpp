// The scene camera's size rules, position, drag and conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/camera_components.hpp"

namespace terrarch::core::Impls {
namespace {

using engine::scene::Vector2;
using engine::scene::Vector3;

// Exercises the game's camera components on top of a real engine camera in a small scene. The
// fixture builds one camera object with a shake object as its child, and Make gives the engine
// camera a size before adding the SceneCamera that starts from it. The tests then check that the
// component, the engine camera and the transform agree after each change.
struct SceneCameraTest : ::testing::Test {
    // Members are initialized in this order and each needs the ones above it: the scene makes the
    // objects, and the shake object takes the camera object's transform as its parent.
    engine::scene::Scene scene;
    engine::scene::GameObject& object = scene.CreateObject("Camera");
    engine::scene::GameObject& shake = scene.CreateObject("Shake", &object.GetTransform());
    engine::render::OrthographicCamera& engineCamera =
        object.AddComponent<engine::render::OrthographicCamera>(960, 640);

    // Each call adds another SceneCamera to the same object, and all of them drive the one engine
    // camera. The size has to be set before the component is added.
    SceneCamera& Make(float size) {
        engineCamera.SetOrthographicSize(size);
        return object.AddComponent<SceneCamera>(&engineCamera, &shake.GetTransform());
    }
};

TEST_F(SceneCameraTest, SizeIsRaisedToOneAndSmallChangesAreIgnored) {
    struct Case {
        float initial, requested, expected;
        std::vector<float> notified;  // after the value heard on subscription
    };
    // Going from 5 to 5.00005 is too small a change and is dropped, while 3 to -2 is large enough,
    // is raised to 1 and is heard once.
    const Case cases[] = {
        {5.0f, 8.0f, 8.0f, {8.0f}},  {5.0f, 0.5f, 1.0f, {1.0f}},
        {5.0f, 5.00005f, 5.0f, {}},  {1.0f, 0.99995f, 1.0f, {}},  // too close, before raising
        {1.0f, 0.5f, 1.0f, {}},  // raised back to the same size: nobody hears it
        {3.0f, -2.0f, 1.0f, {1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.initial << " -> " << c.requested);
        SceneCamera& camera = Make(c.initial);
        std::vector<float> heard;
        auto subscription = camera.OnSize().Subscribe([&](float v) { heard.push_back(v); });
        ASSERT_EQ(heard, std::vector<float>{c.initial});
        camera.SetSize(c.requested);
        EXPECT_FLOAT_EQ(camera.Size(), c.expected);
        EXPECT_FLOAT_EQ(engineCamera.OrthographicSize(), c.expected);
        // Subscribing delivers the current size at once. That entry is taken off so that only the
        // changes are compared; the assertion above makes sure there is one to erase.
        heard.erase(heard.begin());
        EXPECT_EQ(heard, c.notified);
    }
}

TEST_F(SceneCameraTest, PositionAndDrag) {
    SceneCamera& camera = Make(5);
    object.GetTransform().SetPosition({4, 6, -10});
    EXPECT_EQ(camera.Position(), (Vector2{4, 6}));
    camera.Translate({2, 3, 0});
    // The result is (2, 3) and not (6, 9), so the offset is not added to the position. Z stays at
    // -10.
    EXPECT_EQ(object.GetTransform().Position(), (Vector3{2, 3, -10}));
    camera.SetPosition({7, 8});
    EXPECT_EQ(object.GetTransform().Position(), (Vector3{7, 8, -10}));
    EXPECT_EQ(&camera.Transform(), &object.GetTransform());
    EXPECT_EQ(&camera.ShakeTransform(), &shake.GetTransform());
}

TEST_F(SceneCameraTest, ConversionsAreTheEngineCamerasAndNeedOne) {
    SceneCamera& camera = Make(5);
    object.GetTransform().SetPosition({10, 20, 0});
    const Vector3 world{12, 19, 0};
    EXPECT_EQ(camera.WorldToScreenPoint(world), engineCamera.WorldToScreenPoint(world));
    // The way there and back goes through floating-point arithmetic, so it is compared with a
    // tolerance, unlike the direct comparison above.
    EXPECT_TRUE(
        engine::scene::ApproxEqual(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world));

    std::vector<std::string> errors;
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view m) {
        if (level == engine::app::LogLevel::Error) errors.emplace_back(m);
    });
    // A null engine camera is accepted: the conversion returns its input unchanged and logs one
    // error.
    auto& bare = scene.CreateObject("Bare").AddComponent<UiCamera>(nullptr);
    EXPECT_FALSE(bare.HasCamera());
    EXPECT_EQ(bare.ScreenToWorldPoint({1, 2, 3}), (Vector3{1, 2, 3}));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(camera.HasCamera());
    EXPECT_EQ(camera.Camera(), &engineCamera);
}

}  // namespace
}  // namespace terrarch::core::Impls
