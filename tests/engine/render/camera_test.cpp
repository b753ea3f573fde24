// The orthographic camera: conversions between screen pixels and world units.
#include <gtest/gtest.h>

#include "engine/app/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"

namespace terrarch::engine::render {
namespace {

using scene::Vector3;

TEST(OrthographicCamera, ConvertsBetweenScreenAndWorld) {
    struct Case {
        Vector3 eye;
        float size;
        Vector3 world, screen;
    };
    // 960 x 640 pixels: size 5 shows 10 units up, 64 pixels a unit
    const Case cases[] = {
        {{10, 5, -10}, 5, {10, 5, 0}, {480, 320, -10}},
        {{10, 5, -10}, 5, {11, 6, 0}, {544, 384, -10}},
        {{10, 5, -10}, 5, {2.5f, 0, 0}, {0, 0, -10}},
        {{0, 0, 0}, 25, {-37.5f, 25, 0}, {0, 640, 0}},
        {{256, 256, 0}, 1, {256.5f, 255.5f, 0}, {640, 160, 0}},
    };
    scene::Scene s;
    auto& camera = s.CreateObject("camera").AddComponent<OrthographicCamera>(960, 640);
    for (const Case& c : cases) {
        camera.GetTransform().SetPosition(c.eye);
        camera.SetOrthographicSize(c.size);
        const Vector3 screen = camera.WorldToScreenPoint(c.world);
        EXPECT_TRUE(ApproxEqual(screen, c.screen, 1e-3f)) << screen.x << ", " << screen.y << ", " << screen.z;
        const Vector3 back = camera.ScreenToWorldPoint(c.screen);
        EXPECT_TRUE(ApproxEqual(back, c.world, 1e-3f)) << back.x << ", " << back.y << ", " << back.z;
    }
}

TEST(OrthographicCamera, RejectsSizesAtOrBelowZeroAndFollowsItsTarget) {
    int errors = 0;
    auto sink = app::Log::AddSink([&](app::LogLevel level, std::string_view m) {
        errors += level == app::LogLevel::Error && m.starts_with("[OrthographicCamera]");
    });
    scene::Scene s;
    auto& camera = s.CreateObject("camera").AddComponent<OrthographicCamera>();
    camera.SetOrthographicSize(3);
    camera.SetOrthographicSize(0);
    camera.SetOrthographicSize(-2);
    EXPECT_EQ(camera.OrthographicSize(), 3);
    EXPECT_EQ(errors, 2);

    SoftwareRenderer small(200, 100);
    camera.SetBackgroundColor(Color::Rgb(1, 2, 3));
    camera.Render(small);
    EXPECT_EQ(camera.PixelWidth(), 200);
    EXPECT_EQ(camera.PixelHeight(), 100);
    EXPECT_EQ(small.Frame().At(199, 99), Color::Rgb(1, 2, 3));
    camera.SetPixelSize(0, -5);
    EXPECT_EQ(camera.PixelWidth(), 1);
    EXPECT_EQ(camera.PixelHeight(), 1);
}

}  // namespace
}  // namespace terrarch::engine::render
